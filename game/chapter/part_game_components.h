#pragma once

#include "game/chapter/chapter_activities.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/chapter_ending.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_progress.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/chapter_step.h"
#include "game/chapter/chapter_tips.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/drag_zoom_tracker.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_list.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/message_line.h"
#include "game/chapter/music_playlist.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/person_view.h"
#include "game/chapter/played_scenes.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/chapter/way_back.h"
#include "game/common/scene_player.h"
#include "game/interface/inventory_panel.h"

/// Each member may use those above it while it is destroyed: the dialogs go first, the files last.
struct CPartGame::Components
{
    CPartGame& game;

    ChapterResources resources{};
    std::optional<CMusicPlaylist> playlist{};
    Engine::CRefPointer<CScenePlayer> scenePlayer{};
    CChapterClock clock{};
    CChapterView view{game};
    CChapterEffects effects{game};
    CChapterStep step{game};
    std::unique_ptr<CDragZoomTracker> dragTracker{};
    CChapterStatistics statistics{game};
    CPersonView personView{};
    CPlayedScenes playedScenes{game};

    CChapterLogic logic{game};
    CLogicRunner logicRunner{game};
    CLogicTasks logicTasks{game};
    CChapterActivities activities{game};
    CChapterProgress progress{game};

    CInventoryPanel inventoryPanel{game};
    CQuestObjectList questObjects{game};
    CLocationList locations{game};
    CLocationChange locationChange{game};
    CWayBack wayBack{game};

    CChapterHints hints{game};
    CIdleHints idleHints{game};
    CEmptyClicks emptyClicks{game};
    CChapterTips tips{game};

    CChapterEnding ending{game};
    CMapScreen mapScreen{game};
    CTutorialBalloon tutorialBalloon{game};
    CChapterBooks books{game};
    CCharacterDialog characterDialog{game};
    CChapterNotices notices{game};
    CMessageLine messageLine{game};
    CLockPraise lockPraise{game};
    CPauseMenu pauseMenu{game};
    CChapterHud hud{game};
};
