#include "game/chapter/music_playlist.h"

#include "engine/core/xml_file.h"
#include "engine/sound/sound_part.h"

CMusicPlaylist::CMusicPlaylist(Engine::Sound::CSoundPart& sounds, std::string_view name) : m_sounds(sounds)
{
    Engine::CXMLFile file;
    const Engine::CXMLNode* list = file.Load("xml/MusicPlaylist.xml").FindNextChild(name);
    if (!list)
        return;
    for (const Engine::CXMLNode* track : list->FindChildren("sample_name"))
        m_tracks.push_back(track->GetAttributes().Get("id").GetValue());
}

void CMusicPlaylist::Play()
{
    if (!m_tracks.empty())
        m_sounds.PlayMusic(m_tracks[m_current], Engine::Sound::kMusicChannel, 0.0);
}

void CMusicPlaylist::Update()
{
    if (m_tracks.empty())
        return;
    const double length = m_sounds.GetMusicLength();
    if (length == 0 || m_sounds.GetMusicProgress(true) + m_sounds.GetMusicOverlap() < length)
        return;
    m_current = (m_current + 1) % m_tracks.size();
    Play();
}
