#include "game/chapter/location.h"

#include "engine/core/log.h"
#include "engine/geometry/curves.h"
#include "engine/graphics/spr_file_manager.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_progress.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location_change.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/played_scenes.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/common/ease_out_back.h"
#include "game/common/game_services.h"
#include "game/common/item_groups.h"
#include "game/common/timeline.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/place/setting_references.h"

using LogicSDK::ConnectorFlag;

namespace
{

/// Locations that open before this play time belong to the chapter's set-up, not to the survey.
constexpr double kSetUpPlayTime = 0.001;

} // namespace

CLocation::CLocation(CPartGame& game, Engine::CRefPointer<CPlaceFile> place, bool hiddenObjectScene)
    : CLogicBlockHandler(game), m_place(std::move(place)),
      m_sprites(Engine::MakeRef<Engine::Graphics::SprResourceHolder>(game.GetGraphics())),
      m_timeline(Engine::MakeRef<CTimeline>(nullptr, 0.0)),
      m_scenePlayer(Engine::MakeRef<CScenePlayer>(game.GetResources().placeHolder.Get())),
      m_hiddenObjectScene(hiddenObjectScene), m_hiddenObjects(std::make_unique<CHiddenObjectList>(game, *this)),
      m_hintIndicators(std::make_unique<CHintIndicators>(game))
{
    m_timeline->SetRelativeClock(true);
    if (CPlaceObjectNode* camera = m_place->FindObject("fa"))
        m_camera = &camera->AsCameraObject();
}

CLocation::~CLocation() = default;

void CLocation::SetLocationBlock(LogicSDK::CLogicBlock& block)
{
    if (m_block)
        Engine::CLog::Instance().WriteLine("Дублирующаяся локация в схеме: %s и %s", GetName(), block.GetName());
    m_block = &block;
}

std::string_view CLocation::GetName() const
{
    return m_block ? m_block->GetName().AsView() : std::string_view();
}

std::optional<Engine::CRectF> CLocation::FindFrame() const
{
    const CPlaceLayerNode* bg = m_place->FindLayer("bg");
    const CPlaceObjectNode* rect = bg ? bg->FindObject("rect") : nullptr;
    return rect ? std::optional(rect->GetBounds()) : std::nullopt;
}

std::optional<Engine::CRectF> CLocation::FindWindow() const
{
    const CPlaceLayerNode* bg = m_place->FindLayer("bg");
    const CPlaceObjectNode* window = bg ? bg->FindObject("window") : nullptr;
    return window ? std::optional(window->GetBounds()) : FindFrame();
}

void CLocation::Activate(const LogicEvent& event)
{
    m_block->MarkReached();
    const LogicSDK::ConnectorFlags flags = LogicBlock::GetConnectorFlags(*event.connection);
    if (flags.Has(ConnectorFlag::Activate))
    {
        activated = active = true;
        if (m_game.GetPlayTime() > kSetUpPlayTime)
            m_game.GetStatistics().Survey("LOCATION_ACTIVATED_<%s>", GetName());
    }
    if (flags.Has(ConnectorFlag::Deactivate))
    {
        active = false;
        m_game.GetProgress().OnLocationComplete(*this);
        complete = true;
    }
    if (flags.Has(ConnectorFlag::MoveToLocation))
        MoveHere(event);
}

void CLocation::MoveHere(const LogicEvent& event)
{
    const Engine::CSettings& properties = event.connection->GetProperties();
    LocationChangeOptions options;
    if (properties.GetOr("ZoomOnMoveToLocation", false))
    {
        const PlaceResourceHolder& places = *m_game.GetResources().placeHolder;
        options.zoomPoint = GetPlaceObjectFromSetting("ZoomToObject", properties, places)->GetBounds().Center();
    }

    if (Tutorial* tutorial = m_game.GetTutorial())
        tutorial->Notify(GetName());
    if (!properties.GetOr("DontClearInventorySelection", false))
        m_game.GetInventoryPanel().Deselect(false);
    m_game.GetMessageLine().Dismiss();
    if (CLocation* left = m_game.GetCurrentLocation())
    {
        left->GetHintIndicators().ClearHintIndicators();
        left->ClearPlaceEffects();
    }
    m_game.GetIdleHints().Disarm();
    m_game.GetLocationChange().ChangeLocation(*this, options, event.time, event.step);
}

