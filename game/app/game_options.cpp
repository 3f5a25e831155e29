#include "game/app/game_options.h"

#include "engine/core/exception.h"
#include "engine/core/xml_attribute.h"

void GameOptions::Read(const Engine::CXMLAttrList& attributes)
{
    static constexpr std::pair<std::string_view, bool GameOptions::*> kSwitches[] = {
        {"move_to_game", &GameOptions::moveToGame},
        {"move_to_intro", &GameOptions::moveToIntro},
        {"move_to_video", &GameOptions::moveToVideo},
        {"move_to_menu", &GameOptions::moveToMenu},
        {"move_to_scroller", &GameOptions::moveToScroller},
        {"debug_dont_load_state", &GameOptions::dontLoadState},
        {"low_mem", &GameOptions::lowMemory},
        {"record_demo", &GameOptions::recordDemo},
        {"play_demo", &GameOptions::playDemo},
    };
    for (const auto& [key, field] : kSwitches)
        this->*field = attributes.GetIntOr(key, 0) != 0;

    startChapterIndex = std::max(attributes.GetIntOr("move_to_game_chapter", 1), 1) - 1;
    surveyFirstChapter = attributes.GetIntOr("survey_first_chapter", surveyFirstChapter);
    musicVolume = attributes.GetFloatOr("music_volume", musicVolume);
    effectsVolume = attributes.GetFloatOr("fx_volume", effectsVolume);

    if (recordDemo && playDemo)
        throw Engine::CException("Нельзя одновременно указывать в settings.xml record_demo и play_demo");
}
