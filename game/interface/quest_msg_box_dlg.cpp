#include "game/interface/quest_msg_box_dlg.h"

#include "game/interface/control_placement.h"

using Engine::CPoint;
using Engine::CRect;

void CQuestMsgBoxDlg::LayoutCharacterDialog(int32_t bottomReserve, int32_t textBottom)
{
    constexpr CRect kTextMargins{60, 20, 60, 35};

    const CPoint screen = GetScreenSize(*this);
    SetRect(0, 0, screen.x, screen.y - bottomReserve);
    if (CBaseControl* balloon = FindChildByID(kBalloon))
        balloon->SetRect(0, 0, screen.x, textBottom);

    CBaseControl* skip = FindChildByID(kSkip);
    CBaseControl* prompt = FindChildByID(kPrompt);
    const CPoint skipSize = skip ? GetSourceSize(*skip) : CPoint();
    const CPoint promptSize = prompt ? GetSourceSize(*prompt) : CPoint();
    const CRect box(kTextMargins.left, skipSize.y + kTextMargins.top, screen.x - kTextMargins.right,
                    textBottom - promptSize.y - kTextMargins.bottom);

    if (CBaseControl* text = FindChildByID(kText))
        text->SetRect(box);
    if (skip)
        PlaceControl(*skip, CPoint(screen.x, box.top) - skipSize, skipSize);
    if (prompt)
        PlaceControl(*prompt, {screen.x / 2 - promptSize.x / 2, box.bottom}, promptSize);
}

Engine::CVector2 CQuestMsgBoxDlg::GetFadeCenter() const
{
    return CPoint(GetRect().left, (GetRect().top + GetRect().bottom) / 2).ToVector2();
}
