#include "engine/sound/sample_registry.h"

#include "engine/core/exception.h"
#include "engine/sound/drivers/sound_driver.h"
#include "engine/sound/drivers/sound_group.h"
#include "engine/sound/sound_manager.h"

#include <algorithm>

namespace Engine::Sound
{
namespace
{

class CSampleLoadTask final : public ILoadingTask
{
public:
    CSampleLoadTask(CSampleRegistry& registry, LoadingMode mode) : m_registry(&registry), m_mode(mode) {}

    void Build() override
    {
        m_count = 0;
        for (const auto& [name, entry] : m_registry->GetSamples())
            m_count += IsPending(*entry.file);
    }

    int Count() const override { return m_count; }

    void Run(int) override
    {
        for (const auto& [name, entry] : m_registry->GetSamples())
            if (IsPending(*entry.file))
                return CSoundManager::Instance().CreateSample(*entry.file);
    }

    void Finish() override { m_count = 0; }

private:
    bool IsPending(const CSample& sample) const
    {
        const SoundGroupState& state = sample.GetGroup()->GetState();
        return !state.created && (m_mode == LoadingMode::All || state.firstPass == (m_mode == LoadingMode::Resident));
    }

    CRefPointer<CSampleRegistry> m_registry;
    LoadingMode m_mode;
    int m_count = 0;
};

/// A released sample's group lingers while it fades out, and can be had again without loading.
CRefPointer<CSample> ReviveSample(CSoundDriver& driver, std::string_view fileName)
{
    const SoundLock lock;
    const std::shared_ptr<SoundGroupBase> group = driver.FindGroup(fileName);
    return group ? MakeRef<CSample>(group, fileName, group->GetState().deferred) : nullptr;
}

CRefPointer<CSample> LoadSample(CSoundDriver& driver, std::string_view fileName, const SampleRequest& request)
{
    const std::shared_ptr<SoundGroupBase> group = driver.CreateGroup(request.channels, request.category);
    group->SetName(fileName);
    if (request.delay != 0.0)
        group->AddSilence(request.delay);
    group->AddFile(fileName);
    if (request.postDelay != 0.0)
        group->AddSilence(request.postDelay);
    if (request.fillLength != 0.0)
        group->AddFill(request.fillLength);

    const CRefPointer<CSample> sample = MakeRef<CSample>(group, fileName, request.deferCreation);
    if (!request.deferCreation)
        CSoundManager::Instance().CreateSample(*sample);
    return sample;
}

} // namespace

CRefPointer<CSample> CSampleRegistry::Find(std::string_view fileName) const
{
    const ScopedLock lock(m_lock);
    return m_samples.Find(fileName);
}

CRefPointer<CSample> CSampleRegistry::FindSafe(std::string_view fileName) const
{
    const CRefPointer<CSample> sample = Find(fileName);
    if (!sample)
        throw CException("Couln't find Sample file '%s'", fileName);
    return sample;
}

CRefPointer<CSample> CSampleRegistry::AcquireSample(std::string_view fileName, const SampleRequest& request)
{
    CSoundDriver* const driver = CSoundManager::Instance().GetDriver();
    if (!driver)
        return nullptr;

    CRefPointer<CSample> sample = Find(fileName);
    if (!sample)
        sample = ReviveSample(*driver, fileName);
    if (!sample)
        sample = LoadSample(*driver, fileName, request);
    Add(sample);
    return sample;
}

void CSampleRegistry::Add(CRefPointer<CSample> sample)
{
    const ScopedLock lock(m_lock);
    m_samples.Insert(sample->GetName(), sample);
}

// The argument keeps the sample until this lock is free again, for a dying sample takes the sound lock.
void CSampleRegistry::Release(CRefPointer<CSample> sample)
{
    const ScopedLock lock(m_lock);
    if (sample && m_samples.Find(sample->GetName()) == sample)
        m_samples.Release(sample->GetName());
}

CRefPointer<ILoadingTask> CSampleRegistry::CreateLoadTask(LoadingMode mode)
{
    return MakeRef<CSampleLoadTask>(*this, mode);
}

} // namespace Engine::Sound
