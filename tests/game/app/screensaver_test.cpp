#include "engine/core/exception.h"
#include "engine/core/player_profiles.h"
#include "game/app/screensaver/background_scene_player.h"
#include "game/app/screensaver/screensaver_application.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/private_desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace Testing
{
namespace
{
using namespace Engine;
using namespace std::chrono_literals;

const std::string kConfigFile = "home/Talmere Games/Dusk Weave - Gilded Frames/DuskWeaveCE.cfg";

/// How long the started program may take to answer.
constexpr auto kPatience = 30s;

/// Asks again until the answer is yes or the time is up.
bool Eventually(const std::function<bool()>& done)
{
    for (const auto limit = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < limit;)
    {
        if (done())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

TEST(Screensaver, PlaysTheChosenBackgroundAndLeavesTheConfigurationAlone)
{
    GameRunner game;
    game.Start();
    game.App().GetConfigFile().SetScreensaverIndex(2);
    game.App().GetProfiles().AddProfile("Wren");

    auto& screensaver = game.Create<CScreensaverApplication>();
    const std::vector<uint8_t> saved = game.Folder().ReadBytes(kConfigFile);
    ASSERT_FALSE(saved.empty());
    game.Launch();
    game.Tick();
    const auto first = game.Screenshot();
    game.Run(1);
    EXPECT_FALSE(SamePicture(game.Screenshot(), first));
    screensaver.ReportResources();
    EXPECT_NE(game.ReadLog().find("'place/screensaver/background3.place'"), std::string::npos);

    game.PressKey(Platform::VirtualKey::Space);
    EXPECT_TRUE(game.HasQuit());
    EXPECT_EQ(game.Stop(), "");
    EXPECT_EQ(game.Folder().ReadBytes(kConfigFile), saved);
}

TEST(ScreensaverProgram, ACopyNamedScrPlaysUntilAKeyAndLeavesTheConfigurationAlone)
{
    const PrivateDesktop& desktop = PrivateDesktop::Get();
    GameRunner game;
    game.Start();
    game.App().GetConfigFile().SetScreensaverIndex(1);
    EXPECT_EQ(game.Stop(), "");
    const std::vector<uint8_t> saved = game.Folder().ReadBytes(kConfigFile);
    ASSERT_FALSE(saved.empty());

    // Under its own name the program would be the game, and a link would lead to that name.
    std::string program = game.Folder().Path("DuskWeave.scr");
    std::filesystem::copy_file(GameRunner::GetGameFolder() + "/DuskWeave", program);
    char* const arguments[] = {program.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ), 0);
    int status = -1;
    const auto hasEnded = [&] { return waitpid(child, &status, WNOHANG) == child; };

    const auto showsPicture = [&] { return !BoundsOfDrawing(desktop.Screenshot()).IsEmpty(); };
    EXPECT_TRUE(Eventually([&] { return showsPicture() || hasEnded(); }));
    ASSERT_EQ(status, -1) << "ended before it showed anything";
    const Graphics::CBitmapData first = desktop.Screenshot();
    EXPECT_TRUE(Eventually([&] { return !SamePicture(desktop.Screenshot(), first, 8); }));

    desktop.Do("key space");
    if (!Eventually(hasEnded))
    {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(game.Folder().ReadBytes(kConfigFile), saved);
}

TEST(Screensaver, OnlyADiagonalMoveEndsIt)
{
    GameRunner game;
    game.Create<CScreensaverApplication>();
    game.Launch();
    game.MoveMouse({100, 100});
    game.MoveMouse({150, 100});
    EXPECT_FALSE(game.HasQuit());
    game.MoveMouse({160, 120});
    EXPECT_TRUE(game.HasQuit());
}

TEST(Screensaver, TheWorkspaceIsCroppedOnANarrowScreenAndStretchedOnAWideOne)
{
    const CRectF workspace{100, 50, 700, 364};
    const CMatrix23 narrow = CBackgroundScenePlayer::ComputeView({1024, 768}, workspace);
    EXPECT_EQ(narrow.TransformPoint({100, 50}), (CVector2{-88, 0}));
    EXPECT_EQ(narrow.TransformPoint({700, 364}), (CVector2{1112, 628}));

    const CVector2 corner = CBackgroundScenePlayer::ComputeView({1680, 1050}, workspace).TransformPoint({700, 364});
    EXPECT_NEAR(corner.x, 1680, 0.01);
    EXPECT_NEAR(corner.y, 910, 0.01);

    for (const CRectF& empty : {CRectF{100, 50, 100, 364}, CRectF{100, 50, 700, 50}})
        EXPECT_THROW(CBackgroundScenePlayer::ComputeView({1024, 768}, empty), CException);
}

TEST(Screensaver, AWorkspaceGivenFromItsRightEdgeCoversTheSameScreen)
{
    const CMatrix23 mirrored = CBackgroundScenePlayer::ComputeView({1024, 768}, CRectF{700, 50, 100, 364});
    EXPECT_EQ(mirrored.TransformPoint({700, 50}), (CVector2{1112, 0}));
    EXPECT_EQ(mirrored.TransformPoint({100, 364}), (CVector2{-88, 628}));
}
} // namespace
} // namespace Testing
