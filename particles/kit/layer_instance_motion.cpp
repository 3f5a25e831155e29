#include "engine/geometry/noise.h"
#include "particles/kit/emitter.h"

#include <ranges>

namespace GlimParticles
{
namespace
{

using Engine::CVector3;

constexpr float kTurbulenceStrength = 0.01f;
constexpr float kNoisePerTimeUnit = 0.05f;
/// Each axis reads its own stretch of the noise.
constexpr float kNoiseShiftY = 450;
constexpr float kNoiseShiftZ = 940;
/// Ends the rattling of a particle that is wedged between colliders.
constexpr int kMaxHitsPerStep = 64;

} // namespace

void CLayerInstance::Move(float time, float step)
{
    int index = 0;
    for (Particle& particle : std::views::reverse(m_particles))
    {
        const ParticleValues& values = particle.current;
        const CVector3 velocity = values.speed * particle.direction + m_emitter.GetWind() * values.wind;
        if (m_emitter.GetColliders().empty())
            Fly(particle, velocity, time, step);
        else
            FlyAmongColliders(particle, velocity * particle.scale, index++, time, step);
        if (values.orbit != 0 || values.attraction != 0)
            Circle(particle, step);
        particle.angle += values.spin * step;
        particle.mesh.angle += values.meshSpin * step;
        for (const Particle::SubEmitter& sub : particle.subEmitters)
            sub.emitter->Move(time - sub.startTime, step);
    }
}

// Turbulence lengthens or shortens the step along each axis, so it needs a velocity to work on.
void CLayerInstance::Fly(Particle& particle, const CVector3& velocity, float time, float step) const
{
    CVector3 steps(step, step, step);
    if (particle.current.turbulence != 0)
    {
        const float strength = particle.current.turbulence * kTurbulenceStrength;
        const float start = particle.noisePhase + kTimeUnitsPerSecond * time * kNoisePerTimeUnit;
        const float length = kTimeUnitsPerSecond * step * kNoisePerTimeUnit;
        const auto noise = [&](float shift) {
            return Engine::Geometry::NoiseIntegral1D(start + shift, start + shift + length) * strength;
        };
        steps += {noise(0), noise(kNoiseShiftY), m_emitter.Is3D() ? noise(kNoiseShiftZ) : 0};
    }
    particle.position += CVector3(steps.x * velocity.x, steps.y * velocity.y, steps.z * velocity.z) * particle.scale;
}

void CLayerInstance::FlyAmongColliders(Particle& particle, const CVector3& velocity, int index, float time,
                                       float step) const
{
    struct Hit
    {
        const IGlimCollider* collider;
        IGlimCollider::Motion motion;
        float time;
    };

    Hit last{nullptr, {particle.position, velocity, particle.direction}, 0};
    for (int hits = 0; hits < kMaxHitsPerStep && step > 0; ++hits)
    {
        std::optional<Hit> earliest;
        for (IGlimCollider* collider : m_emitter.GetColliders())
        {
            Hit hit{collider, last.motion, 0};
            if (collider != last.collider &&
                collider->Collide(time, hit.motion, step, particle.current.width, index, hit.time) &&
                (!earliest || hit.time < earliest->time))
                earliest = hit;
        }
        if (!earliest)
            break;
        last = *earliest;
        step -= last.time;
    }
    particle.position = last.motion.position + last.motion.velocity * step;
    particle.direction = last.motion.direction;
}

void CLayerInstance::Circle(Particle& particle, float step) const
{
    Engine::CVector2 arm = (particle.position - particle.birthPoint).XY();
    if (particle.current.orbit != 0)
    {
        const float turn = step * particle.current.orbit;
        arm.Rotate(turn);
        if (m_layer.orientationMode != OrientationMode::EmitterRotation)
            particle.angle += turn;
    }
    arm *= 1 - step * particle.current.attraction;
    particle.position = CVector3(particle.birthPoint.XY() + arm, particle.position.z);
}

} // namespace GlimParticles
