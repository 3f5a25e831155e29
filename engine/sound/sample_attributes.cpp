#include "engine/sound/sample_attributes.h"

#include "engine/core/exception.h"
#include "engine/core/float_to_int.h"
#include "engine/core/xml_attribute.h"
#include "engine/sound/drivers/sound_driver.h"
#include "engine/sound/drivers/sound_group.h"
#include "engine/sound/sound_manager.h"

#include <algorithm>

namespace Engine::Sound
{
namespace
{

void ReadValueList(const CXMLAttrList& attributes, std::string_view name, CValueList& list)
{
    if (const CXMLAttr* const attribute = attributes.TryGet(name))
        list.Parse(attribute->GetValue());
}

/// How far the music is let up again on the slopes of an effect: 1 at either end, 0 in between.
float SlopeRelief(const CFXAttributes& effect, float position, float duration)
{
    float relief = 0.0f;
    if (effect.musicFadeOutDuration > 0.0f && position <= effect.musicFadeOutDuration)
        relief = 1.0f - position / effect.musicFadeOutDuration;

    const float returnStart = duration - effect.musicFadeInDuration;
    if (effect.musicFadeInDuration > 0.0f && position >= returnStart)
        relief = std::max(relief, (position - returnStart) / effect.musicFadeInDuration);
    return relief;
}

SoundVoiceBase* FirstVoice(const CGroupLink& link)
{
    const SoundGroupBase* const group = link.GetCreated();
    return group && group->GetVoiceCount() > 0 ? &group->GetVoice(0) : nullptr;
}

} // namespace

CGroupLink::~CGroupLink()
{
    if (!m_group)
        return;

    SoundGroupState& state = m_group->GetState();
    state.keepWhileActive = false;
    state.keepWhileReferenced = false;
    CSoundDriver* const driver = CSoundManager::Instance().GetDriver();
    if (state.releaseRequested && driver)
        driver->RemoveGroup(*m_group);
}

void CGroupLink::Attach(std::shared_ptr<SoundGroupBase> group)
{
    Drop();
    m_group = std::move(group);
    m_group->GetState().keepWhileReferenced = true;
}

void CGroupLink::DropIfReleased()
{
    if (m_group && m_group->GetState().releaseRequested && !m_group->GetState().keepWhileActive)
        Drop();
}

SoundGroupBase* CGroupLink::GetCreated() const
{
    return m_group && m_group->GetState().created ? m_group.get() : nullptr;
}

void CGroupLink::Drop()
{
    if (m_group)
        m_group->GetState().keepWhileReferenced = false;
    m_group.reset();
}

void CSampleAttributes::Read(const CXMLAttrList& attributes)
{
    id = attributes.Get("id").GetValue();
    file = attributes.Get("file").GetValue();
    ReadValueList(attributes, "delay", delay);
    ReadValueList(attributes, "post_delay", postDelay);
    ReadValueList(attributes, "volume", volume);
    loop = attributes.GetBoolOr("loop", loop);
}

void CFXAttributes::Read(const CXMLAttrList& attributes)
{
    CSampleAttributes::Read(attributes);

    const CXMLAttr* const depth = attributes.TryGet("music_fade_depth");
    const CXMLAttr* const level = attributes.TryGet("music_fade_volume");
    if (depth && level)
        throw CException(
            "Sample can't have 'music_fade_depth' and 'music_fade_volume' defined at the same time (ID='%s')", id);
    if (depth || level)
        musicFadeDepth = depth ? depth->GetFloatValue() : 100.0f - level->GetFloatValue();

    ReadValueList(attributes, "pan", pan);
    channels = attributes.GetIntOr("channels", channels);
    musicFadeOutDuration = attributes.GetFloatOr("music_fade_out_duration", musicFadeOutDuration);
    musicFadeInDuration = attributes.GetFloatOr("music_fade_in_duration", musicFadeInDuration);
    musicFadeDuration = attributes.GetFloatOr("music_fade_duration", musicFadeDuration);
}

float CFXAttributes::GetDuckFactor() const
{
    const SoundGroupBase* const created = group.GetCreated();
    if (musicFadeDepth == 0.0f || !created || created->GetLength() == 0)
        return 1.0f;

    const auto toSeconds = [created](int64_t frames) {
        return static_cast<float>(frames) / static_cast<float>(created->GetRate());
    };
    const float duration = musicFadeDuration > 0.0f ? musicFadeDuration : toSeconds(created->GetLength());

    float factor = 1.0f;
    for (const auto& voice : created->GetVoices())
    {
        const float position = toSeconds(voice->GetPosition(false));
        if (voice->IsStopped() || position >= duration)
            continue;
        const float relief = voice->GetPlayParams().loop ? 0.0f : SlopeRelief(*this, position, duration);
        factor = std::min(factor, 1.0f - (1.0f - relief) * (musicFadeDepth * kPercent));
    }
    return factor;
}

void CMusicAttributes::Read(const CXMLAttrList& attributes)
{
    loop = true;
    CSampleAttributes::Read(attributes);
    preload = attributes.GetBoolOr("preload", preload);
}

int64_t CMusicAttributes::FrameAt(double seconds) const
{
    const int64_t length = group.GetCreated()->GetLength();
    const int64_t frame = FloatToInt(group.GetCreated()->GetRate() * seconds);
    if (frame <= 0 || length == 0)
        return 0;
    return loop ? frame % length : std::min(frame, length - 1);
}

void CMusicAttributes::FadeIn(float step, CRandom& random) const
{
    SoundVoiceBase* const voice = FirstVoice(group);
    if (!voice)
        return;

    const bool starting = voice->GetSampleGain() == 0.0f;
    const float gain = std::min(voice->GetSampleGain() + step, 1.0f);
    if (starting)
        group.GetCreated()->GetState().keepWhileActive = true;
    if (starting && voice->IsStopped())
        voice->Play({.volume = volume.Pick(random) * kPercent,
                     .loop = loop,
                     .startFrame = FrameAt(startPosition),
                     .sampleGain = gain});
    voice->SetSampleGain(gain);
}

void CMusicAttributes::FadeOut(float step) const
{
    SoundVoiceBase* const voice = FirstVoice(group);
    if (!voice)
        return;

    const float gain = voice->GetSampleGain() - step;
    if (gain > 0.0f)
        return voice->SetSampleGain(gain);

    group.GetCreated()->GetState().keepWhileActive = false;
    if (!voice->IsStopped())
        voice->Stop();
    voice->SetSampleGain(0.0f);
}

bool CMusicAttributes::IsSounding() const
{
    const SoundVoiceBase* const voice = FirstVoice(group);
    return voice && !voice->IsStopped();
}

} // namespace Engine::Sound
