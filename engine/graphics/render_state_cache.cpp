#include "engine/graphics/render_state_cache.h"

#include "engine/graphics/render_device.h"

namespace Engine::Graphics
{
namespace
{
uint32_t UnchangedParts(BlendFunc wanted, BlendFunc present)
{
    return (wanted.source == present.source ? Unchanged::Source : 0) |
           (wanted.destination == present.destination ? Unchanged::Destination : 0);
}

uint32_t UnchangedParts(FilterState wanted, FilterState present)
{
    return (wanted.minification == present.minification ? Unchanged::Minification : 0) |
           (wanted.magnification == present.magnification ? Unchanged::Magnification : 0) |
           (wanted.mip == present.mip ? Unchanged::Mip : 0);
}
} // namespace

void RenderStateCache::Apply(CRenderDevice& device)
{
    for (size_t id = 0; id < requested.switches.size(); ++id)
    {
        if (requested.switches[id] != applied.switches[id])
            device.gSwitch(static_cast<RenderSwitch>(id), requested.switches[id].value_or(true));
    }
    if (requested.blend != applied.blend)
        device.gSetBlendFunc(requested.blend, UnchangedParts(requested.blend, applied.blend));
    if (requested.filter != applied.filter)
        device.gSetTextureFilter(0, requested.filter, UnchangedParts(requested.filter, applied.filter));
    applied = requested;
}
} // namespace Engine::Graphics
