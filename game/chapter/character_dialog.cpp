#include "game/chapter/character_dialog.h"

#include "engine/controls/control_style.h"
#include "engine/graphics/spr_file.h"
#include "engine/input/mouse.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_dialogs.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/person_view.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/common/stretching_statics.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/quest_msg_box_dlg.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/place/setting_references.h"

#include <algorithm>

using namespace LogicSDK;
namespace Style = Engine::Controls::Style;

namespace
{
/// A line stands whole this long before a press reads it on: a press sooner, the second of two quick ones as the
/// line comes up, was meant for what came before, and would pass over the line unread.
constexpr double kShortestReading = 0.3;

/// Whether another line follows this one once it has gone: a skipped line passes over those chained after it.
bool LeadsToAnotherLine(CLogicBlock& block, bool skipped)
{
    return !skipped && std::ranges::any_of(block.Pin(MessagePin::Output).GetOutgoing(), [](CLogicConnector* next) {
        const CLogicBlock& target = next->GetTargetBlock();
        return target.GetKind() == BlockKind::Message && target.GetProperties().GetOr("MessageBox", false);
    });
}
} // namespace

CCharacterDialog::CCharacterDialog(CPartGame& game) : CChapterComponent(game) {}

CCharacterDialog::~CCharacterDialog()
{
    DestroyDialog(m_dialog);
}

CPuzzleDlg* CCharacterDialog::GetDialog() const
{
    return m_dialog.Get();
}

void CCharacterDialog::OpenCharacterDialog(std::string_view lineId, std::string_view text,
                                           CMessageBlockHandler& handler, bool atLeft, bool quoteAtCenter)
{
    const ChapterResources& resources = m_game.GetResources();
    m_game.GetInventoryPanel().DropSelection();

    DestroyDialog(m_dialog);
    m_shownAfter.reset();
    m_shownWholeAfter.reset();
    m_readableAt.reset();
    m_dialog = BuildDialog<CQuestMsgBoxDlg>(m_game, GetDialogLayer(m_game, "msgbox"), resources.fonts.smallWhite);
    m_dialog->GetChildByID(CQuestMsgBoxDlg::kText).SetControlText(text);
    for (const int32_t id : {CQuestMsgBoxDlg::kSkip, CQuestMsgBoxDlg::kPrompt})
        m_dialog->GetChildByID(id).SetFont(resources.fonts.smallGreen.Get());
    SetUpBalloon(atLeft, quoteAtCenter);
    Relayout();

    m_game.GetHud().SetBarInputDisabled(true);
    // The line's box reaches down over the top of the Menu button, which stays lit while the line is up: the button
    // stands before it, so that the whole of it takes the press.
    m_game.GetHud().GetMenuButton().BringToFront();
    m_game.PlayGameSound("character_dialog_open");
    m_dialog->Show(GetOpeningFadeTime(m_game, GetTunedFadeTime()));

    m_handler = &handler;
    m_voice = resources.chapterSounds->FindFX(lineId) ? lineId : std::string_view();
    if (!m_voice.IsEmpty())
        resources.chapterSounds->PlayFX(m_voice);
    if (!m_chaining)
    {
        m_firstLineId = handler.GetBlock().GetProperties().GetOr("MessageTextID", Engine::CString());
        m_firstLineTime = m_game.GetPlayTime();
    }
}

void CCharacterDialog::SetUpBalloon(bool atLeft, bool quoteAtCenter)
{
    auto* balloon = dynamic_cast<CPuzzleBaloonStatic*>(m_dialog->FindChildByID(CQuestMsgBoxDlg::kBalloon));
    if (!balloon)
        return;
    const Engine::Graphics::CSprFile& sprites = *m_game.GetResources().sprites.game;
    balloon->SetPieces({.leftCap = &sprites.GetAnimSprite("dlg_left"),
                        .rightCap = &sprites.GetAnimSprite("dlg_right"),
                        .stretch = &sprites.GetAnimSprite("dlg_middle"),
                        .leftTail = &sprites.GetAnimSprite("dlg_pers_left"),
                        .rightTail = &sprites.GetAnimSprite("dlg_pers_right")});
    balloon->SetTail(atLeft ? CPuzzleBaloonStatic::Tail::Left : CPuzzleBaloonStatic::Tail::Right, quoteAtCenter);
}

