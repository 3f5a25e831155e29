#include "tools/authoring/sprite/sprite_file_writer.h"

#include "engine/core/archive.h"
#include "sdk/spr/sprite_packer.h"
#include "sdk/spr/sprite_set.h"
#include "tools/authoring/output_file.h"

namespace Authoring
{

CSpriteFileWriter::CSpriteFileWriter()
{
    SprSDK::CompressionProfile& profile = SprSDK::CompressionProfile::GetDefault(m_project);
    profile.colorCodec = SprSDK::ColorCodec::Png;
    profile.border = true;
}

SprSDK::CompressionProfile& CSpriteFileWriter::AddProfile()
{
    return m_project.AddProfile(GetProfile());
}

SprSDK::CSprProjectSprite& CSpriteFileWriter::Sprite(std::string_view name)
{
    SprSDK::CSprProjectSprite* sprite = m_project.FindSprite(name);
    return sprite ? *sprite : *m_project.AddSprite(name);
}

SprSDK::CSprProjectSprite& CSpriteFileWriter::AddFrame(std::string_view spriteName,
                                                       Engine::Graphics::CBitmapData picture)
{
    SprSDK::CSprProjectSprite& sprite = Sprite(spriteName);
    m_project.CreateSourceImage(sprite, std::move(picture), spriteName);
    return sprite;
}

std::vector<uint8_t> CSpriteFileWriter::ToBytes() const
{
    SprSDK::CSprSpriteSet set;
    SprSDK::SpritePacker::Pack(m_project, set);
    set.SetParallelCompression(set.GetImages().size() > 1);

    Engine::CMemoryStream stream;
    Engine::CArchive archive(stream, Engine::CArchive::Mode::Write);
    set.WriteFile(archive);
    return stream.CopyBytes();
}

void CSpriteFileWriter::Save(const std::filesystem::path& path) const
{
    SaveFile(path, ToBytes());
}

} // namespace Authoring
