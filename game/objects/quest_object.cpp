#include "game/objects/quest_object.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/line_batch.h"
#include "engine/graphics/text_object.h"
#include "engine/locale/locale_manager.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/share_of_time.h"
#include "game/chapter/step_state.h"
#include "game/common/game_services.h"
#include "game/interface/inventory_panel.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/logic/logic_block.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_group_object.h"
#include "sdk/place/place_layer_node.h"
#include "sdk/place/place_sprite_node.h"
#include "sdk/place/setting_references.h"

using namespace Engine;

namespace
{
/// Of the counter's pulse and fade, and of the list highlight; per second.
constexpr float kFadeRate = 2.0f;
constexpr int kOrderKeysPerLayer = 1000;
/// As long as the story's own show and hide, whose default the story tool sets in tools/content/story/story_rules.cpp:
/// the two go together.
constexpr double kFollowFadeSeconds = 0.5;
constexpr std::string_view kVisibleWith = "VisibleWith";

const CPlaceObjectNode& GetTopLevelAncestor(const CPlaceObjectNode& node)
{
    const PlaceSDK::CPlaceObject* object = &node.GetObject();
    while (object->GetParentGroup())
        object = object->GetParentGroup();
    return *object->GetNode();
}

float GetArea(const CRectF& rect)
{
    return rect.Width() * rect.Height();
}

/// The place object that the block names to be visible with. A name that leads nowhere is the block's fault.
const CPlaceObjectNode& GetVisibleWith(const CQuestObject& object, const PlaceResourceHolder& places)
{
    try
    {
        return *GetPlaceObjectFromSetting(kVisibleWith, object.GetBlockProperties(), places);
    }
    catch (const CException& error)
    {
        throw CException("Object block '%s' is to be visible with no place object: %s", object.GetBlockName(),
                         error.GetMessage());
    }
}

uint32_t GetDebugColor(const CQuestObject& object)
{
    const uint8_t full = object.enabled ? 255 : 127;
    if (object.found)
        return PackRGBA(full, full, 0, 255);
    return PackRGBA(full, object.IsVisible() ? full : 0, full, 255);
}
} // namespace

CQuestObject::CQuestObject(CPartGame& game) : CLogicBlockHandler(game) {}

CQuestObject::~CQuestObject() = default;

void CQuestObject::BindPlaceObject(CPlaceObjectNode& node)
{
    m_node = &node;
    const CVector2 center = m_pose.center;
    m_pose = ReadPose();
    m_pose.center = center;
    m_hitArea = {};
    m_hitArea.Build(node);
    m_hitArea.GrowBoundsToOutline();
}

void CQuestObject::ReadBlock()
{
    constexpr std::string_view kHider = "ObjectHideInClassicHO";
    const CSettings& properties = GetBlockProperties();
    if (properties.Has(kHider))
    {
        const CPlaceObjectNode* node =
            GetPlaceObjectFromSetting(kHider, properties, *m_game.GetResources().placeHolder);
        settings.hider = m_game.GetQuestObjects().FindQuestObjectByPlaceObject(node);
    }
    if (properties.Has(kVisibleWith))
        settings.visibleWith = &GetVisibleWith(*this, *m_game.GetResources().placeHolder);
    settings.applyForAllHoveredObjects = properties.GetOr("ApplyForAllHoveredObjects", false);
    settings.canBeHiddenInHO = properties.GetOr("CanBeHiddenInHO", false);
}

void CQuestObject::ComputeOrderKey()
{
    const CPlaceLayerNode& layer = *m_node->GetLayerNode();
    const int layerIndex = location ? location->GetPlace().FindLayerIndex(layer.GetName()) : -1;
    m_orderKey = layerIndex < 0 ? -1 : layerIndex * kOrderKeysPerLayer + layer.IndexOf(GetTopLevelAncestor(*m_node));
}

const CString& CQuestObject::GetBlockName() const
{
    return m_block->GetName();
}

const CSettings& CQuestObject::GetBlockProperties() const
{
    return m_block->GetProperties();
}

CString CQuestObject::GetLocalizedName() const
{
    const CLocaleManager& locale = m_game.GetApplication().GetLocaleManager();
    return locale.HasString(settings.displayName) ? locale.FindStringOrThrow(settings.displayName)
                                                  : settings.displayName;
}

