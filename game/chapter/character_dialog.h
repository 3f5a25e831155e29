#pragma once

#include "engine/core/referenced.h"
#include "engine/core/string.h"
#include "game/chapter/chapter_component.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

class CQuestMsgBoxDlg;
struct StepState;

/// The words of the game's characters.
class CCharacterDialog : public CChapterComponent
{
public:
    explicit CCharacterDialog(CPartGame& game);
    /// Destroys the dialog.
    ~CCharacterDialog();

    /// Both are null while nobody speaks.
    CPuzzleDlg* GetDialog() const;
    CMessageBlockHandler* GetHandler() const { return m_handler; }
    /// The line has stood whole long enough to be read: a press now reads on.
    bool IsReadable() const { return m_dialog.Get() && m_shownWholeAfter.has_value(); }

    void OpenCharacterDialog(std::string_view lineId, std::string_view text, CMessageBlockHandler& handler, bool atLeft,
                             bool quoteAtCenter);
    void UpdateCharacterDialog(bool click, StepState& state);
    /// Cuts the fade-out of a line that has been answered short. One that has not is saved with the game.
    void ClosePersonDialogNow(double time, double step);
    void Relayout();

    /// Fades the person that a message block names in or out, with its parts.
    void ShowPerson(const Engine::CSettings& properties, bool shown);

private:
    using BlockSet = std::unordered_set<const LogicSDK::CLogicBlock*>;

    void SetUpBalloon(bool atLeft, bool quoteAtCenter);
    float GetTunedFadeTime() const;
    int32_t TakeAnswer(bool click);
    bool IsOverALitButton() const;
    bool WasPressMadeOverTheWholeLine() const;
    bool WasPressMadeAfter(const std::optional<int64_t>& polls) const;
    void StartClosing(bool skipped, double time, double step);
    void FinishClosing(double time, double step);
    bool HidesPerson(const LogicSDK::CLogicConnector& connection) const;
    void RunMessageCloseConnections(LogicSDK::CLogicBlock& block, double time, double step);
    void RunMessageConsequences(LogicSDK::CLogicBlock& block, bool skipped, BlockSet& visited, double time,
                                double step);

    Engine::CRefPointer<CQuestMsgBoxDlg> m_dialog;
    /// The mouse's poll count at the end of the first frame that showed the line, fading in or whole.
    std::optional<int64_t> m_shownAfter;
    /// The same, at the end of the first frame that showed it whole and readable: only a press made after it reads the
    /// line on.
    std::optional<int64_t> m_shownWholeAfter;
    /// The time from which a press reads the line on, once it has stood whole for a moment.
    std::optional<double> m_readableAt;
    CMessageBlockHandler* m_handler = nullptr;
    Engine::CString m_voice;
    bool m_skipped = false;
    /// A line that opens now continues a conversation, which keeps the id and the play time of its first line.
    bool m_chaining = false;
    Engine::CString m_firstLineId;
    double m_firstLineTime = 0;
};
