#pragma once

#include "sdk/spr/anim_bitmap.h"
#include "sdk/spr/compression_profile.h"
#include "sdk/spr/sprite.h"

#include <map>
#include <string>
#include <string_view>

namespace SprSDK
{

/// The content of a ".spr" file: pages, their profiles, and the sprites cut from them. Owns all three.
/// Derive from it and replace the two factories to get images and sprites of your own classes.
class CSprSpriteSet
{
public:
    /// The version that is written, and the newest that is read.
    static constexpr uint32_t kFormatVersion = 0x101C;

    CSprSpriteSet() = default;
    CSprSpriteSet(const CSprSpriteSet&) = delete;
    CSprSpriteSet& operator=(const CSprSpriteSet&) = delete;
    virtual ~CSprSpriteSet();

    /// What the factories make is in no list until it is added.
    virtual std::unique_ptr<CAnimBitmap> CreateImage();
    virtual std::unique_ptr<CSprite> CreateSprite();
    virtual CSprite& AddSprite(std::unique_ptr<CSprite> sprite);
    virtual CAnimBitmap& AddImage(std::unique_ptr<CAnimBitmap> image);

    /// Also gives the set's first profile to every image that has none.
    CompressionProfile& AddDefaultProfile();
    CompressionProfile& AddProfileCopy(const CompressionProfile& profile);
    /// Destroys the sprites, then the images, then the profiles.
    void Clear();

    const std::vector<std::unique_ptr<CSprite>>& GetSprites() const { return m_sprites; }
    const std::vector<std::unique_ptr<CAnimBitmap>>& GetImages() const { return m_images; }
    const ProfileList& GetProfiles() const { return m_profiles; }
    /// The first sprite of exactly that name, or null.
    CSprite* FindSprite(std::string_view name) const;

    /// Whether writing compresses the images on all processors.
    void SetParallelCompression(bool parallel) { m_parallelCompression = parallel; }

    /// Reads a whole ".spr" file but for the pixels (see CAnimBitmap::LoadImageFromSprFile).
    /// Throws Engine::CException; a set that failed to read is fit only to be destroyed.
    void ReadFile(Engine::CArchive& archive);
    /// Writes a whole ".spr" file. When an image cannot be compressed it throws with nothing written.
    void WriteFile(Engine::CArchive& archive);
    /// Reads or writes the content alone, without the file's prologue. The version matters for reading only.
    void Serialize(Engine::CArchive& archive, uint32_t formatVersion = kFormatVersion);

private:
    void ReadContent(Engine::CArchive& archive, uint32_t formatVersion);
    void ReadProfiles(Engine::CArchive& archive);
    void ReadImageHeader(Engine::CArchive& archive, uint32_t formatVersion, bool hasProfiles);
    void ReadSprites(Engine::CArchive& archive, uint32_t formatVersion);
    void LocateImageData(Engine::CArchive& archive);

    std::vector<CompressedImage> CompressImages() const;
    void WriteContent(Engine::CArchive& archive, const std::vector<CompressedImage>& compressed);
    void WriteHeader(Engine::CArchive& archive, const std::vector<CompressedImage>& compressed);

    ProfileList m_profiles;
    std::vector<std::unique_ptr<CAnimBitmap>> m_images;
    std::vector<std::unique_ptr<CSprite>> m_sprites;
    std::map<std::string, CSprite*, std::less<>> m_spriteIndex;
    bool m_parallelCompression = false;
};

} // namespace SprSDK
