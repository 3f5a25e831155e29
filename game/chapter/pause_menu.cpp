#include "game/chapter/pause_menu.h"

#include "engine/controls/static.h"
#include "engine/input/input.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_dialogs.h"
#include "game/chapter/chapter_ending.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/part_game.h"
#include "game/common/menu/options_dialog.h"
#include "game/interface/control_placement.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/quest_game_pause_dlg.h"
#include "game/interface/quest_notice_dialogs.h"
#include "game/interface/tutorial.h"
#include "sdk/place/place_file.h"

CPauseMenu::CPauseMenu(CPartGame& game) : CChapterComponent(game) {}

CPauseMenu::~CPauseMenu()
{
    DestroyDialog(m_dialog);
}

void CPauseMenu::Load()
{
    m_dialog = BuildDialog<CQuestGamePauseDlg>(m_game, GetDialogLayer(m_game, "gamepause"),
                                               m_game.GetResources().fonts.medium);
}

void CPauseMenu::Layout()
{
    m_dialog->LayoutPauseDialog();
    if (m_exitConfirmation)
        m_exitConfirmation->CenterOnScreen();
    if (m_options)
    {
        const Engine::CPoint screen = GetScreenSize(*m_options);
        const Engine::CPoint size = m_options->GetRect().Size();
        MoveControl(*m_options, {screen.x / 2 - size.x / 2, screen.y / 2 - size.y / 2});
    }
}

CPuzzleDlg& CPauseMenu::GetDialog() const
{
    return *m_dialog;
}

bool CPauseMenu::IsVisible() const
{
    return m_dialog && m_dialog->IsVisible();
}

CPuzzleDlg* CPauseMenu::GetExitConfirmation() const
{
    return m_exitConfirmation.Get();
}

Engine::Controls::CBaseControl* CPauseMenu::GetOptionsDialog() const
{
    return m_options.Get();
}

void CPauseMenu::Update()
{
    UpdatePauseButton();
    if (m_exitConfirmation)
        UpdateExitConfirmation();
    else
        UpdatePauseMenu();
    UpdateOptionsDialog();
}

void CPauseMenu::UpdatePauseButton()
{
    const IGameServices& application = m_game.GetApplication();
    if (!application.IsLastStep())
        return;
    const bool escape = application.GetKeyboard().WasKeyPressed(Engine::Key::Escape) && !IsVisible();
    if (m_game.GetHud().TakeMenuPress() || escape)
        Open();
}

void CPauseMenu::Open()
{
    if (Tutorial* tutorial = m_game.GetTutorial())
        tutorial->AdvanceIfStepEnding();
    m_game.GetEmptyClicks().ResetEmptyClicks();
    m_game.GetInventoryPanel().DropSelection();
    m_game.GetHud().ResetHoverTips();

    m_dialog->Show();
    m_dialog->ClearCommand();
    m_dialog->BringToFront();
}

void CPauseMenu::UpdatePauseMenu()
{
    if (!IsVisible())
        return;
    const int32_t command = m_dialog->TakeCommand();
    if (m_dialog->IsHidden())
        m_dialog->SetVisible(false);
    if (!m_dialog->IsShown() || m_options)
        return;

    if (command == CQuestGamePauseDlg::kResume)
        m_dialog->Hide();
    else if (command == CQuestGamePauseDlg::kOptions)
        OpenOptions();
    else if (command == CQuestGamePauseDlg::kLeave)
        OpenExitConfirmation();
}

void CPauseMenu::OpenExitConfirmation()
{
    m_exitConfirmation = BuildDialog<CQuestExitConfirmDlg>(m_game, GetDialogLayer(m_game, "exit-confirm"),
                                                           m_game.GetResources().fonts.medium, m_dialog.Get());
    for (const auto& [id, text] : {std::pair{CQuestExitConfirmDlg::kYes, "BUTTON_YES"},
                                   {CQuestExitConfirmDlg::kNo, "BUTTON_NO"},
                                   {CQuestExitConfirmDlg::kQuestion, "EXIT_GAME_CONFIRM"}})
        m_exitConfirmation->GetChildByID(id).SetControlText(m_game.GetText(text));
    if (auto* picture =
            dynamic_cast<Engine::Controls::CStatic*>(m_exitConfirmation->FindChildByID(CQuestExitConfirmDlg::kPicture)))
        picture->SetImageIndex(m_game.GetChapterNumber());
    Layout();
    m_exitConfirmation->Show();
}

void CPauseMenu::UpdateExitConfirmation()
{
    m_dialog->ClearCommand();
    const int32_t answer = m_exitConfirmation->GetCommand();
    const bool leaving = answer == CQuestExitConfirmDlg::kYes;
    if (m_exitConfirmation->IsHidden())
    {
        if (leaving)
            m_game.GetEnding().StartLeaving();
        DestroyDialog(m_exitConfirmation);
    }
    else if (m_exitConfirmation->IsShown() && answer != CCommandDlg::kNoCommand)
    {
        m_exitConfirmation->Hide();
        if (leaving)
            m_dialog->Hide();
    }
}

void CPauseMenu::OpenOptions()
{
    const ChapterResources& resources = m_game.GetResources();
    m_options = BuildDialog<CQuestOptionsDlg>(m_game, resources.places.options->GetLayer("OptionsDlg"),
                                              resources.fonts.medium, m_dialog.Get());
    m_options->SetApplication(m_game.GetApplication());
    m_options->FadeIn();
    m_options->SetDrawsOwnEffect(true);
    m_options->LoadControls();
    Layout();
}

void CPauseMenu::UpdateOptionsDialog()
{
    if (!m_options)
        return;
    const int32_t answer = m_options->GetPendingCommand();
    if (answer != OptionsControl::Ok && answer != OptionsControl::Cancel)
        return;

    if (!m_options->IsVisible())
    {
        if (answer == OptionsControl::Ok)
            m_options->ApplyControls();
        DestroyDialog(m_options);
    }
    else if (!m_options->IsFading())
    {
        m_options->FadeOut();
    }
}
