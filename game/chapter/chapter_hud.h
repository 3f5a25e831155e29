#pragma once

#include "engine/core/referenced.h"
#include "engine/geometry/vector.h"
#include "game/chapter/chapter_component.h"

struct StepState;

/// The controls of the bar at the bottom of the screen.
enum class HudControl
{
    Map = 1003,
    Hint = 1004,
    Notebook = 1005,
    MessageLine = 1006,
    Back = 1007,
    MessageFrame = 1008,
    ScrollLeft = 1009,
    ScrollRight = 1010,
    Guide = 1011,
};

/// The controls in the corner of the screen.
enum class MenuButtonControl
{
    Menu = 1001,
    Coins = 1003,
    SecondMenu = 1005,
};

/// The bar of buttons around the inventory panel, and the menu button.
class CChapterHud : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;
    /// Destroys the dialogs.
    ~CChapterHud();

    /// Builds the two dialogs.
    void Load();
    /// Shows the bar, once the chapter's logic is bound.
    void Show();
    void Layout();
    void LayoutMenuButton(bool onMap);
    /// Gives the menu button's coin counter its icon and font; for chapters that have coins.
    void SetUpCoinCounter();

    CPuzzleDlg& GetBar() const { return *m_bar; }
    CPuzzleDlg& GetMenuButton() const { return *m_menuButton; }
    /// Both throw when the content lacks the control.
    Engine::Controls::CBaseControl& GetControl(HudControl id) const;
    Engine::Controls::CBaseControl& GetControl(MenuButtonControl id) const;
    /// On the screen, in whole pixels.
    Engine::CPoint GetControlCenter(HudControl id) const;

    void SetBarInputDisabled(bool disabled);
    void SetMenuButtonInputDisabled(bool disabled);

    /// As if the button had been pressed.
    void Press(HudControl id);
    /// Forgets the presses of both dialogs.
    void ClearCommands();
    void UpdateHudCommands(const StepState& state);

    void UpdateHoverTips(double time, double step);
    /// Those of the bar and of the inventory panel.
    void ResetHoverTips();
    void DrawHoverTips();

private:
    Engine::CRefPointer<CPuzzleDlg> m_bar;
    Engine::CRefPointer<CPuzzleDlg> m_menuButton;
};
