#include "game/menus/main_menu_classes.h"

#include "engine/reflection/registration.h"
#include "game/common/menu/menu_classes.h"
#include "game/menus/menu_dialog_classes.h"

namespace
{

template <class Dialog>
void RegisterDialog(std::string_view name)
{
    Engine::Reflection::Class<Dialog>(name)
        .template Base<CMenuResizebleDialog>()
        .template Base<Engine::Controls::CDialog>()
        .template Constructor<>();
}

} // namespace

void RegisterMainMenuClasses()
{
    Engine::Reflection::RegisterOnce([] {
        RegisterMenuControls();
        RegisterDialog<CQuestExtrasDlg>("CQuestExtrasDlg");
        RegisterDialog<CQuestExtrasViewDlg>("CQuestExtrasViewDlg");
        RegisterDialog<CQuestGameModeDlg>("CQuestGameModeDlg");
        RegisterDialog<CQuestTrophyRoomDlg>("CQuestTrophyRoomDlg");
    });
}
