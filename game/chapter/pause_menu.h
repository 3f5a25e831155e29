#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/chapter_component.h"

class CQuestExitConfirmDlg;
class CQuestGamePauseDlg;
class CQuestOptionsDlg;

/// The pause menu with its options and its exit confirmation.
class CPauseMenu : public CChapterComponent
{
public:
    explicit CPauseMenu(CPartGame& game);
    /// Destroys the dialogs.
    ~CPauseMenu();

    void Load();
    void Layout();

    CPuzzleDlg& GetDialog() const;
    bool IsVisible() const;
    /// Both are null while closed.
    CPuzzleDlg* GetExitConfirmation() const;
    Engine::Controls::CBaseControl* GetOptionsDialog() const;

    /// Once a step: the button and the Escape key, the menu, the options.
    void Update();

private:
    void UpdatePauseButton();
    void UpdatePauseMenu();
    void UpdateExitConfirmation();
    void UpdateOptionsDialog();
    void Open();
    void OpenOptions();
    void OpenExitConfirmation();

    Engine::CRefPointer<CQuestGamePauseDlg> m_dialog;
    Engine::CRefPointer<CQuestExitConfirmDlg> m_exitConfirmation;
    Engine::CRefPointer<CQuestOptionsDlg> m_options;
};
