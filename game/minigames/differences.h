#pragma once

#include "game/minigames/hit_shape.h"
#include "game/minigames/mini_game_base.h"

class CPlaceSpriteNode;

/// One thing that the mirror does not show. Once found it swells and fades away.
class CDifferencesPart
{
public:
    explicit CDifferencesPart(CPlaceObjectNode& object);

    const CPlaceObjectNode& GetObject() const { return *m_object; }
    bool IsFoundAt(Engine::CPoint point) const { return !m_found && m_shape.Contains(point); }
    void SetFound() { m_found = true; }

    void Update(const Engine::CRefPointer<CTimeNode>& timeline);
    void Draw(const Engine::CRect& clip) const;

private:
    CPlaceObjectNode* m_object;
    HitShape m_shape;
    Engine::CVector2 m_center;
    float m_alpha = 1;
    float m_scale = 1;
    bool m_found = false;
    bool m_gone = false;
    TweenRef m_scaleTween;
    TweenRef m_fadeTween;
};

/// Find what a picture has and its mirror lacks. Only clicks outside the mirror count.
class CMiniGameDifferences final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

private:
    Engine::CString FormatCounter(int found, int total) const;
    void UpdateParts();
    void ThrowParticles(const CDifferencesPart& part) const;
    void UpdateMirrorCursor() const;

    Engine::CRectF m_pictureRect;
    Engine::CRectF m_mirrorRect;
    Engine::CRect m_backgroundClip;
    Engine::CRect m_partsClip;
    /// In drawing order: a part moves to the end when it is found.
    std::vector<CDifferencesPart> m_parts;
    int m_foundCount = 0;
    Engine::CString m_counterFormat;
    CPlaceObjectNode* m_mirrorCursor = nullptr;
    Engine::CRefPointer<Particles::CGlimFile> m_effects;
};
