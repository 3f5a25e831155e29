#include "particles/kit/emission.h"

#include "engine/geometry/angle.h"
#include "engine/geometry/random.h"

#include <algorithm>
#include <cmath>

namespace GlimParticles
{
namespace
{

using Engine::CVector2;
using Engine::CVector3;

// Effects were tuned against these roundings.
constexpr float kQuarterTurn = 1.57075f;
constexpr float kHalfTurn = 3.1415f;
constexpr float kFullTurn = 6.283f;
constexpr float kDegree = 0.0174533f;

} // namespace

float RandomUnit()
{
    return Engine::CRandom::Instance().NextUnit();
}

float RandomSigned()
{
    return RandomUnit() * 2 - 1;
}

bool RandomBit()
{
    return RandomBelow(2) != 0;
}

std::uint32_t RandomBelow(std::uint32_t count)
{
    return Engine::CRandom::Instance().Next() % count;
}

float Vary(float value, float variation)
{
    if (variation == 0)
        return value;
    const float random = RandomSigned();
    return variation <= 1 ? value * (1 + variation * random) : value * variation * (1 + random);
}

CEmission::CEmission(const EmitterTemplate& emitter, const Layer& layer, float curveTime, const CVector3& origin,
                     bool is3D)
    : m_emitter(emitter), m_layer(layer), m_origin(origin), m_is3D(is3D), m_angle(emitter.emissionAngle(curveTime)),
      m_spread(emitter.emissionSpread(curveTime)), m_rotation(emitter.shapeRotation(curveTime)),
      m_size(emitter.shapeWidth(curveTime), emitter.shapeHeight(curveTime)), m_coneA(layer.coneAngleA(curveTime)),
      m_coneB(layer.coneAngleB(curveTime))
{
}

bool CEmission::IsTwoSided() const
{
    return m_emitter.sideA && m_emitter.sideB && m_emitter.shape >= EmitterShape::Line &&
           m_emitter.shape <= EmitterShape::EllipseArea;
}

std::int64_t CEmission::GetPointCount() const
{
    if (!m_emitter.ordered)
        return 1;
    const std::int64_t columns = std::int64_t{std::max(m_emitter.gridX, 0)} * (IsTwoSided() ? 2 : 1);
    switch (m_emitter.shape)
    {
    case EmitterShape::Line:
    case EmitterShape::EllipseOutline:
        return columns;
    case EmitterShape::EllipseArea:
    case EmitterShape::Rectangle:
        return columns * std::max(m_emitter.gridY, 0);
    default:
        return 1;
    }
}

ParticleBirth CEmission::Place(int point) const
{
    float heading = m_angle + m_spread * RandomSigned() * 0.5f;
    bool otherSide = false;
    if (IsTwoSided())
    {
        otherSide = m_emitter.ordered ? point % 2 != 0 : RandomBit();
        point /= 2;
    }
    const CVector2 local = PointOnShape(point, heading);
    const CVector3 direction = Direction(heading);
    return {m_origin + CVector3(local.Rotated(m_rotation)), otherSide ? -direction : direction, PictureAngle(heading),
            m_origin};
}

float CEmission::AlongGrid(int index, int count) const
{
    if (!m_emitter.ordered)
        return RandomUnit();
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

CVector2 CEmission::PointOnShape(int point, float& heading) const
{
    const int columns = std::max(m_emitter.gridX, 1);
    switch (m_emitter.shape)
    {
    case EmitterShape::Line:
        heading += m_rotation + kQuarterTurn;
        return {m_size.x * (AlongGrid(point, columns) - 0.5f), 0};
    case EmitterShape::Rectangle:
        heading += m_rotation + kQuarterTurn;
        return {m_size.x * (AlongGrid(point % columns, columns) - 0.5f),
                m_size.y * (AlongGrid(point / columns, m_emitter.gridY) - 0.5f)};
    case EmitterShape::EllipseOutline:
    case EmitterShape::EllipseArea:
        return PointOnEllipse(point, heading);
    default:
        return {};
    }
}

CVector2 CEmission::PointOnEllipse(int point, float& heading) const
{
    const bool ordered = m_emitter.ordered;
    const float around =
        (ordered ? static_cast<float>(point) / static_cast<float>(m_emitter.gridX) : RandomUnit()) * kFullTurn;
    CVector2 radii = m_size / 2;
    if (m_emitter.shape == EmitterShape::EllipseArea)
        radii *= ordered ? static_cast<float>(point / m_emitter.gridX + 1) / static_cast<float>(m_emitter.gridY)
                         : std::sqrt(RandomUnit());
    heading += around + m_rotation;
    return {std::cos(around) * radii.x, std::sin(around) * radii.y};
}

CVector3 CEmission::Direction(float heading) const
{
    if (!m_is3D)
        return {std::cos(heading), std::sin(heading), 0};
    const auto [low, high] = std::minmax(m_coneA, m_coneB);
    const float polar = kHalfTurn - (low + (high - low) * RandomUnit());
    return {std::cos(heading) * std::sin(polar), std::sin(heading) * std::sin(polar), -std::cos(polar)};
}

float CEmission::PictureAngle(float heading) const
{
    if (m_layer.directionMode == DirectionMode::Random)
        return RandomUnit() * Engine::Geometry::kTwoPi;
    const float offset = static_cast<float>(m_layer.angleOffsetDegrees) * kDegree;
    return m_layer.directionMode == DirectionMode::AlongEmission ? heading + offset : offset;
}

} // namespace GlimParticles
