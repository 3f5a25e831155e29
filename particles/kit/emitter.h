#pragma once

#include "particles/kit/layer_instance.h"

namespace GlimParticles
{

/// An emitter as the file stores it.
class CGlimEmitterTemplate : public IGlimEmitter
{
public:
    explicit CGlimEmitterTemplate(const EmitterTemplate& data) : m_data(data), m_wind(data.wind), m_color(data.color) {}

    const EmitterTemplate& GetData() const { return m_data; }

    std::string_view GetName() const override { return m_data.name; }
    bool Is3D() const override { return m_data.Is3D(); }
    bool IsInfinite() const override { return m_data.IsInfinite(); }
    float GetTemplateFactor() const override { return m_data.templateFactor; }
    void SetWind(const Engine::CVector3& wind) override { m_wind = wind; }
    Engine::CVector3 GetWind() const override { return m_wind; }
    void SetEmitterColor(const Engine::CColor& color) override { m_color = color; }
    Engine::CColor GetEmitterColor() const override { return m_color; }

private:
    const EmitterTemplate& m_data;
    Engine::CVector3 m_wind;
    Engine::CColor m_color;
};

/// A running emitter: a copy of its template's settings, with particles.
class CGlimEmitter final : public CGlimEmitterTemplate
{
public:
    /// `parent` is the emitter on one of whose particles this one rides.
    CGlimEmitter(const CResources& resources, const CGlimEmitterTemplate& source, const CGlimEmitter* parent = nullptr);
    CGlimEmitter(const CGlimEmitter&) = delete;

    const CResources& GetResources() const { return m_resources; }
    const CGlimEmitter& GetRoot() const { return m_root; }
    const std::vector<CLayerInstance>& GetLayers() const { return m_layers; }
    const Engine::CVector3& GetPosition() const { return m_position; }
    const Engine::CMatrix34& GetRotation() const { return m_rotation; }
    /// None for the identity.
    const std::optional<Engine::CMatrix34>& GetTransform() const { return m_transform; }
    const std::vector<IGlimCollider*>& GetColliders() const { return m_colliders; }
    float GetTimeUnitsPerSecond() const { return kTimeUnitsPerSecond; }
    void OfferToCallback(ParticleBirth& birth) const;

    bool Is3D() const override { return m_root.GetData().Is3D(); }
    void Reset() override;
    void Move(float time, float step) override;
    void Update(float time, float step, const Engine::CVector3& position, bool emit) override;
    void Update(float time, float step) override { Update(time, step, m_position, true); }
    int Render(int maxParticles, bool randomSubset) override;
    int Render() override { return m_tint.a == 0 ? 0 : Render(kAllParticles, false); }
    bool HasParticles() const override;
    int GetNumParticles() const override;

    void SetRotation(const Engine::CMatrix44& matrix) override;
    void SetTransform(const Engine::CMatrix34& matrix) override;
    void SetRenderOffset(const Engine::CVector3& offset) override { m_renderOffset = offset; }
    Engine::CVector3 GetRenderOffset() const override { return m_renderOffset; }
    void SetRenderScale(float scale) override { m_renderScale = scale; }
    float GetRenderScale() const override { return m_renderScale; }
    void SetTint(const Engine::CColor& tint) override { m_tint = tint; }
    Engine::CColor GetTint() const override { return m_tint; }
    void AddCollider(IGlimCollider& collider) override { m_colliders.push_back(&collider); }
    void SetParticleCallback(GlimParticleCallback callback, void* userData) override;

private:
    const CResources& m_resources;
    const CGlimEmitter& m_root;
    std::vector<CLayerInstance> m_layers;
    Engine::CVector3 m_position;
    Engine::CMatrix34 m_rotation;
    std::optional<Engine::CMatrix34> m_transform;
    Engine::CVector3 m_renderOffset;
    float m_renderScale = 1;
    Engine::CColor m_tint{1, 1, 1, 1};
    std::vector<IGlimCollider*> m_colliders;
    GlimParticleCallback m_callback = nullptr;
    void* m_callbackData = nullptr;
};

} // namespace GlimParticles
