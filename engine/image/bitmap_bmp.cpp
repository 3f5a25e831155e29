#include "engine/core/archive.h"
#include "engine/image/bitmap.h"

#include <fstream>

namespace Engine::Graphics
{
namespace
{

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr int32_t kPixelsPerMetre = 2834;
constexpr int kRowAlignment = 4;
/// Zeros after the rows, which make the file's size a multiple of four.
constexpr uint32_t kTrailerSize = 2;

void WriteHeader(CArchive& archive, int width, int height, uint32_t dataSize)
{
    constexpr uint32_t kDataOffset = kFileHeaderSize + kInfoHeaderSize;
    archive.WriteBytes("BM", 2);
    archive.Write(kDataOffset + dataSize);
    archive.WriteInt32(0);
    archive.Write(kDataOffset);

    archive.Write(kInfoHeaderSize);
    archive.WriteInt32(width);
    archive.WriteInt32(height);
    archive.WriteWord(1); // Planes.
    archive.WriteWord(PixelFormatRGB888.bitsPerPixel);
    archive.WriteInt32(0); // No compression.
    archive.Write(dataSize);
    archive.WriteInt32(kPixelsPerMetre);
    archive.WriteInt32(kPixelsPerMetre);
    archive.WriteInt64(0); // No palette.
}

} // namespace

bool CBitmap::SaveBMP(std::string_view path) const
{
    if (!HasPixels())
        return false;
    const CBitmapData picture = m_data.ToDefaultFormat();
    const int rowBytes = picture.width * PixelFormatRGB888.BytesPerPixel();
    const int pitch = (rowBytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    std::vector<char> data(static_cast<size_t>(pitch) * picture.height + kTrailerSize);
    char* lastRow = &data[static_cast<size_t>(pitch) * (picture.height - 1)];
    ConvertPixelFormat(picture.width, picture.height, picture.format, picture.pixels.Bytes(), 0, PixelFormatRGB888,
                       lastRow, -pitch);

    CMemoryStream header;
    CArchive archive(header, CArchive::Mode::Write);
    WriteHeader(archive, picture.width, picture.height, static_cast<uint32_t>(data.size()));

    std::ofstream file(std::string(path), std::ios::binary);
    file.write(reinterpret_cast<const char*>(header.Bytes().data()), header.Size());
    file.write(data.data(), std::ssize(data));
    file.close();
    return file.good();
}

} // namespace Engine::Graphics
