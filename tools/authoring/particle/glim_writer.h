#pragma once

#include "engine/image/bitmap_data.h"
#include "tools/authoring/particle/particle_effect.h"

#include <filesystem>

namespace Authoring
{

/// Makes a ".glim" file. Add the shapes first, then the effects. Mistakes are thrown as Engine::CException.
/// A returned record is there to be fine-tuned at once: the next addition may move it.
///
///     CGlimWriter writer;
///     writer.AddShape("star", starPicture);
///     writer.AddEffect({.name = "twinkle", .layers = {{.shape = "star", .rate = 4, .size = {24, 0.5f}}}});
///     writer.Save(folder / "effects.glim");
class CGlimWriter
{
public:
    /// Stores the picture in the file. Repeating a name adds a frame; set the shape's frame rate to play them.
    GlimParticles::Shape& AddShape(std::string_view name, const Engine::Graphics::CBitmapData& picture);
    /// Takes the frames from the untrimmed sprite of that name in a ".spr" file.
    GlimParticles::Shape& AddSpriteShape(std::string_view name, std::string_view spriteFile);

    GlimParticles::EmitterTemplate& AddEffect(const ParticleEffect& effect);

    /// For what descriptions do not reach: meshes, 3D, an older version.
    GlimParticles::Document& GetDocument() { return m_document; }

    std::vector<uint8_t> ToBytes() const;
    /// Creates missing folders.
    void Save(const std::filesystem::path& path) const;

private:
    GlimParticles::Shape& FindOrAddShape(std::string_view name);
    std::uint32_t GetShapeId(std::string_view name) const;
    GlimParticles::EmitterTemplate Translate(const ParticleEffect& effect, GlimParticles::SubEmitterMode mode) const;
    GlimParticles::Layer Translate(const ParticleLayer& description) const;

    GlimParticles::Document m_document;
};

} // namespace Authoring
