#pragma once

#include "engine/sound/sample.h"
#include "engine/sound/value_list.h"

namespace Engine
{
class CXMLAttrList;
}

namespace Engine::Sound
{

inline constexpr float kPercent = 0.01f;

/// A record's hold on its sample's group, which keeps the group from the driver's sweep. Used under the sound lock.
class CGroupLink
{
public:
    CGroupLink() = default;
    CGroupLink(CGroupLink&&) = default;
    /// The sound goes with the record, even in mid-fade.
    ~CGroupLink();

    void Attach(std::shared_ptr<SoundGroupBase> group);
    /// Lets go of a group whose sample is gone, once it has stopped sounding.
    void DropIfReleased();

    /// Null unless the group is ready to play.
    SoundGroupBase* GetCreated() const;

private:
    void Drop();

    std::shared_ptr<SoundGroupBase> m_group;
};

/// What the sample bank says about one sound.
struct CSampleAttributes
{
    CString id;
    /// As the document has it, and with the bank's prefix.
    CString file;
    CString path;
    bool loop = false;
    /// Percent.
    CValueList volume{100.0f};
    /// Seconds of silence before and after the file.
    CValueList delay{0.0f};
    CValueList postDelay{0.0f};

    /// Main thread only.
    CWeakPointer<CSample> sample;
    CGroupLink group;

    void Read(const CXMLAttrList& attributes);
};

/// An effect. It is played with the caller's `loop`, not its own.
struct CFXAttributes : CSampleAttributes
{
    /// Percent, from -100 (left) to 100 (right).
    CValueList pan{0.0f};
    int32_t channels = 1;

    /// By how many percent the music is lowered under the effect, and for how long; 0 seconds mean the effect's length.
    float musicFadeDepth = 0.0f;
    float musicFadeDuration = 0.0f;
    /// The slopes at the two ends of that time.
    float musicFadeOutDuration = 0.0f;
    float musicFadeInDuration = 0.0f;

    void Read(const CXMLAttrList& attributes);

    /// The factor by which the playing instances lower the music just now.
    float GetDuckFactor() const;
};

struct CMusicAttributes : CSampleAttributes
{
    /// Seconds. It stays until a later request gives another.
    double startPosition = 0.0;
    bool preload = false;

    void Read(const CXMLAttrList& attributes);

    /// The output frame at so many seconds, wrapped or limited to the track. The group must be created.
    int64_t FrameAt(double seconds) const;

    /// One step of the cross-fade. Rising from silence starts the track; sinking to silence stops it.
    void FadeIn(float step, CRandom& random) const;
    void FadeOut(float step) const;

    bool IsSounding() const;
};

} // namespace Engine::Sound
