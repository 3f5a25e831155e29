#pragma once

#include "game/common/puzzle_dlg.h"

class CPuzzleResizableStatic;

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

    /// Null when the frame has no label.
    CPuzzleResizableStatic* FindLabel() const;
    /// Gives the label the width of this text and a margin, about its middle.
    void FitButtonToText(std::string_view text);
};
