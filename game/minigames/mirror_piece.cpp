#include "game/minigames/mirror_piece.h"

#include "engine/graphics/draw_list.h"
#include "game/minigames/piece_drag.h"
#include "game/minigames/piece_drawing.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

/// Pixels.
constexpr float kSnapDistance = 10;
/// Seconds.
constexpr float kGlowTime = 1;

} // namespace

CMirrorPiece::CMirrorPiece(CPlaceObjectNode& object, CPlaceObjectNode* stroke)
    : m_object(&object), m_stroke(stroke), m_shape(object),
      m_home(CPoint::FromVector2(object.GetTransform().position.XY()) - GetSize() / 2)
{
    position = m_home;
}

bool CMirrorPiece::Drop()
{
    if (!IsWithinSnapDistance(position, m_home, kSnapDistance))
        return false;
    m_placed = true;
    position = m_home;
    m_glowing = true;
    m_glowTimer = 0;
    m_flash.Start();
    return true;
}

void CMirrorPiece::Step(const CRefPointer<CTimeNode>& timeline, double step)
{
    m_flash.Step(timeline);
    m_hover.Step(highlighted, step);
    if (!m_glowing)
        return;
    m_glowTimer += static_cast<float>(step);
    m_glowing = m_glowTimer <= kGlowTime;
}

void CMirrorPiece::Draw(CDrawList& list, float glowAmplitude) const
{
    const CPlaceSpriteNode* drawable = AsDrawableSprite(*m_object);
    if (!drawable || m_shape.GetRect().IsEmpty())
        return;
    const CDrawParams& sprite = *drawable->GetDrawParams();
    list.DrawAtColoredEx(sprite, position, m_hover.GetColor(), DrawFlag::Smooth);
    list.Flush();
    if (!m_glowing)
        return;
    const float glow = 2 * std::min(m_glowTimer, kGlowTime - m_glowTimer) / kGlowTime;
    list.DrawAtColoredEx(sprite, position, PackedWhiteWithAlpha(glowAmplitude * glow),
                         DrawFlag::Smooth | DrawFlag::AddAlpha);
    list.Flush();
}

void CMirrorPiece::DrawFlash() const
{
    if (m_stroke)
        m_stroke->DrawDirect(0, 0, false, m_flash.GetLevel());
}
