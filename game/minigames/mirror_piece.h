#pragma once

#include "game/minigames/hit_shape.h"
#include "game/minigames/piece_effects.h"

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
    /// How plainly a shard not fitted by hand shows it, from 1 in play down to 0 once the game is won and it has
    /// glided home.
    float looseLook = 1;

    const CPlaceObjectNode& GetObject() const { return *m_object; }
    Engine::CPoint GetHome() const { return m_home; }
    Engine::CPoint GetSize() const { return m_shape.GetRect().Size(); }
    bool IsPlaced() const { return m_placed; }
    bool HitTest(Engine::CPoint point) const { return m_shape.Contains(point, position - m_shape.GetRect().TopLeft()); }

    /// True when it lay near enough to its home to snap in. One that did not flushes red for a moment, and stays put.
    bool Drop();
    /// A shard that missed its mark is still red.
    bool IsBlushing() const { return m_missTimer > 0; }
    void Step(const Engine::CRefPointer<CTimeNode>& timeline, double step);
    /// `glowAmplitude` is the alpha, from 0 to 1, at the height of the glow of a shard just placed. A held shard is
    /// drawn lifted.
    void Draw(Engine::Graphics::CDrawList& list, float glowAmplitude, bool held) const;
    /// The gold outline of its mark, from 0 to 1: lit while the shard is loose, flaring at the fit, then out.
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
    float m_missTimer = 0;
};
