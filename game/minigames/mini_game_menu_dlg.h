#pragma once

#include "game/common/puzzle_dlg.h"

class CPuzzleResizableStatic;
class CPuzzleStatic;

/// The frame round a mini-game. Every child is optional.
class CMiniGameMenuDlg : public CCommandDlg
{
public:
    static constexpr int32_t kCloseID = 1001;
    /// A `CPuzzleHintButton`.
    static constexpr int32_t kSkipID = 1002;
    /// A `CPuzzleResizableStatic`, for games that count something.
    static constexpr int32_t kLabelID = 1003;
    static constexpr int32_t kHintID = 1004;
    /// The goal, when it is one line; a goal of two lines is the label.
    static constexpr int32_t kGoalID = 1006;

    /// Null when the frame has no label, or the label is the goal.
    CPuzzleResizableStatic* FindLabel() const;
    /// The line that says what the game wants; null when the frame has none.
    CPuzzleStatic* FindGoalLine() const;
    /// Gives the label the width of this text and a margin, about its middle.
    void FitButtonToText(std::string_view text);
};
