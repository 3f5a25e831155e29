#pragma once

#include "engine/graphics/anim_sprite.h"
#include "sdk/spr/sprite_set.h"

#include <string_view>

namespace SprSDK
{
class CSprProject;
}

namespace Engine::Graphics
{

/// A loaded ".spr" file: sprites whose pages have textures. Load one through a `SprResourceHolder`.
class CSprFile : public CReferenced
{
public:
    CSprFile(CGraphics& graphics, std::string_view name);
    ~CSprFile() override;

    CGraphics& GetGraphics() const { return m_graphics; }
    /// In lower case with forward slashes.
    const CString& GetName() const { return m_name; }
    /// Its sprites are `SprFile::CAnimSprite`s and its images `SprFile::CImage`s.
    const SprSDK::CSprSpriteSet& GetSpriteSet() const { return *m_set; }

    /// The loading loop prepares resident files in a pass of their own, before its screen is shown.
    bool IsResident() const { return m_resident; }
    void SetResident(bool resident) { m_resident = resident; }

    /// The sprite's shared handle. Like `FindAnimSprite`, it throws when the name is missing.
    CDrawParams& GetAnimSprite(std::string_view name) const { return FindAnimSprite(name).GetDrawParams(); }
    SprFile::CAnimSprite& FindAnimSprite(std::string_view name) const;
    /// Null when the name is missing.
    SprFile::CAnimSprite* LookupAnimSprite(std::string_view name) const;
    /// A handle of the caller's own, which keeps the file alive.
    std::unique_ptr<CDrawParams> NewDrawParams(std::string_view name) const
    {
        return FindAnimSprite(name).AddInstance();
    }

    int GetImageCount() const { return static_cast<int>(m_set->GetImages().size()); }
    SprFile::CImage& GetImage(int index) const { return static_cast<SprFile::CImage&>(*m_set->GetImages().at(index)); }
    void SetImagesUsed(bool used);

    /// Reads everything but the pixels.
    void Read(CArchive& archive);
    /// Fills the file from pictures instead. Such a file keeps its pixels, having nowhere to reload them from.
    void Build(const SprSDK::CSprProject& project);
    bool IsBuiltInMemory() const { return m_builtInMemory; }

    /// Decodes the used pages from the stream that the file was read from and makes their textures; false when one
    /// cannot be made. `mappedBase` is where a memory-mapped stream starts.
    bool CreateTextures(CStream& stream, const void* mappedBase = nullptr);
    /// The same from the pixels that the pages hold.
    bool CreateTextures();

    /// Frees a page's pixels and, when it is used, decodes them anew.
    static void LoadImagePixels(SprFile::CImage& image, CStream& stream, const void* mappedBase);
    /// Makes or restores the texture of a used page, drops that of an unused one.
    bool CreateImageTexture(SprFile::CImage& image);

private:
    bool PrepareImages(CStream* stream, const void* mappedBase);
    TextureDesc DescribeTexture(const SprFile::CImage& image) const;

    CGraphics& m_graphics;
    CString m_name;
    std::unique_ptr<SprSDK::CSprSpriteSet> m_set;
    CTextureList m_textures;
    bool m_resident = false;
    bool m_builtInMemory = false;
};

} // namespace Engine::Graphics
