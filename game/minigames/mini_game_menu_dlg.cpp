#include "game/minigames/mini_game_menu_dlg.h"

#include "engine/controls/control_text.h"
#include "game/common/puzzle_static.h"
#include "game/common/stretching_statics.h"

using namespace Engine;

namespace
{

constexpr int32_t kLabelMargin = 65;

} // namespace

CPuzzleResizableStatic* CMiniGameMenuDlg::FindLabel() const
{
    return dynamic_cast<CPuzzleResizableStatic*>(FindChildByID(kLabelID));
}

CPuzzleStatic* CMiniGameMenuDlg::FindGoalLine() const
{
    if (auto* label = dynamic_cast<CPuzzleStatic*>(FindChildByID(kLabelID)))
        return label;
    return dynamic_cast<CPuzzleStatic*>(FindChildByID(kGoalID));
}

void CMiniGameMenuDlg::FitButtonToText(std::string_view text)
{
    CBaseControl* label = FindChildByID(kLabelID);
    if (!label)
        return;
    const CRect rect = label->GetRect();
    const int32_t middle = (rect.left + rect.right) / 2;
    const int32_t half = Controls::MeasureLine(label->GetFont(), ToWide(text)).x / 2 + kLabelMargin;
    label->SetRect(middle - half, rect.top, middle + half, rect.bottom);
}
