#include "game/objects/object_flight.h"

#include "engine/core/exception.h"
#include "engine/geometry/angle.h"
#include "engine/geometry/spline.h"
#include "engine/graphics/draw_params.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_tips.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/common/timeline.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_layer_node.h"
#include "sdk/place/place_sprite_node.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Engine::Geometry;

namespace
{
/// How far the middle of the path stands off the straight line, as a share of its length.
constexpr float kBulge = 50.0f / 256.0f;

// "fly_to_inventory_time" is that of a path of the reference length. Longer paths are flown faster.
constexpr float kReferenceLength = 300.0f;
constexpr float kShortPath = 10.0f;
constexpr float kLongPath = 2000.0f;
constexpr float kLongPathSaving = 0.7f;

constexpr int kPulseTweens = 4;
/// The share of the pulse after which the object takes off.
constexpr double kTakeOff = 0.7;
constexpr double kCellPulseDelay = 0.5;

constexpr float kSway = 0.75f;
constexpr float kSwaySpeed = 2.5f * kPi;
/// A way back that is longer turns the object round once.
constexpr float kTumbleLength = 100.0f;

constexpr int kCoinTurns = 3;
constexpr double kCoinEaseOut = 0.5;
constexpr float kCoinShrinkStart = 0.9f;
constexpr float kCoinShrinkRate = 2.5f;

CAffineParts Decompose(const CMatrix34& matrix)
{
    return DecomposeAffine(CMatrix44::FromMatrix34(matrix));
}

const CSpline& GetCurve(const CPlaceObjectNode& node)
{
    if (node.GetKind() != PlaceSDK::ObjectKind::Spline)
        throw CException("Incompatible region type in '%s', SplineObject requested", node.GetName());
    return *node.GetObject().GetSpline();
}

CVector2 GetFrameSize(CPlaceObjectNode& node)
{
    const Graphics::CDrawParams* sprite = node.IsSprite() ? node.AsSpriteObject().GetDrawParams() : nullptr;
    return sprite ? sprite->GetFrameSize().ToVector2() : CVector2();
}
} // namespace

CObjectFlight::CObjectFlight(CQuestObject& object) : m_object(object) {}

CObjectFlight::~CObjectFlight() = default;

CPartGame& CObjectFlight::GetGame() const
{
    return m_object.GetGame();
}

float CObjectFlight::GetTuning(std::string_view name) const
{
    return GetGame().GetSettings().GetFloat(name);
}

void CObjectFlight::Start(const FlightRequest& request)
{
    ReleaseFlight();
    m_returning = request.returning;
    m_targetIsPoint = request.target.has_value();
    m_cell = request.cell;
    m_followsCell = false;

    const CMatrix23 scene = GetSceneMatrix();
    m_to = GetInventoryTransform();
    m_from = m_returning ? m_to : Decompose(CMatrix34::FromMatrix23(scene));
    m_start = request.start.value_or(scene.GetTranslation());
    m_target = GetGame().GetView().GetInterface().ToScreen(ChooseTarget(request));
    ChoosePath();
    m_flying = true;

    CLocation* current = GetGame().GetCurrentLocation();
    if (m_object.IsCoin() && current && current->HasHiddenObjects())
        current->AddPendingCoin();
    if (!m_returning)
        m_trail =
            GetGame().GetEffects().CreateInventoryEffect(m_targetIsPoint ? "item_inv_tail_ho" : "item_inv_tail_quest");

    const bool crossFades = !m_targetIsPoint && !m_returning && m_object.settings.crossFadeOnPickup;
    const double crossFade = crossFades ? GetTuning("fly_to_inventory_crossfade_time") : 0.0;
    double delay = crossFade;
    m_pulseValue = 1.0f;
    if (!m_returning)
    {
        StartPulse(crossFade);
        delay += kTakeOff * GetTuning("fly_to_inventory_scale_before_fly_time");
    }

    CTimeline* timeline = &GetGame().GetClock().GetLogicTimeline();
    m_span = MakeTween(timeline, 0, 1, delay, GetDuration(), 1.0, m_object.IsCoin() ? kCoinEaseOut : 1.0);
    if (crossFade > 0)
        m_crossFade = MakeTween(timeline, 0, 1, 0, crossFade, 0, 0);
    else
        m_object.GetPlaceObject().SetHidden(true);

    Update();
    m_object.StartInventoryEmitter();
}

void CObjectFlight::StartInCell(int cell)
{
    if (m_arrivedOnce)
        return;
    ReleaseFlight();
    m_cell = cell;
    m_returning = m_targetIsPoint = false;
    m_trail.Reset();
    m_start = m_target = GetCellPoint();
    m_from = m_to = GetInventoryTransform();
    ChoosePath();
    m_flying = m_followsCell = true;

    StartPulse(kCellPulseDelay);
    m_span = MakeTween(&GetGame().GetClock().GetLogicTimeline(), 0, 1,
                       kCellPulseDelay + GetTuning("fly_to_inventory_scale_before_fly_time"), 0, 1.0, 1.0);
    Update();
    m_object.StartInventoryEmitter();
}

