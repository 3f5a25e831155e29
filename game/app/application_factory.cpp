#include "game/app/application_factory.h"

#include "game/app/game_application.h"
#include "game/app/screensaver/screensaver_application.h"
#include "game/app/skip_dialog.h"
#include "game/chapter/chapter_classes.h"
#include "game/menus/main_menu_classes.h"
#include "game/minigames/mini_game_classes.h"
#include "game/puzzles/lock_classes.h"
#include "game/scenes/scene_classes.h"

namespace
{
constexpr int kMinFps = 5;

void RegisterGameClasses()
{
    RegisterSkipDialogs();
    RegisterChapterClasses();
    RegisterLocks();
    RegisterMiniGames();
    RegisterMainMenuClasses();
    RegisterSceneCode();
}
} // namespace

std::unique_ptr<Engine::CStandardApplication> CreateApplication(bool screensaver)
{
    if (screensaver)
        return std::make_unique<CScreensaverApplication>();
    return std::make_unique<CGameApplication>();
}

void PrepareApplication(Engine::CStandardApplication& application)
{
    RegisterGameClasses();

    application.SetTitle("Dusk Weave: Gilded Frames");
    application.SetCompany("Talmere Games");
    application.GetScreenLimits() = {.windowSize = {1024, 768},
                                     .smallestSize = {1024, 768},
                                     .largestSize = {1680, 1050},
                                     .smallestRatio = {5, 4},
                                     .largestRatio = {161, 90}};
    application.SetMinFps(kMinFps);
    if (Engine::GraphicsDriverEntry* software = application.FindDriver(Engine::DriverId::Software))
        software->enabled = false;
}