void CCharacterDialog::Relayout()
{
    if (m_dialog)
        m_dialog->LayoutCharacterDialog(m_game.GetInventoryPanel().GetPanelRect().Height(),
                                        m_game.GetResources().sprites.game->GetAnimSprite("dlg_left").GetFrameHeight());
}

float CCharacterDialog::GetTunedFadeTime() const
{
    return m_game.GetSettings().GetFloat("person_baloon_fade_time");
}

void CCharacterDialog::UpdateCharacterDialog(bool click, StepState& state)
{
    if (!m_dialog)
        return;
    m_game.GetEmptyClicks().ResetEmptyClicks();
    state.overInterface = true;

    if (m_dialog->IsHidden())
    {
        FinishClosing(state.logicTime, state.logicStep);
    }
    else if (m_dialog->IsShowing() && click && WasPressMadeAfter(m_shownAfter) && !IsOverALitButton())
    {
        // A press made over the line still fading in does not read it on, as the player has not read it yet; it brings
        // the line up whole at once instead, so that the press is seen to be taken, and the next one reads on. A press
        // on a button that lights is that button's alone. It reads on no sooner than if the line had faded in.
        m_readableAt = state.time + (1.0f - m_dialog->GetAlpha()) * m_dialog->GetFadeTime() + kShortestReading;
        m_dialog->SetAlpha(1.0f);
        m_dialog->Abort();
        state.pressSpent = true;
    }
    else if (m_dialog->IsShown())
    {
        const bool readOn = click && WasPressMadeOverTheWholeLine();
        const int32_t answer = TakeAnswer(readOn || state.hintRequested);
        // The line goes with the press, and in a long frame it may be gone before the frame's last step: that step
        // must not give the same press to the room, or to the next line, as well.
        if (answer == CQuestMsgBoxDlg::kContinue && readOn)
            state.pressSpent = true;
        if (answer == CQuestMsgBoxDlg::kContinue || answer == CQuestMsgBoxDlg::kSkip)
            StartClosing(answer == CQuestMsgBoxDlg::kSkip, state.logicTime, state.logicStep);
    }
    if (state.isLastStep && m_dialog && !m_shownAfter)
        m_shownAfter = m_game.GetApplication().GetMouse().GetPollCount();
    if (state.isLastStep && m_dialog && m_dialog->IsShown() && !m_readableAt)
        m_readableAt = state.time + kShortestReading;
    if (state.isLastStep && m_dialog && m_dialog->IsShown() && !m_shownWholeAfter && state.time >= *m_readableAt)
        m_shownWholeAfter = m_game.GetApplication().GetMouse().GetPollCount();
    // The Skip takes a press no sooner than a click anywhere reads the line on: a chapter's film has its own Skip in
    // the same corner, and the second of two clicks there would pass over the whole conversation unread.
    if (m_dialog)
        m_dialog->GetChildByID(CQuestMsgBoxDlg::kSkip).SetStyleBits(Style::InputDisabled, !m_shownWholeAfter);
}

// A press shows in every step of its frame, and a long frame may see a line come up and finish its fade: a press made
// while the screen showed no line, or a line still fading in, was not made at it and does not read it on.
bool CCharacterDialog::WasPressMadeOverTheWholeLine() const
{
    return WasPressMadeAfter(m_shownWholeAfter);
}

bool CCharacterDialog::WasPressMadeAfter(const std::optional<int64_t>& polls) const
{
    return polls && m_game.GetApplication().GetMouse().GetPollsBeforeChange() >= *polls;
}

int32_t CCharacterDialog::TakeAnswer(bool click)
{
    const int32_t command = m_dialog->TakeCommand();
    if (command != CCommandDlg::kNoCommand || !click || m_game.GetPauseMenu().IsVisible())
        return command;
    return IsOverALitButton() ? command : CQuestMsgBoxDlg::kContinue;
}

// Buttons answer on release, so the press on one that lights must not count as a click anywhere. The line's own Skip
// takes no input, and does not light, until the line is readable.
bool CCharacterDialog::IsOverALitButton() const
{
    const auto lit = [](const Engine::Controls::CBaseControl& button) {
        return button.IsHovered() && !button.IsDisabled();
    };
    return lit(m_game.GetHud().GetControl(MenuButtonControl::Menu)) ||
           lit(m_dialog->GetChildByID(CQuestMsgBoxDlg::kSkip));
}

