#include "game/menus/menu_dialog_classes.h"

#include "game/common/menu/menu_button.h"
#include "game/menus/menu_control_ids.h"

namespace
{

constexpr std::pair<int32_t, int32_t> kModeDescriptions[] = {
    {ModeControl::Normal, ModeControl::NormalDescription},
    {ModeControl::Expert, ModeControl::ExpertDescription},
};

} // namespace

void CQuestGameModeDlg::OnControlsBuilt()
{
    GetChildByID(ModeControl::Normal).SetStyleBits(Engine::Controls::Style::Checked, true);
    for (const auto& [button, description] : kModeDescriptions)
        GetChildByID(description).SetVisible(true);
}

void CQuestGameModeDlg::OnUpdate(double time, double step)
{
    CMenuResizebleDialog::OnUpdate(time, step);
    for (const auto& [button, description] : kModeDescriptions)
        GetChildAs<CMenuControl>(description).SetFadeValue(GetChildAs<CMenuButton>(button).GetHoverGlow());
}
