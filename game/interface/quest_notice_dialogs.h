#pragma once

#include "game/common/puzzle_dlg.h"

// Dialogs that add nothing but a name for the content to ask for.

class CQuestExitConfirmDlg : public CCommandDlg
{
public:
    static constexpr int32_t kYes = 1001;
    static constexpr int32_t kNo = 1002;
    static constexpr int32_t kQuestion = 1003;
    /// One frame for each chapter, by its number.
    static constexpr int32_t kPicture = 1004;
};

class CQuestNothingToDoDlg : public CCommandDlg
{
};

class CQuestLocationCompleteDlg : public CCommandDlg
{
};
