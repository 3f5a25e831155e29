#include "engine/image/codecs/codecs.h"

#include <png.h>

// libpng reports errors by a long jump. Whatever needs destroying is therefore a member of the reader or the writer,
// never a local variable of the functions that the jump leaves.

namespace BitmapIO
{
namespace
{

[[noreturn]] void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}
void OnFlush(png_structp) {}

int DiscardChunk(png_structp, png_unknown_chunkp)
{
    return 1;
}

IImageStream& StreamOf(png_structp png)
{
    return *static_cast<IImageStream*>(png_get_io_ptr(png));
}

void OnRead(png_structp png, png_bytep buffer, size_t count)
{
    if (TryRead(StreamOf(png), buffer, static_cast<int64_t>(count)) != static_cast<int64_t>(count))
        png_error(png, "read Error");
}

void OnWrite(png_structp png, png_bytep buffer, size_t count)
{
    if (!TryWrite(StreamOf(png), buffer, static_cast<int64_t>(count)))
        png_error(png, "write Error");
}

class CPngReader
{
public:
    explicit CPngReader(IImageStream& stream)
        : m_stream(stream), m_fileBytes(stream.Remaining()),
          m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)),
          m_info(png_create_info_struct(m_png))
    {
    }

    CPngReader(const CPngReader&) = delete;
    ~CPngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    bool Read(Image& image, bool alphaOnly)
    {
        if (!m_info)
            return false;
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        return Decode(image, alphaOnly);
    }

private:
    bool Decode(Image& image, bool alphaOnly)
    {
        ReadHeader();
        const int64_t width = png_get_image_width(m_png, m_info);
        const int64_t height = png_get_image_height(m_png, m_info);
        if (!FileCanHoldRows(height))
            return false;
        if (!(alphaOnly ? AcceptsMask(image, width, height) : AllocateDecoded(image, width, height)))
            return false;

        const bool isMask = alphaOnly && png_get_color_type(m_png, m_info) == PNG_COLOR_TYPE_GRAY;
        const int passes = ChooseTransformations(isMask);
        if (isMask)
            ReadMask(image, passes);
        else
            ReadColors(image, passes);
        png_read_end(m_png, nullptr);
        return true;
    }

    void ReadHeader()
    {
        static constexpr png_byte kUnparsedChunks[] = "tIME\0tEXt\0tESt";
        constexpr int kChunkNameBytes = 5;
        png_set_read_user_chunk_fn(m_png, nullptr, DiscardChunk);
        png_set_keep_unknown_chunks(m_png, PNG_HANDLE_CHUNK_IF_SAFE, kUnparsedChunks,
                                    sizeof kUnparsedChunks / kChunkNameBytes);
        png_set_read_fn(m_png, &m_stream, OnRead);
        png_read_info(m_png, m_info);
    }

    bool FileCanHoldRows(int64_t height) const
    {
        constexpr int64_t kBestDeflateRatio = 1032;
        return static_cast<int64_t>(png_get_rowbytes(m_png, m_info)) * height / kBestDeflateRatio <= m_fileBytes;
    }

    /// Returns the number of passes. Only a palette's transparency chunk becomes alpha; a colour key does not.
    int ChooseTransformations(bool isMask)
    {
        const int colorType = png_get_color_type(m_png, m_info);
        if (colorType == PNG_COLOR_TYPE_PALETTE)
            png_set_palette_to_rgb(m_png);
        if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(m_png, m_info) < 8)
            png_set_expand_gray_1_2_4_to_8(m_png);
        png_set_strip_16(m_png);
        if (!isMask && (colorType & PNG_COLOR_MASK_COLOR) == 0)
            png_set_gray_to_rgb(m_png);
        if (!isMask && (colorType & PNG_COLOR_MASK_ALPHA) == 0)
            png_set_filler(m_png, 0xFF, PNG_FILLER_AFTER);

        const int passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        const size_t bytesPerPixel = isMask ? 1 : sizeof(uint32_t);
        if (png_get_rowbytes(m_png, m_info) != png_get_image_width(m_png, m_info) * bytesPerPixel)
            png_error(m_png, "unexpected row size");
        return passes;
    }

    void ReadColors(Image& image, int passes)
    {
        for (int pass = 0; pass < passes; ++pass)
        {
            for (int y = 0; y < image.height; ++y)
                png_read_row(m_png, reinterpret_cast<png_bytep>(image.Row(y)), nullptr);
        }
    }

    void ReadMask(Image& image, int passes)
    {
        const bool interlaced = passes > 1;
        m_maskRows.resize(interlaced ? image.PixelCount() : image.width);
        for (int pass = 1; pass <= passes; ++pass)
        {
            for (int y = 0; y < image.height; ++y)
            {
                uint8_t* row = m_maskRows.data() + (interlaced ? ptrdiff_t{y} * image.width : 0);
                png_read_row(m_png, row, nullptr);
                if (pass == passes)
                    SetRowAlpha(image, y, row, 1);
            }
        }
    }

    IImageStream& m_stream;
    int64_t m_fileBytes;
    png_structp m_png;
    png_infop m_info;
    std::vector<uint8_t> m_maskRows;
};

class CPngWriter
{
public:
    explicit CPngWriter(IImageStream& stream)
        : m_stream(stream), m_png(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)),
          m_info(png_create_info_struct(m_png))
    {
    }

    CPngWriter(const CPngWriter&) = delete;
    ~CPngWriter() { png_destroy_write_struct(&m_png, &m_info); }

    bool Write(const Image& image, bool withAlpha, Channel channel)
    {
        if (!m_info)
            return false;
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        WriteHeader(image, withAlpha, channel);
        WriteRows(image, withAlpha, channel);
        return true;
    }

private:
    void WriteHeader(const Image& image, bool withAlpha, Channel channel)
    {
        const int opaqueType = channel == Channel::Color ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY;
        png_set_write_fn(m_png, &m_stream, OnWrite, OnFlush);
        png_set_IHDR(m_png, m_info, image.width, image.height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : opaqueType,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(m_png, m_info);
    }

    void WriteRows(const Image& image, bool withAlpha, Channel channel)
    {
        m_row.resize(static_cast<size_t>(image.width) * SampleCount(channel));
        for (int y = 0; y < image.height; ++y)
        {
            if (!withAlpha)
                ExtractRow(image, y, channel, m_row.data());
            png_write_row(m_png, withAlpha ? reinterpret_cast<png_const_bytep>(image.Row(y)) : m_row.data());
        }
        png_write_end(m_png, m_info);
    }

    IImageStream& m_stream;
    png_structp m_png;
    png_infop m_info;
    std::vector<uint8_t> m_row;
};

} // namespace

bool ReadPNG(Image& image, IImageStream& stream, bool alphaOnly)
{
    const bool read = CPngReader(stream).Read(image, alphaOnly);
    if (!read)
        InitImage(image);
    return read;
}

bool WritePNG(const Image& image, IImageStream& stream, bool withAlpha, Channel channel)
{
    return CPngWriter(stream).Write(image, withAlpha, channel);
}

} // namespace BitmapIO
