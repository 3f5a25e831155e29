#pragma once

#include "particles/kit/glim.h"
#include "particles/kit/resources.h"

namespace GlimParticles
{

class CGlimEmitter;

/// The values of a particle that its layer's over-life curves scale.
struct ParticleValues
{
    float spin = 0;
    float opacity = 0;
    float meshSpin = 0;
    float width = 0;
    float height = 0;
    float speed = 0;
    float turbulence = 0;
    float gravity = 0;
    float wind = 0;
    float orbit = 0;
    float attraction = 0;
};

struct Particle
{
    struct SubEmitter
    {
        float startTime;
        std::unique_ptr<CGlimEmitter> emitter;
    };

    struct MeshState
    {
        const MeshReference* reference = nullptr;
        Engine::CVector3 axis{0, 0, 1};
        float angle = 0;
        float scale = 1;
    };

    Engine::CVector3 position;
    /// A unit vector at birth; gravity adds to it.
    Engine::CVector3 direction;
    /// At birth.
    Engine::CVector3 offsetFromEmitter;
    /// The centre of orbit and attraction.
    Engine::CVector3 birthPoint;
    float angle = 0;
    float scale = 1;
    float noisePhase = 0;
    /// In curve time.
    float birthTime = 0;
    float life = 0;
    ParticleValues atBirth;
    ParticleValues current;
    Engine::CColor color;
    Engine::CColor emitterColor;
    float colorBlend = 0;
    int frame = 0;
    int startFrame = 0;
    /// A dead particle stays, unseen, for as long as its sub-emitters need it.
    bool alive = true;
    bool spent = false;
    bool colorPicked = false;
    MeshState mesh;
    std::vector<SubEmitter> subEmitters;
};

/// The particles of one layer of a running emitter.
class CLayerInstance
{
public:
    /// Emission stops here, whatever counts and rates the file asks for.
    static constexpr std::int64_t kMaxParticles = 100'000;

    /// The plane of a 3D particle, and its normal.
    using Axes = std::array<Engine::CVector3, 3>;

    CLayerInstance(const CGlimEmitter& emitter, const Layer& layer);

    const CGlimEmitter& GetEmitter() const { return m_emitter; }
    const Layer& GetLayer() const { return m_layer; }
    const LoadedShape* GetShape() const { return m_shape; }
    /// From the oldest to the newest.
    const std::vector<Particle>& GetParticles() const { return m_particles; }
    /// Those of sub-emitters included.
    int CountParticles() const;
    /// None for particles that face the viewer.
    const std::optional<Axes>& GetAxes() const { return m_axes; }

    void Reset();
    void Update(float time, float step, bool emit);
    void Move(float time, float step);

private:
    struct Recipe;

    void Orient();
    void Emit(float time, float step, bool emit);
    Recipe EvaluateRecipe(float curveTime) const;
    int TakeEmissionCount(float curveTime, float step);
    void AddParticle(ParticleBirth birth, const Recipe& recipe, float time);
    ParticleValues VaryValues(const Recipe& recipe) const;
    Particle::MeshState ChooseMesh() const;
    void StartSubEmitters(Particle& particle, SubEmitterMode mode, float time) const;

    void Age(Particle& particle, float time, float step) const;
    void Expire(Particle& particle, float time) const;
    void ApplyOverLife(Particle& particle, float lifeFraction) const;

    void Fly(Particle& particle, const Engine::CVector3& velocity, float time, float step) const;
    void FlyAmongColliders(Particle& particle, const Engine::CVector3& velocity, int index, float time,
                           float step) const;
    void Circle(Particle& particle, float step) const;

    const CGlimEmitter& m_emitter;
    const Layer& m_layer;
    const LoadedShape* m_shape;
    std::vector<Particle> m_particles;
    std::optional<Axes> m_axes;
    bool m_burstDone = false;
    /// The fraction of a particle that the last step left over.
    float m_carry = 0;
};

} // namespace GlimParticles
