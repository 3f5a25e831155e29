#include "engine/image/bitmap_io.h"

#include "engine/image/bitmap.h"
#include "engine/image/codecs/codecs.h"

namespace BitmapIO
{
namespace
{

constexpr uint32_t kPngMagic = 0x474E5089;
constexpr uint32_t kJpegMagic = 0xD8FF;
constexpr uint32_t kJp2SignatureBox = FourCC("jP  ");

Format DetectByMagic(uint32_t first, uint32_t second)
{
    if (first == kPngMagic)
        return Format::PNG;
    if ((first & 0xFFFF) == kJpegMagic)
        return Format::JPEG;
    if (first == kPsdMagic)
        return Format::PSD;
    if (first == kDdsMagic)
        return Format::DDS;
    if (first == kQimgMagic)
        return Format::QIMG;
    return second == kJp2SignatureBox ? Format::JPEG2000 : Format::None;
}

bool IsSavable(const Image& image)
{
    return image.HasPixels() && image.pixels.Size() >= image.format.DataSize(image.width, image.height);
}

bool IsSavable(const Image& image, Channel channel)
{
    return IsSavable(image) && image.format == Engine::Graphics::kDefaultPixelFormat && channel >= Channel::Color &&
           channel <= Channel::Alpha;
}

template <class Writer, class... Settings>
bool Encode(bool savable, FileBytes& file, Writer write, const Image& image, Settings... settings)
{
    CImageMemoryStream stream;
    const bool written = savable && write(image, stream, settings...);
    file = written ? stream.TakeBytes() : FileBytes();
    return written;
}

} // namespace

Format DetectFormat(IImageStream& stream)
{
    const int64_t start = stream.Tell();
    uint8_t magic[8];
    const bool longEnough = stream.ReadAll(magic, sizeof magic);
    stream.Seek(start);
    if (!longEnough)
        return Format::None;

    if (const Format format = DetectByMagic(LoadLittle(magic), LoadLittle(magic + 4)); format != Format::None)
        return format;
    if (PassTGAHeader(stream))
        return Format::TGA;
    return IsPVR(stream, LoadLittle(magic)) ? Format::PVR : Format::None;
}

bool Load(Image& image, IImageStream& stream, const LoadOptions& options)
{
    const int64_t start = stream.Tell();
    switch (DetectFormat(stream))
    {
    case Format::JPEG:
        return ReadJPEG(image, stream, options.alphaOnly);
    case Format::JPEG2000:
        return ReadJPEG2000(image, stream);
    case Format::TGA:
        stream.Seek(start);
        return ReadTGA(image, stream);
    case Format::DDS:
        return ReadDDS(image, stream, options.decodeDDS, options.dataOffset);
    case Format::PSD:
        return ReadPSD(image, stream);
    case Format::PNG:
        return ReadPNG(image, stream, options.alphaOnly);
    case Format::QIMG:
        return ReadQIMG(image, stream, options.loadQIMGPixels ? nullptr : options.dataOffset);
    case Format::PVR:
        return ReadPVR(image, stream, options.decodePVR, options.dataOffset);
    case Format::None:
        break;
    }
    return false;
}

bool Load(Image& image, std::span<const uint8_t> file, const LoadOptions& options)
{
    Engine::CMemoryStream memory(file);
    CImageStreamAdapter stream(memory);
    return Load(image, stream, options);
}

bool LoadIntoBitmap(Engine::Graphics::CBitmap& bitmap, Engine::CStream& stream)
{
    CImageStreamAdapter adapter(stream);
    Image image;
    if (!Load(image, adapter, {.decodeDDS = false, .decodePVR = false}))
        return false;
    bitmap.Assign(std::move(image));
    return true;
}

bool SaveTGA(const Image& image, FileBytes& file)
{
    return Encode(IsSavable(image, Channel::Color), file, WriteTGA, image);
}

bool SaveQIMG(const Image& image, FileBytes& file)
{
    return Encode(IsSavable(image), file, WriteQIMG, image);
}

bool SaveJPEG(const Image& image, FileBytes& file, int quality, Channel channel)
{
    return Encode(IsSavable(image, channel), file, WriteJPEG, image, quality, channel);
}

bool SavePNG(const Image& image, FileBytes& file, bool withAlpha, Channel channel)
{
    return Encode(IsSavable(image, channel), file, WritePNG, image, withAlpha, channel);
}

bool SaveJPEG2000(const Image& image, FileBytes& file, int rate, Channel channel)
{
    return Encode(IsSavable(image, channel), file, WriteJPEG2000, image, rate, channel);
}

bool SaveDDS(const Image& image, FileBytes& file, Engine::Graphics::DxtVariant variant)
{
    return Encode(IsSavable(image, Channel::Color), file, WriteDDS, image, variant);
}

bool SavePVR(const Image& image, FileBytes& file, bool fourBitsPerPixel)
{
    return Encode(IsSavable(image, Channel::Color), file, WritePVR, image, fourBitsPerPixel);
}

} // namespace BitmapIO
