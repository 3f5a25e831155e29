#pragma once

#include "engine/core/string.h"
#include "engine/sound/drivers/sound_voice.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine::Sound
{

/// What the sound manager and the sample bank note on a group. Changed under the sound lock.
struct SoundGroupState
{
    /// The sample is gone; the driver drops the group as soon as neither keep flag is set.
    bool releaseRequested = false;
    /// A track is playing or fading out.
    bool keepWhileActive = false;
    /// A record of the sample bank points here.
    bool keepWhileReferenced = false;

    bool deferred = false;
    /// The voices exist and the group is registered. Until then the mixing thread keeps away from it.
    bool created = false;
    /// Loaded before the loading screen shows.
    bool firstPass = false;

    /// The sample gain that the voices start with.
    float volume = 1.0f;
    bool prepareOnCreate = false;
    /// Whether a streamed voice that is prepared ahead of its play should decode on across the end.
    bool prepareLooping = false;

    bool IsKept() const { return keepWhileActive || keepWhileReferenced; }
};

/// The driver's side of one sample: its sound, and the voices that can play it at the same time.
class SoundGroupBase
{
public:
    /// A channel count that asks for a single voice, which decodes as it plays.
    static constexpr int32_t kStreamed = 0;

    SoundGroupBase(int32_t channels, SoundCategory category) : m_channels(channels), m_category(category) {}
    SoundGroupBase(const SoundGroupBase&) = delete;
    virtual ~SoundGroupBase() = default;

    virtual void AddFile(std::string_view name) = 0;
    virtual void AddSilence(double seconds) = 0;
    virtual void AddFill(double seconds) = 0;

    /// Makes the voices, mute so far; `CreateBuffers` then loads the sound and gives it to them.
    virtual bool CreateVoices();
    virtual void CreateBuffers() = 0;
    /// Silences the group for good.
    void ReleaseVoices() { m_voices.clear(); }

    /// Takes the sound lock. Uses a stopped voice, or else the one that has played longest.
    bool Play(const SoundPlayParams& params);

    /// In output frames, and output frames per second. Both are 0 while the group has no sound.
    virtual int64_t GetLength() const = 0;
    virtual int32_t GetRate() const = 0;

    std::span<const std::unique_ptr<SoundVoiceBase>> GetVoices() const { return m_voices; }
    int32_t GetVoiceCount() const { return static_cast<int32_t>(m_voices.size()); }
    SoundVoiceBase& GetVoice(int32_t index) const { return *m_voices[static_cast<size_t>(index)]; }

    bool IsStreamed() const { return m_channels == kStreamed; }
    SoundCategory GetCategory() const { return m_category; }

    const CString& GetName() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }

    SoundGroupState& GetState() { return m_state; }
    const SoundGroupState& GetState() const { return m_state; }

protected:
    virtual std::unique_ptr<SoundVoiceBase> CreateVoice() = 0;

private:
    int32_t m_channels;
    SoundCategory m_category;
    CString m_name;
    SoundGroupState m_state;
    std::vector<std::unique_ptr<SoundVoiceBase>> m_voices;
};

} // namespace Engine::Sound
