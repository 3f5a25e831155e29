#include "engine/controls/controls_manager.h"
#include "engine/graphics/graphics.h"
#include "game/common/caption_plate.h"
#include "game/common/quest_hint_dlg.h"
#include "game/common/screen_drawing.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/piece_drawing.h"
#include "sdk/place/place_file.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

CMatrix23 ZoomAbout(CVector2 center, float zoom)
{
    return {zoom, 0, center.x - zoom * center.x, 0, zoom, center.y - zoom * center.y};
}

CVector2 CenterOf(const CRect& rect)
{
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2).ToVector2();
}

/// Empty for a layer that is not clipped.
CRect GetClipRect(const CPlaceLayerNode* layer)
{
    const CPlaceObjectNode* clip = layer ? layer->FindObject("clip") : nullptr;
    return clip ? clip->GetPixelRect() : CRect();
}

} // namespace

void MiniGameBase::UpdateTransforms()
{
    const CRect frame = m_menuDialog->GetScreenRect();
    m_menuTransform = ZoomAbout(CenterOf(frame), m_zoom);
    m_localTransform = ZoomAbout(frame.Size().ToVector2() * 0.5f, m_zoom);
    m_localTransform.Translate(m_origin.ToVector2());
}

void MiniGameBase::BeginDraw()
{
    CGraphics& graphics = GetGraphics();
    m_savedTransform = graphics.GetTransform2D().matrix;
    graphics.SetTransform2D(m_localTransform);
    SetParticleTransform(graphics, m_localTransform);
    graphics.SetDrawAlpha(ClampUnit(m_alpha));
}

void MiniGameBase::EndDraw()
{
    CGraphics& graphics = GetGraphics();
    CDrawList(graphics).FlushIfAny();
    graphics.SetTransform2D(m_menuTransform);
    m_app.GetControlsManager().Render(m_menuDialog.Get());
    DrawCaption();

    graphics.SetTransform2D(m_savedTransform);
    SetParticleTransform(graphics, m_savedTransform);
    m_app.GetControlsManager().Render(m_hintBalloon.Get());
    graphics.SetDrawAlpha(1);
}

void MiniGameBase::DrawCaption() const
{
    if (!IsDecided() && m_state != State::CaptionIn && m_state != State::CaptionOut)
        return;
    const CRectF frame = m_menuDialog->GetScreenRect().ToRectF();
    const float width = CaptionPlate::TextWidthWithin(frame.Width());
    // Placed in the place's coordinates, whose corner lies on the frame's.
    const CRectF plate = PlaceCaptionPlate(m_captionText.AsView(), width,
                                           m_captionBounds.value_or(CRectF::FromPoints({0, 0}, frame.Size())));
    DrawCaptionText(m_captionText.AsView(), frame.TopLeft() + plate.Center(), width, m_captionAlpha);
}

void MiniGameBase::DrawCaptionText(std::string_view caption, CVector2 center, float width, float alpha) const
{
    CaptionPlate{GetGraphics(), m_fontLarge, m_captionPlate}.Draw(caption, center, width, alpha);
}

CRectF MiniGameBase::GetWinCaptionPlate() const
{
    const CVector2 frame = m_menuDialog->GetRect().Size().ToVector2();
    return PlaceCaptionPlate(m_app.GetString("MINIGAME_PUZZLE_COMPLETE").AsView(),
                             CaptionPlate::TextWidthWithin(frame.x),
                             m_captionBounds.value_or(CRectF::FromPoints({0, 0}, frame)));
}

CRectF MiniGameBase::PlaceCaptionPlate(std::string_view text, float width, const CRectF& bounds) const
{
    const CaptionPlate plate{GetGraphics(), m_fontLarge};
    const CVector2 center = plate.Fit(text, m_captionPoint.value_or(bounds.Center()), width, bounds);
    return plate.Measure(text, center, width);
}

void MiniGameBase::DrawClippedLayer(std::string_view layerName) const
{
    if (const CPlaceLayerNode* layer = m_placeFile->FindLayer(layerName))
        DrawLayerInRect(*layer, GetClipRect(layer));
}

void MiniGameBase::DrawLayerInRect(const CPlaceLayerNode& layer, const CRect& clip) const
{
    CDrawList list = MakeClippedList(GetGraphics(), clip);
    m_placeFile->DrawLayerObjects(list, layer);
}

void MiniGameBase::DrawObjectClipped(CPlaceObjectNode& object) const
{
    if (!object.IsSprite())
        return;
    CDrawList list = MakeClippedList(GetGraphics(), GetClipRect(object.GetLayerNode()));
    object.Draw(list, 0, 0, false, 1);
    list.FlushIfAny();
}