void CLocation::AddCloseUp(CLocation& closeUp)
{
    closeUp.m_parent = this;
    m_closeUps.push_back(&closeUp);
}

bool CLocation::IsLinkedWith(const CLocation& other) const
{
    return m_parent == &other || other.m_parent == this;
}

void CLocation::PreloadSprites()
{
    if (m_parent)
        return;
    const auto hold = [&](const CPlaceFile& place) {
        for (const Engine::Graphics::CSprFile* file : place.GetSpriteFiles())
            m_sprites->LoadSprites(file->GetName());
    };
    hold(*m_place);
    for (const CLocation* closeUp : m_closeUps)
        hold(closeUp->GetPlace());
}

Engine::Graphics::SprResourceHolder& CLocation::GetSpriteHolder() const
{
    return *(m_parent ? m_parent : this)->m_sprites;
}

void CLocation::EnableAllItemGroups() const
{
    ItemGroups::EnableAll(*m_place);
    if (CPlaceFile* background = GetBackgroundPlace())
        ItemGroups::EnableAll(*background);
    for (const CLocation* closeUp : m_closeUps)
        ItemGroups::EnableAll(closeUp->GetPlace());
}

void CLocation::UpdateScenes(PlaceList* places, double time, double step)
{
    m_timeline->Update(time, step);
    StartAmbientScene();
    m_scenePlayer->Update(places, m_game.GetApplication().IsLastStep(), time, step);
}

void CLocation::Update(StepState& state)
{
    const double time = state.logicTime;
    const double step = state.logicStep;
    StartAmbientScene();
    m_coinDisplay = Engine::ClampUnit(m_coinDisplay + static_cast<float>(m_pendingCoins > 0 ? step : -step));

    if (UpdateLogicObject(state.inputInjected, state.leftPress, state.locationCursor, time, step))
    {
        state.leftPress = false;
        state.pressAnswered = true;
    }

    if (HasHiddenObjects())
    {
        m_hiddenObjects->Update(step);
        if (m_hiddenObjects->IsHiddenObjectListComplete())
            m_game.GetLogicTasks().ProcessBlockEvents(time, step);
    }
    m_hintIndicators->Update(step);
    if (HasHiddenObjects() && m_hiddenObjects->IsPictureList())
        m_hiddenObjects->LayoutPictureList();

    // The hint glow is drawn wherever it is needed, so its emitters must run although they stand off screen.
    m_game.GetResources().places.game->UpdateObjects(false, 0, 0, false, time, step);
}

double CLocation::GetTime() const
{
    return m_timeline->GetElapsed();
}

void CLocation::StartAmbientScene()
{
    if (!std::exchange(m_ambientStarted, true))
        m_scenePlayer->PlayScene(*m_place, "main", GetTime(), 0, {.mode = SceneMode::Ambient});
}

void CLocation::PlayScene(std::string_view scene, const SceneOptions& options)
{
    m_scenePlayer->PlaySceneByName(*m_place, scene, GetTime(), options);
    m_game.GetPlayedScenes().RegisterPlayedScene(m_place->GetName() + ":" + scene, options.forward,
                                                 options.interval ? options.interval->name : "");
}

void CLocation::ApplySceneEnd(std::string_view scene, std::string_view interval, bool forward)
{
    CScenePlayer::ApplySceneEnd(scene, *m_place, interval, forward);
}

void CLocation::FinishScenes()
{
    m_scenePlayer->FinishOnceScenes();
}

void CLocation::RemoveScenes()
{
    m_scenePlayer->RemoveOnceScenes();
}

bool CLocation::IsAnySceneRunning(bool onlyCounted) const
{
    return m_scenePlayer->IsAnyScenePlaying(onlyCounted);
}

bool CLocation::IsBlockingSceneRunning() const
{
    return m_scenePlayer->IsBlockingScenePlaying();
}

bool CLocation::HasHiddenObjects() const
{
    return m_hiddenObjects->HasHiddenObjects();
}

void CLocation::SnapshotVisibility()
{
    m_visibility.clear();
    for (PlaceSDK::CPlaceObjectIterator walk(m_place->GetDocument()); walk.Next();)
    {
        CPlaceObjectNode* node = walk.GetCurrent().GetNode();
        if (m_game.GetQuestObjects().IsQuestObjectPlace(node))
            m_visibility.push_back({node, !node->IsHidden()});
    }
}

