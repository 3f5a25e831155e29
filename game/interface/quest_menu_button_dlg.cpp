#include "game/interface/quest_menu_button_dlg.h"

#include "game/interface/control_placement.h"

using Engine::CPoint;

namespace
{
constexpr CPoint kOffsetFromCells{-144, -21};
constexpr int32_t kLeftMargin = 12;
constexpr int32_t kRightMargin = 10;
constexpr int32_t kBottomMargin = 7;
} // namespace

void CQuestMenuButtonDlg::Layout(bool docked, const PanelGeometry& panel)
{
    const std::pair<MenuButtonControl, bool> visibility[] = {
        {MenuButtonControl::Menu, !docked},      {MenuButtonControl::LeftCorner, docked},
        {MenuButtonControl::Coins, false},       {MenuButtonControl::RightCorner, docked},
        {MenuButtonControl::SecondMenu, docked},
    };
    for (const auto& [id, visible] : visibility)
    {
        if (CBaseControl* control = FindControl(id))
            control->SetVisible(visible);
    }
    if (docked)
        LayoutDocked();
    else
        LayoutAtPanel(panel);
}

void CQuestMenuButtonDlg::LayoutDocked()
{
    const CPoint screen = GetScreenSize(*this);
    const int32_t height = GetSourceSize(*this).y;
    SetRect(0, screen.y - height, screen.x, screen.y);

    if (CBaseControl* corner = FindControl(MenuButtonControl::LeftCorner))
        MoveControl(*corner, {0, 0});
    if (CBaseControl* corner = FindControl(MenuButtonControl::RightCorner))
        MoveControl(*corner, {screen.x - corner->GetRect().Width(), 0});
    if (CBaseControl* button = FindControl(MenuButtonControl::SecondMenu))
        MoveControl(*button, {kLeftMargin, height - kBottomMargin - button->GetRect().Height()});
    if (CBaseControl* coins = FindControl(MenuButtonControl::Coins))
        MoveControl(*coins, CPoint(screen.x - kRightMargin, height - kBottomMargin) - coins->GetRect().Size());
}

void CQuestMenuButtonDlg::LayoutAtPanel(const PanelGeometry& panel)
{
    const CPoint size = GetSourceSize(*this);
    PlaceControl(*this, panel.ToScreen(panel.cells.TopLeft()) + kOffsetFromCells, size);
    if (CBaseControl* button = FindControl(MenuButtonControl::Menu))
        PlaceControl(*button, {0, 0}, size);
}
