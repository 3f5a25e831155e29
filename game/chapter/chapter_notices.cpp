#include "game/chapter/chapter_notices.h"

#include "engine/graphics/draw_params.h"
#include "engine/input/mouse.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_dialogs.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/chapter_tips.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/chapter/way_back.h"
#include "game/common/puzzle_static.h"
#include "game/common/quest_hint_dlg.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/quest_hidden_result_dlg.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"

namespace
{
constexpr int32_t kNoticeButton = 1001;
constexpr float kNoticeFadeTime = 1.0f;

/// A part, and an item of three or four frames, has the picture that the inventory shows second.
bool ShowsSecondFrame(const CQuestObject& object)
{
    const int frames = object.GetSprite() ? object.GetSprite()->GetFrameCount() : 1;
    return frames == 3 || frames == 4 || (object.holder && object.IsVisible());
}

bool IsDrawnFadingAway(const CPuzzleDlg* dialog)
{
    return dialog && dialog->IsHiding() && !dialog->IsHidden() && dialog->GetAlpha() > 0;
}

/// A notice's button takes a press while the notice fades in, as it is drawn ready to: the notice's closer acts on
/// it once the notice stands whole.
void ShowTakingPresses(CPuzzleDlg& dialog)
{
    dialog.SetTakesPressesWhileShowing(true);
    dialog.Show();
}

Engine::CPoint GetAnchoredCorner(Engine::CPoint point, BalloonAnchor anchor, Engine::CPoint size)
{
    if (anchor == BalloonAnchor::TopLeft)
        return point;
    const float rise = anchor == BalloonAnchor::BottomCenter ? size.y : size.y / 2.0f;
    return {Engine::FloatToInt(point.x - size.x / 2.0f), Engine::FloatToInt(point.y - rise)};
}
} // namespace

CChapterNotices::CChapterNotices(CPartGame& game) : CChapterComponent(game) {}

CChapterNotices::~CChapterNotices()
{
    for (auto* dialog : {&m_balloon, &m_nothingToDo, &m_locationComplete, &m_hiddenResult})
        DestroyDialog(*dialog);
}

CPuzzleDlg* CChapterNotices::GetMessageBalloon() const
{
    return m_balloon.Get();
}

CPuzzleDlg* CChapterNotices::GetNothingToDoDialog() const
{
    return m_nothingToDo.Get();
}

CPuzzleDlg* CChapterNotices::GetLocationCompleteDialog() const
{
    return m_locationComplete.Get();
}

CPuzzleDlg* CChapterNotices::GetHiddenResultDialog() const
{
    return m_hiddenResult.Get();
}

void CChapterNotices::CenterAbovePanel(CPuzzleDlg& dialog) const
{
    const Engine::CPoint center = GetCenterAbovePanel(m_game);
    dialog.CenterAt(center.x, center.y);
}

void CChapterNotices::ShowMessageBalloon(std::string_view text, const BalloonPlacement& placement)
{
    const ChapterResources& resources = m_game.GetResources();
    m_game.GetHud().SetBarInputDisabled(true);
    DestroyDialog(m_balloon);
    const auto balloon =
        BuildDialog<CQuestHintDlg>(m_game, GetDialogLayer(m_game, "MiniGameHint"), resources.fonts.smallWhite);
    m_balloon = balloon;
    balloon->SetupFrame(*resources.sprites.game, resources.fonts.smallWhite, TipTail(placement.tail));
    balloon->GetChildByID(CQuestHintDlg::kPictureID).SetFont(resources.fonts.medium.Get());

    balloon->SetBalloonText(text);
    balloon->ResetLayout();
    balloon->FitToText();
    const Engine::CPoint corner = GetAnchoredCorner(placement.point.value_or(GetCenterAbovePanel(m_game)),
                                                    placement.anchor, balloon->GetRect().Size());
    balloon->PlaceAt(false, corner.x, corner.y);
    ShowTakingPresses(*balloon);
}

