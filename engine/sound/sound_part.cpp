#include "engine/sound/sound_part.h"

#include "engine/core/exception.h"
#include "engine/geometry/random.h"
#include "engine/reflection/property_values.h"
#include "engine/sound/drivers/sound_group.h"
#include "engine/sound/sample_bank.h"
#include "engine/sound/sample_resource_holder.h"
#include "engine/sound/sound_manager.h"
#include "engine/sound/sound_part_data.h"

#include <algorithm>

namespace Engine::Sound
{
namespace
{

void StopVoices(const CFXAttributes& effect)
{
    const SoundLock lock;
    if (const CSample* const sample = effect.sample.Get())
        for (const auto& voice : sample->GetGroup()->GetVoices())
            voice->Stop();
}

} // namespace

CSoundPart::CSoundPart(std::shared_ptr<CSoundPartData> part) : m_part(std::move(part)), m_holder(m_part->holder.Lock())
{
    if (!m_holder)
    {
        m_holder = MakeRef<SampleResourceHolder>();
        m_part->holder = m_holder;
    }
}

CSoundPart::~CSoundPart()
{
    if (!m_loaded || !m_part->bank)
        return;

    // What is sounding outlives its sample, so that it can fade out.
    const SoundLock lock;
    for (const CMusicAttributes& track : m_part->music)
        if (track.IsSounding())
            track.group.GetCreated()->GetState().keepWhileActive = true;
    for (const CRefPointer<CSample>& sample : m_holder->GetSamples())
        m_part->bank->GetChannels().SilenceFirstWith(sample->GetName());
}

const CString& CSoundPart::GetName() const
{
    return m_part->name;
}

void CSoundPart::Update(bool deferCreation)
{
    if (!m_loaded)
        m_part->AttachSamples(deferCreation);
    m_loaded = true;
}

const CFXAttributes* CSoundPart::FindFX(std::string_view id) const
{
    return m_part->FindFX(id);
}

const CMusicAttributes* CSoundPart::FindMusic(std::string_view id) const
{
    return m_part->FindMusic(id);
}

void CSoundPart::PlayFXEx(std::string_view id, SoundPlayParams params)
{
    const CFXAttributes& effect = GetFX(id);
    params.volume *= effect.volume.Pick(CRandom::Instance()) * kPercent;
    params.pan = std::clamp(effect.pan.Pick(CRandom::Instance()) * kPercent + params.pan, -1.0f, 1.0f);
    if (const CSample* const sample = effect.sample.Get())
        sample->GetGroup()->Play(params);
}

void CSoundPart::PlaySampleRef(const SampleRef& reference)
{
    if (reference.part != GetName())
        throw CException("Invalid sample bank part (found '%s', expected '%s')", GetName(), reference.part);
    PlayFX(reference.sample);
}

bool CSoundPart::IsFXPlaying(std::string_view id) const
{
    const CSample* const sample = GetFX(id).sample.Get();
    return sample && sample->IsPlaying();
}

void CSoundPart::StopFX(std::string_view id)
{
    StopVoices(GetFX(id));
}

void CSoundPart::StopAllFX()
{
    const SoundLock lock;
    std::ranges::for_each(m_part->effects, StopVoices);
}

void CSoundPart::PlayMusic(std::string_view id, int32_t channel, double startSeconds)
{
    if (id.empty())
        return StopMusic(channel);

    CMusicAttributes* const track = m_part->FindMusic(id);
    if (!track)
        throw CException("Can't find Music by id = '%s'", id);
    const CRefPointer<CSample> sample = track->sample.Lock();
    if (!sample)
        return;
    CSoundManager::Instance().CreateSample(*sample);

    const SoundLock lock;
    CMusicChannels& channels = m_part->bank->GetChannels();
    if (channels.GetTrack(channel) == sample->GetName())
        return;
    if (startSeconds >= 0.0)
        track->startPosition = startSeconds;
    channels.SetTrack(channel, sample->GetName());

    // The bank's next tick starts the track; decoding ahead here spares the mixing thread the work.
    const SoundGroupBase& group = *sample->GetGroup();
    if (group.GetLength() > 0 && group.GetVoiceCount() > 0)
        group.GetVoice(0).SetPosition(track->FrameAt(startSeconds));
}

void CSoundPart::StopMusic(int32_t channel)
{
    const SoundLock lock;
    if (m_part->bank)
        m_part->bank->GetChannels().Silence(channel);
}

CRefPointer<CSample> CSoundPart::GetCurrentMusic() const
{
    const SoundLock lock;
    const CString track = m_part->bank ? m_part->bank->GetChannels().GetTrack(kMusicChannel) : CString();
    return track.IsEmpty() ? nullptr : FindSampleFile(track, *m_holder);
}

double CSoundPart::GetMusicProgress(bool unwrapped) const
{
    const CRefPointer<CSample> music = GetCurrentMusic();
    return music ? music->GetPlayPosition(unwrapped) : 0.0;
}

double CSoundPart::GetMusicLength() const
{
    const CRefPointer<CSample> music = GetCurrentMusic();
    return music ? music->GetDuration() : 0.0;
}

double CSoundPart::GetMusicOverlap() const
{
    const CSampleBank* bank = m_part->bank;
    return bank && bank->IsMusicCrossFaded() ? bank->GetMusicFadeDuration() : 0.0;
}

const CFXAttributes& CSoundPart::GetFX(std::string_view id) const
{
    const CFXAttributes* const effect = FindFX(id);
    if (!effect)
        throw CException("Can't find FX by id = '%s'", id);
    return *effect;
}

} // namespace Engine::Sound
