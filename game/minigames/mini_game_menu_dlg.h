#pragma once

#include "game/common/puzzle_dlg.h"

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
};
