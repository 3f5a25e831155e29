#pragma once

#include "engine/image/bitmap_data.h"
#include "engine/image/image_stream.h"

namespace Engine::Graphics
{
class CBitmap;
}

/// Reads and writes picture files. A format is recognised by its first bytes, never by a file name.
/// Nothing here throws or logs: failure is a false result. Everything may run on several threads at once.
namespace BitmapIO
{

using Image = Engine::Graphics::CBitmapData;
using FileBytes = std::vector<uint8_t>;

enum class Format
{
    None = 0,
    JPEG = 1,
    JPEG2000 = 2,
    TGA = 3,
    DDS = 4,
    PSD = 5,
    PNG = 6,
    QIMG = 7,
    PVR = 8,
};

/// What a saver writes: the colours, or one channel as a grey picture.
enum class Channel
{
    Color = -1,
    Red = 0,
    Green = 1,
    Blue = 2,
    Alpha = 3,
};

struct LoadOptions
{
    /// When given, pixels that need no decoding are not read: their position in the stream is stored here and the
    /// image gets its size and format only.
    int64_t* dataOffset = nullptr;
    /// A JPEG or grey PNG goes into the alpha channel of the image, which must have the file's size already.
    bool alphaOnly = false;
    /// False keeps the compressed blocks as the image's pixels.
    bool decodeDDS = true;
    bool decodePVR = true;
    /// Reads the pixels of a QIMG file even when `dataOffset` is given.
    bool loadQIMGPixels = true;
};

/// Leaves the stream where it was, except behind the header of a TGA file.
Format DetectFormat(IImageStream& stream);

/// Decoded pixels are in the default format; QIMG pixels and kept blocks bring their own.
bool Load(Image& image, IImageStream& stream, const LoadOptions& options = {});
bool Load(Image& image, std::span<const uint8_t> file, const LoadOptions& options = {});

/// Keeps DDS and PVR blocks compressed. The bitmap is unchanged on failure.
bool LoadIntoBitmap(Engine::Graphics::CBitmap& bitmap, Engine::CStream& stream);

inline void InitImage(Image& image)
{
    image = {};
}
inline void CopyImage(const Image& source, Image& target)
{
    target = source;
}

/// Each saver replaces `file`, which is empty after a failure. All but SaveQIMG want the default format.
bool SaveTGA(const Image& image, FileBytes& file);
bool SaveQIMG(const Image& image, FileBytes& file);
bool SaveJPEG(const Image& image, FileBytes& file, int quality, Channel channel = Channel::Color);
/// `withAlpha` writes all four channels whatever `channel` says.
bool SavePNG(const Image& image, FileBytes& file, bool withAlpha, Channel channel = Channel::Color);
/// `rate` is the compression ratio; 1 or less is lossless.
bool SaveJPEG2000(const Image& image, FileBytes& file, int rate, Channel channel = Channel::Color);
bool SaveDDS(const Image& image, FileBytes& file, Engine::Graphics::DxtVariant variant);
/// The image must be square, with a side that is a power of two from one block to 2048.
bool SavePVR(const Image& image, FileBytes& file, bool fourBitsPerPixel);

} // namespace BitmapIO