void CCharacterDialog::StartClosing(bool skipped, double time, double step)
{
    m_dialog->SetFadeTime(GetClosingFadeTime(m_game, GetTunedFadeTime()));
    m_game.PlayGameSound("character_dialog_close");
    m_dialog->Hide();
    // The bar lights again as the last line goes, and a button pressed meanwhile answers once it has gone. A line that
    // another follows leaves the bar to the conversation.
    if (!LeadsToAnotherLine(m_handler->GetBlock(), skipped))
        m_game.GetHud().SetBarInputDisabled(false);
    RunMessageCloseConnections(m_handler->GetBlock(), time, step);
    if (!m_voice.IsEmpty())
        m_game.GetResources().chapterSounds->StopFX(m_voice);
    m_skipped = skipped;
}

void CCharacterDialog::FinishClosing(double time, double step)
{
    m_game.GetHud().SetBarInputDisabled(false);
    DestroyDialog(m_dialog);

    CLogicBlock& block = std::exchange(m_handler, nullptr)->GetBlock();
    BlockSet visited;
    m_chaining = true;
    RunMessageConsequences(block, m_skipped, visited, time, step);
    m_chaining = false;
    // A line that follows goes on with the conversation: a button of the bar pressed as the last one went was pressed
    // during it.
    if (m_handler)
    {
        m_game.GetHud().DropBarCommand();
        return;
    }
    m_game.GetStatistics().SurveyFloat(Engine::FormatString("DIALOG_<%s>_%s_TIME_%i", m_firstLineId,
                                                            m_skipped ? "SKIP" : "DONE",
                                                            Engine::FloatToInt(m_game.GetPlayTime() - m_firstLineTime)),
                                       m_firstLineTime);
    // The tutorial stood still under the conversation: what the conversation answered is behind the player now, and
    // the next click is judged by what it asks for next.
    if (Tutorial* tutorial = m_game.GetTutorial())
        tutorial->AdvanceIfStepAnswered();
}

void CCharacterDialog::ClosePersonDialogNow(double time, double step)
{
    if (m_dialog && (m_dialog->IsHiding() || m_dialog->IsHidden()))
        FinishClosing(time, step);
}

bool CCharacterDialog::HidesPerson(const CLogicConnector& connection) const
{
    const CQuestObject* object = m_game.GetLogic().FindQuestObjectOfBlock(connection.GetTargetBlock());
    return object && object->settings.person && LogicBlock::GetConnectorFlags(connection).Has(ConnectorFlag::Hide);
}

void CCharacterDialog::RunMessageCloseConnections(CLogicBlock& block, double time, double step)
{
    if (block.GetProperties().Has(PropertyName::kPerson))
        ShowPerson(block.GetProperties(), false);
    for (CLogicConnector* connection : block.Pin(MessagePin::Output).GetOutgoing())
    {
        if (HidesPerson(*connection))
            m_game.GetLogicRunner().FireConnection(*connection, {}, time, step);
    }
}

void CCharacterDialog::RunMessageConsequences(CLogicBlock& block, bool skipped, BlockSet& visited, double time,
                                              double step)
{
    if (!visited.insert(&block).second)
        return;
    for (CLogicConnector* connection : block.Pin(MessagePin::Output).GetOutgoing())
    {
        CLogicBlock& target = connection->GetTargetBlock();
        if (skipped && target.GetKind() == BlockKind::Message)
            RunMessageConsequences(target, skipped, visited, time, step);
        else if (!skipped && HidesPerson(*connection))
            m_game.GetPersonView().RemovePerson();
        else
            m_game.GetLogicRunner().FireConnection(*connection, {}, time, step);
    }
}

void CCharacterDialog::ShowPerson(const Engine::CSettings& properties, bool shown)
{
    const auto show = [&](std::string_view property, const Engine::CSettings& owner) {
        CQuestObject* object = m_game.GetQuestObjects().FindQuestObjectByPlaceObject(
            GetPlaceObjectFromSetting(property, owner, *m_game.GetResources().placeHolder));
        if (object)
            object->personFadingIn = shown;
        return object;
    };

    const CQuestObject* person = show(PropertyName::kPerson, properties);
    for (int number = 1; person; ++number)
    {
        const Engine::CString part = Engine::FormatString("PersonPart%i", number);
        if (!person->GetBlockProperties().Has(part))
            break;
        show(part, person->GetBlockProperties());
    }
}