void CChapterNotices::OpenHiddenObjectResultDialog(CQuestObject* found)
{
    if (!found)
        return;
    DestroyDialog(m_hiddenResult);
    const auto dialog = BuildDialog<CQuestHiddenResultDlg>(m_game, GetDialogLayer(m_game, "hidden-result-dlg"),
                                                           m_game.GetResources().fonts.medium);
    m_hiddenResult = dialog;

    const Engine::CString name = found->GetLocalizedName();
    dialog->GetChildByID(CQuestHiddenResultDlg::kText)
        .SetControlText(Engine::FillText(m_game.GetText("CLASSIC_HO_RESULT_MSG"), {std::string_view(name)}));
    dialog->SetPicture(found->GetSprite(), ShowsSecondFrame(*found));
    dialog->GetPictureControl().SetScale(m_game.GetSettings().GetFloat("hidden_result_picture_scale"),
                                         m_game.GetSettings().GetFloat("hidden_result_picture_scale_delta"));

    CenterAbovePanel(*dialog);
    m_game.GetHud().SetBarInputDisabled(true);
    // Over the praise it would hide the words that the player looks for, even as they fade; open, it already holds the
    // room still.
    m_hiddenResultWaits = !m_game.GetLockPraise().GetText().IsEmpty();
    m_praiseWholeAfter.reset();
    if (m_hiddenResultWaits)
        dialog->SetVisible(false);
    else
        ShowHiddenObjectResult();
}

void CChapterNotices::ShowHiddenObjectResult()
{
    m_hiddenResultWaits = false;
    m_game.PlayGameSound("ho_item_window");
    m_hiddenResult->Show(GetOpeningFadeTime(m_game, kNoticeFadeTime));
}

void CChapterNotices::OpenNothingToDoDialog()
{
    DestroyDialog(m_nothingToDo);
    m_nothingToDo =
        BuildDialog<CCommandDlg>(m_game, GetDialogLayer(m_game, "nothing-to-do"), m_game.GetResources().fonts.medium);
    CenterAbovePanel(*m_nothingToDo);
    m_nothingToDo->Show();
}

void CChapterNotices::HideNothingToDoDialog()
{
    if (m_nothingToDo)
        m_nothingToDo->Hide();
}

void CChapterNotices::StartLocationCompleteCountdown(float seconds)
{
    m_completePending = true;
    m_completeCountdown = seconds;
}

void CChapterNotices::CancelLocationComplete()
{
    m_completePending = false;
    m_completeCountdown = 0;
    if (m_locationComplete)
        m_game.GetHud().SetBarInputDisabled(m_game.GetMapScreen().IsOpen());
    DestroyDialog(m_locationComplete);
}

bool CChapterNotices::IsLocationIdle() const
{
    return !m_game.GetCurrentLocation()->IsAnySceneRunning(true) &&
           m_game.GetInventoryPanel().GetPendingUnits().empty() && !m_game.IsDialogOpen(true);
}

void CChapterNotices::UpdateLocationComplete(double logicStep)
{
    if (!m_completePending)
        return;
    const bool idle = IsLocationIdle();
    if (idle)
        m_completeCountdown = static_cast<float>(m_completeCountdown - logicStep);
    if (m_completeCountdown >= 0)
        return;

    m_game.GetIdleHints().Disarm();
    m_completePending = false;
    m_completeCountdown = 0;
    if (idle && !m_locationComplete)
        OpenLocationCompleteDialog();
}

void CChapterNotices::OpenLocationCompleteDialog()
{
    HideNothingToDoDialog();
    m_locationComplete = BuildDialog<CCommandDlg>(m_game, GetDialogLayer(m_game, "location-complete"),
                                                  m_game.GetResources().fonts.medium);
    CenterAbovePanel(*m_locationComplete);
    ShowTakingPresses(*m_locationComplete);
    m_game.GetHud().SetBarInputDisabled(true);
    m_game.GetStatistics().Survey("LOCATION_COMPLETE_DLG_LOCATION_<%s>", m_game.GetCurrentLocation()->GetName());
}

std::vector<Engine::CRectF> CChapterNotices::GetFadingNoticeAreas() const
{
    std::vector<Engine::CRectF> areas;
    for (const CPuzzleDlg* dialog :
         {m_balloon.Get(), m_nothingToDo.Get(), m_locationComplete.Get(), m_hiddenResult.Get()})
    {
        if (!IsDrawnFadingAway(dialog))
            continue;
        const Engine::CMatrix23 fade = dialog->GetFadeTransform(false);
        const Engine::CRectF rest = dialog->GetScreenRect().ToRectF();
        areas.push_back(
            Engine::CRectF::FromPoints(fade.TransformPoint(rest.TopLeft()), fade.TransformPoint(rest.BottomRight())));
    }
    return areas;
}

