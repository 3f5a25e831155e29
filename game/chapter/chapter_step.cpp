#include "game/chapter/chapter_step.h"

#include "engine/controls/controls_manager.h"
#include "engine/graphics/draw_params.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/input/mouse.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_ending.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_progress.h"
#include "game/chapter/chapter_tips.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_list.h"
#include "game/chapter/location_play.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/logic_dump.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/person_view.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/chapter/way_back.h"
#include "game/common/game_cursor.h"
#include "game/common/game_services.h"
#include "game/common/puzzle_dlg.h"
#include "game/common/scene_player.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"

#include <algorithm>

using Engine::CPoint;
using Engine::Key;
using Engine::MouseButton;
using Engine::Controls::CBaseControl;
using Engine::Graphics::CursorId;
namespace Style = Engine::Controls::Style;

namespace
{

/// The share of the room that was left in a cross-fade below which the frame shows the new room.
constexpr float kOldRoomHardlyShows = 0.1f;

constexpr float kFullyShownAlpha = 0.999f;

CursorId GetCursorId(CursorKind kind)
{
    constexpr std::pair<CursorKind, CursorId> kShapes[] = {
        {CursorKind::None, GameCursor::Arrow},        {CursorKind::Active, GameCursor::Active},
        {CursorKind::Zoom, GameCursor::Zoom},         {CursorKind::ZoomIn, GameCursor::Zoom},
        {CursorKind::Location, GameCursor::Location}, {CursorKind::Talk, GameCursor::Talk},
        {CursorKind::Frozen, CursorId::Hidden},       {CursorKind::Take, GameCursor::Hand},
        {CursorKind::Chalk, GameCursor::Chalk},       {CursorKind::Grab, GameCursor::HandCentered},
        {CursorKind::Back, GameCursor::Back},
    };
    const auto* found = std::ranges::find(kShapes, kind, &std::pair<CursorKind, CursorId>::first);
    return found == std::end(kShapes) ? GameCursor::Finger : found->second;
}

} // namespace

void CChapterStep::Run(double time, double step)
{
    AdvanceClocks(time, step);
    RunTimers();

    ReadMouse();
    m_game.GetHud().UpdateHoverTips(time, step);
    if (m_game.GetApplication().AreDebugKeysOn())
        ReadDebugKeys();
    PlayAutomatically();
    FindInterfaceUnderCursor();
    if (m_game.IsDialogInTheWay())
        state.leftPress = state.rightPress = state.debugClickOne = state.debugClickAll = false;
    UpdateButtons();

    UpdateLocation();
    if (m_game.GetMapScreen().IsOpen())
    {
        m_game.GetMapScreen().StepMap(state);
        m_game.GetNotices().CloseNothingToDo(state);
    }
    else
    {
        m_game.GetProgress().TellUntoldNotice();
        PlayLocation(m_game, state);
    }

    RunCommonTail();
    ShowCursor();
    m_game.GetLocationChange().ApplyTransitionViewTransform();
    state.hintRequested = false;
    if (state.isLastStep)
        RememberWhatIsOnScreen();
}

void CChapterStep::RunDuringMiniGame(double time, double step)
{
    // The mini-game's frames cover the panel, whose pictures may have moved meanwhile: the first press after it finds
    // them where they are drawn now. The room's frames are kept, so that a press over the first frame that shows the
    // room again, which no step has recorded when the game ended on a tick's last step, is still the room's.
    m_game.GetInventoryPanel().ForgetWhatIsShown();
    m_game.GetMapScreen().ForgetRefusedPress();
    if (m_game.GetMapScreen().IsOpen())
        return;
    m_game.GetClock().Advance(true, time, step);
    m_fullAutoTimer -= static_cast<float>(step);
    state.pressAnswered = false;

    const double logicTime = m_game.GetClock().GetLogicTime();
    m_game.GetLogicTasks().ProcessDelayedConnections({.locationsOnly = true}, logicTime, step);
    for (CQuestObject* object : m_game.GetQuestObjects().GetAll())
        object->Update(logicTime, step, false);
}

