#pragma once

#include "engine/core/referenced.h"
#include "engine/core/string.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/cursor_kind.h"
#include "game/chapter/logic_block_handler.h"
#include "game/objects/hit_area.h"
#include "game/objects/object_flight.h"

#include <vector>

namespace Engine::Graphics
{
class CDrawParams;
}

/// What an object block says of its object. The chapter fills it in when it makes the object.
struct QuestObjectSettings
{
    /// The block's name, or the text of its "NameID".
    Engine::CString displayName;
    Engine::CString clickMessage;
    CursorKind cursorType = CursorKind::Active;
    /// It is a thing to pick up.
    bool hasInventoryPosition = false;
    bool classicHiddenObject = false;
    bool disableMessages = false;
    bool skipIfInventoryObjectApplied = false;
    bool alwaysShowCounter = false;
    bool dontShowHover = false;
    bool pickupHintAlways = false;
    bool crossFadeOnPickup = true;
    bool inLocation0 = false;

    bool notebook = false;
    bool dontShowNotebook = false;
    bool showNotebookGlim = false;

    bool person = false;
    bool heroPerson = false;
    bool personFlip = false;
    CPlaceLayerNode* personLayer = nullptr;
    float personFadeTime = 0.3f;

    /// The objects of the same path in the layers "pickup" and "stroke"; each may be null.
    CPlaceObjectNode* pickupTwin = nullptr;
    CPlaceObjectNode* highlightTwin = nullptr;
    /// Per second.
    float highlightRate = 1.0f;

    // These come with ReadBlock.
    bool applyForAllHoveredObjects = false;
    bool canBeHiddenInHO = false;
    /// Covers this object in a hidden-object scene.
    CQuestObject* hider = nullptr;
    /// A place object, mostly one of the close-up over this object's room, that this object comes and goes with.
    const CPlaceObjectNode* visibleWith = nullptr;
};

/// How many of its parts an object has collected.
struct UnitCounter
{
    int32_t value = 0;
    bool complete = false;
    float alpha = 1.0f;
    /// Falls from 1 to 0 after the value has grown.
    float pulse = 0;
};

/// How an object stands in the list of objects to find.
struct ListEntryState
{
    /// Within the part of a picture list that is on screen.
    bool highlightOn = false;
    float highlight = 0;
    /// On the panel.
    Engine::CVector2 position;
    float alpha = 0;
    bool settled = false;
    /// Scratch for whoever evaluates the list.
    bool marked = false;
};

/// A thing in a scene that can be hovered, clicked, picked up and changed by the logic. It ties a place object to an
/// object block and lives as long as the chapter.
class CQuestObject : public CLogicBlockHandler
{
public:
    explicit CQuestObject(CPartGame& game);
    explicit CQuestObject(CPartGame* game) : CQuestObject(*game) {}
    ~CQuestObject() override;

    QuestObjectSettings settings;
    /// Null when its place file is no location's.
    CLocation* location = nullptr;

    bool enabled = true;
    bool found = false;
    bool inInventory = false;
    /// A timed fade runs on it.
    bool fading = false;
    /// A lock has borrowed it from the inventory.
    bool inUse = false;
    /// The back button stands in for it.
    bool isBackObject = false;

    bool personFadingIn = false;
    float personAlpha = 0;
    /// The hover highlight, from 0 to 1.
    float highlight = 0;

    /// The object that this one is a part of, or null.
    CQuestObject* holder = nullptr;
    std::vector<CQuestObject*> countedUnits;
    UnitCounter counter;
    ListEntryState listEntry;

    /// The sparkle that follows its inventory cell.
    EffectRef attachedEffect;

    // Setting up. Both must be given before anything else is asked of the object.
    void BindPlaceObject(CPlaceObjectNode& node);
    void SetBlock(LogicSDK::CLogicBlock& block) { m_block = &block; }
    /// Once all quest objects of the chapter exist.
    virtual void ReadBlock();
    void ComputeOrderKey();

    CPlaceObjectNode& GetPlaceObject() const { return *m_node; }
    LogicSDK::CLogicBlock& GetBlock() const { return *m_block; }
    const Engine::CString& GetBlockName() const;
    const Engine::CSettings& GetBlockProperties() const;
    /// The display name, or the locale's string of that id if there is one.
    Engine::CString GetLocalizedName() const;
    /// The place object's sprite; null when it has none.
    Engine::Graphics::CDrawParams* GetSprite() const;
    /// Rises with the drawing order within a location; -1 outside the location's layers.
    int GetOrderKey() const { return m_orderKey; }
    bool IsCoin() const { return m_coin; }
    bool IsParticleObject() const;

    // Visibility. These reach a group's direct children too.
    bool IsVisible() const;
    void Show();
    /// Also takes it out of the inventory.
    void Hide();
    void SetAlpha(float alpha);
    /// Enabled, but hidden or mostly covered by its hider.
    bool IsConcealed() const;
    bool IsCounterComplete() const;

