#pragma once

#include "game/menus/main_menu_state.h"
#include "game/menus/profile_dialogs.h"

#include <optional>

class CMenuDialog;
class CPartMainMenu;

/// The main menu's dialog state machine. Commands request states; a state is entered once the current dialog has
/// stopped fading, and only the last request counts.
class DialogStates
{
public:
    explicit DialogStates(CPartMainMenu& menu);

    MainMenuState GetState() const { return m_state; }
    void Request(MainMenuState state) { m_pending = state; }
    /// Fades the current dialog out first.
    void CloseAndRequest(MainMenuState state);

    /// Carries out the current dialog's command, then enters the requested state if it can.
    void Update();

private:
    void Execute(int32_t command);
    void ApplyPendingState();
    void EnterState();
    // Each of these four knows its own share of the states.
    void EnterMainState();
    void EnterProfileState();
    void EnterExtrasState();
    void EnterTrophyState();

    void ReturnToMain(CMenuDialog& closed);
    void Return(CMenuDialog& closed, CMenuDialog& below, MainMenuState next);
    void EnterPlay();
    void EnterModeConfirmed();
    void EnterExitConfirmed();
    /// Opens the notice when the menu is at rest, or about to ask for the first player's name.
    void OpenNoticeWhenDue();
    void OpenNotice(std::string_view text, MainMenuState after);

    CPartMainMenu& m_menu;
    MenuDialogs& m_dialogs;
    ProfileDialogs m_profiles;
    MainMenuState m_state = MainMenuState::Main;
    std::optional<MainMenuState> m_pending;
    MainMenuState m_afterNotice = MainMenuState::Main;
    /// Leaving saves once before the game ends, to tell the player when that fails.
    bool m_leavingTold = false;
};