void CChapterNotices::CloseAnswered(StepState& state)
{
    CloseHiddenObjectResult(state);
    CloseMessageBalloon();
    CloseNothingToDo(state);
    CloseLocationComplete(state);
}

bool CChapterNotices::UpdateNotice(CCommandDlg& dialog, StepState& state) const
{
    m_game.GetEmptyClicks().ResetEmptyClicks();
    state.overInterface = true;
    if (dialog.IsHidden())
        return true;
    if (!dialog.IsFading() && (dialog.TakeCommand() == kNoticeButton || state.hintRequested))
    {
        dialog.SetFadeTime(GetClosingFadeTime(m_game, kNoticeFadeTime));
        dialog.Hide();
    }
    return false;
}

void CChapterNotices::CloseHiddenObjectResult(StepState& state)
{
    if (m_hiddenResult && m_hiddenResultWaits)
    {
        // Nothing under it takes the clicks meanwhile. A click made over the praise standing whole, not the one that
        // won, one queued behind it or one as it fades in, is answered: the praise fades away at once, and what was
        // found shows as it has gone. One sooner would only make the praise flash.
        m_game.GetEmptyClicks().ResetEmptyClicks();
        state.overInterface = true;
        const Engine::CMouse& mouse = m_game.GetApplication().GetMouse();
        CLockPraise& praise = m_game.GetLockPraise();
        if (state.isLastStep && state.leftPressRead && m_praiseWholeAfter &&
            mouse.GetPollsBeforeChange() >= *m_praiseWholeAfter)
            praise.Hurry();
        if (state.isLastStep && !m_praiseWholeAfter && praise.IsWhole())
            m_praiseWholeAfter = mouse.GetPollCount();
        if (praise.GetText().IsEmpty())
            ShowHiddenObjectResult();
        return;
    }
    if (!m_hiddenResult || !UpdateNotice(*m_hiddenResult, state))
        return;
    m_game.GetLogicTasks().ReleaseWaitingConnections(LogicWait::ResultDialog);
    m_game.GetHud().SetBarInputDisabled(false);
    DestroyDialog(m_hiddenResult);
}

void CChapterNotices::CloseMessageBalloon()
{
    if (!m_balloon)
        return;
    if (m_balloon->IsHidden())
    {
        m_game.GetHud().SetBarInputDisabled(false);
        DestroyDialog(m_balloon);
        if (m_game.GetTips().WasCoinsHintShown() && m_game.GetTutorial())
            m_game.GetTutorial()->ReleaseCoinsWindowWait();
    }
    else if (!m_balloon->IsFading() && m_balloon->TakeCommand() == CQuestHintDlg::kPictureID)
    {
        m_balloon->Hide();
    }
}

void CChapterNotices::CloseNothingToDo(StepState& state)
{
    if (!m_nothingToDo)
        return;
    m_game.GetEmptyClicks().ResetEmptyClicks();
    state.overInterface = true;
    if (m_nothingToDo->IsHidden())
        DestroyDialog(m_nothingToDo);
}

void CChapterNotices::CloseLocationComplete(StepState& state)
{
    if (!m_locationComplete || !UpdateNotice(*m_locationComplete, state))
        return;
    m_game.GetWayBack().GoToMap(state.logicTime, state.logicStep);
    // Under the map the bar would take presses unseen, and carry them out on the return.
    m_game.GetHud().SetBarInputDisabled(m_game.GetMapScreen().IsOpen());
    DestroyDialog(m_locationComplete);
}

void CChapterNotices::Relayout()
{
    if (m_hiddenResult)
        m_hiddenResult->CenterOnScreen();
    for (CPuzzleDlg* dialog : {GetNothingToDoDialog(), GetLocationCompleteDialog()})
    {
        if (dialog)
            CenterAbovePanel(*dialog);
    }
    // What the balloon pointed at has moved.
    if (m_balloon)
    {
        m_balloon->ClearCommand();
        m_balloon->Hide();
        m_balloon->Abort();
    }
}
