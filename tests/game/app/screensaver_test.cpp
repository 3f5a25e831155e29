#include "engine/core/player_profiles.h"
#include "game/app/screensaver/background_scene_player.h"
#include "game/app/screensaver/screensaver_application.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/graphics/pictures.h"

namespace Testing
{
namespace
{
using namespace Engine;

TEST(Screensaver, PlaysTheChosenBackgroundAndLeavesTheConfigurationAlone)
{
    const std::string configFile = "home/Talmere Games/Dusk Weave - Gilded Frames/DuskWeaveCE.cfg";
    GameRunner game;
    game.Start();
    game.App().GetConfigFile().SetScreensaverIndex(2);
    game.App().GetProfiles().AddProfile("Wren");

    auto& screensaver = game.Create<CScreensaverApplication>();
    const std::vector<uint8_t> saved = game.Folder().ReadBytes(configFile);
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
    EXPECT_EQ(game.Folder().ReadBytes(configFile), saved);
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
}
} // namespace
} // namespace Testing
