#include "engine/sound/sample_resource_holder.h"

#include "engine/core/exception.h"
#include "engine/sound/sample_registry.h"
#include "engine/sound/sound_manager.h"

#include <algorithm>

namespace Engine::Sound
{

void SampleResourceHolder::ReleaseAll()
{
    if (CSampleRegistry* const registry = CSoundManager::Instance().GetRegistry())
        for (const CRefPointer<CSample>& sample : m_samples)
            registry->Release(sample);
    m_samples.clear();
}

CRefPointer<CSample> FindSampleFile(std::string_view fileName, const SampleResourceHolder& holder)
{
    const CSampleRegistry* const registry = CSoundManager::Instance().GetRegistry();
    const CRefPointer<CSample> sample = registry ? registry->FindSafe(fileName) : nullptr;
    if (std::ranges::count(holder.GetSamples(), sample.Get(), &CRefPointer<CSample>::Get) == 0)
        throw CException("Couldn't find Sample file '%s'", fileName);
    return sample;
}

} // namespace Engine::Sound
