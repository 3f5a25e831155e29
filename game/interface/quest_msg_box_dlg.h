#pragma once

#include "game/common/puzzle_dlg.h"

/// A character's line, in a balloon along the top of the screen. It fades without moving.
class CQuestMsgBoxDlg : public CCommandDlg
{
public:
    static constexpr int32_t kContinue = 1001;
    static constexpr int32_t kText = 1002;
    static constexpr int32_t kSkip = 1003;
    static constexpr int32_t kPrompt = 1004;
    static constexpr int32_t kBalloon = 1005;

    /// The dialog leaves the lowest `bottomReserve` pixels of the screen free; the balloon ends at `textBottom`.
    void LayoutCharacterDialog(int32_t bottomReserve, int32_t textBottom);

    Engine::CMatrix23 GetFadeTransform(bool) const override { return {}; }
    Engine::CVector2 GetFadeCenter() const override;
};
