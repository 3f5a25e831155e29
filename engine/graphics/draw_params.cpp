#include "engine/graphics/draw_params.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/item_pieces.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/spr_file.h"

namespace Engine::Graphics
{
namespace
{

int Wrap(int index, int count)
{
    const int remainder = index % count;
    return remainder < 0 ? remainder + count : remainder;
}

} // namespace

CDrawParams::CDrawParams(CGraphics& graphics) : m_graphics(&graphics)
{
    m_template.source = this;
}

CDrawParams::CDrawParams(SprFile::CAnimSprite& sprite) : CDrawParams(sprite.GetFile().GetGraphics())
{
    m_heldFile = &sprite.GetFile();
    m_sprite = &sprite;
}

CDrawParams::~CDrawParams() = default;

CSprFile* CDrawParams::GetSprFile() const
{
    return m_sprite ? &m_sprite->GetFile() : nullptr;
}

int CDrawParams::GetFrameCount() const
{
    return m_sprite ? m_sprite->GetFrameCount() : 1;
}

void CDrawParams::SetFrameWrapped(int index)
{
    SetFrame(Wrap(index, std::max(GetFrameCount(), 1)));
}

void CDrawParams::SetFramePingPong(int counter)
{
    const int count = std::max(GetFrameCount(), 1);
    const int frame = Wrap(counter, count);
    SetFrame(counter / count % 2 != 0 ? count - 1 - frame : frame);
}

CPoint CDrawParams::GetFrameSize(int index) const
{
    if (m_sprite)
    {
        const SprSDK::CSpriteFrame* frame = m_sprite->FindFrame(index < 0 ? GetFrame() : index);
        return frame ? CPoint(frame->width, frame->height) : CPoint();
    }
    const CHardwareTexture* texture = m_template.GetHardwareTexture();
    return texture ? texture->GetSize() : CPoint();
}

void CDrawParams::DrawNow(const DrawItem& item) const
{
    RenderQueue& queue = m_graphics->GetRenderQueue();
    const auto limits = [&] { return QuadBuilder(*m_graphics).GetUprightLimits(); };
    ForEachPiece(item, limits, [&](const DrawItem& piece) { queue.DrawNow(piece); });
}

} // namespace Engine::Graphics
