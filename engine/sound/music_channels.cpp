#include "engine/sound/music_channels.h"

#include <algorithm>

namespace Engine::Sound
{

CString CMusicChannels::GetTrack(int32_t channel) const
{
    const auto found = m_tracks.find(channel);
    return found == m_tracks.end() ? CString() : found->second;
}

void CMusicChannels::SilenceFirstWith(std::string_view sampleName)
{
    if (const auto found = Find(sampleName); found != m_tracks.end())
        m_tracks.erase(found);
}

CMusicChannels::Tracks::const_iterator CMusicChannels::Find(std::string_view sampleName) const
{
    return std::ranges::find_if(m_tracks, [sampleName](const auto& entry) { return entry.second == sampleName; });
}

} // namespace Engine::Sound
