#include "game/common/scene_player.h"
#include "sdk/place/setting_references.h"
#include "tests/game/common/screen_fixture.h"
#include "tools/authoring/place/animation_builder.h"

using namespace Testing;

namespace
{

/// The scene "slide" moves a point from x = 0 to 200 in two seconds.
class ScenePlayerTest : public ScreenTest
{
protected:
    ScenePlayerTest()
    {
        Authoring::SubScene(place, "slide", 2)
            .Interval("middle", 0.5, 1.5)
            .Animate(place.Layer("room").Point("dot", 0, 0), "Position.X", Authoring::Linear({{0, 0}, {2, 200}}));
        file = &LoadPlace();
    }

    float DotAt(double when, double step = 0)
    {
        player.Update(nullptr, true, when, step);
        return Dot();
    }
    float Dot() const { return std::round(file->GetObject("dot").GetTransform().position.x); }

    CPlaceFile* file;
    CScenePlayer player{places.Get()};
};

} // namespace

TEST_F(ScenePlayerTest, ASceneBlocksUntilItsEndHasPassed)
{
    EXPECT_EQ(player.PlaySceneByName(*file, "slide", 10, {.counted = false, .blocking = true}), 1);
    EXPECT_EQ(DotAt(9), 0);
    EXPECT_EQ(DotAt(10.5), 50);
    EXPECT_EQ(DotAt(12), 200);
    EXPECT_TRUE(player.IsBlockingScenePlaying());
    EXPECT_TRUE(player.IsAnyScenePlaying(false));
    EXPECT_FALSE(player.IsAnyScenePlaying(true));

    DotAt(12.001);
    EXPECT_FALSE(player.IsScenePlaying("slide"));
    EXPECT_EQ(player.GetLastSceneID(), CScenePlayer::kNoScene);
}

TEST_F(ScenePlayerTest, AnIntervalOverridesTheLimitAndCanRunBackwards)
{
    const SceneIntervalRecord middle = CreateSceneInterval(*file, "slide", "middle");
    player.PlaySceneByName(*file, "slide", 0, {.forward = false, .interval = &middle, .timeLimit = 0.1f});
    EXPECT_EQ(Dot(), 150);
    EXPECT_EQ(DotAt(0.75), 75);

    player.FinishOnceScenes();
    EXPECT_EQ(DotAt(0.8), 50);
    EXPECT_TRUE(player.GetScenes().empty());
}

TEST_F(ScenePlayerTest, EndsAreAppliedInTheDirectionOfPlay)
{
    CScenePlayer::ApplySceneEnd("slide", *file, "middle");
    EXPECT_EQ(Dot(), 150);
    CScenePlayer::ApplySceneEnd("slide", *file, {}, false);
    EXPECT_EQ(Dot(), 0);

    player.PlayScene(*file, "slide", 0, 2, {.mode = SceneMode::Ambient});
    EXPECT_EQ(player.PlaySceneByName(*file, "slide", 0), 2);
    player.StopScene("slide", *file);
    EXPECT_EQ(Dot(), 200);
    EXPECT_TRUE(player.IsScenePlaying("slide"));
    EXPECT_FALSE(player.IsAnyScenePlaying(false));
}

TEST_F(ScenePlayerTest, FadesSetTheWeight)
{
    player.PlaySceneByName(*file, "slide", 0, {.fadeTime = 0.5f});
    player.PlaySceneByName(*file, "slide", 0, {.mode = SceneMode::Endless, .fadeTime = 0.5f});
    const std::array<float, 3> weights[] = {{0.25f, 0.5f, 0.5f}, {1, 1, 1}, {1.75f, 0.5f, 1}};
    for (const auto& [when, once, endless] : weights)
    {
        DotAt(when);
        EXPECT_EQ(player.GetScenes()[0]->GetWeight(), once) << when;
        EXPECT_EQ(player.GetScenes()[1]->GetWeight(), endless) << when;
    }

    DotAt(50);
    player.FadeOutScene("slide", *file, 1);
    DotAt(50.75, 0.75);
    ASSERT_EQ(player.GetScenes().size(), 1u);
    EXPECT_EQ(player.GetScenes()[0]->GetWeight(), 0.25f);
    DotAt(51.25, 0.5);
    EXPECT_TRUE(player.GetScenes().empty());
}

TEST_F(ScenePlayerTest, AMissingSceneIsNamed)
{
    EXPECT_THAT([&] { player.PlaySceneByName(*file, "Slide", 0); },
                ThrowsWith("Cant find scene 'Slide' in 'test.place'"));
    EXPECT_THAT([&] { player.PlayScene(*file, "", 0, 1); },
                ThrowsWith("Scene '' not found in Place file 'test.place'"));
}