Graphics::CDrawParams* CQuestObject::GetSprite() const
{
    return m_node->IsSprite() ? m_node->AsSpriteObject().GetDrawParams() : nullptr;
}

bool CQuestObject::IsParticleObject() const
{
    return m_node->IsEmitter();
}

bool CQuestObject::IsVisible() const
{
    return !m_node->IsHidden();
}

void CQuestObject::SetHidden(bool hidden)
{
    m_node->SetHidden(hidden);
    if (m_node->IsGroup())
        for (const CPlaceObjectNode& child : m_node->GetChildren())
            child.SetHidden(hidden);
}

void CQuestObject::Show()
{
    SetHidden(false);
}

void CQuestObject::Hide()
{
    SetHidden(true);
    if (m_inventoryEmitter)
        m_inventoryEmitter->emit = false;
    m_inventoryEmitter.Reset();
    if (inInventory)
        m_game.GetInventoryPanel().RemoveObject(*this);
}

void CQuestObject::SetAlpha(float alpha)
{
    if (!m_node->IsGroup())
        return m_node->SetAlpha(alpha);
    for (const CPlaceObjectNode& child : m_node->GetChildren())
        child.SetAlpha(alpha);
}

bool CQuestObject::IsConcealed() const
{
    if (!enabled)
        return false;
    if (!IsVisible())
        return true;
    CRectF covered;
    return settings.hider && settings.hider->enabled &&
           settings.hider->GetBounds().Intersection(GetBounds(), covered) &&
           GetArea(covered) > GetArea(GetBounds()) * 0.5f;
}

bool CQuestObject::IsCounterComplete() const
{
    if (countedUnits.empty())
        return true;
    return counter.complete ? counter.value != 0 : counter.value == std::ssize(countedUnits);
}

CVector2 CQuestObject::GetHintPoint() const
{
    if (!settings.canBeHiddenInHO)
        return m_node->GetWorldCenter();
    return IsVisible() ? m_node->GetWorldBounds().Center() : m_node->GetTransform().position.XY();
}

CQuestObject::Pose CQuestObject::ReadPose() const
{
    const PlaceSDK::CTransformRecord& transform = m_node->GetTransform();
    return {transform.angle, transform.position.XY(), transform.scale.XY(), m_node->GetWorldCenter()};
}

void CQuestObject::CaptureTransform()
{
    SetTransform(ReadPose());
}

void CQuestObject::SetTransform(const Pose& pose)
{
    m_pose = pose;
    m_hitArea.Build(*m_node);
}

void CQuestObject::Serialize(CArchive& archive)
{
    bool visible = IsVisible();
    archive.Serialize(visible);
    if (archive.IsReading())
        SetHidden(!visible);
    archive.Serialize(enabled, inInventory, found, counter.value, counter.complete, counter.alpha, listEntry.highlight,
                      listEntry.settled);
}

void CQuestObject::Update(double time, double step, bool inCurrentLocation)
{
    const bool wasHovered = std::exchange(m_hoveredNow, false);
    const auto seconds = static_cast<float>(step);
    if (attachedEffect && attachedEffect->finished)
        attachedEffect.Reset();
    UpdateCounter(seconds);
    FollowVisibleWith();
    if (listEntry.highlightOn)
        listEntry.highlight = ClampUnit(listEntry.highlight + kFadeRate * seconds);
    if (inCurrentLocation)
        if (const Pose pose = ReadPose(); pose != m_pose)
            SetTransform(pose);

    const float personChange = ShareOfTime(step, settings.personFadeTime);
    personAlpha = ClampUnit(personFadingIn ? personAlpha + personChange : personAlpha - personChange);

    if (m_flight.IsFlying() || m_flight.HasArrived())
        UpdateFlight(time, step);
    else if (!wasHovered)
    {
        m_hoverStarted = false;
        SetHighlight(highlight - settings.highlightRate * seconds);
    }
}

void CQuestObject::FollowVisibleWith()
{
    if (!settings.visibleWith || fading)
        return;
    const bool shown = !settings.visibleWith->IsHidden();
    if (shown == IsVisible())
        return;
    // Marked at once: the fade takes its first step only with the next timers, and must not be asked for twice.
    fading = true;
    m_game.GetLogicTasks().AddFadeTask(*this, shown ? FadeDirection::In : FadeDirection::Out, kFollowFadeSeconds);
}

