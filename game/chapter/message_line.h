#pragma once

#include "engine/core/string.h"
#include "game/chapter/chapter_component.h"

/// The one line of text above the bar.
class CMessageLine : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    void ShowMessage(std::string_view text);
    void ShowIncorrectClickMessage();
    Engine::CString GetIncorrectUseMessage();
    /// Starts the fade-out of a message that is still up.
    void Dismiss();

    /// Returns the opacity that the line leaves to the back button.
    float UpdateMessageLine(double step);

    /// Which of the messages were shown last.
    void Serialize(Engine::CArchive& archive);
};
