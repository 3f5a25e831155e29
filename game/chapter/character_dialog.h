#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/chapter_component.h"

#include <string_view>

struct StepState;

/// The words of the game's characters.
class CCharacterDialog : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;
    /// Destroys the dialog.
    ~CCharacterDialog();

    /// Both are null while nobody speaks.
    CPuzzleDlg* GetDialog() const { return m_dialog.Get(); }
    CMessageBlockHandler* GetHandler() const { return m_handler; }

    void OpenCharacterDialog(std::string_view lineId, std::string_view text, CMessageBlockHandler& handler, bool atLeft,
                             bool quoteAtCenter);
    void UpdateCharacterDialog(bool click, StepState& state);
    void ClosePersonDialogNow(double time, double step);
    void Relayout();

    /// Fades the person that a message block names in or out, with its parts.
    void ShowPerson(const Engine::CSettings& properties, bool shown);

private:
    Engine::CRefPointer<CPuzzleDlg> m_dialog;
    CMessageBlockHandler* m_handler = nullptr;
};
