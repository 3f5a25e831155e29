#include "game/interface/interface_classes.h"

#include "engine/reflection/registration.h"
#include "game/common/game_controls.h"
#include "game/common/menu/menu_classes.h"
#include "game/interface/quest_game_pause_dlg.h"
#include "game/interface/quest_guide_dlg.h"
#include "game/interface/quest_hidden_result_dlg.h"
#include "game/interface/quest_menu_button_dlg.h"
#include "game/interface/quest_msg_box_dlg.h"
#include "game/interface/quest_note_book_dlg.h"
#include "game/interface/quest_notice_dialogs.h"

namespace
{
template <class Dialog>
void RegisterDialog(std::string_view name)
{
    Engine::Reflection::Class<Dialog>(name).template Base<CPuzzleDlg>().template Constructor<>();
}
} // namespace

void RegisterInterfaceClasses()
{
    Engine::Reflection::RegisterOnce([] {
        RegisterGameControls();
        RegisterMenuControls();
        RegisterDialog<CQuestMenuDlg>("CQuestMenuDlg");
        RegisterDialog<CQuestGamePauseDlg>("CQuestGamePauseDlg");
        RegisterDialog<CQuestExitConfirmDlg>("CQuestExitConfirmDlg");
        RegisterDialog<CQuestNothingToDoDlg>("CQuestNothingToDoDlg");
        RegisterDialog<CQuestLocationCompleteDlg>("CQuestLocationCompleteDlg");
        RegisterDialog<CQuestMenuButtonDlg>("CQuestMenuButtonDlg");
        RegisterDialog<CQuestHiddenResultDlg>("CQuestHiddenResultDlg");
        RegisterDialog<CQuestMsgBoxDlg>("CQuestMsgBoxDlg");
        RegisterDialog<CQuestNoteBookDlg>("CQuestNoteBookDlg");
        RegisterDialog<CQuestGuideDlg>("CQuestGuideDlg");
        RegisterDialog<CQuestGuidePictureDlg>("CQuestGuidePictureDlg");
    });
}
