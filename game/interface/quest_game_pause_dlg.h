#pragma once

#include "game/common/puzzle_dlg.h"

/// The pause menu: a column of buttons on a panel, in a dialog that covers the screen.
class CQuestGamePauseDlg : public CCommandDlg
{
public:
    static constexpr int32_t kPanel = 1000;
    static constexpr int32_t kResume = 1001;
    static constexpr int32_t kOptions = 1002;
    /// Has a place in the column but no function.
    static constexpr int32_t kSpare = 1003;
    static constexpr int32_t kLeave = 1004;

    void LayoutPauseDialog();
};
