#pragma once

#include "engine/geometry/spline.h"
#include "engine/image/bitmap_data.h"
#include "sdk/spr/compression_profile.h"
#include "sdk/spr/sprite.h"

#include <string_view>

namespace SprSDK
{

/// One frame to be packed.
struct CSprSourceImage
{
    Engine::CString name;
    /// In the default format.
    Engine::Graphics::CBitmapData image;
    int frameWidth = 0;
    int frameHeight = 0;
};

/// A closed curve that gives the parts of the source image of the same name a mesh.
struct SprOutline
{
    Engine::CString name;
    Engine::Geometry::CSpline spline;
};

/// How the alpha-class split cuts a frame.
enum class SplitType
{
    /// Blocks that are wholly transparent are left out.
    VisibleBlocks = 0,
    /// The same, with the opaque blocks in cells of their own.
    OpaqueBlocksApart = 1,
    /// The largest opaque rectangle is cut apart from the bands around it.
    OpaqueRectangleApart = 2,
    /// The largest transparent rectangle is left out.
    WithoutTransparentRectangle = 3,
};

/// One sprite to be built.
struct CSprProjectSprite : SpriteSettings
{
    Engine::CString name;
    /// Pixels are blended over the page instead of copied.
    bool blend = false;
    /// Transparent margins are cut away, if the profile trims too.
    bool trim = true;
    bool forcedSplit = false;
    bool outlinesOff = false;
    /// Outline names get the project's language code as a suffix before they are matched.
    bool languageSuffix = false;
    /// Blocks of the alpha-class split across and down a page.
    int blocksAcross = 4;
    int blocksDown = 4;
    SplitType splitType = SplitType::VisibleBlocks;
    /// One of the project's.
    CompressionProfile* profile = nullptr;
    std::vector<std::unique_ptr<CSprSourceImage>> sourceImages;
    std::vector<SprOutline> outlines;
};

/// Sprites as lists of loose pictures: what SpritePacker::Pack makes a sprite set from.
class CSprProject
{
public:
    virtual ~CSprProject() = default;

    /// A new sprite with the first profile, or null when the name is taken.
    virtual CSprProjectSprite* AddSprite(std::string_view name);
    /// Appends a frame of the picture's size to the sprite.
    virtual CSprSourceImage& CreateSourceImage(CSprProjectSprite& sprite, Engine::Graphics::CBitmapData image,
                                               std::string_view name = {});
    /// Appends a copy of the profile, and gives the first profile to the sprites that have none.
    CompressionProfile& AddProfile(const CompressionProfile& profile);

    CSprProjectSprite* FindSprite(std::string_view name) const;
    const std::vector<std::unique_ptr<CSprProjectSprite>>& GetSprites() const { return m_sprites; }
    const ProfileList& GetProfiles() const { return m_profiles; }
    const Engine::CString& GetLanguage() const { return m_language; }
    void SetLanguage(std::string_view code) { m_language = code; }

private:
    ProfileList m_profiles;
    std::vector<std::unique_ptr<CSprProjectSprite>> m_sprites;
    Engine::CString m_language{"EN"};
};

} // namespace SprSDK
