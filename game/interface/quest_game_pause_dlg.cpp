#include "game/interface/quest_game_pause_dlg.h"

#include "game/interface/control_placement.h"

using Engine::CPoint;

void CQuestGamePauseDlg::LayoutPauseDialog()
{
    constexpr int32_t kRise = 10;
    constexpr int32_t kGap = 21;

    const CPoint screen = GetScreenSize(*this);
    const auto centered = [&](CPoint size) { return CPoint(screen.x / 2 - size.x / 2, screen.y / 2 - size.y / 2); };
    SetRect(0, 0, screen.x, screen.y);
    if (CBaseControl* panel = FindChildByID(kPanel))
        PlaceControl(*panel, centered(GetSourceSize(*panel)), GetSourceSize(*panel));

    const CBaseControl* first = FindChildByID(kResume);
    if (!first)
        return;
    const CPoint size = first->GetRect().Size();
    CPoint corner = centered(size) - CPoint(0, size.y + kRise);
    for (const int32_t id : {kResume, kOptions, kLeave, kSpare})
    {
        if (CBaseControl* button = FindChildByID(id))
            PlaceControl(*button, corner, size);
        corner.y += size.y + kGap;
    }
}
