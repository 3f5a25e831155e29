#include "engine/geometry/angle.h"
#include "particles/kit/emission.h"
#include "particles/kit/emitter.h"

#include <algorithm>
#include <cmath>

namespace GlimParticles
{
namespace
{

constexpr std::uint32_t kNoisePhaseCount = 0x8000;
constexpr float kNoisePhaseStep = 0.1432f;

struct Varied
{
    float value;
    float variation;

    float Draw() const { return Vary(value, variation); }
    float DrawKeepingSign(bool keep) const { return keep ? std::copysign(Draw(), value) : Draw(); }
};

const LayerMesh& ChooseByWeight(const std::vector<LayerMesh>& meshes)
{
    if (meshes.size() == 1)
        return meshes.front();
    std::uint32_t totalWeight = 0;
    for (const LayerMesh& mesh : meshes)
        totalWeight += mesh.weight;
    if (totalWeight == 0)
        return meshes[RandomBelow(static_cast<std::uint32_t>(meshes.size()))];

    std::uint32_t lot = RandomBelow(totalWeight);
    for (const LayerMesh& mesh : meshes)
    {
        if (lot < mesh.weight)
            return mesh;
        lot -= mesh.weight;
    }
    return meshes.back();
}

Engine::CVector3 RandomAxis()
{
    constexpr float kLeastLengthSquared = 0.1f;
    Engine::CVector3 axis;
    while (axis.LengthSquared() < kLeastLengthSquared)
        axis = {RandomSigned(), RandomSigned(), RandomSigned()};
    return axis.Normalized();
}

} // namespace

/// The layer's curves at one moment, times the emitter's factors.
struct CLayerInstance::Recipe
{
    Varied life, spin, opacity, meshSpin, width, height, speed, turbulence, gravity, wind, orbit, attraction;
    float scale;
    float colorBlend;
};

void CLayerInstance::Emit(float time, float step, bool emit)
{
    const float curveTime = kTimeUnitsPerSecond * time;
    const Recipe recipe = EvaluateRecipe(curveTime);
    const int count = TakeEmissionCount(curveTime, step);
    if (!emit || count <= 0 || (recipe.life.value == 0 && recipe.life.variation == 0))
        return;

    const CEmission emission(m_emitter.GetData(), m_layer, curveTime, m_emitter.GetPosition(), m_emitter.Is3D());
    const std::int64_t points = std::min(emission.GetPointCount(), kMaxParticles);
    const std::int64_t births = std::min(count * points, kMaxParticles - std::ssize(m_particles));
    for (std::int64_t i = 0; i < births; ++i)
        AddParticle(emission.Place(static_cast<int>(i % points)), recipe, time);
}

CLayerInstance::Recipe CLayerInstance::EvaluateRecipe(float curveTime) const
{
    const EmitterTemplate& emitter = m_emitter.GetData();
    const auto evaluate = [&](const ParticleProperty& property, const Curve& factor, std::uint32_t randomSignFlag = 0) {
        float value = property.value(curveTime);
        if (m_layer.Has(randomSignFlag) && value != 0 && RandomBit())
            value = -value;
        return Varied{value * factor(curveTime), property.variation(curveTime)};
    };
    return {
        .life = {m_layer.life(curveTime) * emitter.lifeFactor(curveTime), m_layer.lifeVariation(curveTime)},
        .spin = evaluate(m_layer.spin, emitter.spinFactor, LayerFlag::RandomSpinSign),
        .opacity = evaluate(m_layer.opacity, emitter.opacityFactor),
        .meshSpin = evaluate(m_layer.meshSpin, emitter.meshSpinFactor),
        .width = evaluate(m_layer.size, emitter.sizeFactor),
        .height = evaluate(m_layer.height, emitter.sizeFactor),
        .speed = evaluate(m_layer.speed, emitter.speedFactor),
        .turbulence = evaluate(m_layer.turbulence, emitter.turbulenceFactor),
        .gravity = evaluate(m_layer.gravity, emitter.gravityFactor),
        .wind = evaluate(m_layer.wind, emitter.windFactor),
        .orbit = evaluate(m_layer.orbit, emitter.orbitFactor, LayerFlag::RandomOrbitSign),
        .attraction = evaluate(m_layer.attraction, emitter.attractionFactor),
        .scale = emitter.particleScale(curveTime),
        .colorBlend = emitter.colorBlend(curveTime),
    };
}

int CLayerInstance::TakeEmissionCount(float curveTime, float step)
{
    if (m_layer.Has(LayerFlag::Burst))
    {
        m_burstDone = true;
        return m_layer.burstCount;
    }
    const float rate = m_layer.rate(curveTime) * m_emitter.GetData().rateFactor(curveTime);
    const float due = step * Vary(rate, m_layer.rateVariation(curveTime)) + m_carry;
    m_carry = std::isfinite(due) ? due - std::trunc(due) : 0;
    return Engine::FloatToInt(due);
}

void CLayerInstance::AddParticle(ParticleBirth birth, const Recipe& recipe, float time)
{
    m_emitter.OfferToCallback(birth);
    Particle& particle = m_particles.emplace_back();
    particle.position = birth.position;
    particle.direction = birth.direction;
    particle.angle = birth.angle;
    particle.birthPoint = birth.birthPoint;
    particle.offsetFromEmitter = birth.position - m_emitter.GetPosition();
    particle.scale = recipe.scale;
    particle.noisePhase = static_cast<float>(RandomBelow(kNoisePhaseCount)) * kNoisePhaseStep;
    particle.emitterColor = m_emitter.GetEmitterColor();
    particle.colorBlend = recipe.colorBlend;
    particle.birthTime = kTimeUnitsPerSecond * time;
    particle.life = recipe.life.Draw();
    particle.atBirth = VaryValues(recipe);
    if (!m_layer.meshes.empty())
        particle.mesh = ChooseMesh();
    if (m_shape && m_shape->shape->randomStartFrame)
        particle.startFrame = static_cast<int>(RandomBelow(static_cast<std::uint32_t>(m_shape->textures.size())));
    StartSubEmitters(particle, SubEmitterMode::AtBirth, time);
}

ParticleValues CLayerInstance::VaryValues(const Recipe& recipe) const
{
    ParticleValues values;
    values.spin = recipe.spin.DrawKeepingSign(m_layer.Has(LayerFlag::RandomSpinSign));
    values.opacity = recipe.opacity.value;
    if (recipe.opacity.variation != 0)
        values.opacity *= 1 - recipe.opacity.variation * RandomUnit();
    values.meshSpin = recipe.meshSpin.Draw();
    values.width = recipe.width.Draw();
    values.height = m_layer.Has(LayerFlag::SeparateHeight) ? recipe.height.Draw() : values.width;
    values.speed = recipe.speed.Draw();
    values.turbulence = recipe.turbulence.Draw();
    values.gravity = recipe.gravity.Draw();
    values.wind = recipe.wind.Draw();
    values.orbit = recipe.orbit.DrawKeepingSign(m_layer.Has(LayerFlag::RandomOrbitSign));
    values.attraction = recipe.attraction.Draw();
    return values;
}

Particle::MeshState CLayerInstance::ChooseMesh() const
{
    const LayerMesh& choice = ChooseByWeight(m_layer.meshes);
    Particle::MeshState mesh;
    mesh.reference = FindById(m_emitter.GetResources().GetDocument().meshReferences, choice.meshReferenceId);
    mesh.scale = choice.scale;
    if (choice.randomRotation)
    {
        mesh.axis = RandomAxis();
        mesh.angle = RandomUnit() * Engine::Geometry::kTwoPi;
    }
    return mesh;
}

} // namespace GlimParticles
