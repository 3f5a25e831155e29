#pragma once

#include "particles/glim_file.h"
#include "sdk/place/emitter_library.h"
#include "sdk/place/place_glim_object.h"

/// An entry of a place file's emitter library with its loaded particle file.
class CEngineEmitterFile final : public PlaceSDK::CPlaceEmitterFile
{
public:
    /// The file is null when the application runs without particles.
    CEngineEmitterFile(std::string_view name, Engine::CRefPointer<Particles::CGlimFile> file);

    Particles::CGlimFile* GetGlimFile() const { return m_file.Get(); }
    int GetEmitterCount() const override;
    std::string_view GetEmitterName(int index) const override;

private:
    Engine::CRefPointer<Particles::CGlimFile> m_file;
};

/// One running copy of an emitter object's effect.
struct GlimEmission
{
    /// On the emitter's clock.
    float startTime = 0;
    /// These two are ages. The update time is negative before the first update.
    float lastActiveTime = 0;
    float lastUpdateTime = -1;
    /// From the emitter's position.
    Engine::CVector3 offset;
    /// Null without a particle file.
    Particles::GlimEmitterRef emitter;

    bool IsActive() const { return emitter && emitter->HasParticles(); }
};

/// The emitter of an emitter object in a place file: it starts, advances, retires and draws the object's emissions.
class CPlaceGlimEmitter final : public PlaceSDK::CPlaceGlimEmitter
{
public:
    CPlaceGlimEmitter(const PlaceSDK::CPlaceGlimObject& object, CEngineEmitterFile& file, std::string_view name);
    ~CPlaceGlimEmitter() override;

    /// In the order of their start.
    const std::vector<GlimEmission>& GetEmissions() const { return m_emissions; }
    int GetParticleCount() const;
    bool IsAnyActive() const;
    /// How far from its position the effect can be seen.
    float GetRadius() const;

    /// Brings the emissions up to the emitter's time, by the object's settings.
    void UpdateEmissions(const Engine::CVector3& position);
    void DrawEmissions(const Engine::CColor& tint, const Engine::CVector3& drawPosition);
    /// Starts the effect over.
    void ResetEmissions();

private:
    static void OnParticleBirth(GlimParticles::ParticleBirth& particle, void* emitter);

    int GetTargetCount() const;
    Engine::CVector3 GetMotionOffset() const;
    float AgeOf(const GlimEmission& emission) const { return GetValues().time - emission.startTime; }

    void StartEmission();
    void RetireFinished();
    /// Retires the emissions with indices from `first` up to, but not including, `last`.
    void Retire(std::size_t first, std::size_t last);
    void Advance(GlimEmission& emission, const Engine::CVector3& position);

    const PlaceSDK::CPlaceGlimObject& m_object;
    /// Held by the library's entry, which outlives this emitter.
    Particles::CGlimFile* m_glimFile;
    std::vector<GlimEmission> m_emissions;
    /// Kept between frames so that drawing allocates nothing.
    std::vector<Particles::CGlimEmitterInstance*> m_batch;
};
