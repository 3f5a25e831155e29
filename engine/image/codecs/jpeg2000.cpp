#include "engine/image/codecs/codecs.h"

#include <algorithm>
#include <array>
#include <memory>
#include <openjpeg.h>

namespace BitmapIO
{
namespace
{

using Engine::Graphics::PackPixel;

using CodecPointer = std::unique_ptr<opj_codec_t, decltype(&opj_destroy_codec)>;
using StreamPointer = std::unique_ptr<opj_stream_t, decltype(&opj_stream_destroy)>;
using PicturePointer = std::unique_ptr<opj_image_t, decltype(&opj_image_destroy)>;

constexpr auto kStreamFailure = static_cast<OPJ_SIZE_T>(-1);
constexpr OPJ_SIZE_T kStreamBufferBytes = 65536;

CImageMemoryStream& Memory(void* userData)
{
    return *static_cast<CImageMemoryStream*>(userData);
}

OPJ_SIZE_T OnRead(void* buffer, OPJ_SIZE_T count, void* userData)
{
    const int64_t read = Memory(userData).Read(buffer, static_cast<int64_t>(count));
    return read > 0 ? static_cast<OPJ_SIZE_T>(read) : kStreamFailure;
}

OPJ_SIZE_T OnWrite(void* buffer, OPJ_SIZE_T count, void* userData)
{
    return TryWrite(Memory(userData), buffer, static_cast<int64_t>(count)) ? count : kStreamFailure;
}

OPJ_OFF_T OnSkip(OPJ_OFF_T count, void* userData)
{
    Memory(userData).Seek(count, Origin::Current);
    return count;
}

OPJ_BOOL OnSeek(OPJ_OFF_T position, void* userData)
{
    return Memory(userData).Seek(position) == position;
}

StreamPointer OpenStream(CImageMemoryStream& memory, bool input)
{
    StreamPointer stream(opj_stream_create(kStreamBufferBytes, input), opj_stream_destroy);
    if (!stream)
        return stream;
    opj_stream_set_user_data(stream.get(), &memory, nullptr);
    opj_stream_set_user_data_length(stream.get(), memory.Size());
    opj_stream_set_read_function(stream.get(), OnRead);
    opj_stream_set_write_function(stream.get(), OnWrite);
    opj_stream_set_skip_function(stream.get(), OnSkip);
    opj_stream_set_seek_function(stream.get(), OnSeek);
    return stream;
}

PicturePointer DecodeFile(CImageMemoryStream& file)
{
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    const CodecPointer codec(opj_create_decompress(OPJ_CODEC_JP2), opj_destroy_codec);
    const StreamPointer stream = OpenStream(file, true);

    opj_image_t* header = nullptr;
    const bool hasHeader = codec && stream && opj_setup_decoder(codec.get(), &parameters) &&
                           opj_read_header(stream.get(), codec.get(), &header);
    PicturePointer picture(header, opj_image_destroy);
    if (!hasHeader || !IsPlausibleSize(picture->x1, picture->y1, file.Size()) ||
        !opj_decode(codec.get(), stream.get(), picture.get()) || !opj_end_decompress(codec.get(), stream.get()))
        picture.reset();
    return picture;
}

bool HasSamples(const opj_image_comp_t& component)
{
    return component.data && component.w > 0 && component.h > 0 && component.dx > 0 && component.dy > 0;
}

/// The low byte of the nearest sample: a component may be subsampled, and may start past the origin.
uint32_t SampleAt(const opj_image_comp_t& component, int64_t x, int64_t y)
{
    const int64_t column = std::clamp<int64_t>(x / component.dx - component.x0, 0, component.w - 1);
    const int64_t row = std::clamp<int64_t>(y / component.dy - component.y0, 0, component.h - 1);
    return static_cast<uint8_t>(component.data[row * component.w + column]);
}

bool ToImage(const opj_image_t& picture, Image& image)
{
    if (picture.numcomps == 0)
        return false;
    const bool colored = picture.numcomps == SampleCount(Channel::Color);
    const opj_image_comp_t& red = picture.comps[0];
    const opj_image_comp_t& green = picture.comps[colored ? 1 : 0];
    const opj_image_comp_t& blue = picture.comps[colored ? 2 : 0];
    if (!HasSamples(red) || !HasSamples(green) || !HasSamples(blue) || !AllocateDecoded(image, picture.x1, picture.y1))
        return false;
    for (int y = 0; y < image.height; ++y)
    {
        uint32_t* row = image.Row(y);
        for (int x = 0; x < image.width; ++x)
            row[x] = PackPixel(SampleAt(red, x, y), SampleAt(green, x, y), SampleAt(blue, x, y));
    }
    return true;
}

PicturePointer FromImage(const Image& image, Channel channel)
{
    opj_image_cmptparm_t description{};
    description.dx = description.dy = 1;
    description.w = image.width;
    description.h = image.height;
    description.prec = 8;
    std::array components{description, description, description};

    const bool colored = channel == Channel::Color;
    PicturePointer picture(
        opj_image_create(SampleCount(channel), components.data(), colored ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY),
        opj_image_destroy);
    if (!picture)
        return picture;
    picture->x1 = image.width;
    picture->y1 = image.height;
    for (int component = 0; component < SampleCount(channel); ++component)
    {
        const int shift = 8 * (colored ? component : static_cast<int>(channel));
        std::ranges::transform(image.Pixels(), picture->comps[component].data,
                               [shift](uint32_t pixel) { return static_cast<OPJ_INT32>(pixel >> shift & 0xFF); });
    }
    return picture;
}

opj_cparameters_t EncodingParameters(const Image& image, int rate, Channel channel)
{
    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    parameters.tcp_numlayers = 1;
    parameters.tcp_rates[0] = static_cast<float>(rate);
    parameters.cp_disto_alloc = 1;
    parameters.tcp_mct = channel == Channel::Color;
    // The encoder refuses to halve a picture more often than it has pixels for.
    const auto shorterSide = static_cast<unsigned>(std::min(image.width, image.height));
    parameters.numresolution = std::min(parameters.numresolution, static_cast<int>(std::bit_width(shorterSide)));
    return parameters;
}

} // namespace

bool ReadJPEG2000(Image& image, IImageStream& stream)
{
    FileBytes bytes(stream.Size());
    stream.Seek(0);
    if (!stream.ReadAll(bytes.data(), std::ssize(bytes)))
        return false;

    CImageMemoryStream file(bytes);
    const PicturePointer picture = DecodeFile(file);
    Image decoded;
    if (!picture || !ToImage(*picture, decoded))
        return false;
    image = std::move(decoded);
    return true;
}

bool WriteJPEG2000(const Image& image, IImageStream& stream, int rate, Channel channel)
{
    CImageMemoryStream file;
    opj_cparameters_t parameters = EncodingParameters(image, rate, channel);
    const PicturePointer picture = FromImage(image, channel);
    const CodecPointer codec(opj_create_compress(OPJ_CODEC_JP2), opj_destroy_codec);
    const StreamPointer output = OpenStream(file, false);
    if (!picture || !codec || !output || !opj_setup_encoder(codec.get(), &parameters, picture.get()) ||
        !opj_start_compress(codec.get(), picture.get(), output.get()) || !opj_encode(codec.get(), output.get()) ||
        !opj_end_compress(codec.get(), output.get()))
        return false;

    const FileBytes bytes = file.TakeBytes();
    return stream.WriteAll(bytes.data(), std::ssize(bytes));
}

} // namespace BitmapIO
