#pragma once

#include "engine/sound/sound_types.h"

namespace Engine::Sound
{

/// One instance of a sample that can sound. Positions count output frames.
/// Once its group is registered with the driver, a voice is used under the sound lock only.
class SoundVoiceBase
{
public:
    using FadeCurve = float (*)(float level);

    explicit SoundVoiceBase(SoundCategory category) : m_category(category) {}
    SoundVoiceBase(const SoundVoiceBase&) = delete;
    virtual ~SoundVoiceBase() = default;

    /// A voice whose sample could not be loaded answers these with false, and stays stopped at position 0.
    virtual bool Play(const SoundPlayParams& params) = 0;
    virtual bool Stop() = 0;
    virtual bool Pause() { return true; }
    virtual bool Resume() { return true; }
    virtual bool SetVolume(float volume) = 0;
    virtual bool SetPan(float) { return true; }
    virtual bool SetFrequency(float) { return true; }

    virtual bool IsStopped() const = 0;
    /// An unwrapped position of a streamed voice counts its completed loops.
    virtual int64_t GetPosition(bool unwrapped) const = 0;

    /// For streamed voices: decodes ahead from that frame. One that is playing jumps there.
    virtual void SetPosition(int64_t) {}
    /// For streamed voices: replaces what has been played.
    virtual void UpdateStream() {}

    const SoundPlayParams& GetPlayParams() const { return m_params; }

    /// Applies the last play's volume again, so that a changed gain, fade or master volume is heard.
    void RefreshVolume() { SetVolume(m_params.volume); }

    virtual float GetSampleGain() const { return m_sampleGain; }
    void SetSampleGain(float gain);
    void SetPartGain(float gain);

    void SetFadeCurve(FadeCurve curve) { m_fadeCurve = curve; }
    void SetFadeLevel(float level);
    /// The seconds are those of a fade over the whole range.
    void FadeIn(float seconds);
    void FadeOut(float seconds, bool stopAtEnd);
    virtual bool IsFadeDone() const { return m_fadeRate == 0.0f; }

    /// The driver's fade tick brackets its changes with these two; the second makes them heard.
    void BeginFadeTick() { m_volumeDirty = false; }
    void EndFadeTick(float elapsedSeconds);

protected:
    /// Stores the values of a new play and applies its gains, volume, pan and frequency.
    void ApplyPlayParams(const SoundPlayParams& params);

    /// The volume times the master volume, the fade and the two gains.
    float GetEffectiveVolume(float volume) const;

private:
    void StepFade(float elapsedSeconds);
    void SetLevel(float& level, float value);

    SoundCategory m_category;
    SoundPlayParams m_params;
    float m_partGain = 1.0f;
    float m_sampleGain = 1.0f;
    float m_fadeLevel = 1.0f;
    /// Per second; 0 when no fade is under way.
    float m_fadeRate = 0.0f;
    FadeCurve m_fadeCurve = nullptr;
    bool m_stopAtFadeEnd = false;
    bool m_volumeDirty = false;
};

} // namespace Engine::Sound
