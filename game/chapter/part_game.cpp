#include "game/chapter/part_game.h"

#include "engine/core/exception.h"
#include "engine/core/timer.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_animation.h"
#include "game/chapter/chapter_drawing.h"
#include "game/chapter/chapter_loader.h"
#include "game/chapter/chapter_save.h"
#include "game/chapter/content_checks.h"
#include "game/chapter/debug_overlay.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game_components.h"
#include "game/common/game_services.h"
#include "game/common/puzzle_dlg.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/place_resource_holder.h"

using Engine::MakeRef;

CPartGame::CPartGame(IGameServices& application, int chapterNumber)
    : CPart(application), m_chapterNumber(chapterNumber), m_parts(new Components{*this})
{
    ChapterResources& resources = GetResources();
    resources.spriteHolder = MakeRef<Engine::Graphics::SprResourceHolder>(GetGraphics());
    resources.placeHolder = MakeRef<PlaceResourceHolder>(GetGraphics());
    resources.logicParticles = MakeRef<Particles::CGlimFileLocalManager>(m_app.GetGlimFileManager());
    resources.interfaceParticles = MakeRef<Particles::CGlimFileLocalManager>(m_app.GetGlimFileManager());
    m_parts->scenePlayer = MakeRef<CScenePlayer>(resources.placeHolder.Get());
}

CPartGame::~CPartGame()
{
    GetStatistics().ReportChapterStatistics();
}

void CPartGame::Start()
{
    const Engine::ClockPause loading;
    CChapterLoader loader(*this);
    loader.Load();
    m_soundPart = GetResources().gameSounds;
    m_parts->playlist.emplace(*m_soundPart, Engine::FormatString("chapter%d", std::max(GetChapterPosition(), 0)));
    loader.FinishLoading();

    GetBooks().FillHistory(false);
    ResumeMusic();
    m_app.ReportLiveResources();
}

void CPartGame::AfterLoad(bool stateLoaded)
{
    GetBooks().FillHistory(true);

    const Engine::ClockPause loading;
    CheckChapterContent(*this);
    if (!stateLoaded || !GetCurrentLocation())
        GetLocationChange().ChangeLocationByIndex(CLocationList::kStartIndex, false, 0, 0);
    if (!GetCurrentLocation())
        throw Engine::CException("Chapter %i has no location to start in", m_chapterNumber + 1);

    GetHud().Layout();
    GetPauseMenu().Layout();
    GetInventoryPanel().Layout();
    for (const CLocation* location : GetLocations().GetAll())
    {
        if (stateLoaded && location->HasHiddenObjects())
            location->GetHiddenObjectList().CompleteFinishedEntries();
    }
    GetView().ComputeWorkspaceView(*GetCurrentLocation());
}

void CPartGame::Relayout()
{
    // The display may change while the chapter is still loading.
    if (!GetCurrentLocation())
        return;
    GetInventoryPanel().Layout();
    GetView().Relayout();
    GetHud().Layout();
    GetPauseMenu().Layout();
    GetBooks().Relayout();
    GetCharacterDialog().Relayout();
    GetNotices().Relayout();
    for (CQuestObject* object : GetQuestObjects().GetAll())
        object->OnRelayout();
}

void CPartGame::Update(double time, double step)
{
    AnimateChapter(*this, step);
    if (m_parts->dragTracker)
        m_parts->dragTracker->Update(time);
}

void CPartGame::AttachDragTracker(std::unique_ptr<CDragZoomTracker> tracker)
{
    m_parts->dragTracker = std::move(tracker);
}

void CPartGame::Step(double time, double step)
{
    m_parts->playlist->Update();
    m_parts->step.Run(time, step);
}

void CPartGame::StepDuringMiniGame(double time, double step, bool silenceMusic)
{
    m_parts->playlist->Update();
    if (silenceMusic)
        GetResources().gameSounds->StopMusic();
    m_parts->step.RunDuringMiniGame(time, step);
}

void CPartGame::Draw()
{
    DrawChapter(*this);
    DrawDebugAids(*this, m_parts->step.debug);
}

bool CPartGame::HasStepped() const
{
    return GetClock().HasStarted();
}

bool CPartGame::IsSaveSkipped() const
{
    return m_parts->step.debug.skipSave;
}

bool CPartGame::IsChapterDone() const
{
    return GetProgress().chapterDone;
}

bool CPartGame::HasEnded() const
{
    return GetEnding().HasEnded();
}

void CPartGame::SettleForSave(bool finishMiniGame)
{
    ::SettleForSave(*this, finishMiniGame);
}

void CPartGame::Serialize(Engine::CArchive& archive)
{
    SerializeChapter(*this, archive);
}

void CPartGame::RecordMiniGameResult(double duration, bool skipped)
{
    GetStatistics().RecordMiniGameResult(duration, skipped);
}

void CPartGame::OnMiniGameFinished()
{
    GetActivities().OnMiniGameFinished();
}

