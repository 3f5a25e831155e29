#pragma once

#include "engine/core/string.h"
#include "game/chapter/chapter_component.h"

/// The one line of text above the bar.
class CMessageLine : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// An empty text is shown like any other, with its sound and its sparkle, over an empty line. It stays for as long
    /// as its words take to read, and never for less than the shortest time of a message.
    void ShowMessage(std::string_view text);
    /// Puts new words in place of a message that still shows, quietly: no sound, no sparkle, and its fade-in goes on
    /// from where it stood. They stay as long as a new message would.
    void ChangeMessage(std::string_view text);
    /// Puts new words in place of a message that still shows, and leaves it the time that it had left: a count that
    /// goes on while it stands.
    void RewordMessage(std::string_view text);
    /// Both give nothing when the locale has none of their messages.
    void ShowIncorrectClickMessage();
    Engine::CString GetIncorrectUseMessage();
    /// Starts the fade-out of a message that is still up: the player has moved on.
    void Dismiss();
    /// The same once the message has stood for as long as its words take to read; until then it stays.
    void DismissOnceRead();
    /// Takes the message down at once: the chapter's clock, which fades it, stands still under a mini-game.
    void Clear();
    /// A message stands or still fades out.
    bool IsShowing() const { return m_remaining > kGone; }
    /// These words stand or still fade out.
    bool IsShowing(std::string_view text) const;
    /// Fades the message in and out. It is laid out clear of the back button, which it leaves lit.
    void UpdateMessageLine(double step);

    /// Which of the messages were shown last.
    void Serialize(Engine::CArchive& archive);

private:
    /// The remaining time counts down to this; the message fades out below 0.
    static constexpr float kGone = -1.0f;

    Engine::CString PickRandomMessage(std::string_view family, int32_t& lastIndex) const;
    float GetReadingTime(std::string_view text) const;
    void LayoutBanner() const;
    float GetAlpha() const;

    float m_remaining = kGone;
    /// Seconds since the message came, and how many its words take to read.
    float m_shownFor = 0;
    float m_readingTime = 0;
    int32_t m_lastIncorrectUse = 0;
    int32_t m_lastIncorrectClick = 0;
};