void CChapterStep::AdvanceClocks(double time, double step)
{
    const CMapScreen& map = m_game.GetMapScreen();
    CChapterClock& clock = m_game.GetClock();
    state.time = time;
    state.step = step;
    if (state.isLastStep)
        state.pressAnswered = false;
    state.isLastStep = m_game.GetApplication().IsLastStep();
    if (m_game.GetApplication().IsFirstStep())
        state.pressSpent = false;
    state.cursorKind = CursorKind::None;
    m_logicRuns = m_game.IsStoryRunning();

    clock.playTime += step;
    clock.Advance(m_logicRuns, time, step);
    m_game.GetPersonView().Update(m_game.GetSettings().GetFloat("person_fade_time"), step);
    if (!clock.HasStarted())
        StartClocks();
    KeepInventoryEmittersRunning();

    Tutorial* tutorial = m_game.GetTutorial();
    if (tutorial && (!m_game.IsDialogOpen() || (map.IsOpen() && map.IsClosing())))
        tutorial->Update(time, step);

    state.logicTime = clock.GetLogicTime();
    state.logicStep = m_logicRuns ? step : 0;
}

void CChapterStep::StartClocks()
{
    m_game.GetClock().Start(state.time, state.step);
}

void CChapterStep::KeepInventoryEmittersRunning()
{
    // This also gives them back their effects after a saved chapter has been loaded.
    for (CQuestObject* object : m_game.GetQuestObjects().GetAll())
    {
        if (object->settings.hasInventoryPosition && m_game.GetInventoryPanel().Contains(*object))
            object->StartInventoryEmitter();
    }
}

void CChapterStep::RunTimers()
{
    CIdleHints& idle = m_game.GetIdleHints();
    m_game.GetPauseMenu().GetDialog().BringToFront();
    idle.UpdateNothingToDo(state.logicStep);
    m_game.GetLogicTasks().ProcessDelayedConnections({}, state.logicTime, state.logicStep);
    m_game.GetLogicTasks().ProcessFadeTasks(false, state.logicStep);
    m_game.GetMessageLine().UpdateMessageLine(state.logicStep);
    m_backButtonRoom = UncoverBackButton();
    m_game.GetLocationChange().FinishLocationTransition();
    idle.UpdateMapHint(state.logicStep);
    idle.UpdateIdleSparkle(m_logicRuns, state.step);
    m_game.GetHints().UpdateHintCharge(state.logicStep);
}

void CChapterStep::ReadMouse()
{
    const Engine::CMouse& mouse = m_game.GetApplication().GetMouse();
    state.leftPressRead = mouse.WasButtonPressed(MouseButton::Left);
    state.leftPress = state.UnspentPress();
    state.rightPress = mouse.WasButtonPressed(MouseButton::Right);
    state.leftRelease = mouse.WasButtonReleased(MouseButton::Left);
    state.leftDown = mouse.IsButtonDown(MouseButton::Left);
    state.inputInjected = state.debugClickOne = state.debugClickAll = false;
    state.screenCursor = mouse.GetPosition().ToVector2();
    const bool onFadingNotice = IsPressOnFadingNotice();
    const bool overTalk = IsPressOverTalk();
    if (onFadingNotice || overTalk)
        state.leftPress = state.rightPress = false;
    state.pressBeforeRoom = IsPressBeforeRoom();
    // Taken once a frame: a lock may take the thing in the first of its steps.
    if (m_game.GetApplication().IsFirstStep())
    {
        state.carriedAtPress = state.leftPress ? m_game.GetInventoryPanel().GetSelected() : nullptr;
        state.useAnswered = false;
    }
    if (state.leftPressRead)
    {
        state.holdBeforeRoom = state.pressBeforeRoom || state.pressSpent || onFadingNotice || overTalk;
        state.holdOverTalk = overTalk && IsPressOverUnansweredTalk();
    }
    else if (!state.leftDown && !state.leftRelease)
    {
        state.holdBeforeRoom = state.holdOverTalk = false;
    }
    m_pressFromMap = m_game.GetMapScreen().HandOverRefusedPress(state);

    const CChapterView& view = m_game.GetView();
    state.locationCursor = view.GetLocation().FromScreen(state.screenCursor);
    state.locationPixel = CPoint::FromVector2(state.locationCursor);
    state.workspaceCursor = CPoint::FromVector2(view.GetWorkspace().FromScreen(state.screenCursor));
    state.panelCursor = CPoint::FromVector2(view.GetInterface().FromScreen(state.screenCursor));
    MeasureUseRect();
}