    // Geometry, in location coordinates.
    const Engine::CRectF& GetBounds() const { return m_hitArea.GetBounds(); }
    /// Enabled, not fading and not found: no other object is hit.
    bool IsActive() const { return enabled && !fading && !found; }
    bool HitTestPoint(const Engine::CVector2& point) const { return IsActive() && m_hitArea.Contains(point); }
    bool HitTestRect(const Engine::CRectF& rect) const { return IsActive() && m_hitArea.Touches(rect); }
    /// Drawn over the point, but a fade runs on it, so that it takes no click yet.
    bool IsFadingAt(const Engine::CVector2& point) const
    {
        return enabled && fading && !found && m_hitArea.Contains(point);
    }
    Engine::CVector2 GetHintPoint() const;
    Engine::CVector2 RandomPointInside() const { return m_hitArea.RandomPointInside(); }
    /// Follows the place object to where it stands now.
    virtual void CaptureTransform();

    // Play.
    void OnEvent(const LogicEvent& event) final { OnObjectBlockAction(event); }
    virtual void OnObjectBlockAction(const LogicEvent& action);
    void Serialize(Engine::CArchive& archive) override;
    virtual void Update(double time, double step, bool inCurrentLocation);
    /// After Update, in a step in which the left button was released.
    virtual void PostUpdate(double /*time*/, double /*step*/, bool /*inCurrentLocation*/) {}
    virtual void OnHover(double time, double step);
    virtual void OnClick(double time, double step);
    /// OnClick answers a click made with that thing from the panel in hand. A piece of a lock that the player drags or
    /// turns reads the mouse itself and answers no thing: a click with one is a use, which the story answers.
    virtual bool AnswersClickWith(const CQuestObject& /*carried*/) const { return true; }
    virtual bool ShowsHoverCursor() const { return true; }
    void RequestChapterRecheck() const;

    // Drawing.
    /// The location then calls Draw instead of drawing the place object.
    virtual bool DrawsItself() const { return false; }
    virtual void Draw(float /*alpha*/, Engine::Graphics::CDrawList& /*list*/) {}
    virtual bool NeedsPrepareOnShow() const { return false; }
    /// Its location has become the current one.
    virtual void PrepareOnShow() {}
    virtual void OnRelayout() {}
    void DrawDebug(Engine::Graphics::CDrawList& list) const;

    // Flights.
    CObjectFlight& GetFlight() { return m_flight; }
    const CObjectFlight& GetFlight() const { return m_flight; }
    bool IsFlying() const { return m_flight.IsFlying(); }
    bool IsPickupWithoutFly() const;
    void StartFlyToInventory(const FlightRequest& request) { m_flight.Start(request); }
    /// Shows the object pulsing in its cell; does nothing for one that has flown before.
    void StartPickupFly(int cell) { m_flight.StartInCell(cell); }
    /// Lands it now, with all that a landing sets off. One that pulses in its cell can be spared.
    void FinishFlight(bool spareCellFlights, double time, double step);

    /// Starts the effect that the block gives the object to wear in the inventory, unless it still runs.
    void StartInventoryEmitter();
    /// Null without one.
    Particles::CGlimEmitterInstance* GetInventoryEmitter() const { return m_inventoryEmitter.Get(); }
    bool IsInventoryEmitterAbove() const { return m_inventoryEmitterAbove; }

protected:
    struct Pose
    {
        float angle = 0;
        Engine::CVector2 position;
        Engine::CVector2 zoom;
        Engine::CVector2 center;

        bool operator==(const Pose&) const = default;
    };

    /// Records the pose and rebuilds the hit area from the place object.
    virtual void SetTransform(const Pose& pose);
    /// Until the next SetTransform.
    void GrowBoundsUpAndDown(float margin) { m_hitArea.GrowBoundsUpAndDown(margin); }

    bool m_coin = false;
    /// For subclasses: set when a saved state has been read, until their next Update.
    bool m_stateJustLoaded = false;

private:
    Pose ReadPose() const;
    void SetHidden(bool hidden);
    /// Fades in or out where the place object that it is visible with has come or gone.
    void FollowVisibleWith();
    void SetHighlight(float value);
    void UpdateCounter(float step);
    void UpdateFlight(double time, double step);

    CPlaceObjectNode* m_node = nullptr;
    LogicSDK::CLogicBlock* m_block = nullptr;
    int m_orderKey = 0;
    Pose m_pose;
    CHitArea m_hitArea;
    bool m_hoverStarted = false;
    bool m_hoveredNow = false;
    CObjectFlight m_flight{*this};
    EffectRef m_inventoryEmitter;
    bool m_inventoryEmitterAbove = true;
};
