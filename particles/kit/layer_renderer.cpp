#include "particles/kit/layer_renderer.h"

#include "engine/geometry/quaternion.h"
#include "particles/kit/emission.h"
#include "particles/kit/emitter.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace GlimParticles
{
namespace
{

using Engine::CColor;
using Engine::CMatrix34;
using Engine::CVector2;
using Engine::CVector3;
using GlimGraphics::Blend;

constexpr float kLeastVisibleOpacity = 0.01f;
constexpr float kShapelessFrameSize = 64;

CMatrix34 RotationAbout(const CVector3& axis, float angle)
{
    return CMatrix34::FromQuaternion(Engine::Geometry::CQuaternion::FromAxisAngle({angle, axis.x, axis.y, axis.z}));
}

CVector3 DrawnPosition(const CLayerInstance& layer, const Particle& particle)
{
    const float attachment = layer.GetLayer().attachment;
    if (attachment == 0)
        return particle.position;
    const CVector3 attached = layer.GetEmitter().GetPosition() + particle.offsetFromEmitter;
    return attachment == 1 ? attached : particle.position + attachment * (attached - particle.position);
}

CColor DrawnColor(const Particle& particle, const CColor& tint)
{
    const float blend = particle.colorBlend;
    const auto mix = [&](float CColor::*channel) {
        return ((1 - blend) * particle.color.*channel + blend * particle.emitterColor.*channel) * tint.*channel;
    };
    return {mix(&CColor::r), mix(&CColor::g), mix(&CColor::b), mix(&CColor::a) * particle.current.opacity};
}

CLayerInstance::Axes TurnedAxes(const CLayerInstance& layer, float angle)
{
    if (!layer.GetAxes())
    {
        const CVector2 turn = angle == 0 ? CVector2(1, 0) : CVector2(std::cos(angle), std::sin(angle));
        return {CVector3(turn), CVector3(-turn.y, turn.x, 0), CVector3(0, 0, 1)};
    }
    const CLayerInstance::Axes& axes = *layer.GetAxes();
    if (angle == 0)
        return axes;
    const CMatrix34 turn = RotationAbout(axes[2], angle);
    return {turn.TransformDirection(axes[0]), turn.TransformDirection(axes[1]), axes[2]};
}

/// Turns particles into quads, breaking the batch whenever the animation frame changes.
class CParticlePainter
{
public:
    explicit CParticlePainter(const CLayerInstance& layer)
        : m_quads(layer.GetEmitter().GetResources().GetQuadStream()), m_device(m_quads.GetDevice())
    {
        const Layer& data = layer.GetLayer();
        m_device.SetRenderState(GlimGraphics::RenderState::Blending, true);
        m_device.SetBlendFunc(data.useAlpha ? Blend::SourceAlpha : Blend::One,
                              data.additive ? Blend::One : Blend::InverseSourceAlpha);
    }

    void Paint(const CLayerInstance& layer, const Particle& particle)
    {
        if (!particle.alive || !(particle.current.opacity > kLeastVisibleOpacity))
            return;
        if (&layer != m_layer || particle.frame != m_frame)
            SelectFrame(layer, particle.frame);
        AddQuad(particle);
        ++m_painted;
    }

    int Finish()
    {
        m_quads.Flush();
        return m_painted;
    }

private:
    void SelectFrame(const CLayerInstance& layer, int frame)
    {
        const LoadedShape* shape = layer.GetShape();
        if (frame != m_frame)
        {
            m_quads.Flush();
            m_device.SetTexture(0, shape ? shape->textures[frame].texture.get() : nullptr);
        }
        m_layer = &layer;
        m_frame = frame;
        m_texCoords = shape ? shape->textures[frame].texCoords : TexCoords();
        m_frameSize = shape ? CVector2(shape->shape->frames[frame].width, shape->shape->frames[frame].height)
                            : CVector2(kShapelessFrameSize, kShapelessFrameSize);
        if (layer.GetLayer().mirrorU)
            std::swap(m_texCoords.left, m_texCoords.right);
        if (layer.GetEmitter().Is3D() != layer.GetLayer().flipV)
            std::swap(m_texCoords.top, m_texCoords.bottom);
    }

    void AddQuad(const Particle& particle)
    {
        const CGlimEmitter& emitter = m_layer->GetEmitter();
        const CGlimEmitter& root = emitter.GetRoot();
        const bool oriented = m_layer->GetAxes().has_value();
        const CLayerInstance::Axes axes = TurnedAxes(*m_layer, particle.angle);
        const CVector3 across = axes[0] * (m_frameSize.x * particle.current.width);
        const CVector3 down = axes[1] * (m_frameSize.y * particle.current.height);
        const CVector2& pivot = m_layer->GetLayer().pivot;
        const CVector3 center = DrawnPosition(*m_layer, particle) - pivot.x * across - pivot.y * down;

        const auto place = [&](const CVector3& point) {
            const CVector3 placed = emitter.GetRenderScale() * point + root.GetRenderOffset();
            return root.GetTransform() && !oriented ? root.GetTransform()->TransformPoint(placed) : placed;
        };
        m_quads.Add({place(center - across - down), place(center + across - down), place(center + across + down),
                     place(center - across + down)},
                    m_texCoords, DrawnColor(particle, emitter.GetTint()));
        if (oriented && particle.mesh.reference)
            PlaceMesh(particle.mesh, axes, place(center));
    }

    // The device learns where a mesh would stand; the mesh itself is not drawn.
    void PlaceMesh(const Particle::MeshState& mesh, const CLayerInstance::Axes& axes, const CVector3& position)
    {
        const CMatrix34 frame{{{axes[0].x, axes[1].x, axes[2].x, position.x},
                               {axes[0].y, axes[1].y, axes[2].y, position.y},
                               {axes[0].z, axes[1].z, axes[2].z, position.z}}};
        m_device.SetTransform(frame * RotationAbout(mesh.axis, mesh.angle) *
                              CMatrix34::Scaling(mesh.reference->scale * mesh.scale));
        m_device.SetTransform(CMatrix34::Scaling({0, 0, 0}));
    }

    CQuadStream& m_quads;
    GlimGraphics::IDevice& m_device;
    const CLayerInstance* m_layer = nullptr;
    int m_frame = -1;
    TexCoords m_texCoords;
    CVector2 m_frameSize;
    int m_painted = 0;
};

bool DrawsNewestFirst(const CLayerInstance& layer)
{
    return layer.GetLayer().reverseOrder && !layer.GetLayer().additive;
}

template <class Range, class Action>
void ForEach(const Range& range, bool backwards, const Action& action)
{
    if (backwards)
        std::ranges::for_each(std::views::reverse(range), action);
    else
        std::ranges::for_each(range, action);
}

/// Each sub-emitter gets the share of the budget that it has of the particles.
int RenderSubEmitters(const CLayerInstance& layer, int maxParticles, bool randomSubset)
{
    if (layer.GetLayer().subEmitters.empty())
        return 0;
    const int total = maxParticles < 0 ? 0 : layer.CountParticles();
    int drawn = 0;
    for (const Particle& particle : std::views::reverse(layer.GetParticles()))
        for (const Particle::SubEmitter& sub : particle.subEmitters)
        {
            const std::int64_t share = maxParticles < 0
                                           ? IGlimEmitter::kAllParticles
                                           : std::int64_t{maxParticles} * sub.emitter->GetNumParticles() / total;
            drawn += sub.emitter->Render(static_cast<int>(share), randomSubset);
        }
    return drawn;
}

} // namespace

int RenderLayer(const CLayerInstance& layer, int maxParticles, bool randomSubset)
{
    std::span<const Particle> particles = layer.GetParticles();
    if (particles.empty() || maxParticles == 0)
        return 0;
    const int drawnBySubEmitters = RenderSubEmitters(layer, maxParticles, randomSubset);

    const auto count = static_cast<std::uint32_t>(particles.size());
    const auto budget = maxParticles < 0 ? count : std::min(count, static_cast<std::uint32_t>(maxParticles));
    if (!randomSubset)
        particles = particles.last(budget);
    const bool drawLots = randomSubset && budget < count;

    CParticlePainter painter(layer);
    ForEach(particles, DrawsNewestFirst(layer), [&](const Particle& particle) {
        if (!drawLots || RandomBelow(count) < budget)
            painter.Paint(layer, particle);
    });
    return drawnBySubEmitters + painter.Finish();
}

int RenderLayersTogether(std::span<const CLayerInstance* const> layers)
{
    const auto leader =
        std::ranges::find_if(layers, [](const CLayerInstance* layer) { return !layer->GetParticles().empty(); });
    if (leader == layers.end())
        return 0;
    int drawnBySubEmitters = 0;
    for (const CLayerInstance* layer : layers)
        drawnBySubEmitters += RenderSubEmitters(*layer, IGlimEmitter::kAllParticles, false);

    CParticlePainter painter(**leader);
    const bool newestFirst = DrawsNewestFirst(**leader);
    ForEach(layers, !newestFirst, [&](const CLayerInstance* layer) {
        ForEach(layer->GetParticles(), newestFirst, [&](const Particle& particle) { painter.Paint(*layer, particle); });
    });
    return drawnBySubEmitters + painter.Finish();
}

} // namespace GlimParticles
