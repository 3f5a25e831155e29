#pragma once

#include "engine/geometry/rect.h"
#include "game/common/timeline.h"

#include <array>
#include <optional>

namespace Engine::Graphics
{
class CDrawList;
}

class CPlaceObjectNode;

/// A piece of the scales. An object of its name in the layer "bg" is its twin: unseen, the twin goes wherever the piece
/// goes, so that the scene can keep the last arrangement when the lock has gone.
class CScalesPart
{
public:
    explicit CScalesPart(CPlaceObjectNode& node);

    /// The centre; of a weight, the top left corner.
    Engine::CVector2 GetPosition() const { return m_position; }
    Engine::CPoint GetSize() const;
    Engine::CRect GetRect() const { return GetRectAt(m_position); }
    /// Were the centre at `position`.
    Engine::CRect GetRectAt(Engine::CVector2 position) const;
    void MoveTo(Engine::CVector2 position);
    void ShowTwin() const;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) const;

protected:
    Engine::CVector2 GetHalfSize() const;

    CPlaceObjectNode* m_node;
    CPlaceObjectNode* m_twin;
    Engine::CVector2 m_position;
    float m_angle = 0;
};

class CScalesPlate;

class CScalesWeight final : private CScalesPart
{
public:
    CScalesWeight(CPlaceObjectNode& node, int mass, bool movable);

    using CScalesPart::GetPosition;
    using CScalesPart::GetSize;
    using CScalesPart::ShowTwin;

    /// Null while it is loose.
    CScalesPlate* plate = nullptr;

    int GetMass() const { return m_mass; }
    /// It stays where it lies, but weighs on its plate no more.
    void MakeWeightless() { m_mass = 0; }
    /// The upper left quarter, which decides where it is dropped.
    Engine::CRect GetRect() const;
    /// Where its picture is: on its way home, where the last frame showed it and where it is drawn now, not at home
    /// before it has got there.
    bool HitTest(Engine::CVector2 point) const;
    /// Taken in hand at `point`: on its way home, it stops where its picture was.
    void Lift(Engine::CVector2 point);
    /// Ends a slide home.
    void MoveTo(Engine::CVector2 position);
    void GoHome() { MoveTo(m_home); }
    /// Let go where no plate takes it: it is at home at once, and is seen sliding back there from where it was let go.
    void SlideHome();
    /// Where it is drawn: where it is, or on its way home.
    Engine::CVector2 GetDrawnPosition() const { return GetPositionAt(m_slide); }
    void Step(double step, bool firstOfFrame);
    void Draw(float alpha, Engine::Graphics::CDrawList& list) const;
    void DrawShadow(float alpha, Engine::Graphics::CDrawList& list) const;
    /// In the hand: lifted off whatever it was over, it casts its shadow down and to the right, and its metal lights
    /// up.
    void DrawHeld(float alpha, Engine::Graphics::CDrawList& list) const;

private:
    Engine::CRect GetRectOfSize(Engine::CVector2 corner, Engine::CVector2 size) const;
    /// On its way home, `slide` of the way there.
    Engine::CVector2 GetPositionAt(float slide) const;

    int m_mass;
    bool m_movable;
    Engine::CVector2 m_home;
    /// Where a slide home began, and how far it has gone, from 0 to 1: now, and in the frame on the screen. The slide
    /// ends once a frame has shown it at home.
    std::optional<Engine::CVector2> m_slideFrom;
    float m_slide = 0;
    float m_shownSlide = 0;
};

class CScalesPlate final : public CScalesPart
{
public:
    using CScalesPart::CScalesPart;

    /// In the order in which they were put on.
    std::vector<CScalesWeight*> weights;

    int GetMass() const;
    /// Where the top of a weight is when it stands here.
    float GetTopFor(const CScalesWeight& weight) const;
    /// Takes the weights along.
    void Carry(Engine::CVector2 position);
};

/// The beam with its two plates and the backs from which they hang. It tilts by the difference of their masses.
class CScalesBalance final : public CScalesPart
{
public:
    /// The ends are the first two control points of the beam, which throws Engine::CException without them.
    CScalesBalance(CPlaceObjectNode& beam, std::array<CScalesPlate, 2> plates, std::array<CScalesPart, 2> backs,
                   CTimeNode& timeline);

    std::array<CScalesPlate, 2> plates;
    std::array<CScalesPart, 2> backs;

    float GetAngle() const { return m_angle; }
    /// True while the beam swings towards the angle that its plates ask for.
    bool IsSwinging() const { return m_tilt && m_angle != m_tilt->GetTo(); }
    /// Where the swing ends: the angle that its plates ask for.
    float GetRestingAngle() const { return m_tilt ? m_tilt->GetTo() : m_angle; }
    void Attach(CScalesWeight& weight, CScalesPlate& plate);
    /// Does nothing to a loose weight; one that weighs nothing leaves the beam swinging as it was.
    void Detach(CScalesWeight& weight);
    void Update();
    /// The angle at which the player now sees the beam.
    void MarkDrawn() { m_drawnAngle = m_angle; }
    /// Where the plate takes a click: where it was last drawn, where it hangs now, and all along the way that it
    /// swings, from where it hung before, at which the player may still be aiming a moment after the swing ends.
    Engine::CRect GetReach(const CScalesPlate& plate) const;

private:
    void Retilt();
    Engine::CVector2 GetPlatePosition(size_t side, float angle) const;

    Engine::CRefPointer<CTimeNode> m_timeline;
    std::array<Engine::CVector2, 2> m_ends;
    TweenRef m_tilt;
    float m_drawnAngle = 0;
};
