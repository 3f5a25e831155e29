#include "game/minigames/rad.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/rad.h"

using namespace Engine;
using namespace Testing;

namespace
{

class RadTest : public MiniGameTest
{
protected:
    CMiniGameRad& Puzzle() const { return player.Game<CMiniGameRad>(); }
    void ClickStone(int stone) { player.Click(player.CenterOf("Stones", "stone" + std::to_string(stone))); }

    MiniGameSetup setup{
        .className = "CMiniGameRad", .placeFile = "place/chapter4/puzzle-rad.place", .hintTextID = "HINT_PUZZLE_RAD"};
};

} // namespace

TEST_F(RadTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveRad(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// The win is said as the last pair is found, as soon after the click as in every frame; the lattice slides away under
// the caption and is gone while the frame still stands.
TEST_F(RadTest, TheWinIsSaidAsTheLastPairIsFound)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        SCOPED_TRACE(testing::Message() << tick << " s frames");
        Open(setup);
        player.tick = tick;
        SolveRad(player);
        // The solver has seen the last image come up, a little after its click.
        const double lastClick = Puzzle().GetElapsedTime();
        player.WaitUntil([&] { return Puzzle().GetCaptionAlpha() == 1; });
        EXPECT_LE(Puzzle().GetElapsedTime() - lastClick, 0.5 + 5 * tick);
        EXPECT_EQ(Puzzle().GetCaptionText(), "Beautifully done!");
        EXPECT_LT(Puzzle().GetLatticeSlide(), 1);

        player.WaitUntil([&] { return Puzzle().GetLatticeSlide() == 1; });
        EXPECT_TRUE(player.IsRunning());
        EXPECT_EQ(Puzzle().GetFrameAlpha(), 1) << "The frame closes before the lattice is gone";
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(RadTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

TEST_F(RadTest, AWrongPairHidesAgainAndKeepsAThirdStoneShutMeanwhile)
{
    Open(setup);
    ClickStone(0);
    ClickStone(0);
    player.Wait(2);
    ClickStone(5);
    ClickStone(7);
    player.Wait(0.3);
    ASSERT_TRUE(Puzzle().GetShownImage(0) && Puzzle().GetShownImage(5));
    ASSERT_NE(Puzzle().GetShownImage(0), Puzzle().GetShownImage(5));
    EXPECT_FALSE(Puzzle().GetShownImage(7));
    Look("rad");

    player.Wait(1);
    EXPECT_FALSE(Puzzle().GetShownImage(0) || Puzzle().GetShownImage(5));
    SolveRad(player);
    player.Wait(2);
    Look("rad-opening");
    EXPECT_TRUE(Puzzle().IsCompleted());
    EXPECT_GT(Puzzle().GetLatticeSlide(), 0);
    EXPECT_LT(Puzzle().GetLatticeSlide(), 1) << "The lattice is still on its way";
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(RadTest, TooFewOutlinesAndASpareStoneWithoutItsPointAreRefused)
{
    const auto intact = package.files;
    ShortenLayer(setup.placeFile, "Stroke", 11);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("'Stroke'"));

    package.files = intact;
    EditPlace(setup.placeFile,
              [](Authoring::CPlaceWriter& place) { place.Layer("Stones").Region("spare").Box(0, 0, 40, 40); });
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("'spare'"));
}

TEST_F(RadTest, WithoutImagesTheStonesStayShutUntilCloseOrSkip)
{
    ShortenLayer(setup.placeFile, "parts", 0);
    Open(setup);
    ClickStone(0);
    ClickStone(1);
    player.Wait(4);
    EXPECT_FALSE(Puzzle().IsCompleted());
    ExpectCloseAndSkipToWork();
}

TEST_F(RadTest, ImagesWithoutPicturesAndAClipOfNoSizeStillPlay)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        for (PlaceSDK::CPlaceObject* image : place.Layer("parts").Get().GetObjects())
            static_cast<PlaceSDK::CPlaceSpriteObject*>(image)->SetSprite(nullptr);
        place.Object("clip").Size(0, 0);
    });
    Open(setup);
    SolveRad(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}
