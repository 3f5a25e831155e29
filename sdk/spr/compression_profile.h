#pragma once

#include "engine/core/string.h"
#include "engine/image/pixel_conversion.h"

#include <memory>
#include <vector>

namespace Engine
{
class CArchive;
}

namespace SprSDK
{

class CSprProject;

/// The values are stored in sprite files. A "mask" is a second picture that holds the alpha channel.
enum class ColorCodec
{
    TgaWithMask = 1,
    OldJpegWithMask = 2,
    PngWithMask = 3,
    Tga = 4,
    JpegWithMask = 5,
    Png = 6,
    Dds = 10,
    Jpeg2000 = 15, ///< Carries no alpha at all.
    Qimg = 17,
    Pvr = 18,
};

/// How the mask is stored.
enum class AlphaCodec
{
    None = 0,
    OldPng = 7,
    Jpeg = 8,
    Png = 9,
    Jpeg2000 = 16,
};

/// How frames are laid out on pages, and how those pages are compressed. The defaults are lossy.
struct CompressionProfile
{
    static constexpr int kFirstId = 1001;
    static constexpr uint16_t kFullAlphaBits = 8;

    int id = kFirstId;
    Engine::CString name{"Default Profile"};
    int pageHeight = 512;
    int pageWidth = 512;
    ColorCodec colorCodec = ColorCodec::JpegWithMask;
    AlphaCodec alphaCodec = AlphaCodec::Jpeg;
    int colorQuality = 75;
    int alphaQuality = 75;
    Engine::Graphics::DxtVariant blockFormat = Engine::Graphics::DxtVariant::DXT1;
    /// Not 0 selects 4 bits per pixel for PVR, 0 selects 2.
    int compressedTextureOption = 0;
    /// High bits kept in the mask, and asked of the texture format.
    uint16_t alphaBits = kFullAlphaBits;
    /// Alpha from here up is opaque when DXT1 leaves one bit of it.
    uint16_t alphaThreshold = 128;
    bool alignTo8 = false;
    /// The converter options, for QIMG pages and for textures.
    Engine::Graphics::Dither colorDither = Engine::Graphics::Dither::Ordered;
    Engine::Graphics::Dither alphaDither = Engine::Graphics::Dither::None;
    /// Selects GetPixelFormat.
    int pixelFormatIndex = 0;
    /// Surrounds every cell with copies of its edge pixels, so that filtering does not reach its neighbours.
    bool border = false;
    bool trim = true;
    bool alphaSplit = false;

    /// Appends a new profile named "default profile" to the project and gives it to the sprites that have none.
    static CompressionProfile& GetDefault(CSprProject& project);

    bool HasMask() const;
    /// The format of QIMG pages: ABGR8888, RGB888, RGB565, BGR565, RGBA5551, ABGR1555, RGBA4444, ARGB8888 or A8 for
    /// the indices 0 to 8, an empty format for any other.
    Engine::Graphics::PixelFormat GetPixelFormat() const;
    /// Bits per pixel that a page is expected to take as a texture.
    int GetTextureBits() const;
    /// Takes the number as a file gives it; throws Engine::CException when it is too high.
    void SetStoredAlphaBits(uint32_t bits);
    void Serialize(Engine::CArchive& archive);
};

using ProfileList = std::vector<std::unique_ptr<CompressionProfile>>;

/// Appends a copy of the profile under the first identifier that the list does not use.
CompressionProfile& AppendProfile(ProfileList& profiles, const CompressionProfile& profile);

} // namespace SprSDK
