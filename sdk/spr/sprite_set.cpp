#include "sdk/spr/sprite_set.h"

namespace SprSDK
{

CSprSpriteSet::~CSprSpriteSet()
{
    Clear();
}

std::unique_ptr<CAnimBitmap> CSprSpriteSet::CreateImage()
{
    return std::make_unique<CAnimBitmap>(*this);
}

std::unique_ptr<CSprite> CSprSpriteSet::CreateSprite()
{
    return std::make_unique<CSprite>(*this);
}

CSprite& CSprSpriteSet::AddSprite(std::unique_ptr<CSprite> sprite)
{
    CSprite& added = *m_sprites.emplace_back(std::move(sprite));
    m_spriteIndex.emplace(added.name.AsView(), &added);
    return added;
}

CAnimBitmap& CSprSpriteSet::AddImage(std::unique_ptr<CAnimBitmap> image)
{
    image->m_index = static_cast<int>(m_images.size());
    return *m_images.emplace_back(std::move(image));
}

CompressionProfile& CSprSpriteSet::AddDefaultProfile()
{
    CompressionProfile& profile = AddProfileCopy({});
    for (const auto& image : m_images)
    {
        if (!image->GetProfile())
            image->SetProfile(m_profiles.front().get());
    }
    return profile;
}

CompressionProfile& CSprSpriteSet::AddProfileCopy(const CompressionProfile& profile)
{
    return AppendProfile(m_profiles, profile);
}

void CSprSpriteSet::Clear()
{
    m_spriteIndex.clear();
    m_sprites.clear();
    m_images.clear();
    m_profiles.clear();
}

CSprite* CSprSpriteSet::FindSprite(std::string_view name) const
{
    const auto found = m_spriteIndex.find(name);
    return found != m_spriteIndex.end() ? found->second : nullptr;
}

} // namespace SprSDK
