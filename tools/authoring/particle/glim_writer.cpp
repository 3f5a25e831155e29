#include "tools/authoring/particle/glim_writer.h"

#include "engine/core/archive.h"
#include "engine/geometry/angle.h"
#include "engine/image/bitmap_io.h"
#include "tools/authoring/output_file.h"

#include <algorithm>

namespace Authoring
{
namespace
{

using namespace GlimParticles;
using Engine::CException;
using Engine::Geometry::kRadiansPerDegree;

/// Half the longer side of a particle of size 1. Sprite shapes and plain squares have it too.
constexpr float kFrameExtent = 64;
/// By how much a gravity of 1 lengthens a particle's direction each second.
constexpr float kPullPerSecond = 25 * kTimeUnitsPerSecond;
/// Gravity acts through the speed, so a particle that only falls needs a trace of one.
constexpr float kLeastSpeed = 0.01f;

Curve ToCurve(const Envelope& envelope, float timeScale = 1)
{
    Curve curve(envelope.points, false);
    if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time))
        throw CException("An envelope needs points in the order of their times");
    for (Curve::Key& key : curve.keys)
        key.time *= timeScale;
    return curve;
}

ParticleProperty ToProperty(Varying varying, float unit, const Envelope& overLife = 1)
{
    return {varying.value * unit, varying.variation, ToCurve(overLife)};
}

ColorGradient ToGradient(const ParticleLayer& description)
{
    ColorGradient gradient{.randomPick = description.randomColor};
    const std::size_t count = description.colors.size();
    gradient.keys.resize(std::max<std::size_t>(count, 1));
    for (std::size_t i = 0; i < count; ++i)
        gradient.keys[i] = {i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(count - 1), description.colors[i]};
    return gradient;
}

void SetEmission(Layer& layer, const ParticleLayer& description)
{
    layer.flags = (description.burst > 0 ? LayerFlag::Burst : 0) | (description.endless ? LayerFlag::EndlessLife : 0) |
                  (description.spinEitherWay ? LayerFlag::RandomSpinSign : 0);
    layer.burstCount = description.burst;
    layer.rate = ToCurve(description.rate, kTimeUnitsPerSecond);
    layer.life = description.life.value * kTimeUnitsPerSecond;
    layer.lifeVariation = description.life.variation;
}

void SetLook(Layer& layer, const ParticleLayer& description)
{
    layer.name = description.shape;
    layer.additive = description.additive;
    layer.size = ToProperty(description.size, 1 / (2 * kFrameExtent), description.sizeOverLife);
    layer.color = ToGradient(description);
    layer.opacity = ToProperty(description.opacity, 1, description.opacityOverLife);
    layer.directionMode = description.facing;
    layer.angleOffsetDegrees = description.angle;
}

void SetMotion(Layer& layer, const ParticleLayer& description)
{
    Varying speed = description.speed;
    if (description.gravity != 0)
    {
        speed.value = speed.value == 0 ? kLeastSpeed : speed.value;
        layer.gravity.value = description.gravity / (kPullPerSecond * speed.value);
    }
    layer.speed = ToProperty(speed, 1, description.speedOverLife);
    layer.turbulence.value = description.turbulence;
    layer.wind.value = 1;
    layer.orbit = ToProperty(description.orbit, kRadiansPerDegree);
    layer.attraction.value = description.attraction;
    layer.attachment = description.attachment;
    layer.spin = ToProperty(description.spin, kRadiansPerDegree);
}

} // namespace

Shape& CGlimWriter::FindOrAddShape(std::string_view name)
{
    const auto found = std::ranges::find_if(m_document.shapes, [&](const Shape& shape) { return shape.name == name; });
    if (found != m_document.shapes.end())
        return *found;
    return m_document.shapes.emplace_back(
        Shape{.name = name, .id = static_cast<std::uint32_t>(m_document.shapes.size() + 1)});
}

std::uint32_t CGlimWriter::GetShapeId(std::string_view name) const
{
    for (const Shape& shape : m_document.shapes)
        if (shape.name == name)
            return shape.id;
    throw CException("There is no particle shape named '%s'", name);
}

Shape& CGlimWriter::AddShape(std::string_view name, const Engine::Graphics::CBitmapData& picture)
{
    Shape::Frame frame;
    if (!BitmapIO::SavePNG(picture, frame.file, true))
        throw CException("Can't store the picture of particle shape '%s'", name);
    const float extentPerPixel = kFrameExtent / static_cast<float>(std::max(picture.width, picture.height));
    frame.width = static_cast<float>(picture.width) * extentPerPixel;
    frame.height = static_cast<float>(picture.height) * extentPerPixel;
    Shape& shape = FindOrAddShape(name);
    shape.frames.push_back(std::move(frame));
    return shape;
}

Shape& CGlimWriter::AddSpriteShape(std::string_view name, std::string_view spriteFile)
{
    Shape& shape = FindOrAddShape(name);
    shape.isReference = true;
    shape.path = spriteFile;
    return shape;
}

EmitterTemplate& CGlimWriter::AddEffect(const ParticleEffect& effect)
{
    if (std::ranges::any_of(m_document.emitters,
                            [&](const EmitterTemplate& other) { return other.name == effect.name; }))
        throw CException("There is a particle effect named '%s' already", effect.name);
    return m_document.emitters.emplace_back(Translate(effect, SubEmitterMode::AtBirth));
}

EmitterTemplate CGlimWriter::Translate(const ParticleEffect& effect, SubEmitterMode mode) const
{
    // Lines and rectangles emit along their normal, which the description's direction is not relative to.
    const bool straight = effect.area == EmitterShape::Line || effect.area == EmitterShape::Rectangle;
    const float direction = straight ? effect.direction - effect.areaRotation - 90 : effect.direction;
    EmitterTemplate emitter{
        .name = effect.name,
        .emissionAngle = direction * kRadiansPerDegree,
        .emissionSpread = effect.spread * kRadiansPerDegree,
        .shape = effect.area,
        .shapeRotation = effect.areaRotation * kRadiansPerDegree,
        .shapeWidth = effect.areaSize.x,
        .shapeHeight = effect.areaSize.y,
        .wind = effect.wind,
        .subEmitterMode = mode,
        .templateFactor = effect.radius,
    };
    for (const ParticleLayer& layer : effect.layers)
        emitter.layers.push_back(Translate(layer));
    return emitter;
}

Layer CGlimWriter::Translate(const ParticleLayer& description) const
{
    Layer layer;
    if (!description.shape.empty())
        layer.shapeId = GetShapeId(description.shape);
    SetEmission(layer, description);
    SetLook(layer, description);
    SetMotion(layer, description);
    for (const ParticleEffect& effect : description.trails)
        layer.subEmitters.push_back(Translate(effect, SubEmitterMode::AtBirth));
    for (const ParticleEffect& effect : description.onDeath)
        layer.subEmitters.push_back(Translate(effect, SubEmitterMode::AtDeath));
    return layer;
}

std::vector<uint8_t> CGlimWriter::ToBytes() const
{
    Engine::CMemoryStream stream;
    Engine::CArchive archive(stream, Engine::CArchive::Mode::Write);
    archive.Write(m_document);
    return stream.CopyBytes();
}

void CGlimWriter::Save(const std::filesystem::path& path) const
{
    SaveFile(path, ToBytes());
}

} // namespace Authoring