// The mouse is read once a frame, and its press shows in every step of the frame. A frame long enough for a whole
// change of room, as the first drawing of a room can be, would give a press that the player made over the room that
// was left, or over the cross-fade, to whatever lies under the pointer in the room that stands at the frame's end.
// That room does not take it; the panel and the bar stand in the same place in both rooms and take it as ever. The
// map hands its own held-back press over when it has closed. A close-up's lock and its pieces run while the change
// into it runs, so the rule holds then too: a press made while the old room still showed is not theirs. A last frame of
// the change in which the room that was left hardly shows any more counts as the new room's, so that a click just
// after a change is not lost. A press is judged by the frame that showed when it was made, not by the last one drawn:
// one made in a long frame behind a click on a door waits in the mouse's queue for a frame or two, while the change
// that the door began runs to its end.
bool CChapterStep::IsPressBeforeRoom() const
{
    if (!state.leftPress || m_game.GetMapScreen().IsOpen())
        return false;
    const int64_t madeAfter = m_game.GetApplication().GetMouse().GetPollsBeforeChange();
    const ShownRoom* shown = m_shownRooms.FindAt(madeAfter);
    if (!shown)
        return true;
    return shown->room != m_game.GetCurrentLocation() || shown->change;
}

// A notice that the player has closed still covers the room while it fades away and slides off, and a press on it is
// its own; its button does nothing more. The frames of a fade are long on a slow machine, and by the last step of one
// the notice has slid past a press that the frame drew on it: the press is judged by the frame that showed when it was
// made. The press that the map hands back as it closes comes after the mouse's and is no press on a notice.
bool CChapterStep::IsPressOnFadingNotice() const
{
    if (!state.leftPressRead && !state.rightPress)
        return false;
    const ShownRoom* shown = m_shownRooms.FindAt(m_game.GetApplication().GetMouse().GetPollsBeforeChange());
    return shown && std::ranges::any_of(shown->fadingNotices,
                                        [&](const Engine::CRectF& area) { return area.Contains(state.screenCursor); });
}

// A conversation is read on by a click anywhere, so a press of either button made while one stood over the room was
// the line's, though it may be read after the last line has gone, as the second press of a quick double click on the
// last line is: neither the room, nor the panel's slots, nor the bar's buttons take it. The Menu button and the line's
// Skip light under a press while a line shows, and take it as their own.
bool CChapterStep::IsPressOverTalk() const
{
    if ((!state.leftPressRead && !state.rightPress) || m_game.GetMapScreen().IsOpen())
        return false;
    const ShownRoom* shown = m_shownRooms.FindAt(m_game.GetApplication().GetMouse().GetPollsBeforeChange());
    return shown && shown->talk;
}

// The bar comes back as soon as a line has been read on or skipped: a press on one of its buttons while the line fades
// away is that button's, though the room beneath still waits for the line to go.
bool CChapterStep::IsPressOverUnansweredTalk() const
{
    const ShownRoom* shown = m_shownRooms.FindAt(m_game.GetApplication().GetMouse().GetPollsBeforeChange());
    return shown && shown->talk && !shown->talkAnswered;
}

void CChapterStep::RememberWhatIsOnScreen()
{
    const CLocationChange& change = m_game.GetLocationChange();
    const int64_t polls = m_game.GetApplication().GetMouse().GetPollCount();
    const CPuzzleDlg* talk = m_game.GetCharacterDialog().GetDialog();
    m_shownRooms.Remember(polls,
                          {.room = m_game.GetCurrentLocation(),
                           .change = change.IsLocationTransitionRunning() && change.GetFade() > kOldRoomHardlyShows,
                           .talk = talk != nullptr,
                           .talkAnswered = talk && (talk->IsHiding() || talk->IsHidden()),
                           .fadingNotices = m_game.GetNotices().GetFadingNoticeAreas()});
    m_game.GetInventoryPanel().RememberWhatIsShown(polls);
}

