#include "particles/kit/emission.h"
#include "particles/kit/emitter.h"

#include <algorithm>
#include <ranges>

namespace GlimParticles
{
namespace
{

using Engine::CMatrix34;

/// How long a new sub-emitter keeps its dead particle although it has emitted nothing yet.
constexpr float kSubEmitterGraceSeconds = 0.1f;
constexpr float kGravityStrength = 25;

} // namespace

CLayerInstance::CLayerInstance(const CGlimEmitter& emitter, const Layer& layer)
    : m_emitter(emitter), m_layer(layer), m_shape(emitter.GetResources().FindShape(layer))
{
}

int CLayerInstance::CountParticles() const
{
    auto count = static_cast<int>(m_particles.size());
    if (!m_layer.subEmitters.empty())
        for (const Particle& particle : m_particles)
            for (const Particle::SubEmitter& sub : particle.subEmitters)
                count += sub.emitter->GetNumParticles();
    return count;
}

void CLayerInstance::Reset()
{
    m_particles.clear();
    m_burstDone = false;
    m_carry = 0;
}

void CLayerInstance::Update(float time, float step, bool emit)
{
    if (m_emitter.Is3D())
        Orient();
    if (!m_burstDone)
        Emit(time, step, emit);
    for (Particle& particle : std::views::reverse(m_particles))
        Age(particle, time, step);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.spent; });
}

void CLayerInstance::Orient()
{
    const Engine::CVector3& angles = m_layer.fixedAngles;
    const bool followsRotation = m_layer.orientationMode == OrientationMode::EmitterRotation;
    if (!followsRotation && m_layer.orientationMode != OrientationMode::EmitterDirection &&
        angles == Engine::CVector3())
        return;
    // An emitter's direction is always the x axis, so following it adds no rotation.
    CMatrix34 rotation =
        CMatrix34::RotationX(angles.x) * CMatrix34::RotationY(angles.y) * CMatrix34::RotationZ(angles.z);
    if (followsRotation)
        rotation = rotation * m_emitter.GetRotation();
    const auto row = [&](int index) {
        return Engine::CVector3(rotation.m[index][0], rotation.m[index][1], rotation.m[index][2]);
    };
    m_axes = {row(0), row(1), row(2)};
}

void CLayerInstance::StartSubEmitters(Particle& particle, SubEmitterMode mode, float time) const
{
    for (const EmitterTemplate& data : m_layer.subEmitters)
        if (data.subEmitterMode == mode)
            particle.subEmitters.push_back(
                {time,
                 std::make_unique<CGlimEmitter>(m_emitter.GetResources(), CGlimEmitterTemplate(data), &m_emitter)});
}

void CLayerInstance::Age(Particle& particle, float time, float step) const
{
    const float age = kTimeUnitsPerSecond * time - particle.birthTime;
    const bool endless = m_layer.Has(LayerFlag::EndlessLife);
    const float lifeFraction = particle.life > 0 ? age / particle.life : endless ? 0 : 1;
    if (!endless && !(lifeFraction < 1))
        Expire(particle, time);
    if (particle.spent)
        return;

    ApplyOverLife(particle, endless ? 0 : lifeFraction);
    if (!m_layer.color.randomPick)
        particle.color = particle.life > 0 ? m_layer.color(lifeFraction) : m_layer.color.keys.front().color;
    else if (!std::exchange(particle.colorPicked, true))
        particle.color = m_layer.color(RandomUnit());
    if (m_shape)
        particle.frame = m_shape->shape->FrameAt(particle.startFrame, age / kTimeUnitsPerSecond);

    // Gravity bends the direction and lengthens it, which is what speeds a falling particle up.
    const float pull = particle.current.gravity * kGravityStrength * (kTimeUnitsPerSecond * step);
    if (m_emitter.Is3D())
        particle.direction.z -= pull;
    else
        particle.direction.y += pull;

    for (const Particle::SubEmitter& sub : particle.subEmitters)
        sub.emitter->Update(time - sub.startTime, step, particle.position, true);
}

void CLayerInstance::Expire(Particle& particle, float time) const
{
    if (std::exchange(particle.alive, false))
    {
        StartSubEmitters(particle, SubEmitterMode::AtDeath, time);
        return;
    }
    particle.spent = std::ranges::none_of(particle.subEmitters, [&](const Particle::SubEmitter& sub) {
        return time - sub.startTime < kSubEmitterGraceSeconds || sub.emitter->HasParticles();
    });
}

void CLayerInstance::ApplyOverLife(Particle& particle, float lifeFraction) const
{
    const ParticleValues& born = particle.atBirth;
    const float widthFactor = m_layer.size.overLife(lifeFraction);
    const float heightFactor =
        m_layer.Has(LayerFlag::SeparateHeight) ? m_layer.height.overLife(lifeFraction) : widthFactor;
    particle.current = {
        .spin = born.spin * m_layer.spin.overLife(lifeFraction),
        .opacity = born.opacity * m_layer.opacity.overLife(lifeFraction),
        .meshSpin = born.meshSpin * m_layer.meshSpin.overLife(lifeFraction),
        .width = born.width * widthFactor * particle.scale,
        .height = born.height * heightFactor * particle.scale,
        .speed = born.speed * m_layer.speed.overLife(lifeFraction),
        .turbulence = born.turbulence * m_layer.turbulence.overLife(lifeFraction),
        .gravity = born.gravity * m_layer.gravity.overLife(lifeFraction),
        .wind = born.wind * m_layer.wind.overLife(lifeFraction),
        .orbit = born.orbit * m_layer.orbit.overLife(lifeFraction),
        .attraction = born.attraction * m_layer.attraction.overLife(lifeFraction),
    };
}

} // namespace GlimParticles