void CQuestObject::UpdateCounter(float step)
{
    counter.pulse = ClampUnit(counter.pulse - kFadeRate * step);
    if (!countedUnits.empty() && IsCounterComplete() && !settings.alwaysShowCounter)
        counter.alpha = ClampUnit(counter.alpha - kFadeRate * step);
}

void CQuestObject::UpdateFlight(double time, double step)
{
    if (m_flight.HasArrived() || !m_flight.Update())
        m_flight.Conclude(time, step);
}

void CQuestObject::SetHighlight(float value)
{
    // An instant fade in a step of no length gives NaN.
    highlight = value > 0 ? ClampUnit(value) : 0.0f;
    if (settings.highlightTwin)
        settings.highlightTwin->SetAlpha(highlight);
}

void CQuestObject::OnHover(double, double step)
{
    if (settings.dontShowHover)
        return;
    CursorKind& cursor = m_game.GetStepState().cursorKind;
    if (settings.classicHiddenObject)
    {
        cursor = CursorKind::None;
        return;
    }
    if (ShowsHoverCursor())
        cursor = settings.cursorType;
    if (!enabled)
        return;

    if (!std::exchange(m_hoverStarted, true))
        highlight = 0;
    SetHighlight(highlight + settings.highlightRate * static_cast<float>(step));
    m_hoveredNow = true;
}

void CQuestObject::OnClick(double time, double step)
{
    m_game.GetLogicRunner().OnQuestObjectClicked(*this, time, step);
}

void CQuestObject::RequestChapterRecheck() const
{
    m_game.GetIdleHints().RequestRecheck();
}

bool CQuestObject::IsPickupWithoutFly() const
{
    return GetBlockProperties().GetOr("PickupWithoutFly", false);
}

void CQuestObject::FinishFlight(bool spareCellFlights, double time, double step)
{
    if (spareCellFlights ? m_flight.IsTravelling() : m_flight.IsFlying())
        m_flight.Finish(time, step);
}

void CQuestObject::StartInventoryEmitter()
{
    constexpr std::string_view kEmitter = "InventoryEmitter";
    const CSettings& properties = GetBlockProperties();
    if ((m_inventoryEmitter && !m_inventoryEmitter->finished) || !properties.Has(kEmitter))
        return;
    m_inventoryEmitter = m_game.GetEffects().CreateInventoryEffect(properties.GetString(kEmitter));
    // The picture's own transform places the effect whenever it is drawn, so it starts at the picture's origin: at
    // the flight's position its first sparkles would stand that far off the picture.
    m_inventoryEmitter->position = {};
    m_inventoryEmitterAbove = properties.GetOr("InventoryEmitterAbove", m_inventoryEmitterAbove);
}

void CQuestObject::DrawDebug(Graphics::CDrawList& list) const
{
    const uint32_t color = GetDebugColor(*this);
    const CRectF& bounds = GetBounds();
    // Lines go to the device as they are, so they take the view here; the label's draw list takes it by itself.
    const CMatrix23& view = list.GetGraphics().GetTransform2D().matrix;
    Graphics::CLineList lines(list.GetGraphics());
    const auto addPoint = [&](float x, float y) {
        const CVector2 point = view.TransformPoint(CVector2(x, y));
        lines.AddPoint(color, point.x, point.y);
    };
    lines.BeginStrip(Graphics::LineMode::Loop);
    addPoint(bounds.left, bounds.top);
    addPoint(bounds.right, bounds.top);
    addPoint(bounds.right, bounds.bottom);
    addPoint(bounds.left, bounds.bottom);
    lines.EndStrip();
    lines.BeginStrip(Graphics::LineMode::Loop);
    for (const CVector3& point : m_hitArea.GetOutline())
        addPoint(point.x, point.y);
    lines.EndStrip();
    lines.Flush();

    Graphics::CTextObject text(list);
    text.SetFont(m_game.GetResources().fonts.debug);
    text.color = color;
    const CString label = FormatString("%s (%c%c%c)", settings.displayName, enabled ? 'A' : 'a',
                                       IsVisible() ? 'V' : 'v', found ? 'P' : 'p');
    text.Layout(label, CPoint::FromVector2(bounds.Center()).ToVector2(), {}, {1, 1},
                Graphics::TextFlag::Center | Graphics::TextFlag::VCenter);
}
