#include "engine/graphics/anim_sprite.h"

#include "engine/core/exception.h"
#include "engine/graphics/spr_file.h"

#include <algorithm>

namespace Engine::Graphics::SprFile
{
namespace
{

template <class T>
const T* FindAt(const std::vector<T>& list, int index)
{
    index = std::max(index, 0);
    return index < std::ssize(list) ? &list[index] : nullptr;
}

} // namespace

bool CImage::HasTexture() const
{
    return texture && texture->GetTexture() && texture->GetTexture()->IsCreated();
}

CDrawParams& CAnimSprite::GetDrawParams()
{
    if (!m_drawParams)
    {
        m_drawParams = std::make_unique<CDrawParams>(m_file.GetGraphics());
        m_drawParams->m_sprite = this;
    }
    return *m_drawParams;
}

const SprSDK::CSpriteFrame* CAnimSprite::FindFrame(int frame) const
{
    return FindAt(frames, frame);
}

const SprSDK::CSpritePart* CAnimSprite::FindPart(int frame, int part) const
{
    const SprSDK::CSpriteFrame* found = FindFrame(frame);
    return found ? FindAt(found->parts, part) : nullptr;
}

void CAnimSprite::UseImages()
{
    for (int frame = 0; frame < GetFrameCount(); ++frame)
        UseImages(frame);
}

void CAnimSprite::UseImages(int frame)
{
    if (const SprSDK::CSpriteFrame* found = FindFrame(frame))
        for (const SprSDK::CSpritePart& part : found->parts)
            CImage::Of(part).used = true;
}

void CAnimSprite::GenerateBitmap(int frame, CBitmap& bitmap) const
{
    const auto failure = [&] {
        return CException(
            "Graphics::SprFile::CAnimSprite::GenerateBitmap(...) : FAILED : No bitmap image, sprite name = '%s'", name);
    };
    const SprSDK::CSpriteFrame* found = FindFrame(frame);
    if (!found || !bitmap.Create(found->width, found->height))
        throw failure();
    for (const SprSDK::CSpritePart& part : found->parts)
    {
        const CBitmap& page = *CImage::Of(part).bitmap;
        if (!page.HasPixels())
            throw failure();
        const auto copy = part.turned ? &CBitmap::CopyRectTransposed : &CBitmap::CopyRect;
        (bitmap.*copy)({part.x, part.y}, page, {part.left, part.top}, {part.Width(), part.Height()});
    }
}

} // namespace Engine::Graphics::SprFile
