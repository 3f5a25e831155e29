#include "game/common/quest_hint_dlg.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "engine/graphics/graphics.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_object_node.h"

using namespace Engine;
using namespace Engine::Controls;
using namespace Engine::Graphics;

namespace
{

constexpr TextFlags kTextFlags = TextFlag::Center | TextFlag::WordWrap;

} // namespace

void CQuestHintDlg::SetupFrame(CSprFile& sprites, CRefPointer<CFont> font, TipTail tail)
{
    m_frame.Setup(GetManager().GetGraphics(), GetRect(), sprites, std::move(font), tail);
}

void CQuestHintDlg::SetBalloonText(std::string_view text)
{
    CBaseControl& box = GetChildByID(kTextID);
    box.SetControlText(text);
    box.SetVisible(false);
    m_frame.SetText(text);
}

void CQuestHintDlg::ResetLayout()
{
    if (GetPlaceObject())
        SetRect(GetPlaceObject()->GetPixelRect());
    for (const CRefPointer<CBaseControl>& child : GetChildren())
    {
        if (!child->GetPlaceObject())
            continue;
        CRect rect = child->GetPlaceObject()->GetPixelRect();
        rect.Offset(-GetRect().TopLeft());
        child->SetRect(rect);
    }
}

void CQuestHintDlg::FitToText()
{
    BalloonRects rects = GetRects();
    m_frame.LayoutAround(rects, kTextFlags, false);
    ApplyRects(rects);
}

void CQuestHintDlg::PlaceAt(bool chooseSide, int32_t x, int32_t y)
{
    BalloonRects rects = GetRects();
    m_frame.PositionAt(rects, chooseSide, x, y);
    ApplyRects(rects);
}

void CQuestHintDlg::PlaceOnSide(int32_t x, int32_t y, bool below)
{
    BalloonRects rects = GetRects();
    m_frame.PositionOnSide(rects, x, y, below);
    ApplyRects(rects);
}

void CQuestHintDlg::PlaceOnSides(int32_t x, int32_t y, bool below, bool mirrored)
{
    BalloonRects rects = GetRects();
    m_frame.PositionOnSides(rects, x, y, below, mirrored);
    ApplyRects(rects);
}

BalloonRects CQuestHintDlg::GetRects() const
{
    const CBaseControl* picture = FindChildByID(kPictureID);
    return {GetChildByID(kTextID).GetRect(), GetRect(), picture ? picture->GetRect() : CRect(), picture != nullptr};
}

void CQuestHintDlg::ApplyRects(const BalloonRects& rects)
{
    SetRect(rects.balloon);
    GetChildByID(kTextID).SetRect(rects.text);
    if (CBaseControl* picture = FindChildByID(kPictureID))
        picture->SetRect(rects.picture);
}

void CQuestHintDlg::Draw(CControlsDrawContext& context)
{
    CGraphics& graphics = context.GetGraphics();
    const ScopedDrawAlpha fade(graphics, graphics.GetDrawAlpha() * ClampUnit(GetAlpha()));
    DrawBalloon(context);
    CPuzzleDlg::Draw(context);
}

// Through a list of its own, because a tail may reach beyond the dialog's clip.
void CQuestHintDlg::DrawBalloon(CControlsDrawContext& context) const
{
    CGraphics& graphics = context.GetGraphics();
    const ScopedTransform effect(graphics, GetFadedView(graphics.GetTransform2D().matrix));
    CDrawList list(graphics);
    const CRect rect = GetScreenRect();
    if (!IsHidden() && IsVisible())
        m_frame.Draw(list, rect.left, rect.top, GetClientRect().Width(), GetClientRect().Height());

    const BalloonRects rects = GetRects();
    CRect box(0, 0, rects.text.Width(), rects.text.Height());
    box.Offset(rect.left + (rect.Width() - box.Width()) / 2,
               rect.top + (rect.Height() - box.Height()) / 2 - rects.picture.Height() / 2);
    CTextObject text(list);
    text.SetFont(m_frame.GetFont());
    DrawTextInBox(text, m_frame.GetText(), box, kTextFlags | TextFlag::VCenter);
    list.FlushIfAny();
}
