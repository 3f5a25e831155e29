#include "engine/image/codecs/codecs.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
// Needs the definitions of jpeglib.h.
#include <jerror.h>

// Errors come back by a long jump. Whatever needs destroying is therefore a member of the reader or the writer,
// never a local variable of the functions that the jump leaves.

namespace BitmapIO
{
namespace
{

using Buffer = std::array<JOCTET, 16384>;

struct ErrorManager : jpeg_error_mgr
{
    ErrorManager()
    {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<ErrorManager*>(codec->err)->recovery, 1); };
        output_message = [](j_common_ptr) {};
    }

    std::jmp_buf recovery;
};

class CStreamSource : public jpeg_source_mgr
{
public:
    explicit CStreamSource(IImageStream& stream) : jpeg_source_mgr{}, m_stream(stream)
    {
        init_source = term_source = [](j_decompress_ptr) {};
        fill_input_buffer = Fill;
        skip_input_data = Skip;
        resync_to_restart = jpeg_resync_to_restart;
    }

private:
    /// A file that ends early gets an end marker, so that what it has is shown.
    static boolean Fill(j_decompress_ptr codec)
    {
        auto& self = *static_cast<CStreamSource*>(codec->src);
        int64_t count = TryRead(self.m_stream, self.m_buffer.data(), std::ssize(self.m_buffer));
        if (count <= 0)
        {
            if (self.m_atStart)
                ERREXIT(codec, JERR_INPUT_EMPTY);
            WARNMS(codec, JWRN_JPEG_EOF);
            self.m_buffer[0] = 0xFF;
            self.m_buffer[1] = JPEG_EOI;
            count = 2;
        }
        self.next_input_byte = self.m_buffer.data();
        self.bytes_in_buffer = static_cast<size_t>(count);
        self.m_atStart = false;
        return TRUE;
    }

    static void Skip(j_decompress_ptr codec, long count)
    {
        if (count <= 0)
            return;
        jpeg_source_mgr& source = *codec->src;
        auto left = static_cast<size_t>(count);
        while (left > source.bytes_in_buffer)
        {
            left -= source.bytes_in_buffer;
            Fill(codec);
        }
        source.next_input_byte += left;
        source.bytes_in_buffer -= left;
    }

    IImageStream& m_stream;
    Buffer m_buffer;
    bool m_atStart = true;
};

class CStreamDestination : public jpeg_destination_mgr
{
public:
    explicit CStreamDestination(IImageStream& stream) : jpeg_destination_mgr{}, m_stream(stream)
    {
        init_destination = [](j_compress_ptr codec) { Flush(codec, 0); };
        empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            Flush(codec, sizeof(Buffer));
            return TRUE;
        };
        term_destination = [](j_compress_ptr codec) { Flush(codec, sizeof(Buffer) - codec->dest->free_in_buffer); };
    }

private:
    static void Flush(j_compress_ptr codec, size_t count)
    {
        auto& self = *static_cast<CStreamDestination*>(codec->dest);
        if (!TryWrite(self.m_stream, self.m_buffer.data(), static_cast<int64_t>(count)))
            ERREXIT(codec, JERR_FILE_WRITE);
        self.next_output_byte = self.m_buffer.data();
        self.free_in_buffer = self.m_buffer.size();
    }

    IImageStream& m_stream;
    Buffer m_buffer{};
};

class CJpegReader
{
public:
    explicit CJpegReader(IImageStream& stream) : m_source(stream), m_fileBytes(stream.Remaining())
    {
        m_codec.err = &m_errors;
    }

    CJpegReader(const CJpegReader&) = delete;
    ~CJpegReader() { jpeg_destroy_decompress(&m_codec); }

    bool Read(Image& image, bool alphaOnly)
    {
        if (setjmp(m_errors.recovery))
            return false;
        if (!ReadHeader() || !(alphaOnly ? ReadMask(image) : ReadColors(image)))
            return false;
        jpeg_finish_decompress(&m_codec);
        return true;
    }

private:
    bool ReadHeader()
    {
        jpeg_create_decompress(&m_codec);
        m_codec.src = &m_source;
        jpeg_read_header(&m_codec, TRUE);
        return (m_codec.out_color_space == JCS_GRAYSCALE || m_codec.out_color_space == JCS_RGB) &&
               IsPlausibleSize(m_codec.image_width, m_codec.image_height, m_fileBytes);
    }

    bool ReadColors(Image& image)
    {
        if (!AllocateDecoded(image, m_codec.image_width, m_codec.image_height))
            return false;
        m_codec.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&m_codec);
        for (int y = 0; y < image.height; ++y)
            ReadRow(reinterpret_cast<JSAMPROW>(image.Row(y)));
        return true;
    }

    bool ReadMask(Image& image)
    {
        if (!AcceptsMask(image, m_codec.image_width, m_codec.image_height))
            return false;
        jpeg_start_decompress(&m_codec);
        m_row.resize(static_cast<size_t>(image.width) * m_codec.output_components);
        for (int y = 0; y < image.height; ++y)
        {
            ReadRow(m_row.data());
            SetRowAlpha(image, y, m_row.data(), m_codec.output_components);
        }
        return true;
    }

    void ReadRow(JSAMPROW row) { jpeg_read_scanlines(&m_codec, &row, 1); }

    ErrorManager m_errors;
    CStreamSource m_source;
    int64_t m_fileBytes;
    jpeg_decompress_struct m_codec{};
    std::vector<JSAMPLE> m_row;
};

class CJpegWriter
{
public:
    explicit CJpegWriter(IImageStream& stream) : m_destination(stream) { m_codec.err = &m_errors; }
    CJpegWriter(const CJpegWriter&) = delete;
    ~CJpegWriter() { jpeg_destroy_compress(&m_codec); }

    bool Write(const Image& image, int quality, Channel channel)
    {
        if (setjmp(m_errors.recovery))
            return false;
        Start(image, quality, channel);
        WriteRows(image, channel);
        return true;
    }

private:
    void Start(const Image& image, int quality, Channel channel)
    {
        jpeg_create_compress(&m_codec);
        m_codec.dest = &m_destination;
        m_codec.image_width = image.width;
        m_codec.image_height = image.height;
        m_codec.input_components = SampleCount(channel);
        m_codec.in_color_space = channel == Channel::Color ? JCS_RGB : JCS_GRAYSCALE;
        jpeg_set_defaults(&m_codec);
        m_codec.write_JFIF_header = TRUE;
        jpeg_set_quality(&m_codec, quality, TRUE);
        jpeg_start_compress(&m_codec, TRUE);
    }

    void WriteRows(const Image& image, Channel channel)
    {
        m_row.resize(static_cast<size_t>(image.width) * SampleCount(channel));
        JSAMPROW row = m_row.data();
        for (int y = 0; y < image.height; ++y)
        {
            ExtractRow(image, y, channel, row);
            jpeg_write_scanlines(&m_codec, &row, 1);
        }
        jpeg_finish_compress(&m_codec);
    }

    ErrorManager m_errors;
    CStreamDestination m_destination;
    jpeg_compress_struct m_codec{};
    std::vector<JSAMPLE> m_row;
};

} // namespace

bool ReadJPEG(Image& image, IImageStream& stream, bool alphaOnly)
{
    const bool read = CJpegReader(stream).Read(image, alphaOnly);
    if (!read)
        InitImage(image);
    return read;
}

bool WriteJPEG(const Image& image, IImageStream& stream, int quality, Channel channel)
{
    return CJpegWriter(stream).Write(image, quality, channel);
}

} // namespace BitmapIO
