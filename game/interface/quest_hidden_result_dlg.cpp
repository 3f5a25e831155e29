#include "game/interface/quest_hidden_result_dlg.h"

#include "engine/core/exception.h"
#include "game/common/puzzle_static.h"

namespace
{
constexpr float kFullyAppeared = 0.999f;
}

CPuzzleHOResultStatic& CQuestHiddenResultDlg::GetPictureControl() const
{
    if (auto* picture = dynamic_cast<CPuzzleHOResultStatic*>(FindChildByID(kPicture)))
        return *picture;
    throw Engine::CException("The hidden-object result dialog has no picture control");
}

void CQuestHiddenResultDlg::SetPicture(const Engine::Graphics::CDrawParams* sprite, bool useSecondFrame)
{
    CPuzzleHOResultStatic& picture = GetPictureControl();
    picture.SetPicture(sprite, useSecondFrame ? 1 : 0);
    picture.SetPictureMode(true);
    m_hasPicture = sprite != nullptr;
}

void CQuestHiddenResultDlg::OnControlsBuilt()
{
    GetPictureControl().SetColor({1, 1, 1, 0});
}

void CQuestHiddenResultDlg::OnUpdate(double time, double step)
{
    CCommandDlg::OnUpdate(time, step);
    if (IsHiding() || IsHidden())
        return;
    // Without a picture the level rises all the same, or the dialog could never be closed.
    m_appearLevel = Engine::ClampUnit(static_cast<float>(m_appearLevel + step));
    GetPictureControl().SetColor({1, 1, 1, m_hasPicture ? m_appearLevel : 0});
    // The buttons answer once the picture stands whole, and until then they take no press and do not light under one.
    SetStyleBits(Engine::Controls::Style::InputDisabled, m_appearLevel < kFullyAppeared);
}

bool CQuestHiddenResultDlg::OnCommand(int32_t senderID, int32_t code)
{
    return m_appearLevel >= kFullyAppeared && CCommandDlg::OnCommand(senderID, code);
}
