#include "tools/content/sprite_sheet.h"

namespace Content
{
namespace
{

constexpr size_t kPixelsOfAPainting = 400 * 400;
constexpr int kPaintingQuality = 93;

} // namespace

void SpriteSheet::Add(std::string_view name, std::vector<Picture> frames, const Element& element)
{
    if (!m_names.emplace(name).second)
        element.Fail("there is a sprite '%s' already", name);

    SprSDK::CSprProjectSprite& sprite = m_writer.Sprite(name);
    sprite.releasePixels = !element.Flag("d:keep-pixels");
    sprite.trim = element.Flag("d:trim", !element.Has("d:mesh"));
    sprite.frameRate = element.Number("d:fps", sprite.frameRate);
    if (frames.front().PixelCount() >= kPixelsOfAPainting && !element.Flag("d:exact"))
        sprite.profile = &PaintingProfile();

    for (Picture& frame : frames)
        m_writer.AddFrame(name, std::move(frame));
}

SprSDK::CompressionProfile& SpriteSheet::PaintingProfile()
{
    if (!m_paintingProfile)
    {
        m_paintingProfile = &m_writer.AddProfile();
        m_paintingProfile->colorCodec = SprSDK::ColorCodec::JpegWithMask;
        m_paintingProfile->colorQuality = kPaintingQuality;
        m_paintingProfile->alphaCodec = SprSDK::AlphaCodec::Png;
    }
    return *m_paintingProfile;
}

} // namespace Content
