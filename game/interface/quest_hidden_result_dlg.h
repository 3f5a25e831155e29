#pragma once

#include "game/common/puzzle_dlg.h"

namespace Engine::Graphics
{
class CDrawParams;
}

class CPuzzleHOResultStatic;

/// Presents the object won in a search. Its button answers only once the picture has faded in.
class CQuestHiddenResultDlg : public CCommandDlg
{
public:
    static constexpr int32_t kPicture = 1002;
    static constexpr int32_t kText = 1003;

    /// Throws Engine::CException when the dialog has no such control.
    CPuzzleHOResultStatic& GetPictureControl() const;
    /// The sprite may be null; its file must outlive the dialog.
    void SetPicture(const Engine::Graphics::CDrawParams* sprite, bool useSecondFrame);

    void OnControlsBuilt() override;

protected:
    void OnUpdate(double time, double step) override;
    bool OnCommand(int32_t senderID, int32_t code) override;

private:
    bool m_hasPicture = false;
    float m_appearLevel = 0;
};
