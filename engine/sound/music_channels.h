#pragma once

#include "engine/core/string.h"

#include <map>

namespace Engine::Sound
{

/// Which track is current on each music channel, by its sample's name. Used under the sound lock.
class CMusicChannels
{
public:
    /// Empty for a silent channel.
    CString GetTrack(int32_t channel) const;
    void SetTrack(int32_t channel, const CString& sampleName) { m_tracks[channel] = sampleName; }

    void Silence(int32_t channel) { m_tracks.erase(channel); }
    void SilenceFirstWith(std::string_view sampleName);

    bool IsCurrent(std::string_view sampleName) const { return Find(sampleName) != m_tracks.end(); }

private:
    using Tracks = std::map<int32_t, CString>;

    Tracks::const_iterator Find(std::string_view sampleName) const;

    Tracks m_tracks;
};

} // namespace Engine::Sound
