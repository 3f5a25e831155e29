#include "engine/sound/drivers/sound_voice.h"

#include "engine/core/color.h"
#include "engine/sound/sound_manager.h"

namespace Engine::Sound
{

void SoundVoiceBase::SetSampleGain(float gain)
{
    SetLevel(m_sampleGain, gain);
}

void SoundVoiceBase::SetPartGain(float gain)
{
    SetLevel(m_partGain, gain);
}

void SoundVoiceBase::SetFadeLevel(float level)
{
    m_fadeLevel = ClampUnit(level);
}

void SoundVoiceBase::FadeIn(float seconds)
{
    m_fadeRate = 1.0f / seconds;
    m_stopAtFadeEnd = false;
}

void SoundVoiceBase::FadeOut(float seconds, bool stopAtEnd)
{
    m_fadeRate = -1.0f / seconds;
    m_stopAtFadeEnd = stopAtEnd;
}

void SoundVoiceBase::EndFadeTick(float elapsedSeconds)
{
    if (m_fadeRate != 0.0f)
        StepFade(elapsedSeconds);
    if (m_volumeDirty)
        RefreshVolume();
}

void SoundVoiceBase::ApplyPlayParams(const SoundPlayParams& params)
{
    m_params = params;
    SetPartGain(params.partGain);
    SetSampleGain(params.sampleGain);
    SetFadeLevel(params.fadeLevel);
    SetVolume(params.volume);
    SetPan(params.pan);
    SetFrequency(params.frequency);
}

float SoundVoiceBase::GetEffectiveVolume(float volume) const
{
    const float fade = m_fadeCurve ? m_fadeCurve(m_fadeLevel) : m_fadeLevel;
    return CSoundManager::Instance().GetMasterVolume(m_category) * fade * ClampUnit(m_partGain) *
           ClampUnit(m_sampleGain) * volume;
}

// A fade ends when it passes an end of the range, not when it lands on it.
void SoundVoiceBase::StepFade(float elapsedSeconds)
{
    const float level = m_fadeLevel + m_fadeRate * elapsedSeconds;
    SetLevel(m_fadeLevel, ClampUnit(level));
    if (level < 0.0f || level > 1.0f)
        m_fadeRate = 0.0f;
    if (level < 0.0f && m_stopAtFadeEnd)
        Stop();
}

void SoundVoiceBase::SetLevel(float& level, float value)
{
    m_volumeDirty = m_volumeDirty || value != level;
    level = value;
}

} // namespace Engine::Sound