CMatrix23 CObjectFlight::GetSceneMatrix() const
{
    CPlaceObjectNode& node = m_object.settings.pickupTwin ? *m_object.settings.pickupTwin : m_object.GetPlaceObject();
    const PlaceSDK::CTransformRecord& box = node.GetTransform();
    const CVector2 frame = GetFrameSize(node);

    CMatrix23 picture;
    if (frame.x > 0 && frame.y > 0)
        picture.Scale(box.size.x / frame.x, box.size.y / frame.y);
    picture.Translate({(0.5f - box.anchor.x) * box.size.x, (0.5f - box.anchor.y) * box.size.y});
    return GetGame().GetView().GetLocation().toScreen * CMatrix23::FromMatrix34(node.GetObject().GetWorldTransform()) *
           picture;
}

CAffineParts CObjectFlight::GetInventoryTransform() const
{
    const float scale = GetGame().GetResources().inventoryItemScale;
    return Decompose(CMatrix34::Scaling({scale, scale, 1.0f}));
}

CVector2 CObjectFlight::GetCellPoint() const
{
    return GetGame().GetView().GetInterface().ToScreen(GetGame().GetInventoryPanel().GetCellPosition(m_cell));
}

CVector2 CObjectFlight::ChooseTarget(const FlightRequest& request) const
{
    const CLocation* home = m_object.location;
    if (!m_object.IsCoin() && home && home->HasHiddenObjects() && home->GetHiddenObjectList().IsPictureList())
        return m_object.listEntry.position;
    return request.target ? *request.target : GetGame().GetInventoryPanel().GetCellPosition(request.cell);
}

void CObjectFlight::ChoosePath()
{
    const CPlaceLayerNode& splines = GetGame().GetResources().places.game->GetLayer("splines");
    m_path = &GetCurve(splines.GetObject(m_returning ? "return" : "pickup"));

    CSpline curve = *m_path;
    curve.Transform(CMatrix34::FromMatrix23(FitPath()));
    curve.BuildLengthTable();
    m_pathLength = curve.GetLength();
}

CMatrix23 CObjectFlight::FitPath()
{
    const CVector2 way = m_target - m_start;
    m_turnsLeft = way.x < 0;
    const CVector2 control = m_start + way.Rotated(m_turnsLeft ? kHalfPi : -kHalfPi) * kBulge;
    return m_path->FitToPoints(m_target, control, m_start);
}

double CObjectFlight::GetDuration() const
{
    const float longness = (std::clamp(m_pathLength, kShortPath, kLongPath) - kShortPath) / (kLongPath - kShortPath);
    const float duration =
        (1.0f - longness * kLongPathSaving) * m_pathLength * GetTuning("fly_to_inventory_time") / kReferenceLength;
    return m_returning ? duration * GetTuning("fly_to_inventory_while_return_multiply") : duration;
}

void CObjectFlight::StartPulse(double delay)
{
    const double length = static_cast<double>(GetTuning("fly_to_inventory_scale_before_fly_time")) / kPulseTweens;
    float from = 1.0f;
    float to = GetTuning("fly_to_inventory_scale_before_fly_zoom");
    m_pulse = MakeRef<CTimeGroup>(&GetGame().GetClock().GetLogicTimeline(), delay);
    for (int index = 0; index < kPulseTweens; ++index)
    {
        m_pulseTweens.push_back(MakeTween(m_pulse, from, to, delay + index * length, length, 1.0, 1.0));
        std::swap(from, to);
    }
}

bool CObjectFlight::Update()
{
    const float progress = m_span->GetValue();
    FollowPath(progress);
    m_transform = InterpolateAffine(m_from, m_to, progress);
    SpinCoin(progress);
    UpdateScaleAndAlpha(progress);
    UpdateRotation(progress);
    if (m_trail)
        m_trail->position = CVector3(m_position);

    if (!m_span->IsFinished())
        return true;
    Arrive();
    return false;
}

void CObjectFlight::FollowPath(float progress)
{
    // The inventory may scroll meanwhile.
    if (m_cell != FlightRequest::kNoCell)
        m_target = GetCellPoint();
    if (m_followsCell)
        m_start = m_target;
    const CVector3 point = m_path->GetSegmentPoint(m_path->LocateParameter(ClampUnit(progress)));
    m_position = FitPath().TransformPoint(point.XY());
}

void CObjectFlight::SpinCoin(float progress)
{
    CPlaceObjectNode* twin = m_object.settings.pickupTwin;
    if (!m_object.IsCoin() || !twin || !twin->IsSprite())
        return;
    const CPlaceSpriteNode& sprite = twin->AsSpriteObject();
    const auto first = static_cast<float>(sprite.GetFrame());
    m_coinFrame = FloatToInt(first + progress * (static_cast<float>(kCoinTurns * sprite.GetFrameCount()) - first));
}

