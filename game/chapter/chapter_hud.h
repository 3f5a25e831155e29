#pragma once

#include "engine/core/referenced.h"
#include "engine/geometry/vector.h"
#include "game/chapter/chapter_component.h"
#include "game/interface/hud_controls.h"

class CQuestMenuButtonDlg;
class CQuestMenuDlg;
struct PanelGeometry;
struct StepState;

/// The bar of buttons around the inventory panel, and the menu button.
class CChapterHud : public CChapterComponent
{
public:
    explicit CChapterHud(CPartGame& game);
    /// Destroys the dialogs.
    ~CChapterHud();

    /// Builds the two dialogs.
    void Load();
    /// Shows the bar, once the chapter's logic is bound.
    void Show();
    void Layout();
    void LayoutMenuButton(bool onMap);
    /// See CQuestMenuDlg::LayoutMessageLine.
    void LayoutMessageLine(bool besideBack);
    /// Gives the menu button's coin counter its icon and font; for chapters that have coins.
    void SetUpCoinCounter();

    CPuzzleDlg& GetBar() const;
    CPuzzleDlg& GetMenuButton() const;
    /// Both throw when the content lacks the control.
    Engine::Controls::CBaseControl& GetControl(HudControl id) const;
    Engine::Controls::CBaseControl& GetControl(MenuButtonControl id) const;
    /// On the screen, in whole pixels.
    Engine::CPoint GetControlCenter(HudControl id) const;
    /// Whether a point of the screen lies over the interface: the panel, its border and all below the border's top,
    /// a button that stands out of it, or the message line while that shows.
    bool Covers(const Engine::CVector2& point) const;

    void SetBarInputDisabled(bool disabled);
    void SetMenuButtonInputDisabled(bool disabled);
    /// An open book keeps the mouse off the coin counter.
    void SetCoinCounterDisabled(bool disabled);

    /// As if the button had been pressed.
    void Press(HudControl id);
    /// Forgets the presses of both dialogs.
    void ClearCommands();
    /// Forgets a button of the bar that has been pressed and not yet answered.
    void DropBarCommand();
    /// Whether the menu button was pressed since the last call.
    bool TakeMenuPress();
    void UpdateHudCommands(const StepState& state);

    void UpdateHoverTips(double time, double step);
    /// Those of the bar and of the inventory panel.
    void ResetHoverTips();
    void DrawHoverTips();

private:
    PanelGeometry GetPanelGeometry() const;
    void SetUpBar();
    /// Tells the tutorial of a press that it allows, and answers one that it refuses.
    bool AcceptCommand(HudControl command) const;
    void RunCommand(HudControl command, const StepState& state);
    void OpenBook(HudControl button);

    Engine::CRefPointer<CQuestMenuDlg> m_bar;
    Engine::CRefPointer<CQuestMenuButtonDlg> m_menuButton;
};
