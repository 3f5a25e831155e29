#include "particles/kit/loaded_file.h"

#include "particles/kit/glim_exception.h"
#include "particles/kit/layer_renderer.h"

#include <algorithm>

namespace GlimParticles
{

CLoadedFile::CLoadedFile(LibraryContext& library, Document document) : m_resources(library, std::move(document))
{
    for (const EmitterTemplate& data : m_resources.GetDocument().emitters)
        m_templates.emplace_back(data);
}

CGlimEmitterTemplate* CLoadedFile::FindEmitterTemplate(std::string_view name)
{
    const auto found = std::ranges::find(m_templates, name, &CGlimEmitterTemplate::GetName);
    return name.empty() || found == m_templates.end() ? nullptr : &*found;
}

std::unique_ptr<IGlimEmitter> CLoadedFile::CreateEmitter(std::string_view name)
{
    const CGlimEmitterTemplate* source = FindEmitterTemplate(name);
    if (!source)
        throw CGlimException("Unable to find Glim emitter '%s'", name);
    return std::make_unique<CGlimEmitter>(m_resources, *source);
}

int CLoadedFile::RenderEmitters(const IGlimEmitterList& list)
{
    const int count = list.GetCount();
    if (count <= 1)
        return count == 1 ? list.GetEmitter(0).Render() : 0;

    const auto running = [&](int index) -> const CGlimEmitter& {
        return dynamic_cast<CGlimEmitter&>(list.GetEmitter(index));
    };
    const EmitterTemplate& data = running(0).GetData();
    int drawn = 0;
    for (std::size_t layer = 0; layer < data.layers.size(); ++layer)
    {
        m_joinedLayers.clear();
        for (int index = 0; index < count; ++index)
        {
            const CGlimEmitter& emitter = running(index);
            if (&emitter.GetData() != &data)
                throw CGlimException("Glim emitters that are drawn together must share their template");
            m_joinedLayers.push_back(&emitter.GetLayers()[layer]);
        }
        drawn += RenderLayersTogether(m_joinedLayers);
    }
    return drawn;
}

} // namespace GlimParticles