void CObjectFlight::UpdateScaleAndAlpha(float progress)
{
    if (m_pulse)
    {
        m_pulseValue = m_pulse->GetCurrentTween()->GetValue();
        if (m_pulse->IsFinished())
        {
            m_pulseTweens.clear();
            m_pulse.Reset();
        }
    }
    m_scale = m_pulseValue;
    m_alpha = 1.0f;

    const float zoomOutStart = GetTuning("classic_hidden_fly_begin_zoom_out");
    if (m_object.IsCoin())
        m_scale *= 1.0f - std::max(progress - kCoinShrinkStart, 0.0f) * kCoinShrinkRate;
    else if (m_targetIsPoint && progress > zoomOutStart)
    {
        const float gone = (progress - zoomOutStart) / (1.0f - zoomOutStart);
        m_scale *= gone * (GetTuning("classic_hidden_fly_max_zoom_out_k") - 1.0f) + 1.0f;
        m_alpha = 1.0f - gone;
    }

    if (m_crossFade)
    {
        m_alpha = m_crossFade->GetValue();
        m_object.GetPlaceObject().SetAlpha(1.0f - m_alpha);
    }
}

void CObjectFlight::UpdateRotation(float progress)
{
    const float side = m_turnsLeft ? 1.0f : -1.0f;
    if (m_returning)
    {
        m_rotation = m_pathLength <= kTumbleLength ? 0.0f : -side * progress * kTwoPi;
        return;
    }
    const float phase = std::clamp(progress * kSwaySpeed - kHalfPi, -kHalfPi, 3.0f * kHalfPi);
    m_rotation = (std::sin(phase) + 1.0f) * side * 0.5f * kSway;
}

CMatrix23 CObjectFlight::GetMatrix() const
{
    CAffineParts shape = m_transform;
    shape.translation = {};
    return CMatrix23::Translation(m_position) * CMatrix23::Rotation(m_rotation) * CMatrix23::Scaling(m_scale, m_scale) *
           CMatrix23::FromMatrix34(CMatrix34::FromMatrix44(ComposeAffine(shape)));
}

void CObjectFlight::Arrive()
{
    m_rotation = 0;
    m_scale = 1.0f;
    m_position = m_target;
    m_arrived = true;
    Stop();

    CLocation* current = GetGame().GetCurrentLocation();
    if (m_object.IsCoin())
    {
        AnnounceCoin();
        if (current && !current->HasHiddenObjects())
            GetGame().GetEffects().CreateInGameEffect("got_coin", m_position);
        if (current)
            current->PlayCoinPut();
    }
    StrikeOutEntry();
    if (m_trail)
        GetGame().GetInventoryPanel().AddArrivalEffect(std::exchange(m_trail, nullptr), m_targetIsPoint);
}

void CObjectFlight::Conclude(double time, double step)
{
    m_arrived = false;
    if (!m_returning)
        GetGame().GetLogicRunner().OnHiddenPartPlaced(m_object, false, time, step);
    if (m_itemEffectCell != FlightRequest::kNoCell)
        GetGame().GetInventoryPanel().AttachItemEffect(std::exchange(m_itemEffectCell, FlightRequest::kNoCell));
}

void CObjectFlight::Finish(double time, double step)
{
    if (m_object.IsCoin())
    {
        if (CLocation* current = GetGame().GetCurrentLocation())
            current->PlayCoinPut();
        AnnounceCoin();
    }
    Stop();
    m_trail.Reset();
    GetGame().GetLogicRunner().OnHiddenPartPlaced(m_object, true, time, step);
    StrikeOutEntry();
    m_itemEffectCell = FlightRequest::kNoCell;
}

void CObjectFlight::Stop()
{
    m_object.GetPlaceObject().SetHidden(true);
    ReleaseFlight();
    m_flying = m_followsCell = false;
    m_arrivedOnce = true;
    if (m_trail)
        m_trail->emit = false;
}

void CObjectFlight::AnnounceCoin() const
{
    Tutorial* tutorial = GetGame().GetTutorial();
    if (GetGame().GetProfile().crystals == 0)
        GetGame().GetTips().ShowCoinsHint();
    else if (tutorial && tutorial->IsWaitingForCoinsWindow())
        tutorial->ReleaseCoinsWindowWait();
}

void CObjectFlight::StrikeOutEntry() const
{
    CLocation* home = m_object.location;
    if (m_targetIsPoint && !m_object.IsCoin() && home)
        home->GetHiddenObjectList().OnObjectLanded(m_object);
}

void CObjectFlight::MoveUpOneCell()
{
    --m_cell;
    if (m_itemEffectCell != FlightRequest::kNoCell)
        --m_itemEffectCell;
}

void CObjectFlight::ReleaseFlight()
{
    m_pulseTweens.clear();
    m_pulse.Reset();
    m_crossFade.Reset();
    m_span.Reset();
    m_path = nullptr;
}
