#pragma once

#include "game/common/menu/menu_dialog_manager.h"

class CMainMenuResources;
class CMenuButton;
class CQuestOptionsDlg;
class MenuView;

/// Builds, lays out and in the end destroys the dialogs of the main menu.
class MenuDialogs
{
public:
    /// The band at the top of the trophy room, in units of the scene.
    static constexpr float kTrophyHeadingHeight = 85.0f;

    /// Shows the main dialog. Throws Engine::CException when the place files lack a layer or a control.
    MenuDialogs(IGameServices& app, const CMainMenuResources& files, const MenuView& view);

    CMenuDialogManager& GetManager() const { return *m_manager; }

    /// Centres the dialog and fades it in as the current one.
    void Open(CMenuDialog& dialog) const;
    /// The same without stacking the dialog that was current.
    void OpenReplacing(CMenuDialog& dialog) const;
    /// Makes a dialog that is still on the screen the current one.
    void Show(CMenuDialog& dialog) const { m_manager->ShowDialog(dialog, false); }
    static void Hide(CMenuDialog& dialog);

    /// Reads where the logo and the greeting stand in the selector scene; `Layout` places the buttons by them.
    /// Throws Engine::CException when the scene lacks either.
    void FindLogo();
    /// Fits the dialogs that cover the screen to it, centres the others, and greets the current player.
    void Layout() const;
    void LayoutTrophyRoomDialog() const;
    /// Free play is open to a player who has completed the game.
    void UpdateFreePlayButton() const;
    CMenuButton& GetFreePlayButton() const;

    CMenuDialog* main = nullptr;
    CMenuDialog* back = nullptr;
    CMenuDialog* profiles = nullptr;
    CMenuDialog* createProfile = nullptr;
    CMenuDialog* renameProfile = nullptr;
    CMenuDialog* deleteProfile = nullptr;
    CQuestOptionsDlg* options = nullptr;
    CMenuDialog* gameMode = nullptr;
    CMenuDialog* firstProfile = nullptr;
    /// These three are null in the standard edition.
    CMenuDialog* extras = nullptr;
    CMenuDialog* extrasLock = nullptr;
    CMenuDialog* gallery = nullptr;
    CMenuDialog* trophyRoom = nullptr;
    CMenuDialog* trophyBuy = nullptr;
    CMenuDialog* trophyError = nullptr;
    CMenuDialog* exit = nullptr;
    /// Tells the player what became of their saves.
    CMenuDialog* notice = nullptr;

private:
    /// Takes the dialogs off the desktop even when building them fails half way.
    struct Owned : std::vector<Engine::CRefPointer<CMenuDialog>>
    {
        ~Owned();
    };

    CMenuDialog* Create(std::string_view layer, CMenuDialog* parent, CPlaceFile* file = nullptr);
    void CreateMain();
    void CreateProfileDialogs();
    void CreateOptions();
    void CreateGameMode();
    void CreateExtras();

    Engine::CRect GetScreen() const;
    void LayoutMainDialog(int32_t top) const;
    void LayoutWelcome() const;
    void LayoutBackDialog() const;

    IGameServices& m_app;
    const CMainMenuResources& m_files;
    const MenuView& m_view;
    Engine::CRefPointer<CMenuDialogManager> m_manager;
    Owned m_owned;
    /// In the scene, as they stand before anything has moved.
    Engine::CRectF m_logo;
    Engine::CRectF m_welcomeArea;
};
