#pragma once

#include "engine/core/referenced.h"
#include "particles/kit/glim.h"

namespace Particles
{

/// One running effect, made by `CGlimFile::CreateEmitter`. It may outlive its file.
class CGlimEmitterInstance : public Engine::CReferenced
{
public:
    CGlimEmitterInstance(std::shared_ptr<GlimParticles::IGlimFile> kitFile, std::string_view name, float time);

    Engine::CVector3 position;
    /// Cleared, no more particles are born and the living ones run out.
    bool emit = true;
    /// The file drops the instance at its next clean-up.
    bool finished = false;
    /// The last drawing showed a particle.
    bool alive = false;
    /// Advanced and retired by the one that made it, as a place's emitter objects do. The file's per-frame steps pass
    /// it by: another owner of the file must neither advance it a second time nor drop it while it is still drawn.
    bool keptByOwner = false;
    /// On the owner's clock.
    float startTime;
    float lastActiveTime;

    /// Tint, emitter colour, render offset and scale, particle callback and the rest.
    GlimParticles::IGlimEmitter& GetEmitter() const { return *m_emitter; }

    /// These two take the effect's own time: the start time is not subtracted.
    void Move(float time, float step) { m_emitter->Move(time, step); }
    void Update(float time, float step) { m_emitter->Update(time, step, position, emit); }
    void Reset() { m_emitter->Reset(); }
    /// Draws the particles and sets `alive`.
    void Draw() { alive = m_emitter->Render() > 0; }

    void SetPosition(float x, float y, float z = 0) { position = {x, y, z}; }
    void SetTint(const Engine::CColor& tint) { m_emitter->SetTint(tint); }
    bool HasParticles() const { return m_emitter->HasParticles(); }
    int GetParticleCount() const { return m_emitter->GetNumParticles(); }

private:
    std::shared_ptr<GlimParticles::IGlimFile> m_kitFile;
    std::unique_ptr<GlimParticles::IGlimEmitter> m_emitter;
};

} // namespace Particles
