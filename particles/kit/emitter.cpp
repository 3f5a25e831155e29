#include "particles/kit/emitter.h"

#include "particles/kit/layer_renderer.h"

#include <algorithm>

namespace GlimParticles
{

CGlimEmitter::CGlimEmitter(const CResources& resources, const CGlimEmitterTemplate& source, const CGlimEmitter* parent)
    : CGlimEmitterTemplate(source), m_resources(resources), m_root(parent ? parent->m_root : *this)
{
    SetUserData(0);
    m_layers.reserve(GetData().layers.size());
    for (const Layer& layer : GetData().layers)
        m_layers.emplace_back(*this, layer);
}

void CGlimEmitter::Reset()
{
    for (CLayerInstance& layer : m_layers)
        layer.Reset();
}

void CGlimEmitter::Move(float time, float step)
{
    for (CLayerInstance& layer : m_layers)
        layer.Move(time, step);
}

void CGlimEmitter::Update(float time, float step, const Engine::CVector3& position, bool emit)
{
    m_position = position;
    for (CLayerInstance& layer : m_layers)
        layer.Update(time, step, emit);
}

int CGlimEmitter::Render(int maxParticles, bool randomSubset)
{
    int drawn = 0;
    for (const CLayerInstance& layer : m_layers)
        drawn += RenderLayer(layer, maxParticles, randomSubset);
    return drawn;
}

bool CGlimEmitter::HasParticles() const
{
    return std::ranges::any_of(m_layers, [](const CLayerInstance& layer) { return !layer.GetParticles().empty(); });
}

int CGlimEmitter::GetNumParticles() const
{
    int count = 0;
    for (const CLayerInstance& layer : m_layers)
        count += layer.CountParticles();
    return count;
}

void CGlimEmitter::SetRotation(const Engine::CMatrix44& matrix)
{
    m_rotation = Engine::CMatrix34::FromMatrix44(matrix);
    m_rotation.SetTranslation({});
    for (const CLayerInstance& layer : m_layers)
        for (const Particle& particle : layer.GetParticles())
            for (const Particle::SubEmitter& sub : particle.subEmitters)
                sub.emitter->SetRotation(matrix);
}

void CGlimEmitter::SetTransform(const Engine::CMatrix34& matrix)
{
    m_transform = matrix.IsIdentity() ? std::nullopt : std::optional(matrix);
}

void CGlimEmitter::SetParticleCallback(GlimParticleCallback callback, void* userData)
{
    m_callback = callback;
    m_callbackData = userData;
}

void CGlimEmitter::OfferToCallback(ParticleBirth& birth) const
{
    if (m_callback)
        m_callback(birth, m_callbackData);
}

} // namespace GlimParticles