void CPartGame::OnMiniGameClosed()
{
    GetActivities().OnMiniGameClosed();
}

void CPartGame::ResumeMusic()
{
    m_parts->playlist->Play();
}

void CPartGame::EnableAllItemGroups()
{
    GetCurrentLocation()->EnableAllItemGroups();
}

int CPartGame::GetChapterPosition() const
{
    return m_app.GetChapterPosition(m_chapterNumber);
}

double CPartGame::GetPlayTime() const
{
    return GetClock().playTime;
}

Engine::Graphics::CGraphics& CPartGame::GetGraphics() const
{
    return m_app.GetGraphics();
}

const Engine::CSettings& CPartGame::GetSettings() const
{
    return m_app.GetTuning();
}

CGamePlayerProfile& CPartGame::GetProfile() const
{
    CGamePlayerProfile* profile = m_app.GetCurrentProfile();
    if (!profile)
        throw Engine::CException("A chapter needs a player profile");
    return *profile;
}

Engine::CString CPartGame::GetText(std::string_view id) const
{
    return m_app.GetString(id);
}

bool CPartGame::IsFullAuto() const
{
    return m_app.IsFullAuto();
}

bool CPartGame::IsFastMode() const
{
    return m_app.IsFastMode();
}

void CPartGame::PlayGameSound(std::string_view id) const
{
    GetResources().gameSounds->PlayFX(id);
}

CLocation* CPartGame::GetCurrentLocation() const
{
    return GetLocationChange().GetCurrent();
}

Tutorial* CPartGame::GetTutorial() const
{
    return GetTutorialBalloon().GetTutorial();
}

bool CPartGame::TutorialAllowsClickOn(const CQuestObject& object) const
{
    const Tutorial* tutorial = GetTutorial();
    return !tutorial || tutorial->IsClickAllowed(object.GetBlockName());
}

bool CPartGame::IsDialogOpen(bool ignoreNothingToDo) const
{
    const CChapterNotices& notices = GetNotices();
    return notices.GetHiddenResultDialog() || GetBooks().GetNotebookDialog() || GetBooks().GetGuideDialog() ||
           GetCharacterDialog().GetDialog() || GetPauseMenu().IsVisible() ||
           (!ignoreNothingToDo && notices.GetNothingToDoDialog()) || notices.GetMessageBalloon();
}

bool CPartGame::IsDialogInTheWay() const
{
    const auto staying = [](const CPuzzleDlg* dialog) { return dialog && !dialog->IsHiding(); };
    const CChapterNotices& notices = GetNotices();
    // A conversation is read on by clicks anywhere, so it holds them until it is gone: a click that came quickly after
    // its last line would land in the room, often on the person, and begin the talk again.
    return staying(notices.GetHiddenResultDialog()) || staying(GetBooks().GetNotebookDialog()) ||
           staying(GetBooks().GetGuideDialog()) || GetCharacterDialog().GetDialog() || GetPauseMenu().IsVisible() ||
           staying(notices.GetNothingToDoDialog()) || staying(notices.GetMessageBalloon());
}

bool CPartGame::IsBusy() const
{
    const CChapterNotices& notices = GetNotices();
    return notices.IsLocationCompletePending() || GetScenePlayer().IsAnyScenePlaying(true) ||
           notices.GetNothingToDoDialog() || notices.GetLocationCompleteDialog() || notices.GetHiddenResultDialog() ||
           GetBooks().GetNotebookDialog() || GetBooks().GetGuideDialog() || GetPauseMenu().IsVisible() ||
           notices.GetMessageBalloon() || GetEnding().IsFading();
}

bool CPartGame::IsStoryRunning() const
{
    const CMapScreen& map = GetMapScreen();
    return (!map.IsOpen() || map.IsClosing()) && !GetPauseMenu().IsVisible() && !GetEnding().IsLeaving();
}

bool CPartGame::IsCurrentLocationBusy(bool onlyCountedScenes) const
{
    return GetCurrentLocation() && GetCurrentLocation()->IsAnySceneRunning(onlyCountedScenes);
}

bool CPartGame::IsListModeWanted(const CLocation& location) const
{
    const CLocationChange& change = GetLocationChange();
    if (change.IsLoadingDeferred() || !location.IsHiddenObjectScene())
        return false;
    if (GetNotices().GetHiddenResultDialog())
        return true;
    return !GetMapScreen().IsOpen() && location.HasHiddenObjects() && !location.GetHiddenObjectList().IsFinished() &&
           (!change.IsLocationTransitionRunning() || change.IsFading());
}

void CPartGame::ResetInteraction()
{
    GetMessageLine().Dismiss();
    DropSelectionAndHints();
}

void CPartGame::DropSelectionAndHints()
{
    GetInventoryPanel().Deselect(false);
    if (CLocation* location = GetCurrentLocation())
    {
        location->GetHintIndicators().ClearHintIndicators();
        location->ClearPlaceEffects();
    }
    GetIdleHints().Disarm();
}
