#pragma once

#include "game/common/game_config_file.h"

namespace Engine
{
class CXMLAttrList;
}

/// The game's own keys of "Settings.xml".
struct GameOptions
{
    // The first screen; the first one that is set wins.
    bool moveToGame = false;
    bool moveToIntro = false;
    bool moveToVideo = false;
    bool moveToMenu = false;
    bool moveToScroller = false;
    /// The position in the chapter order for the first two, from 0.
    int32_t startChapterIndex = 0;

    bool dontLoadState = false;
    bool lowMemory = false;
    bool recordDemo = false;
    bool playDemo = false;
    int32_t surveyFirstChapter = 0;

    // For a new configuration.
    float effectsVolume = CGameConfigFile::kDefaultEffectsVolume;
    float musicVolume = CGameConfigFile::kDefaultMusicVolume;

    /// Throws CException for a value that does not parse, and when a demo is to be both recorded and played.
    void Read(const Engine::CXMLAttrList& attributes);
};
