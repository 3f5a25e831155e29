#pragma once

#include "game/minigames/hit_shape.h"
#include "game/minigames/piece_effects.h"

#include <optional>

namespace Engine::Graphics
{
class CDrawList;
}

/// A shard of a broken mirror. Its object is authored where it belongs.
class CMirrorPiece
{
public:
    /// The stroke, which flashes when the shard is placed, may be null.
    CMirrorPiece(CPlaceObjectNode& object, CPlaceObjectNode* stroke);

    /// The top left corner.
    Engine::CPoint position;
    bool highlighted = false;

    const CPlaceObjectNode& GetObject() const { return *m_object; }
    Engine::CPoint GetHome() const { return m_home; }
    Engine::CPoint GetSize() const { return m_shape.GetRect().Size(); }
    bool IsPlaced() const { return m_placed; }
    bool HitTest(Engine::CPoint point) const { return m_shape.Contains(point, position - m_shape.GetRect().TopLeft()); }

    /// Taken into the hand.
    void Lift() { m_held = true; }
    /// Out of the hand without being put down, as when a skip sends it home.
    void LetGo() { m_held = false; }
    /// Loose, and lying near enough to its home to snap in if put down now.
    bool IsInReach() const;
    /// In the hand and in reach: its mark's outline shows in another colour that the click will fit.
    bool IsFittingInHand() const { return m_held && IsInReach(); }
    /// In the hand and nearing its home, but not yet in reach: how warmly its mark's outline answers, from 0 while it
    /// is far off to 1 just outside reach.
    float GetWarmth() const;
    /// In the hand and nearer the mark of another loose shard than its own, as on the mark of its mirror image beside
    /// it: its own mark stays cold, for amber there would say that it is nearly right. Within the distance at which a
    /// drop is a near miss it is nearly right, and its own mark warms all the same.
    void NearAnothersMark(bool nearer) { m_nearAnothersMark = nearer; }
    /// Put down: true when it lies near enough to its home to snap in, or when `shownFitting`, for a frame showed its
    /// mark green a moment ago: the click that answers the green fits, though the pointer went on a little before the
    /// press. One that does not fit flushes red for a moment, and stays put; one that came near its mark makes the
    /// mark's outline pulse.
    bool Drop(bool shownFitting);
    /// Its mark's outline is pulsing after a drop that nearly fitted.
    bool IsShowingNearMiss() const { return m_nearTimer > 0; }
    /// A shard that missed its mark is still red.
    bool IsBlushing() const { return m_miss.IsShowing(); }
    /// While every shard lies in the mirror, a loose one's edge lights up and its glass glows, pulsing, so that the
    /// player sees which to lift again.
    void CallOut(bool on) { m_calledOut = on && !m_placed; }
    bool IsCalledOut() const { return m_calledOut; }
    /// One step of its slide home once the game has ended, `progress` running from 0 to 1 over the slide: it sits in
    /// its mark once the slide is over.
    void GlideHome(float progress);
    /// How plainly it shows that it is not in its mark (a shadow, a dark rim, duller glass, the mark's gold outline),
    /// from 1 while it lies loose down to 0. It fades as a slide brings the shard home and is gone once the shard sits
    /// there. A fitted shard has none.
    float GetLooseLook() const { return m_placed ? 0 : m_looseLook; }
    void Step(const Engine::CRefPointer<CTimeNode>& timeline, double step);
    /// `glowAmplitude` is the alpha, from 0 to 1, at the height of the glow of a shard just placed. A held shard is
    /// drawn lifted.
    void Draw(Engine::Graphics::CDrawList& list, float glowAmplitude, bool held) const;
    /// The gold outline of its mark, from 0 to 1: lit while the shard is loose, full while the shard in the hand is in
    /// reach of it, pulsing after a near miss, flaring at the fit, then out.
    float GetOutlineLevel() const;
    void DrawFlash() const;

private:
    CPlaceObjectNode* m_object;
    CPlaceObjectNode* m_stroke;
    HitShape m_shape;
    Engine::CPoint m_home;
    bool m_placed = false;
    HoverFade m_hover;
    JoinFlash m_flash;
    bool m_glowing = false;
    float m_glowTimer = 0;
    MissFlush m_miss;
    float m_nearTimer = 0;
    bool m_calledOut = false;
    float m_callTimer = 0;
    bool m_held = false;
    bool m_nearAnothersMark = false;
    float m_looseLook = 1;
    /// Its distance from home when the slide began.
    std::optional<float> m_slideDistance;
};
