#pragma once

#include "engine/core/archive.h"
#include "engine/image/bitmap_io.h"
#include "engine/image/byte_order.h"

/// The readers and writers behind BitmapIO, and what they share. Writers are given only images that have pixels.
namespace BitmapIO
{

using Engine::FourCC;
using Engine::Graphics::LoadBig;
using Engine::Graphics::LoadLittle;
using Engine::Graphics::StoreLittle;

inline constexpr uint32_t kPsdMagic = FourCC("8BPS");
inline constexpr uint32_t kDdsMagic = FourCC("DDS ");
inline constexpr uint32_t kQimgMagic = FourCC("QIMG");

/// These three leave the image empty when they fail.
bool ReadPNG(Image& image, IImageStream& stream, bool alphaOnly);
bool ReadJPEG(Image& image, IImageStream& stream, bool alphaOnly);
bool ReadTGA(Image& image, IImageStream& stream);

/// These leave it unchanged.
bool ReadJPEG2000(Image& image, IImageStream& stream);
bool ReadPSD(Image& image, IImageStream& stream);
bool ReadDDS(Image& image, IImageStream& stream, bool decode, int64_t* dataOffset);
bool ReadPVR(Image& image, IImageStream& stream, bool decode, int64_t* dataOffset);
bool ReadQIMG(Image& image, IImageStream& stream, int64_t* dataOffset);

/// TGA has no magic number. Moves behind the header when it looks like one, else stays.
bool PassTGAHeader(IImageStream& stream);
/// Takes the file to begin at position 0, and keeps the position.
bool IsPVR(IImageStream& stream, uint32_t firstWord);

bool WritePNG(const Image& image, IImageStream& stream, bool withAlpha, Channel channel);
bool WriteJPEG(const Image& image, IImageStream& stream, int quality, Channel channel);
bool WriteJPEG2000(const Image& image, IImageStream& stream, int rate, Channel channel);
bool WriteTGA(const Image& image, IImageStream& stream);
bool WriteDDS(const Image& image, IImageStream& stream, Engine::Graphics::DxtVariant variant);
bool WritePVR(const Image& image, IImageStream& stream, bool fourBits);
bool WriteQIMG(const Image& image, IImageStream& stream);

/// Gives the image a file's size and format, without pixels. False for a size that is empty or too large.
bool Describe(Image& image, int64_t width, int64_t height, const Engine::Graphics::PixelFormat& format);
/// Gives the image a file's size and pixels of the default format, all of which the reader must write.
bool AllocateDecoded(Image& image, int64_t width, int64_t height);
/// Reads the pixels of a described image as they are or, given `dataOffset`, only stores their position there.
bool ReadOrLocatePixels(Image& image, IImageStream& stream, int64_t* dataOffset);
/// For the formats whose size the data does not bound: refuses a huge picture that claims to lie in a tiny file.
bool IsPlausibleSize(int64_t width, int64_t height, int64_t fileBytes);

/// Whether the image has 32-bit pixels of that size for a mask to go into.
bool AcceptsMask(const Image& image, int64_t width, int64_t height);
/// Sets the alpha of one row from every `stride`th byte.
void SetRowAlpha(Image& image, int y, const uint8_t* samples, int stride);

constexpr int SampleCount(Channel channel)
{
    return channel == Channel::Color ? 3 : 1;
}
/// Writes SampleCount bytes for each pixel of one row.
void ExtractRow(const Image& image, int y, Channel channel, uint8_t* samples);

/// For the callbacks of C libraries, which no exception may cross: a stream that throws has moved no bytes.
int64_t TryRead(IImageStream& stream, void* buffer, int64_t count) noexcept;
bool TryWrite(IImageStream& stream, const void* buffer, int64_t count) noexcept;

} // namespace BitmapIO
