#pragma once

#include "engine/geometry/spline.h"
#include "game/common/timeline.h"
#include "game/minigames/hit_shape.h"

#include <span>

class CPlaceSpriteNode;

/// What the items of the garden game need of it.
struct GardenGrounds
{
    Engine::CRefPointer<CTimeNode> timeline;
    /// The shape of every flight to the panel, and where that ends.
    Engine::CSpline flightPath;
    Engine::CVector2 panelPoint;
    /// Where butterflies settle; never empty.
    std::vector<Engine::CVector2> perches;
    /// Where butterflies fly. A butterfly is drawn turned, which no clip can cut, so it keeps its whole picture inside
    /// by itself; empty, it goes anywhere.
    Engine::CRectF roam;
    /// The kind that the panel asks for now.
    int wantedGroup = -1;
};

/// A thing to collect, which then spins off to the panel.
class CGardenObject
{
public:
    CGardenObject(CPlaceObjectNode& object, int group);
    virtual ~CGardenObject() = default;

    CPlaceObjectNode& GetObject() const { return m_object; }
    /// Null for an item of another kind than a sprite, or one without pictures, which is not drawn.
    const CPlaceSpriteNode* FindPicture() const;
    int GetGroup() const { return m_group; }
    Engine::CVector2 GetPosition() const { return m_position; }
    float GetRotation() const { return m_rotation; }
    /// By the outline, which goes where the item goes, or without one by the bounds.
    bool HitTest(Engine::CVector2 point) const;

    void Collect() { m_collected = true; }
    bool IsCollected() const { return m_collected; }
    /// It has arrived at the panel.
    bool IsDone() const { return m_done; }

    virtual void Update(const GardenGrounds& grounds);
    /// How wide its picture is drawn, as a share of the place's width.
    virtual float GetWingSpread() const { return 1; }

protected:
    void SetPosition(Engine::CVector2 position);

    float m_rotation = 0;

private:
    CPlaceObjectNode& m_object;
    int m_group;
    HitShape m_shape;
    Engine::CRectF m_bounds;
    Engine::CVector2 m_position;
    /// Where the flight to the panel starts.
    Engine::CVector2 m_previousPosition;
    bool m_collected = false;
    bool m_done = false;
    TweenRef m_progressTween;
    TweenRef m_turnTween;
};

/// An item that flutters from perch to perch until it is caught.
class CGardenButterfly final : public CGardenObject
{
public:
    CGardenButterfly(CPlaceObjectNode& object, int group, const GardenGrounds& grounds);

    /// Sends it off to another perch at once.
    void Scare(const GardenGrounds& grounds);
    void Update(const GardenGrounds& grounds) override;
    /// Its wings close while it rests on a perch, and open as it takes off.
    float GetWingSpread() const override;

private:
    void PickNextTarget(const GardenGrounds& grounds);
    /// Towards the target, from where it is now.
    void StartFlight(const GardenGrounds& grounds, float delay, float duration, float easeIn);
    /// Its kind is asked for while it rests: from now on it rests as long as a wanted one, its wings still folded.
    void RestOnAsWanted(const GardenGrounds& grounds);
    /// The nearest point at which its picture, however turned, lies within the roam.
    Engine::CVector2 KeepInside(const GardenGrounds& grounds, Engine::CVector2 point) const;

    Engine::CVector2 m_start;
    Engine::CVector2 m_target;
    float m_startAngle = 0;
    /// How far its wings reach from its centre at any angle: half the diagonal of a square as large as the picture is
    /// tall, since a butterfly's picture keeps clear margins either side of its wings.
    float m_reach = 0;
    TweenRef m_flight;
    /// Seconds that it waits on its perch before the flight begins.
    float m_rest = 0;
    /// The rest is as long as that of a butterfly that the panel asks for.
    bool m_restsAsWanted = false;
};

/// From 0 to `count` - 1, by the shared generator; nothing is drawn when there is no choice.
size_t DrawGardenIndex(size_t count);
