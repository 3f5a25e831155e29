#pragma once

#include "engine/geometry/angle.h"
#include "game/minigames/piece_effects.h"
#include "sdk/place/place_sprite_node.h"

/// One of the concentric rings that come up over the sliding puzzle. Its home is the angle 0.
class CFifteenCirclePart
{
public:
    /// The scale of a ring that lies on the cells. It doubles as the ring comes up.
    static constexpr float kSmallScale = 0.515f;
    /// How far from its mark, either way, a ring's spin ends at the least. A ring that came to rest on its mark would
    /// look done, yet it holds there only once it has been turned and let go.
    static constexpr float kSpinClearOfMark = Engine::Geometry::kTwoPi / 12;

    CFifteenCirclePart(CPlaceObjectNode& object, float placementRange);

    float GetAngle() const { return m_angle; }
    /// As it is drawn.
    float GetScale() const { return m_scale; }
    Engine::CVector2 GetCenter() const { return m_center; }
    /// Once it has come up.
    float GetOuterRadius() const { return kSmallScale * m_object->GetBounds().Height(); }
    bool IsFixed() const { return m_fixed; }
    bool IsSpinning() const { return m_spinTarget.has_value(); }
    /// Still turned by its spin, which neither a fixed ring nor one that a drag has taken is, or going on clear of its
    /// mark after a let-go near it.
    bool IsTurnedBySpin() const { return !m_fixed && ((IsSpinning() && !m_outOfSpin) || m_settleTo); }
    /// From 0 to 1: the flash of a ring that has just been fixed at its home. A fainter glow stays on it after.
    float GetFlashLevel() const { return m_flash.GetLevel(); }
    /// The pointer has turned it in this drag, in the hand or with a linked ring (one taken from its spin, by more than
    /// the twitch of a hand held still), and it would stay at its home if that were let go now. It glows green
    /// meanwhile.
    bool IsInReachOfHome() const { return m_carried && !m_fixed && IsAlignedWith(0); }
    /// Turned by the pointer in this drag to just off its home, short of where a let-go would hold it: let go there, it
    /// answers as a miss.
    bool IsJustOffHome() const;
    /// The red of a miss, on this ring and those linked to it, which turned with it.
    void ShowMiss();
    /// Of the red of a miss.
    bool IsShowingMiss() const { return m_miss.IsShowing(); }

    /// Without a width the ring is a disc.
    void SetRingWidth(float width) { m_ringWidth = width; }
    void StartSpin(Engine::CVector2 center, float targetAngle);
    /// The spin, and the glow that a fix sets off, `step` seconds on. The dial comes up only while it `grows`.
    void Update(const Engine::CRefPointer<CTimeNode>& timeline, double step, bool grows);
    /// The red of a miss, `step` seconds on: it fades while the frame takes no input too.
    void StepMiss(double step) { m_miss.Step(step); }

    /// As the ring is drawn now, while it comes up too.
    bool HitTest(Engine::CVector2 point) const;
    void DragTo(Engine::CVector2 cursor);
    /// Also lets go of the linked rings that the drag turned. A ring that the drag took from its spin and never turned
    /// rests where it is let go, or as far from its mark as a spin leaves it at the least when it stands nearer.
    void EndDrag();
    /// These two also act on the linked rings. Every ring that a fix holds at last lights up.
    void SetAngle(float angle);
    void Fix();
    bool IsAlignedWith(float angle) const;
    /// From now on the other ring, and those linked to it so far, turn with this one.
    void Link(CFifteenCirclePart& other);

    /// The final animation: `shrunk` runs from 0 to 1, and only a ring that moves takes the slide, in pixels.
    void Withdraw(float shrunk, float slide);
    void Draw(Engine::Graphics::CDrawList& list) const;

private:
    bool IsLinkedWith(const CFifteenCirclePart* part) const;

    CPlaceObjectNode* m_object;
    float m_placementRange;
    Engine::CVector2 m_center;
    float m_ringWidth = 0;
    /// Turned by the player, unlike the rim, which is held from the start.
    bool m_turns;
    bool m_fixed = false;
    bool m_moves = true;

    float m_angle = 0;
    float m_scale = 0.5f;
    /// From 0 to 1, as the dial comes up.
    float m_grown = 0;
    float m_slide = 0;
    /// None before the first step of a drag. Every angle, 0 too, is one that the pointer can stand at.
    std::optional<float> m_lastCursorAngle;
    /// Where the drag in hand took it.
    Engine::CVector2 m_pressedAt;
    /// Turned by the pointer in a drag, of this ring or of one linked to it, which a let-go would hold with it.
    bool m_carried = false;
    /// Taken by a drag while it spun: from then on it turns only as the pointer does, though it goes on coming up.
    bool m_outOfSpin = false;
    std::optional<float> m_spinTarget;
    /// Taken from its spin by the drag in hand.
    bool m_takenFromSpin = false;
    /// Let go unturned near its mark after that, it eases as far from it as a spin leaves it at the least.
    std::optional<float> m_settleTo;
    TweenRef m_settleTween;
    /// The size from which the final animation shrinks it.
    std::optional<float> m_withdrawnFrom;
    TweenRef m_spinTween;
    JoinFlash m_flash;
    MissFlush m_miss;
    /// Rings of the same game, which all go together.
    std::vector<CFifteenCirclePart*> m_linked;
};
