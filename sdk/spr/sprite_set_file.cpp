#include "engine/core/archive.h"
#include "sdk/spr/format_versions.h"
#include "sdk/spr/sprite_job.h"
#include "sdk/spr/sprite_set.h"

#include <algorithm>

namespace SprSDK
{
namespace
{

using Engine::CArchive;
using Engine::CException;
using Engine::ScopedChunk;

constexpr uint32_t kMagic = Engine::FourCC("anim");
/// Tools may keep what they like in it; readers skip it.
constexpr uint32_t kLeadingChunk = Engine::FourCC("tool");
constexpr uint32_t kSetChunk = Engine::FourCC("spr\0");
constexpr uint32_t kHeaderChunk = 0x1413;
constexpr uint32_t kHeaderVersionWithProfiles = 0x1002;
constexpr uint32_t kProfilesChunk = 0xE140;
constexpr uint32_t kSpritesChunk = 0x1100;
constexpr uint32_t kListVersion = 0x1001;

constexpr size_t kSmallestProfileBytes = 36;
constexpr size_t kSmallestImageHeaderBytes = 12;
constexpr size_t kSmallestSpriteBytes = 25;

/// Passes over a compressed picture and returns where it began.
int64_t SkipPicture(CArchive& archive, int size)
{
    const int64_t offset = archive.GetStream().Tell();
    archive.CheckCount(size, 1);
    archive.GetStream().Skip(size);
    return offset;
}

CompressionProfile& ProfileWithId(const ProfileList& profiles, int id)
{
    const auto found = std::ranges::find(profiles, id, &CompressionProfile::id);
    if (found == profiles.end())
        throw CException("SprSDK::CSprSpriteSet::Serialize(...) : FAILED : Unknown profile %d", id);
    return **found;
}

/// Identifiers are not stored with the profiles: a reader numbers them in list order.
int StoredProfileId(const ProfileList& profiles, const CompressionProfile* profile)
{
    const auto found = std::ranges::find(profiles, profile, &ProfileList::value_type::get);
    if (found == profiles.end())
        throw CException("SprSDK::CSprSpriteSet::Serialize(...) : FAILED : An image has no profile of this set");
    return CompressionProfile::kFirstId + static_cast<int>(found - profiles.begin());
}

} // namespace

void CSprSpriteSet::ReadFile(CArchive& archive)
{
    if (archive.Read<uint32_t>() != kMagic)
        throw CException("Wrong spr file ID");
    if (archive.Read<uint32_t>() > kFormatVersion)
        throw CException("SprSDK is outdated");
    archive.SkipChunk(archive.ReadChunkHeader());
    const Engine::ChunkHeader set = archive.ReadChunkHeader();
    if (set.id != kSetChunk)
        throw CException();
    ReadContent(archive, set.version);
}

void CSprSpriteSet::WriteFile(CArchive& archive)
{
    const std::vector<CompressedImage> compressed = CompressImages();
    archive.Write(kMagic);
    archive.Write(kFormatVersion);
    archive.WriteChunkHeader({.id = kLeadingChunk});
    const ScopedChunk set(archive, kSetChunk, kFormatVersion);
    WriteContent(archive, compressed);
}

void CSprSpriteSet::Serialize(CArchive& archive, uint32_t formatVersion)
{
    if (archive.IsReading())
        ReadContent(archive, formatVersion);
    else
        WriteContent(archive, CompressImages());
}

void CSprSpriteSet::ReadContent(CArchive& archive, uint32_t formatVersion)
{
    const Engine::ChunkHeader header = archive.ReadChunkHeader();
    if (header.id != kHeaderChunk)
        throw CException("SPR File ID is wrong");
    const bool hasProfiles = header.version >= kHeaderVersionWithProfiles;
    if (hasProfiles)
        ReadProfiles(archive);
    else if (m_profiles.empty())
        AddDefaultProfile();

    for (size_t left = archive.SerializeCount(0, kSmallestImageHeaderBytes); left > 0; --left)
        ReadImageHeader(archive, formatVersion, hasProfiles);
    ReadSprites(archive, formatVersion);
    if (formatVersion >= FormatVersion::kWithImagesAtEnd)
        LocateImageData(archive);
}

void CSprSpriteSet::ReadProfiles(CArchive& archive)
{
    archive.ReadChunkHeader();
    const size_t count = archive.SerializeCount(0, kSmallestProfileBytes);
    for (size_t index = 0; index < count; ++index)
    {
        if (index == m_profiles.size())
            AddDefaultProfile();
        m_profiles[index]->Serialize(archive);
    }
}

void CSprSpriteSet::ReadImageHeader(CArchive& archive, uint32_t formatVersion, bool hasProfiles)
{
    CompressionProfile& profile = hasProfiles ? ProfileWithId(m_profiles, archive.ReadInt32()) : *m_profiles.front();
    std::unique_ptr<CAnimBitmap> image = CreateImage();
    image->SetProfile(&profile);

    CAnimBitmap::Location& location = image->m_location;
    const bool inPlace = formatVersion < FormatVersion::kWithImagesAtEnd;
    location.colorSize = archive.ReadInt32();
    if (inPlace)
        location.colorOffset = SkipPicture(archive, location.colorSize);
    location.alphaSize = archive.ReadInt32();
    if (inPlace)
        location.alphaOffset = SkipPicture(archive, location.alphaSize);
    if (inPlace && !profile.HasMask())
        location.alphaSize = 0;
    profile.SetStoredAlphaBits(archive.Read<uint32_t>());
    AddImage(std::move(image));
}

void CSprSpriteSet::ReadSprites(CArchive& archive, uint32_t formatVersion)
{
    archive.ReadChunkHeader();
    for (size_t left = archive.SerializeCount(0, kSmallestSpriteBytes); left > 0; --left)
    {
        std::unique_ptr<CSprite> sprite = CreateSprite();
        sprite->Serialize(archive, formatVersion);
        AddSprite(std::move(sprite));
    }
}

void CSprSpriteSet::LocateImageData(CArchive& archive)
{
    const int32_t start = archive.GetStream().Tell();
    for (const auto& image : m_images)
    {
        CAnimBitmap::Location& location = image->m_location;
        location.colorOffset = SkipPicture(archive, location.colorSize);
        location.alphaOffset = SkipPicture(archive, location.alphaSize);
    }
    archive.GetStream().Seek(start);
}

std::vector<CompressedImage> CSprSpriteSet::CompressImages() const
{
    std::vector<CompressedImage> results(m_images.size());
    if (m_parallelCompression)
        SpriteJob(results, *this).RunOnAllProcessors();
    else
        std::ranges::transform(m_images, results.begin(), &CAnimBitmap::Serialize);
    return results;
}

void CSprSpriteSet::WriteContent(CArchive& archive, const std::vector<CompressedImage>& compressed)
{
    WriteHeader(archive, compressed);
    {
        const ScopedChunk sprites(archive, kSpritesChunk, kListVersion);
        archive.SerializeCount(m_sprites.size(), kSmallestSpriteBytes);
        for (const auto& sprite : m_sprites)
            sprite->Serialize(archive, kFormatVersion);
    }
    for (const CompressedImage& image : compressed)
    {
        archive.WriteBytes(image.color.data(), image.color.size());
        if (!image.alpha.empty())
            archive.WriteBytes(image.alpha.data(), image.alpha.size());
    }
}

void CSprSpriteSet::WriteHeader(CArchive& archive, const std::vector<CompressedImage>& compressed)
{
    const ScopedChunk header(archive, kHeaderChunk, kHeaderVersionWithProfiles);
    {
        const ScopedChunk profiles(archive, kProfilesChunk, kListVersion);
        archive.SerializeCount(m_profiles.size(), kSmallestProfileBytes);
        for (const auto& profile : m_profiles)
            profile->Serialize(archive);
    }
    archive.SerializeCount(m_images.size(), kSmallestImageHeaderBytes);
    for (const auto& image : m_images)
    {
        CAnimBitmap::Location& location = image->m_location;
        location.colorSize = static_cast<int>(compressed[image->GetIndex()].color.size());
        location.alphaSize = static_cast<int>(compressed[image->GetIndex()].alpha.size());
        archive.WriteInt32(StoredProfileId(m_profiles, image->GetProfile()));
        archive.Serialize(location.colorSize, location.alphaSize);
        archive.WriteInt32(image->GetProfile()->alphaBits);
    }
}

} // namespace SprSDK
