#include "game/interface/quest_guide_dlg.h"

#include "engine/controls/draw_context.h"
#include "engine/core/format.h"
#include "engine/graphics/graphics.h"
#include "game/common/screen_drawing.h"
#include "game/interface/strategy_guide.h"
#include "sdk/place/place_object_node.h"

void CQuestGuideDlg::SetPages(const StrategyGuidePages& guide)
{
    m_guide = &guide;
    Refresh();
}

void CQuestGuideDlg::Refresh()
{
    SetShownPages({m_guide->GetCurrentPage()});
    SetNumber(kCounter, Engine::FormatString("%d/%d", m_guide->GetCurrentPageIndex() + 1, m_guide->GetPageCount()));
}

void CQuestGuidePictureDlg::Draw(Engine::Controls::CControlsDrawContext& context)
{
    CCommandDlg::Draw(context);
    context.Flush();
    if (!m_picture)
        return;

    const CBaseControl* area = FindChildByID(kPictureArea);
    const Engine::CRect rect = (area ? area : this)->GetScreenRect();
    const Engine::CRect picture = m_picture->GetPixelRect();
    const Engine::CPoint corner(rect.left + (rect.Width() - picture.Width()) / 2,
                                rect.top + (rect.Height() - picture.Height()) / 2);
    const Engine::CVector2 shift = (corner - picture.TopLeft()).ToVector2();
    const ScopedTransform fading(context.GetGraphics(), GetFadedView(context.GetGraphics().GetTransform2D().matrix));
    context.EnableBlend();
    m_picture->DrawDirect(shift.x, shift.y, true, GetAlpha());
}
