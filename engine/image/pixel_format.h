#pragma once

#include "engine/core/color.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Engine::Graphics
{

enum class PixelCompression
{
    None = 0,
    DXT = 1,
    PVRTC = 2,
};

enum class DxtVariant
{
    DXT1 = 0,
    DXT2 = 1,
    DXT3 = 2,
    DXT4 = 3,
    DXT5 = 4,
};

/// Where the channels lie in a little-endian pixel, or which block compression the pixels are in.
/// A channel of 0 bits is absent.
struct PixelFormat
{
    int redBits = 0;
    int redShift = 0;
    int greenBits = 0;
    int greenShift = 0;
    int blueBits = 0;
    int blueShift = 0;
    int alphaBits = 0;
    int alphaShift = 0;
    int bitsPerPixel = 0;
    PixelCompression compression = PixelCompression::None;
    DxtVariant dxtVariant = DxtVariant::DXT1;
    bool pvrtcFourBits = false;

    static constexpr PixelFormat Masked(int bits, uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha)
    {
        PixelFormat format{.bitsPerPixel = bits};
        format.FromMasks(red, green, blue, alpha);
        return format;
    }

    static constexpr PixelFormat ForDxt(DxtVariant variant)
    {
        return {.bitsPerPixel = variant == DxtVariant::DXT1 ? 4 : 8,
                .compression = PixelCompression::DXT,
                .dxtVariant = variant};
    }

    static constexpr PixelFormat ForPvrtc(bool fourBits)
    {
        return {.bitsPerPixel = fourBits ? 4 : 2, .compression = PixelCompression::PVRTC, .pvrtcFourBits = fourBits};
    }

    /// Sets the widths and shifts of the channels; the other fields stay.
    constexpr void FromMasks(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha)
    {
        const auto measure = [](uint32_t mask, int& bits, int& shift) {
            shift = mask != 0 ? std::countr_zero(mask) : 0;
            bits = static_cast<int>(std::bit_width(mask >> shift));
        };
        measure(red, redBits, redShift);
        measure(green, greenBits, greenShift);
        measure(blue, blueBits, blueShift);
        measure(alpha, alphaBits, alphaShift);
    }

    constexpr bool operator==(const PixelFormat&) const = default;
    constexpr bool Equals(const PixelFormat& other) const { return *this == other; }
    constexpr bool IsCompressed() const { return compression != PixelCompression::None; }
    constexpr int BytesPerPixel() const { return (bitsPerPixel + 7) / 8; }

    /// Bytes that a picture takes: whole bytes per pixel, whole DXT blocks, at least 2 x 2 PVRTC blocks.
    size_t DataSize(int width, int height) const;
};

/// The format of every new bitmap. Its bytes in memory are red, green, blue, alpha.
inline constexpr PixelFormat PixelFormatABGR8888 = PixelFormat::Masked(32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
inline constexpr PixelFormat PixelFormatARGB8888 = PixelFormat::Masked(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
inline constexpr PixelFormat PixelFormatRGBA8888 = PixelFormat::Masked(32, 0xFF000000, 0xFF0000, 0xFF00, 0xFF);
inline constexpr PixelFormat PixelFormatRABG8888 = PixelFormat::Masked(32, 0xFF000000, 0xFF, 0xFF00, 0xFF0000);
inline constexpr PixelFormat PixelFormatRGB888 = PixelFormat::Masked(24, 0xFF0000, 0xFF00, 0xFF, 0);
inline constexpr PixelFormat PixelFormatBGR888 = PixelFormat::Masked(24, 0xFF, 0xFF00, 0xFF0000, 0);
inline constexpr PixelFormat PixelFormatRGB565 = PixelFormat::Masked(16, 0xF800, 0x07E0, 0x001F, 0);
inline constexpr PixelFormat PixelFormatBGR565 = PixelFormat::Masked(16, 0x001F, 0x07E0, 0xF800, 0);
inline constexpr PixelFormat PixelFormatRGBA5551 = PixelFormat::Masked(16, 0xF800, 0x07C0, 0x003E, 0x0001);
inline constexpr PixelFormat PixelFormatABGR1555 = PixelFormat::Masked(16, 0x001F, 0x03E0, 0x7C00, 0x8000);
inline constexpr PixelFormat PixelFormatRGBA4444 = PixelFormat::Masked(16, 0xF000, 0x0F00, 0x00F0, 0x000F);
inline constexpr PixelFormat PixelFormatABGR4444 = PixelFormat::Masked(16, 0x000F, 0x00F0, 0x0F00, 0xF000);
inline constexpr PixelFormat PixelFormatA8 = PixelFormat::Masked(8, 0, 0, 0, 0xFF);
inline constexpr PixelFormat PixelFormatDXT1 = PixelFormat::ForDxt(DxtVariant::DXT1);
inline constexpr PixelFormat PixelFormatDXT2 = PixelFormat::ForDxt(DxtVariant::DXT2);
inline constexpr PixelFormat PixelFormatDXT3 = PixelFormat::ForDxt(DxtVariant::DXT3);
inline constexpr PixelFormat PixelFormatDXT4 = PixelFormat::ForDxt(DxtVariant::DXT4);
inline constexpr PixelFormat PixelFormatDXT5 = PixelFormat::ForDxt(DxtVariant::DXT5);
inline constexpr PixelFormat PixelFormatPVRTC2 = PixelFormat::ForPvrtc(false);
inline constexpr PixelFormat PixelFormatPVRTC4 = PixelFormat::ForPvrtc(true);
inline constexpr PixelFormat kDefaultPixelFormat = PixelFormatABGR8888;

/// A pixel of the default format from its channels, each 0 to 255.
constexpr uint32_t PackPixel(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha = 255)
{
    return red | green << 8 | blue << 16 | alpha << 24;
}

} // namespace Engine::Graphics
