#include "sdk/spr/compression_profile.h"

#include "engine/core/archive.h"
#include "sdk/spr/spr_project.h"

#include <algorithm>
#include <array>

namespace SprSDK
{
namespace
{

using namespace Engine;
using namespace Engine::Graphics;

constexpr uint32_t kProfileChunk = 0x1001;
constexpr uint32_t kOldProfileChunk = 0xE071;
constexpr uint32_t kVersionWithPackingFlags = 0x1016;
constexpr uint32_t kVersionWithName = 0x1017;
constexpr uint32_t kVersionWithPixelFormat = 0x1018;
constexpr uint32_t kVersionWithTextureOption = 0x1019;

constexpr uint32_t kBorderFlag = 1;
constexpr uint32_t kNoTrimFlag = 2;
constexpr uint32_t kAlphaSplitFlag = 4;
/// The numbers after that of DDS, up to this one, once named its block formats.
constexpr auto kLastOldDdsCodec = static_cast<ColorCodec>(14);

constexpr std::array kPixelFormats{PixelFormatABGR8888, PixelFormatRGB888,   PixelFormatRGB565,
                                   PixelFormatBGR565,   PixelFormatRGBA5551, PixelFormatABGR1555,
                                   PixelFormatRGBA4444, PixelFormatARGB8888, PixelFormatA8};

void ReadOldForm(CArchive& archive, CompressionProfile& profile)
{
    archive.Serialize(profile.id, profile.pageWidth, profile.pageHeight);
    profile.SetStoredAlphaBits(archive.Read<uint32_t>());
    archive.Serialize(profile.colorCodec, profile.alphaCodec);
}

void SerializeAlphaSettings(CArchive& archive, CompressionProfile& profile)
{
    uint16_t bits = profile.alphaBits;
    // Stored one higher: old files have a 0 here, which stands for the default.
    auto threshold = static_cast<uint16_t>(profile.alphaThreshold + 1);
    archive.Serialize(bits, threshold);
    profile.SetStoredAlphaBits(bits);
    profile.alphaThreshold = threshold == 0 ? CompressionProfile().alphaThreshold : threshold - 1;
}

void SerializePackingFlags(CArchive& archive, CompressionProfile& profile, uint32_t version)
{
    uint32_t flags = 0;
    if (version >= kVersionWithPackingFlags)
    {
        flags = (profile.border ? kBorderFlag : 0) | (profile.trim ? 0 : kNoTrimFlag) |
                (profile.alphaSplit ? kAlphaSplitFlag : 0);
        archive.Serialize(flags);
    }
    profile.border = flags & kBorderFlag;
    profile.trim = !(flags & kNoTrimFlag);
    profile.alphaSplit = flags & kAlphaSplitFlag;
}

void SerializeCurrentForm(CArchive& archive, CompressionProfile& profile, uint32_t version)
{
    if (version >= kVersionWithName)
        archive.Serialize(profile.name);
    archive.Serialize(profile.pageHeight, profile.pageWidth, profile.colorCodec, profile.alphaCodec);
    archive.Serialize(profile.colorQuality, profile.alphaQuality, profile.blockFormat);
    if (version >= kVersionWithTextureOption)
        archive.Serialize(profile.compressedTextureOption);
    SerializeAlphaSettings(archive, profile);
    archive.SerializeBool32(profile.alignTo8);
    if (version >= kVersionWithPixelFormat)
        archive.Serialize(profile.colorDither, profile.alphaDither, profile.pixelFormatIndex);
    SerializePackingFlags(archive, profile, version);
}

} // namespace

CompressionProfile& CompressionProfile::GetDefault(CSprProject& project)
{
    return project.AddProfile({.name = "default profile"});
}

bool CompressionProfile::HasMask() const
{
    using enum ColorCodec;
    return colorCodec == TgaWithMask || colorCodec == OldJpegWithMask || colorCodec == PngWithMask ||
           colorCodec == JpegWithMask;
}

PixelFormat CompressionProfile::GetPixelFormat() const
{
    const auto index = static_cast<size_t>(pixelFormatIndex);
    return index < kPixelFormats.size() ? kPixelFormats[index] : PixelFormat();
}

int CompressionProfile::GetTextureBits() const
{
    constexpr int kBitsOfUnknownFormat = 16;
    switch (colorCodec)
    {
    case ColorCodec::Dds:
        return PixelFormat::ForDxt(blockFormat).bitsPerPixel;
    case ColorCodec::Qimg:
        return GetPixelFormat() != PixelFormat() ? GetPixelFormat().bitsPerPixel : kBitsOfUnknownFormat;
    case ColorCodec::Pvr:
        return PixelFormat::ForPvrtc(compressedTextureOption != 0).bitsPerPixel;
    default:
        return kDefaultPixelFormat.bitsPerPixel;
    }
}

void CompressionProfile::SetStoredAlphaBits(uint32_t bits)
{
    if (bits > kFullAlphaBits)
        throw CException("SprSDK::CompressionProfile::Serialize(...) : FAILED : Invalid alpha bits %u", bits);
    alphaBits = static_cast<uint16_t>(bits);
}

void CompressionProfile::Serialize(CArchive& archive)
{
    const ScopedChunk chunk(archive, kProfileChunk, kVersionWithTextureOption);
    if (chunk.HasExpectedId())
        SerializeCurrentForm(archive, *this, chunk.Version());
    else if (chunk.Id() == kOldProfileChunk)
        ReadOldForm(archive, *this);
    else
        throw CException("File Format not Supported");

    if (colorCodec > ColorCodec::Dds && colorCodec <= kLastOldDdsCodec)
        colorCodec = ColorCodec::Dds;
}

CompressionProfile& AppendProfile(ProfileList& profiles, const CompressionProfile& profile)
{
    std::vector<int> taken;
    for (const auto& other : profiles)
        taken.push_back(other->id);
    std::ranges::sort(taken);

    auto copy = std::make_unique<CompressionProfile>(profile);
    copy->id = CompressionProfile::kFirstId;
    for (const int id : taken)
        copy->id += id == copy->id;
    return *profiles.emplace_back(std::move(copy));
}

} // namespace SprSDK
