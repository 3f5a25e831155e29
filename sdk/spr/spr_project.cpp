#include "sdk/spr/spr_project.h"

#include <algorithm>

namespace SprSDK
{

CSprProjectSprite* CSprProject::AddSprite(std::string_view name)
{
    if (FindSprite(name))
        return nullptr;
    CSprProjectSprite& sprite = *m_sprites.emplace_back(std::make_unique<CSprProjectSprite>());
    sprite.name = name;
    sprite.profile = m_profiles.empty() ? nullptr : m_profiles.front().get();
    return &sprite;
}

CSprSourceImage& CSprProject::CreateSourceImage(CSprProjectSprite& sprite, Engine::Graphics::CBitmapData image,
                                                std::string_view name)
{
    CSprSourceImage& source = *sprite.sourceImages.emplace_back(std::make_unique<CSprSourceImage>());
    source.name = name;
    source.frameWidth = image.width;
    source.frameHeight = image.height;
    source.image = image.format == Engine::Graphics::kDefaultPixelFormat ? std::move(image) : image.ToDefaultFormat();
    return source;
}

CompressionProfile& CSprProject::AddProfile(const CompressionProfile& profile)
{
    CompressionProfile& added = AppendProfile(m_profiles, profile);
    for (const auto& sprite : m_sprites)
    {
        if (!sprite->profile)
            sprite->profile = m_profiles.front().get();
    }
    return added;
}

CSprProjectSprite* CSprProject::FindSprite(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_sprites, [&](const auto& sprite) { return sprite->name == name; });
    return found != m_sprites.end() ? found->get() : nullptr;
}

} // namespace SprSDK
