#pragma once

#include "engine/graphics/spr_file_manager.h"
#include "particles/kit/glim_host.h"

namespace Particles
{

/// Serves the shapes that a particle file takes from sprite files. Their frames must be whole and of one part.
class CGlimShapeFromSprite final : public GlimParticles::IGlimShapeProvider
{
public:
    /// While it stands, sprite files are loaded into the holder.
    class ScopedTarget
    {
    public:
        ScopedTarget(CGlimShapeFromSprite& provider, Engine::Graphics::SprResourceHolder& holder, bool deferTextures)
            : m_provider(provider)
        {
            provider.m_holder = &holder;
            provider.m_deferTextures = deferTextures;
        }
        ScopedTarget(const ScopedTarget&) = delete;
        ~ScopedTarget() { m_provider.m_holder = nullptr; }

    private:
        CGlimShapeFromSprite& m_provider;
    };

    /// Null without a target.
    std::unique_ptr<GlimParticles::IGlimShapeSource> Open(std::string_view path, std::string_view shapeName) override;

private:
    Engine::Graphics::SprResourceHolder* m_holder = nullptr;
    bool m_deferTextures = false;
};

} // namespace Particles
