#pragma once

#include "engine/core/string.h"
#include "game/chapter/fwd.h"

#include <vector>

/// The tracks of one list of "xml/MusicPlaylist.xml", played in a ring.
class CMusicPlaylist
{
public:
    /// A name that the file lacks gives an empty list. The sound part must outlive the list.
    CMusicPlaylist(Engine::Sound::CSoundPart& sounds, std::string_view name);

    /// The current track; one that plays already runs on.
    void Play();
    /// Moves on when the track has only its cross-fade left.
    void Update();

private:
    Engine::Sound::CSoundPart& m_sounds;
    std::vector<Engine::CString> m_tracks;
    size_t m_current = 0;
};
