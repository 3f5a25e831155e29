#pragma once

#include "game/interface/quest_menu_dlg.h"

/// Holds the button that opens the pause menu. It neither fades nor animates.
class CQuestMenuButtonDlg : public CCommandDlg
{
public:
    /// Docked, it is a strip along the bottom of the screen; else it sits at the left end of the inventory panel.
    void Layout(bool docked, const PanelGeometry& panel);
    /// Null when the content lacks it.
    CBaseControl* FindControl(MenuButtonControl id) const { return FindChildByID(static_cast<int32_t>(id)); }

protected:
    void OnUpdate(double, double) override {}

private:
    void LayoutDocked();
    void LayoutAtPanel(const PanelGeometry& panel);
};
