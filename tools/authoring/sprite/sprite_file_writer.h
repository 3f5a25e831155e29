#pragma once

#include "sdk/spr/spr_project.h"

#include <filesystem>

namespace Authoring
{

/// Makes a whole ".spr" file from named frames. By default every visible pixel comes back exact (PNG pages of
/// 512 x 512, trimmed, with borders). Failures are thrown as Engine::CException.
///
///     CSpriteFileWriter writer;
///     writer.AddFrame("key", CBitmapData(32, 16, PackPixel(255, 200, 0)));
///     writer.Save(folder / "items.spr");
class CSpriteFileWriter
{
public:
    CSpriteFileWriter();

    /// The profile of every sprite that is not given another.
    SprSDK::CompressionProfile& GetProfile() { return *m_project.GetProfiles().front(); }
    /// A further profile, starting as a copy of the first; its sprites get pages of their own.
    SprSDK::CompressionProfile& AddProfile();

    /// The sprite of that name, added at first use.
    SprSDK::CSprProjectSprite& Sprite(std::string_view name);
    /// Appends a frame to the sprite of that name and returns the sprite.
    SprSDK::CSprProjectSprite& AddFrame(std::string_view spriteName, Engine::Graphics::CBitmapData picture);

    std::vector<uint8_t> ToBytes() const;
    /// Creates missing folders.
    void Save(const std::filesystem::path& path) const;

private:
    SprSDK::CSprProject m_project;
};

} // namespace Authoring