void CLocation::RestoreVisibility(bool resetScene)
{
    if (resetScene)
        m_place->AnimateScene(CPlaceFile::kAllSubScenes, -1.0);
    for (const auto& [node, visible] : m_visibility)
        node->SetHidden(!visible);
}

void CLocation::ShowPlaceEffect(bool isItem, const CQuestObject& target)
{
    std::erase_if(m_placeEffects, [](const EffectRef& effect) { return effect->finished; });

    const EffectRef effect = m_game.GetEffects().CreateLocationEffect(isItem ? "active_place_2" : "active_place");
    const Engine::CVector2 position = target.GetHintPoint();
    effect->SetPosition(position.x, position.y);
    m_placeEffects.push_back(effect);
}

void CLocation::ClearPlaceEffects()
{
    for (EffectRef& effect : m_placeEffects)
        StopEffect(effect);
    m_placeEffects.clear();
}

void CLocation::SetLogicObject(Engine::CRefPointer<CQuestLogicObject> lock)
{
    m_lock = std::move(lock);
}

bool CLocation::UpdateLogicObject(bool inputInjected, bool click, const Engine::CVector2& cursor, double time,
                                  double step)
{
    if (m_lock && m_lock->IsSolved())
        FinishLogicObject();
    if (m_keptLock)
        m_keptLock->Settle();

    // The lock's own update may replace it.
    const Engine::CRefPointer<CQuestLogicObject> lock = m_lock;
    if (!lock)
        return false;
    lock->SetInput(inputInjected ? std::optional(InjectedInput{click, cursor}) : std::nullopt);
    const bool clickUsed = lock->Update(time, step);
    // Said from the update that wins, though the story hears of it only once the lock is solved.
    if (lock->IsWon())
    {
        m_game.GetLockPraise().Praise(*this, *lock);
        // The winning move is a right one too, in every lock.
        lock->TakeBackMiss();
        // The lock may show its Skip again in its update, so this comes after.
        lock->HideSkipButton();
    }
    return clickUsed;
}

void CLocation::FinishSolvedLogicObject(double time)
{
    if (m_lock && m_lock->IsSolved())
        UpdateLogicObject(false, false, {}, time, 0);
}

void CLocation::FinishLogicObject()
{
    // Taken out first: the consequences may open the next lock here.
    const Engine::CRefPointer<CQuestLogicObject> lock = std::exchange(m_lock, nullptr);
    lock->Settle();
    m_game.GetLockPraise().Praise(*this, *lock);
    m_game.GetLogic().FindHandler<CActionObjectBlockHandler>(lock->GetBlock())->done = true;
    m_game.GetLogicRunner().FireConsequences(lock->GetBlock());
    m_game.RecordMiniGameResult(lock->GetElapsed(), lock->IsSkipped());
    if (lock->IsKeptUntilExit())
        m_keptLock = lock;
}

void CLocation::ReleaseKeptLogicObject()
{
    const CLocationChange& change = m_game.GetLocationChange();
    if (change.GetCurrent() != this && !change.IsLocationTransitionRunning())
        m_keptLock.Reset();
}

void CLocation::PlayCoinPut()
{
    m_pendingCoins = std::max(m_pendingCoins - 1, 0);
    m_game.PlayGameSound("coin_put");
}

Engine::CMatrix23 CLocation::GetFadeTransform(float progress, bool overshoot) const
{
    const float smallest = m_game.GetSettings().GetFloat("location_fade_min_zoom");
    const float zoom =
        smallest + (1 - smallest) * (overshoot ? EaseOutBack(progress) : Engine::Geometry::EaseInOutQuad(progress));
    const Engine::CRectF whole(0, 0, static_cast<float>(m_place->GetWidth()), static_cast<float>(m_place->GetHeight()));
    const Engine::CVector2 pivot = FindFrame().value_or(whole).Center();
    const Engine::CVector2 target = settings.zoomPoint.x > 0 ? settings.zoomPoint : pivot;
    return {zoom, 0, target.x - zoom * pivot.x, 0, zoom, target.y - zoom * pivot.y};
}
