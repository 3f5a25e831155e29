#include "tools/authoring/particle/glim_writer.h"
#include "tools/content/rasteriser.h"
#include "tools/content/stages.h"

using namespace Authoring;
using GlimParticles::EmitterShape;

namespace Content
{
namespace
{

constexpr int kShapeSide = 64;

/// "100" or "100 0.2": a value and the fraction by which it may stray.
void Read(const Element& element, std::string_view name, Varying& field)
{
    const std::vector<float> numbers = element.ToNumbers(element.Text(name, ""));
    if (!numbers.empty())
        field = Varying(numbers.front(), numbers.size() > 1 ? numbers[1] : 0.0f);
}

/// "20" or "0:0 0.2:1 1:0".
void Read(const Element& element, std::string_view name, Envelope& field)
{
    const std::vector<std::string> words = Split(element.Text(name, ""), " :");
    if (words.size() == 1)
        field = Envelope(element.ToNumber(words.front()));
    if (words.size() <= 1)
        return;

    field.points.clear();
    for (size_t index = 1; index < words.size(); index += 2)
        field.points.push_back({element.ToNumber(words[index - 1]), element.ToNumber(words[index])});
}

void Read(const Element& element, std::string_view name, float& field)
{
    field = element.Number(name, field);
}

class EffectReader
{
public:
    explicit EffectReader(const Document& document) : m_document(document) {}

    std::vector<uint8_t> ToBytes()
    {
        for (const Element& effect : m_document.root.children)
            m_writer.AddEffect(ReadEffect(effect));
        return m_writer.ToBytes();
    }

private:
    ParticleEffect ReadEffect(const Element& element)
    {
        ParticleEffect effect{.name = element.Text("id", "")};
        for (const auto& [name, area] :
             {std::pair{"box", EmitterShape::Rectangle}, std::pair{"ring", EmitterShape::EllipseOutline}})
            if (element.Has(name))
            {
                const std::vector<float> size = element.Numbers(name, 2);
                effect.area = area;
                effect.areaSize = {size[0], size[1]};
            }
        Read(element, "direction", effect.direction);
        Read(element, "spread", effect.spread);
        Read(element, "radius", effect.radius);
        for (const Element& layer : element.children)
            effect.layers.push_back(ReadLayer(layer));
        return effect;
    }

    ParticleLayer ReadLayer(const Element& element)
    {
        ParticleLayer layer{.shape = AddShape(element),
                            .additive = element.Flag("additive", true),
                            .burst = element.Integer("burst", 0),
                            .endless = element.Flag("endless"),
                            .colors = {},
                            .randomColor = element.Flag("random-color")};
        for (const std::string& color : Split(element.Text("colors", "#ffffff")))
            layer.colors.push_back(Engine::CColor::FromRGBA(element.ToColor(color)));

        Read(element, "rate", layer.rate);
        Read(element, "life", layer.life);
        Read(element, "size", layer.size);
        Read(element, "size-over-life", layer.sizeOverLife);
        Read(element, "opacity", layer.opacity);
        Read(element, "opacity-over-life", layer.opacityOverLife);
        Read(element, "speed", layer.speed);
        Read(element, "speed-over-life", layer.speedOverLife);
        Read(element, "gravity", layer.gravity);
        Read(element, "turbulence", layer.turbulence);
        Read(element, "orbit", layer.orbit);
        Read(element, "attraction", layer.attraction);
        Read(element, "attachment", layer.attachment);
        Read(element, "spin", layer.spin);

        for (const Element& child : element.children)
            (child.tag == "trail" ? layer.trails : layer.onDeath).push_back(ReadEffect(child));
        return layer;
    }

    /// A layer's picture is the symbol that its href names.
    std::string AddShape(const Element& layer)
    {
        const std::string& name = layer.Text("href");
        const std::string side = std::to_string(kShapeSide);
        const Element use{"use", {{"href", name}, {"width", side}, {"height", side}}, {}, {}, layer.origin};
        if (m_shapes.insert(name).second)
            m_writer.AddShape(name, ToPicture(*Paint(use, m_document, {0, 0, kShapeSide, kShapeSide})));
        return name;
    }

    const Document& m_document;
    CGlimWriter m_writer;
    std::set<std::string> m_shapes;
};

} // namespace

Jobs PlanParticles(const Sources& sources)
{
    return sources.JobPerDocument("glim", ".xml", [](const Document& document, const std::string& stem) {
        return Products{{stem + ".glim", EffectReader(document).ToBytes()}};
    });
}

} // namespace Content
