// The graphics object's share of queued and recorded drawing.

#include "engine/graphics/anim_sprite.h"
#include "engine/graphics/dirty_regions.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/vertex_buffer.h"

#include <cstring>

namespace Engine::Graphics
{
namespace
{

struct BlendChoice
{
    DrawFlags flag;
    BlendFunc blend;
};

// The first one that an item asks for wins.
constexpr BlendChoice kBlendChoices[] = {
    {DrawFlag::AlphaBlend, kAlphaBlend},
    {DrawFlag::Add, {BlendFactor::One, BlendFactor::One}},
    {DrawFlag::AddAlpha, {BlendFactor::SrcAlpha, BlendFactor::One}},
    {DrawFlag::Premultiplied, {BlendFactor::One, BlendFactor::InvSrcAlpha}},
};

} // namespace

void CGraphics::ApplyItemFlags(uint32_t flags)
{
    if ((flags & DrawFlag::Smooth) != 0)
        SetTextureFilter(kLinearFilter);
    if ((flags & DrawFlag::Opaque) != 0)
        return DisableState(RenderSwitch::Blend);
    for (const BlendChoice& choice : kBlendChoices)
        if ((flags & choice.flag) != 0)
        {
            EnableBlend();
            return SetBlendFunc(choice.blend);
        }
}

void CGraphics::RestorePointFilter(uint32_t flags)
{
    if ((flags & DrawFlag::Smooth) != 0)
        SetTextureFilter(kPointFilter);
}

bool CGraphics::AddCursorFromSprite(const CDrawParams& sprite, CursorId id, CPoint hotSpot)
{
    if (!sprite.GetAnimSprite())
        return false;
    CBitmap bitmap;
    sprite.GetAnimSprite()->GenerateBitmap(0, bitmap);
    return AddCustomCursor(bitmap, id, hotSpot);
}

void CGraphics::RecordParticleQuads(CVertexBuffer& vertices, int firstQuad, int quadCount, CTextureHandle* texture)
{
    if (!m_dirtyRegions)
        return gDrawPrimitive(Primitive::Quads, vertices, firstQuad, quadCount);

    constexpr int kQuadBytes = sizeof(Quad);
    const auto* bytes =
        static_cast<const std::byte*>(vertices.Lock(firstQuad * kQuadBytes, quadCount * kQuadBytes, false));
    for (int index = 0; index < quadCount; ++index)
    {
        Quad quad;
        std::memcpy(static_cast<void*>(quad.data()), bytes + index * kQuadBytes, kQuadBytes);
        m_dirtyRegions->Record(quad, texture);
    }
    vertices.Unlock();
}

void CGraphics::ClearThroughDrawList(uint32_t& flags)
{
    if (!m_dirtyRegions || (flags & ClearFlag::Color) == 0)
        return;
    // A clear replaces the whole screen whatever the colour's alpha, the draw alpha and the view are.
    const float drawAlpha = std::exchange(m_drawAlpha, 1.0f);
    const Geometry::CTransform2D view = std::exchange(m_transform2D, {});
    CDrawList list(*this);
    list.DrawScaledIAtXYColored(CDrawParams(*this), 0, 0, GetWidth(), GetHeight(),
                                WithAlpha(m_clearColor.ToRGBA(), 255));
    list.Flush();
    m_transform2D = view;
    m_drawAlpha = drawAlpha;
    flags &= ~ClearFlag::Color;
}

void CGraphics::EnableDirtyRegions()
{
    m_dirtyRegions = std::make_unique<CDirtyRegions>(*this);
}

void CGraphics::ReleaseResources()
{
    m_dirtyRegions.reset();
}

CDirtyRectGrid* CGraphics::GetDirtyGrid() const
{
    return m_dirtyRegions ? &m_dirtyRegions->GetGrid() : nullptr;
}

void CGraphics::RedrawDirtyRegions()
{
    if (m_dirtyRegions)
        m_dirtyRegions->Redraw(m_threeRecorders);
}

void CGraphics::ClearQuadRecorders()
{
    if (m_dirtyRegions)
        m_dirtyRegions->ClearRecorders();
}

void CGraphics::ResetDirtyRegions()
{
    if (m_dirtyRegions)
        m_dirtyRegions->Reset();
}

} // namespace Engine::Graphics
