#pragma once

#include "engine/core/loading_task.h"
#include "engine/core/resource_map.h"
#include "engine/core/thread.h"
#include "engine/sound/sample.h"
#include "engine/sound/sound_types.h"

namespace Engine::Sound
{

/// How to load a sample. The first request for a file decides; later ones share what that has made.
struct SampleRequest
{
    /// How many instances may sound at once; 0 asks for one streamed voice.
    int32_t channels = 1;
    SoundCategory category = SoundCategory::Effects;
    /// Leave the loading to `CSoundManager::CreateSample` or a load task.
    bool deferCreation = false;
    /// Seconds of silence before and after the file, and the least length of the whole.
    double delay = 0.0;
    double postDelay = 0.0;
    double fillLength = 0.0;
};

/// The loaded samples by file name, each with its number of users. Names ignore case and take either slash.
class CSampleRegistry : public CReferenced
{
public:
    /// Null, or CException, when there is no such sample.
    CRefPointer<CSample> Find(std::string_view fileName) const;
    CRefPointer<CSample> FindSafe(std::string_view fileName) const;

    /// Counts one more user, loading the sample if need be. Null when there is no driver.
    CRefPointer<CSample> AcquireSample(std::string_view fileName, const SampleRequest& request);

    /// One user more or less. The sample is forgotten with its last.
    void Add(CRefPointer<CSample> sample);
    void Release(CRefPointer<CSample> sample);

    /// A task that creates the deferred samples, one to a unit.
    CRefPointer<ILoadingTask> CreateLoadTask(LoadingMode mode);

    const ResourceMap<CSample>& GetSamples() const { return m_samples; }

private:
    ResourceMap<CSample> m_samples;
    mutable CMutex m_lock;
};

} // namespace Engine::Sound
