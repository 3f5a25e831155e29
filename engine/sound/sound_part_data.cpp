#include "engine/sound/sound_part_data.h"

#include "engine/geometry/random.h"
#include "engine/sound/drivers/sound_group.h"
#include "engine/sound/sample_registry.h"
#include "engine/sound/sample_resource_holder.h"
#include "engine/sound/sound_manager.h"

#include <algorithm>

namespace Engine::Sound
{
namespace
{

template <class Record>
Record* FindRecord(std::vector<Record>& records, std::string_view id)
{
    const auto found = std::ranges::find_if(records, [id](const Record& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}

CRefPointer<CSample> Acquire(CSampleAttributes& record, SampleRequest request, CSampleRegistry& registry,
                             SampleResourceHolder& holder)
{
    request.delay = record.delay.Pick(CRandom::Instance());
    request.postDelay = record.postDelay.Pick(CRandom::Instance());
    const CRefPointer<CSample> sample = registry.AcquireSample(record.path, request);
    if (!sample)
        return nullptr;

    holder.Add(sample);
    record.sample = sample;
    const SoundLock lock;
    record.group.Attach(sample->GetGroup());
    return sample;
}

void AttachTrack(CMusicAttributes& track, bool deferCreation, CSampleRegistry& registry, SampleResourceHolder& holder)
{
    if (const CRefPointer<CSample> alive = track.sample.Lock())
    {
        holder.Add(alive);
        registry.Add(alive);
        return;
    }

    const SampleRequest request{
        .channels = SoundGroupBase::kStreamed, .category = SoundCategory::Music, .deferCreation = true};
    const CRefPointer<CSample> sample = Acquire(track, request, registry, holder);
    if (!sample)
        return;

    // A track starts silent and fades in.
    SoundGroupState& state = sample->GetGroup()->GetState();
    state.volume = 0.0f;
    state.prepareOnCreate = track.preload;
    state.prepareLooping = track.loop;
    if (!deferCreation)
        CSoundManager::Instance().CreateSample(*sample);
}

} // namespace

CFXAttributes* CSoundPartData::FindFX(std::string_view id)
{
    return FindRecord(effects, id);
}

CMusicAttributes* CSoundPartData::FindMusic(std::string_view id)
{
    return FindRecord(music, id);
}

void CSoundPartData::AttachSamples(bool deferCreation)
{
    CSampleRegistry* const registry = CSoundManager::Instance().GetRegistry();
    const CRefPointer<SampleResourceHolder> samples = holder.Lock();
    if (!registry || !samples)
        return;

    for (CFXAttributes& effect : effects)
        Acquire(effect,
                {.channels = effect.channels, .deferCreation = deferCreation, .fillLength = effect.musicFadeDuration},
                *registry, *samples);
    for (CMusicAttributes& track : music)
        AttachTrack(track, deferCreation, *registry, *samples);
}

void CSoundPartData::Clear()
{
    effects.clear();
    music.clear();
}

void CSoundPartData::DropReleasedGroups()
{
    for (CMusicAttributes& track : music)
        track.group.DropIfReleased();
    for (CFXAttributes& effect : effects)
        effect.group.DropIfReleased();
}

float CSoundPartData::GetDuckFactor() const
{
    float factor = 1.0f;
    for (const CFXAttributes& effect : effects)
        factor = std::min(factor, effect.GetDuckFactor());
    return factor;
}

} // namespace Engine::Sound
