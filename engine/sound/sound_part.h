#pragma once

#include "engine/sound/sample.h"
#include "engine/sound/sound_types.h"

namespace Engine
{
struct SampleRef;
}

namespace Engine::Sound
{

class SampleResourceHolder;
struct CFXAttributes;
struct CMusicAttributes;
struct CSoundPartData;

inline constexpr int32_t kMusicChannel = 0;
inline constexpr int32_t kAmbientChannel = 1;

/// The game's handle on one part of the sample bank, made by `CSampleBank::GetPart`. The part's samples stay loaded
/// while any of its handles lives; dropping a handle that has been updated fades the part's music out.
/// An id that the part lacks throws CException. Main thread only.
class CSoundPart : public CReferenced
{
public:
    /// As a start position: the one given last time, at first the beginning.
    static constexpr double kRememberedStart = -1.0;

    explicit CSoundPart(std::shared_ptr<CSoundPartData> part);
    CSoundPart(const CSoundPart&) = delete;
    ~CSoundPart() override;

    const CString& GetName() const;

    /// Loads the part's samples; nothing plays before. Only the first call counts.
    /// Deferred effects are silent until the loading screen has created them; deferred music is created when played.
    void Update(bool deferCreation);

    /// Null when the part has no such record.
    const CFXAttributes* FindFX(std::string_view id) const;
    const CMusicAttributes* FindMusic(std::string_view id) const;

    void PlayFX(std::string_view id) { PlayFXEx(id, {}); }
    /// The volume is a factor of the effect's own, the pan an offset to its own.
    void PlayFXEx(std::string_view id, SoundPlayParams params);
    /// Throws when the reference names another part.
    void PlaySampleRef(const SampleRef& reference);
    bool IsFXPlaying(std::string_view id) const;
    void StopFX(std::string_view id);
    void StopAllFX();

    /// Makes a track the current one of a channel: it fades in and its predecessor out. A track that is current there
    /// already plays on. An empty id is `StopMusic`.
    void PlayMusic(std::string_view id, int32_t channel = kMusicChannel, double startSeconds = kRememberedStart);
    void StopMusic(int32_t channel = kMusicChannel);

    /// The track of the music channel, and its position and length in seconds: null and 0 when the channel is silent.
    /// All three throw when the track is another part's.
    CRefPointer<CSample> GetCurrentMusic() const;
    double GetMusicProgress(bool unwrapped) const;
    double GetMusicLength() const;
    /// The seconds for which a new track sounds together with the one before it.
    double GetMusicOverlap() const;

private:
    const CFXAttributes& GetFX(std::string_view id) const;

    std::shared_ptr<CSoundPartData> m_part;
    CRefPointer<SampleResourceHolder> m_holder;
    bool m_loaded = false;
};

} // namespace Engine::Sound
