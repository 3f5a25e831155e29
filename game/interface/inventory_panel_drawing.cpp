#include "engine/core/format.h"
#include "engine/geometry/angle.h"
#include "engine/graphics/text_object.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/scoped_view.h"
#include "game/common/screen_drawing.h"
#include "game/common/timeline.h"
#include "game/interface/inventory_frame.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/item_picture.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
/// Pictures that slide closer than this to an end of the panel are not drawn.
constexpr float kEndMargin = 50.0f;
constexpr float kCounterPulseGrowth = 0.25f;
/// Below the centre of its cell, as a share of the cell's height.
constexpr float kCounterDrop = 0.25f;
constexpr float kCounterHalfBox = 256.0f;

CMatrix23 ScaledAt(const CVector2& point, float scale)
{
    return CMatrix23::Translation(point) * CMatrix23::Scaling(scale, scale);
}

void DrawShadow(const CDrawParams& sprite, const CVector2& center, float alpha)
{
    if (alpha != 0)
        sprite.DrawNow(sprite.At(center)
                           .WithFrame(GetShadowFrame(sprite))
                           .Centered()
                           .Colored(PackedWhiteWithAlpha(alpha))
                           .WithFlags(DrawFlag::SmoothBlend));
}

bool ShowsCounter(const CQuestObject& object)
{
    if (object.countedUnits.empty() || object.counter.value == 0)
        return false;
    return !object.IsCounterComplete() || object.settings.alwaysShowCounter || object.counter.alpha != 0;
}
} // namespace

void CInventoryPanel::DrawCells()
{
    m_frame->DrawBorder(true, false);
    DrawArrivalEffects(false);
    DrawCellEffects(false);

    int first = m_firstVisible - 1;
    int last = m_firstVisible + m_layout.visibleCells;
    if (m_scrollSlide && m_scrollSlide->GetFrom() > m_scrollSlide->GetTo())
        --first;
    else if (m_scrollSlide)
        ++last;
    for (int index = first; index <= last; ++index)
        if (HasItem(index))
            DrawCell(index);

    m_frame->DrawCovers();
}

void CInventoryPanel::DrawCell(int index) const
{
    const CInventoryItem& item = m_items[index];
    const CQuestObject& object = *item.object;
    const CVector2 center = GetCellPosition(index);
    if (object.attachedEffect)
        object.attachedEffect->position = CVector3(center);

    const CDrawParams* sprite = object.GetSprite();
    const bool hasNoPartsYet = !object.countedUnits.empty() && object.counter.value == 0;
    if (object.inUse || !sprite)
        return DrawCounter(center, object);

    if (object.GetFlight().FollowsCell())
        DrawObjectInFlight(object);
    else if (&object == m_selected)
        DrawShadow(*sprite, center, item.shadowAlpha);
    else if (!object.IsFlying() && !hasNoPartsYet)
    {
        const float lift = GetLift(item);
        const CVector2 point = center - CVector2(lift, lift);
        const CRectF panel = m_layout.panelRect.ToRectF();
        if (point.x < panel.left + kEndMargin || point.x > panel.right - kEndMargin)
            return;
        DrawShadow(*sprite, center, item.shadowAlpha);
        DrawSpriteTransformed(
            object, *sprite,
            {GetPictureFrame(object, *sprite), ScaledAt(point, m_game.GetResources().inventoryItemScale)});
    }
    DrawCounter(center, object);
}

void CInventoryPanel::DrawCounter(const CVector2& point, const CQuestObject& object) const
{
    if (!ShowsCounter(object))
        return;
    const CSettings& tuning = m_game.GetSettings();
    const CVector2 offset(tuning.GetFloat("inventory_fractional_numbers_offset_x"),
                          static_cast<float>(m_layout.cellSize.y) * kCounterDrop +
                              tuning.GetFloat("inventory_fractional_numbers_offset_y"));
    const float scale = 1.0f + kCounterPulseGrowth * std::sin(Geometry::kPi * object.counter.pulse);

    CGraphics& graphics = m_game.GetGraphics();
    const ScopedTransform transform(graphics,
                                    ScaledAt(graphics.GetTransform2D().matrix.TransformPoint(point + offset), scale));
    CTextObject text(graphics);
    text.SetFont(m_game.GetResources().fonts.fraction);
    text.color = PackedWhiteWithAlpha(object.counter.alpha);
    text.LayoutInRect(FormatString("%i/%i", object.counter.value, object.countedUnits.size()), -kCounterHalfBox,
                      -kCounterHalfBox, kCounterHalfBox, kCounterHalfBox, TextFlag::Center | TextFlag::VCenter,
                      DrawFlag::Smooth);
}

void CInventoryPanel::DrawFlights() const
{
    for (const CInventoryItem& item : m_items)
        if (item.object != m_selected && item.object->GetFlight().IsTravelling())
            DrawObjectInFlight(*item.object);
    for (const CQuestObject* unit : m_pendingUnits)
        if (unit->GetFlight().IsTravelling())
            DrawObjectInFlight(*unit);
}

void CInventoryPanel::DrawCellEffects(bool inList) const
{
    for (const Effect& effect : m_cellEffects)
        if (effect.inList == inList)
            effect.instance->Draw();
}

void CInventoryPanel::DrawArrivalEffects(bool inList) const
{
    const ScopedView screen(m_game, {});
    for (const Effect& effect : m_arrivalEffects)
        if (effect.inList == inList)
            effect.instance->Draw();
}

CVector2 CInventoryPanel::GetSelectedSize(float scale) const
{
    const CDrawParams* sprite = m_selected ? m_selected->GetSprite() : nullptr;
    if (!sprite)
        return {};
    // As drawn: a holder whose sprite has one frame shows that one.
    const int frame = std::min(GetPictureFrame(*m_selected, *sprite), sprite->GetFrameCount() - 1);
    return sprite->GetFrameSize(std::max(frame, 0)).ToVector2() * scale;
}

void CInventoryPanel::DrawSelected(const CVector2& point, float scale, const std::optional<CRectF>& clip,
                                   float alpha) const
{
    if (const CDrawParams* sprite = m_selected ? m_selected->GetSprite() : nullptr)
        DrawSpriteTransformed(*m_selected, *sprite,
                              {GetPictureFrame(*m_selected, *sprite), ScaledAt(point, scale), alpha, clip});
}
