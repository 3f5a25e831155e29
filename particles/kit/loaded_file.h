#pragma once

#include "particles/kit/emitter.h"

namespace GlimParticles
{

class CLoadedFile final : public IGlimFile
{
public:
    CLoadedFile(LibraryContext& library, Document document);

    void CreateTextures() override { m_resources.CreateTextures(); }
    void ReleaseTextures() override { m_resources.ReleaseTextures(); }
    void RestoreTextures() override { m_resources.RestoreTextures(); }
    GlimGraphics::TextureMemory GetTextureMemory() const override { return m_resources.GetTextureMemory(); }

    int GetNumEmitters() const override { return static_cast<int>(m_templates.size()); }
    IGlimEmitter& GetEmitterTemplate(int index) override { return m_templates.at(index); }
    CGlimEmitterTemplate* FindEmitterTemplate(std::string_view name) override;
    std::unique_ptr<IGlimEmitter> CreateEmitter(std::string_view name) override;
    int RenderEmitters(const IGlimEmitterList& list) override;

private:
    CResources m_resources;
    std::vector<CGlimEmitterTemplate> m_templates;
    /// Scratch of `RenderEmitters`.
    std::vector<const CLayerInstance*> m_joinedLayers;
};

} // namespace GlimParticles