void CChapterStep::MeasureUseRect()
{
    const CInventoryPanel& panel = m_game.GetInventoryPanel();
    const CQuestObject* carried = panel.GetSelected();
    state.isCarrying = carried != nullptr;
    state.useRect = {};
    if (!carried)
        return;

    const float share = m_game.GetSettings().GetFloat("inventory_object_use_percent") * 0.25f;
    const Engine::CVector2 reach = panel.GetSelectedSize(1) * share;
    const Engine::CVector2 center = state.screenCursor + panel.GetGrabOffset().ToVector2();
    const ViewTransform& view = m_game.GetView().GetLocation();
    state.useRect = Engine::CRectF::FromPoints(view.FromScreen(center - reach), view.FromScreen(center + reach));
}

void CChapterStep::ReadDebugKeys()
{
    const auto pressed = [&](Key key) { return m_game.GetApplication().GetKeyboard().WasKeyPressed(key); };
    const auto toggle = [&](Key key, bool& value) { value ^= state.isLastStep && pressed(key); };

    state.debugClickOne = pressed(Key::A);
    state.debugClickAll = pressed(Key::Z);
    toggle(Key::F1, debug.overlay);
    toggle(Key::D, debug.outlines);
    toggle(Key::C, debug.onlyActiveOutlines);
    if (pressed(Key::F5))
    {
        m_game.GetGraphics().RequestQuit();
        debug.skipSave = true;
    }
    if (pressed(Key::F8))
        m_game.GetProgress().chapterDone = true;
    if (pressed(Key::L))
        DumpLogic(m_game);
    if (pressed(Key::H))
    {
        state.hintRequested = true;
        if (Tutorial* tutorial = m_game.GetTutorial())
            tutorial->Finish();
    }
}

void CChapterStep::PlayAutomatically()
{
    IGameServices& app = m_game.GetApplication();
    const CEmptyClicks& emptyClicks = m_game.GetEmptyClicks();
    if (emptyClicks.IsFrozen() && !m_game.IsDialogOpen() && !m_game.GetMapScreen().IsOpen())
        app.SetMousePosition(emptyClicks.GetFreezePoint().x, emptyClicks.GetFreezePoint().y);

    state.locationSceneRuns = m_game.IsCurrentLocationBusy(true);
    if (state.locationSceneRuns)
        state.leftPress = state.rightPress = false;

    if (app.IsFullAuto())
        CountDownToNextMove();
    if (state.hintRequested)
        app.SetMousePosition(m_game.GetGraphics().GetWidth() / 2, m_game.GetGraphics().GetHeight() / 2);

    state.inputAllowed = !m_game.GetScenePlayer().IsAnyScenePlaying(true) && !m_game.GetLogicRunner().mapDisabled;
    m_game.GetHints().RunAutomaticHint(state);
}

void CChapterStep::CountDownToNextMove()
{
    if (const Tutorial* tutorial = m_game.GetTutorial(); tutorial && !tutorial->IsFinished())
        m_game.GetTips().DisableTips();

    m_fullAutoTimer -= static_cast<float>(state.step);
    if (m_fullAutoTimer >= 0 || !state.isLastStep)
        return;
    state.hintRequested = true;
    m_fullAutoTimer = m_game.GetSettings().GetFloat("full_auto_hint_time");
    if (!m_game.GetLocationChange().IsLocationTransitionRunning())
        m_game.GetHints().CountAutomaticHint();
}

void CChapterStep::FindInterfaceUnderCursor()
{
    const CChapterHud& hud = m_game.GetHud();
    const CInventoryPanel& panel = m_game.GetInventoryPanel();
    const Engine::CVector2 onPanel = m_game.GetView().GetInterface().FromScreen(state.screenCursor);
    const auto isOver = [&](const CBaseControl& control) {
        return PointInRect(control.GetScreenRect(), CPoint::FromVector2(state.screenCursor));
    };

    state.overPanel = panel.GetPanelRect().ToRectF().Contains(onPanel);
    state.overHud = (state.overPanel && !panel.GetLayout().cellArea.ToRectF().Contains(onPanel)) ||
                    isOver(hud.GetControl(HudControl::Hint)) || isOver(hud.GetControl(MenuButtonControl::Menu)) ||
                    (m_game.GetApplication().IsCollectorsEdition() && isOver(hud.GetControl(HudControl::Guide))) ||
                    hud.GetControl(HudControl::Back).IsHovered();
    state.overInterface = state.overPanel || state.overHud;
}

