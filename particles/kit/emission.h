#pragma once

#include "particles/kit/document.h"
#include "particles/kit/glim.h"

namespace GlimParticles
{

// Every draw comes from the engine's shared generator, so that demos replay.
float RandomUnit();
/// From -1 to 1.
float RandomSigned();
bool RandomBit();
/// From 0 to `count` - 1.
std::uint32_t RandomBelow(std::uint32_t count);

/// Up to 1 the variation spreads the value to both sides; above, from 0 to twice their product. 0 draws nothing.
float Vary(float value, float variation);

/// Where one layer's particles start, and where they head, at one moment.
class CEmission
{
public:
    CEmission(const EmitterTemplate& emitter, const Layer& layer, float curveTime, const Engine::CVector3& origin,
              bool is3D);

    /// How many particles each emission makes: one, or one per point of an ordered shape.
    std::int64_t GetPointCount() const;
    ParticleBirth Place(int point) const;

private:
    bool IsTwoSided() const;
    /// Relative to the origin and before the shape's rotation; turns `heading` with the shape.
    Engine::CVector2 PointOnShape(int point, float& heading) const;
    Engine::CVector2 PointOnEllipse(int point, float& heading) const;
    float AlongGrid(int index, int count) const;
    Engine::CVector3 Direction(float heading) const;
    float PictureAngle(float heading) const;

    const EmitterTemplate& m_emitter;
    const Layer& m_layer;
    Engine::CVector3 m_origin;
    bool m_is3D;
    float m_angle;
    float m_spread;
    float m_rotation;
    Engine::CVector2 m_size;
    float m_coneA;
    float m_coneB;
};

} // namespace GlimParticles
