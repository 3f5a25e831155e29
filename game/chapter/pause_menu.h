#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/chapter_component.h"

/// The pause menu with its options and its exit confirmation.
class CPauseMenu : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;
    /// Destroys the dialogs.
    ~CPauseMenu();

    void Load();
    void Layout();

    CPuzzleDlg& GetDialog() const { return *m_dialog; }
    bool IsVisible() const;

    /// Once a step: the button and the Escape key, the menu, the options.
    void Update();

private:
    Engine::CRefPointer<CPuzzleDlg> m_dialog;
};
