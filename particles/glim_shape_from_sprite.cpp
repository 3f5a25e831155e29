#include "particles/glim_shape_from_sprite.h"

#include "engine/core/exception.h"
#include "particles/glim_device.h"

namespace Particles
{
namespace
{

using namespace Engine;
using namespace Engine::Graphics;

/// Follows the page's texture, which the loading loop may make later or anew.
class CGlimSpriteTexture final : public CGlimTexture
{
public:
    CGlimSpriteTexture(CRefPointer<CSprFile> file, const SprFile::CImage& page) : m_file(std::move(file)), m_page(page)
    {
    }

    CRefPointer<CTextureHandle> GetHandle() const override { return m_page.texture; }

private:
    CRefPointer<CSprFile> m_file;
    const SprFile::CImage& m_page;
};

class CGlimSpriteShapeSource final : public GlimParticles::IGlimShapeSource
{
public:
    explicit CGlimSpriteShapeSource(CRefPointer<CSprFile> file) : m_file(std::move(file)) {}

    std::string_view GetSourceName() const override { return m_file->GetName(); }

    int GetFrameCount(std::string_view shapeName) override
    {
        const SprFile::CAnimSprite& sprite = m_file->FindAnimSprite(shapeName);
        for (const SprSDK::CSpriteFrame& frame : sprite.frames)
        {
            if (frame.parts.size() != 1)
                throw CException("Sprite named '%s' in '%s' has more than one frame part", sprite.name,
                                 m_file->GetName());
            if (!sprite.wholeFrames)
                throw CException(
                    "Sprite named '%s' in '%s' has been cropped. Please make sure 'Auto Crop' is off for Glim shapes.",
                    sprite.name, m_file->GetName());
        }
        return sprite.GetFrameCount();
    }

    Frame GetFrameTexture(std::string_view shapeName, int frame) override
    {
        SprFile::CAnimSprite& sprite = m_file->FindAnimSprite(shapeName);
        const SprSDK::CSpritePart* part = frame < 0 ? nullptr : sprite.FindPart(frame);
        if (!part)
            throw CException("Sprite named '%s' in '%s' has no frame %d", sprite.name, m_file->GetName(), frame);
        const CPoint size = sprite.GetDrawParams().GetFrameSize();
        const SprSDK::UVRect uv = part->GetUVRect();
        return {std::make_unique<CGlimSpriteTexture>(m_file, SprFile::CImage::Of(*part)),
                size.x,
                size.y,
                {uv.left, uv.top, uv.right, uv.bottom}};
    }

private:
    CRefPointer<CSprFile> m_file;
};

} // namespace

std::unique_ptr<GlimParticles::IGlimShapeSource> CGlimShapeFromSprite::Open(std::string_view path,
                                                                            std::string_view shapeName)
{
    if (!m_holder)
        return nullptr;
    try
    {
        return std::make_unique<CGlimSpriteShapeSource>(m_holder->LoadSprFile(path, m_deferTextures));
    }
    catch (const CException& error)
    {
        throw CException("Error occurred during loading spr file for Glim shape '%s': '%s'", shapeName,
                         error.GetMessage());
    }
}

} // namespace Particles