float CChapterStep::UncoverBackButton()
{
    // A person's words stand over the back button, and a click anywhere reads them on. A message is laid out clear of
    // it, so that a player who has read enough can go back at once.
    const float uncovered = 1 - m_game.GetPersonView().GetFade();
    CBaseControl& back = m_game.GetHud().GetControl(HudControl::Back);
    back.SetColor({1, 1, 1, uncovered});
    back.SetStyleBits(Style::InputDisabled, uncovered != 1);
    return uncovered;
}

void CChapterStep::UpdateButtons()
{
    const CChapterHud& hud = m_game.GetHud();
    CBaseControl& back = hud.GetControl(HudControl::Back);
    hud.GetControl(HudControl::Map).SetStyleBits(Style::InputDisabled, !state.inputAllowed);
    if (!state.inputAllowed || m_backButtonRoom == 1.0f)
        back.SetStyleBits(Style::InputDisabled, !state.inputAllowed);
    if (m_game.GetLogicRunner().mapDisabled)
        back.SetVisible(false);

    if (!m_game.GetLocationChange().IsLocationTransitionRunning() && !back.IsDisabled() && back.IsVisible() &&
        back.GetColor().a > kFullyShownAlpha)
        m_game.GetTips().ShowBackTip();

    const CInventoryPanel& panel = m_game.GetInventoryPanel();
    const bool overflows = panel.GetItemCount() > panel.GetLayout().visibleCells;
    hud.GetControl(HudControl::ScrollLeft).SetVisible(overflows);
    hud.GetControl(HudControl::ScrollRight).SetVisible(overflows);
}

void CChapterStep::UpdateLocation()
{
    // The tutorial heard a press that the map held back when it came.
    if (Tutorial* tutorial = m_game.GetTutorial(); tutorial && state.leftPress && !m_pressFromMap)
        tutorial->OnClick();

    m_game.GetCurrentLocation()->Update(state);

    // A person speaks in front of the whole room, never inside a close-up.
    if (m_game.GetPersonView().GetShownPersons() > 0 && m_game.GetCurrentLocation()->GetBackgroundPlace())
    {
        m_game.GetWayBack().GoBack(false, state.logicTime, state.logicStep);
        state.leftPress = false;
    }
}

void CChapterStep::RunCommonTail()
{
    for (CLocation* location : m_game.GetLocations().GetAll())
        location->ReleaseKeptLogicObject();
    // After the location's play, so that a win is praised in the frame that it is drawn in.
    m_game.GetLockPraise().Update(state.logicStep);
    m_game.GetPauseMenu().Update();
    m_game.GetNotices().UpdateLocationComplete(state.logicStep);
    m_game.GetTutorialBalloon().UpdateTutorialBalloon();
    m_game.GetEnding().UpdateChapterEnd();
    m_game.GetEnding().CheckEndFades();
    if (const CLocation* location = m_game.GetCurrentLocation();
        location->HasHiddenObjects() && !m_game.GetLocationChange().IsLocationTransitionRunning())
        m_game.GetTips().ShowSearchTip(*location);
    m_game.GetIdleHints().RecheckIfRequested();
}

void CChapterStep::ShowCursor()
{
    IGameServices& app = m_game.GetApplication();
    if (app.IsMiniGameRunning())
        return app.GetGraphics().SetCursorMode(GameCursor::Arrow);
    if (m_game.GetInventoryPanel().GetSelected())
        return;

    if (m_game.GetEmptyClicks().IsFrozen() && !m_game.IsDialogOpen())
        state.cursorKind = CursorKind::Frozen;
    const bool onlyFinger = !app.HasGameCursors() && state.cursorKind != CursorKind::None;
    const bool overButton = app.GetControlsManager().GetCursor() == GameCursor::Finger;
    app.GetGraphics().SetCursorMode(overButton || onlyFinger ? GameCursor::Finger : GetCursorId(state.cursorKind));
}
