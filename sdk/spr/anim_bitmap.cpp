#include "sdk/spr/anim_bitmap.h"

#include "engine/core/exception.h"
#include "engine/image/bitmap_io.h"
#include "sdk/spr/compression_profile.h"

#include <algorithm>

namespace SprSDK
{
namespace
{

using namespace Engine;
using namespace Engine::Graphics;
using BitmapIO::Channel;
using BitmapIO::FileBytes;
using BitmapIO::Image;

template <class Function>
Image WithAlphaMapped(Image image, Function map)
{
    for (uint32_t& pixel : image.Pixels())
        pixel = WithAlpha(pixel, map(AlphaOf(pixel)));
    return image;
}

/// The dropped bits repeat the lowest kept one, so that clear stays clear and opaque stays opaque.
uint8_t ReducedAlpha(uint8_t alpha, int bits)
{
    const unsigned dropped = 0xFFu >> bits;
    return static_cast<uint8_t>(alpha & (dropped + 1) ? alpha | dropped : alpha & ~dropped);
}

bool SaveAsDds(const Image& image, const CompressionProfile& profile, FileBytes& file)
{
    if (profile.blockFormat != DxtVariant::DXT1)
        return BitmapIO::SaveDDS(image, file, profile.blockFormat);
    const auto toOneBit = [&](uint8_t alpha) -> uint8_t { return alpha >= profile.alphaThreshold ? 0xFF : 0; };
    return BitmapIO::SaveDDS(WithAlphaMapped(image, toOneBit), file, profile.blockFormat);
}

bool SaveAsQimg(const Image& image, const CompressionProfile& profile, FileBytes& file)
{
    Image converted;
    converted.width = image.width;
    converted.height = image.height;
    converted.format = profile.GetPixelFormat();
    if (!converted.pixels.Allocate(converted.format.DataSize(image.width, image.height)) || !converted.HasPixels())
        return false;
    ConvertPixelFormat(image.width, image.height, image.format, image.pixels.Bytes(), 0, converted.format,
                       converted.pixels.Bytes(), 0, profile.colorDither, profile.alphaDither);
    return BitmapIO::SaveQIMG(converted, file);
}

bool CompressColor(const Image& image, const CompressionProfile& profile, FileBytes& file)
{
    switch (profile.colorCodec)
    {
    case ColorCodec::TgaWithMask:
    case ColorCodec::Tga:
        return BitmapIO::SaveTGA(image, file);
    case ColorCodec::OldJpegWithMask:
    case ColorCodec::JpegWithMask:
        return BitmapIO::SaveJPEG(image, file, profile.colorQuality);
    case ColorCodec::PngWithMask:
        return BitmapIO::SavePNG(image, file, false);
    case ColorCodec::Png:
        return BitmapIO::SavePNG(image, file, true);
    case ColorCodec::Dds:
        return SaveAsDds(image, profile, file);
    case ColorCodec::Jpeg2000:
        return BitmapIO::SaveJPEG2000(image, file, profile.colorQuality);
    case ColorCodec::Qimg:
        return SaveAsQimg(image, profile, file);
    case ColorCodec::Pvr:
        return BitmapIO::SavePVR(image, file, profile.compressedTextureOption != 0);
    }
    return false;
}

bool CompressAlpha(const Image& image, const CompressionProfile& profile, FileBytes& file)
{
    const int bits = std::min(profile.alphaBits, CompressionProfile::kFullAlphaBits);
    const Image reduced = WithAlphaMapped(image, [bits](uint8_t alpha) { return ReducedAlpha(alpha, bits); });
    switch (profile.alphaCodec)
    {
    case AlphaCodec::None:
        return true;
    case AlphaCodec::OldPng:
    case AlphaCodec::Png:
        return BitmapIO::SavePNG(reduced, file, false, Channel::Alpha);
    case AlphaCodec::Jpeg:
        return BitmapIO::SaveJPEG(reduced, file, profile.alphaQuality, Channel::Alpha);
    case AlphaCodec::Jpeg2000:
        return BitmapIO::SaveJPEG2000(reduced, file, profile.alphaQuality, Channel::Alpha);
    }
    return false;
}

/// `mapped` is the address of the stream's first byte, or null.
bool LoadColor(Image& image, BitmapIO::IImageStream& stream, const uint8_t* mapped)
{
    int64_t position = -1;
    const BitmapIO::LoadOptions options{
        .dataOffset = mapped ? &position : nullptr, .decodeDDS = false, .decodePVR = false, .loadQIMGPixels = false};
    if (!BitmapIO::Load(image, stream, options))
        return false;
    if (position < 0)
        return true;

    const size_t size = image.format.DataSize(image.width, image.height);
    if (static_cast<int64_t>(size) > stream.Size() - position)
    {
        // The smallest PVR pages need padding, which only reading them gives.
        stream.Seek(0);
        return LoadColor(image, stream, nullptr);
    }
    image.pixels.Borrow({mapped + position, size});
    return true;
}

bool LoadMask(Image& image, BitmapIO::IImageStream& stream)
{
    const BitmapIO::Format format = BitmapIO::DetectFormat(stream);
    stream.Seek(0);
    if (image.format != kDefaultPixelFormat)
        image = image.ToDefaultFormat();
    if (format == BitmapIO::Format::JPEG || format == BitmapIO::Format::PNG)
        return BitmapIO::Load(image, stream, {.alphaOnly = true});

    // The other readers cannot fill the alpha channel alone.
    Image mask;
    if (!BitmapIO::Load(mask, stream) || mask.width != image.width || mask.height != image.height)
        return false;
    mask = mask.ToDefaultFormat();
    std::ranges::transform(image.Pixels(), mask.Pixels(), image.Pixels().begin(),
                           [](uint32_t pixel, uint32_t grey) { return WithAlpha(pixel, RedOf(grey)); });
    return true;
}

} // namespace

void CAnimBitmap::Create(int width, int height)
{
    m_data.format = kDefaultPixelFormat;
    if (!m_data.Create(width, height))
        throw CException("SprSDK::CAnimBitmap::Create(...) : FAILED : Can't allocate %d x %d pixels", width, height);
}

CompressedImage CAnimBitmap::Serialize() const
{
    // A page that was loaded may be in any format; the writers take only the default one.
    const bool convert = m_data.format != kDefaultPixelFormat;
    const Image converted = convert ? m_data.ToDefaultFormat() : Image();
    const Image& image = convert ? converted : m_data;

    CompressedImage result;
    if (!m_profile || !image.HasPixels() || !CompressColor(image, *m_profile, result.color))
        throw CException("CAnimBitmap::Serialize::CompressImage(...) : FAILED : Unable to save bitmap");
    if (m_profile->HasMask() && !CompressAlpha(image, *m_profile, result.alpha))
        throw CException("CAnimBitmap::Serialize::CompressAlpha(...) : FAILED : Unable to save bitmap");
    return result;
}

void CAnimBitmap::LoadImageFromSprFile(CStream& stream, const void* mappedBase)
{
    if (m_location.colorSize <= 0 || m_location.colorOffset <= 0)
        throw CException("SprSDK::CAnimBitmap::LoadImageFromSprFile - m_ImagePackSize < 0");

    Image image;
    BitmapIO::CImageStreamAdapter color(stream, m_location.colorOffset, m_location.colorSize);
    bool loaded = LoadColor(image, color,
                            mappedBase ? static_cast<const uint8_t*>(mappedBase) + m_location.colorOffset : nullptr);
    if (loaded && m_location.alphaSize > 0)
    {
        BitmapIO::CImageStreamAdapter mask(stream, m_location.alphaOffset, m_location.alphaSize);
        loaded = LoadMask(image, mask);
    }
    if (!loaded)
        throw CException("SprSDK::CAnimBitmap::LoadImageFromSprFile - BitmapIO.Load Error");
    if (m_usedWidth > image.width || m_usedHeight > image.height)
        throw CException("SprSDK::CAnimBitmap::LoadImageFromSprFile - A part lies outside image %d", m_index);
    m_data = std::move(image);
}

void CAnimBitmap::NoteUsedArea(int right, int bottom)
{
    m_usedWidth = std::max(m_usedWidth, right);
    m_usedHeight = std::max(m_usedHeight, bottom);
}

} // namespace SprSDK
