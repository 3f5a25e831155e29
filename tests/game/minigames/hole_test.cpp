#include "game/common/puzzle_static.h"
#include "game/minigames/hole.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "particles/glim_file_local_manager.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/hole.h"

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGameHole",
                              .placeFile = "place/chapter3/puzzle-hole.place",
                              .glimFile = "glim/chapter3/minigame-hole.glim",
                              .stringParam = "key"};

class HoleTest : public MiniGameTest
{
};

} // namespace

TEST_F(HoleTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        player.tick = tick;
        SolveHole(player);
        Look("hole-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(HoleTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

TEST_F(HoleTest, TheTopmostThingIsDraggedWithinTheHole)
{
    Open(kSetup);
    const auto& hole = player.Game<CMiniGameHole>();
    const CPoint key = player.CenterOf("Items", "key");
    player.Drag(key, {30, 30});
    EXPECT_EQ(hole.GetItems().back().object->GetName(), "hat");
    EXPECT_EQ(hole.GetItems().back().position, CPoint(70, 56));

    player.Drag(key, {850, 520});
    const auto& book = hole.GetItems().back();
    EXPECT_EQ(book.object->GetName(), "book");
    EXPECT_EQ(book.position + book.shape.GetRect().Size(), CPoint(820, 496));
    EXPECT_FALSE(hole.IsCompleted());
    Look("hole");
}

TEST_F(HoleTest, TheKeyBurstsAndTheWinIsSaidWhileTheFrameStillStands)
{
    Open(kSetup);
    SolveHole(player);
    player.Wait(0.15);
    Look("hole-key");
    // The hole's own dust runs from the same file; the burst is the one effect that the place does not keep.
    const auto effects = player.Place().GetParticleSet()->FindGlimFileSafe(kSetup.glimFile);
    std::vector<Particles::GlimEmitterRef> bursts;
    std::ranges::copy_if(effects->GetEmitters(), std::back_inserter(bursts),
                         [](const auto& effect) { return !effect->keptByOwner; });
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_TRUE(bursts.front()->alive);
    EXPECT_EQ(player.Game().GetCaptionText(), "Beautifully done!");

    player.WaitUntil([&] { return player.Game().GetCaptionAlpha() == 1; });
    EXPECT_EQ(player.Game().GetFrameAlpha(), 1);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// The key is taken as it is grabbed, though it reaches the panel only once the frame has gone: when the caption has
// gone and the frame still stands whole, its gold must not lie where it lay, as if the grab had missed.
TEST_F(HoleTest, TheGrabbedKeyStaysOutOfSightOnceTheCaptionHasGone)
{
    Open(kSetup);
    const CPoint key = UncoverHoleKey(player);
    const GameRunner::Picture uncovered = Look("hole-key-uncovered");
    const auto& hole = player.Game<CMiniGameHole>();
    const CMiniGameHole::CHoleItem& item = hole.GetItems()[hole.FindItemAt(key).value()];
    std::vector<CPoint> gold;
    for (int y = 0; y < item.shape.GetRect().Height(); y += 2)
        for (int x = 0; x < item.shape.GetRect().Width(); x += 2)
            if (MedianRedness(uncovered, {item.position + CPoint(x, y)}) > 60)
                gold.push_back(item.position + CPoint(x, y));
    ASSERT_GT(gold.size(), 50u);
    const int lying = MedianRedness(uncovered, gold);

    player.Click(key);
    const MiniGameBase& game = player.Game();
    player.WaitUntil([&] { return game.GetCaptionAlpha() == 1; });
    player.WaitUntil([&] { return game.GetCaptionAlpha() == 0; });
    ASSERT_EQ(game.GetFrameAlpha(), 1);
    EXPECT_LT(MedianRedness(Look("hole-key-taken"), gold), lying / 3);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(HoleTest, PlaysAnEmptyHoleAndThingsWithoutPictures)
{
    const auto intact = package.files;
    EditPlace(kSetup.placeFile,
              [](Authoring::CPlaceWriter& place) { place.Layer("Items").Region("blank").Box(300, 200, 80, 80); });
    Open(kSetup);
    Look("hole-blank");
    player.Drag({340, 240}, {360, 260});
    EXPECT_FALSE(player.Game<CMiniGameHole>().IsCompleted());
    SolveHole(player);
    EXPECT_EQ(Finish(), Outcome::Won);

    package.files = intact;
    ShortenLayer(kSetup.placeFile, "Items", 0);
    Open(kSetup);
    player.Click({340, 240});
    ExpectCloseAndSkipToWork();
}

TEST_F(HoleTest, NamesTheLayerThatIsShort)
{
    const auto intact = package.files;
    for (const char* layer : {"Rect", "bg"})
    {
        package.files = intact;
        ShortenLayer(kSetup.placeFile, layer, 0);
        EXPECT_THAT([&] { Open(kSetup); },
                    testing::ThrowsMessage<CException>(testing::HasSubstr(FormatString("'%s'", layer).c_str())));
    }
}

// A thing only clicked stays where it lay, which the line answers: hold and drag, for as long as that takes to read,
// and then the goal again. A hand that shakes as it clicks clicks all the same; a drag needs no answer.
TEST_F(HoleTest, AThingOnlyClickedIsAnsweredOnTheLine)
{
    struct Move
    {
        const char* what;
        CPoint by;
        bool answered;
    };
    const Move kMoves[] = {{"a click", {0, 0}, true}, {"a shaken click", {3, 4}, true}, {"a drag", {60, 40}, false}};
    const std::string remark = "Keep the button held down on it and drag\nit aside: the key lies under the rest.";

    MiniGameSetup setup = kSetup;
    setup.menuPlaceFile = "place/chapter3/menu-hole.place";
    Open(setup);
    const auto& hole = player.Game<CMiniGameHole>();
    ASSERT_NE(player.Game().GetMenuDialog().FindGoalLine(), nullptr);
    const auto& line = *player.Game().GetMenuDialog().FindGoalLine();
    const auto shown = [&] { return std::string(line.GetText().c_str()); };
    const std::string goal = shown();
    const CPoint key = player.CenterOf("Items", "key");
    for (const Move& move : kMoves)
    {
        player.Drag(key, key + move.by);
        EXPECT_EQ(shown(), move.answered ? remark : goal) << move.what;
        EXPECT_EQ(hole.GetItems().back().object->GetName(), "hat") << move.what;
        if (move.answered)
            Look("hole-clicked");
        player.WaitUntil([&] { return shown() == goal; }, 10);
        EXPECT_EQ(shown(), goal) << move.what << ": the goal did not come back";
    }

    // Carried away and brought back to where it was taken, it was dragged all the same.
    player.MoveTo(key);
    player.Press();
    player.MoveTo(key + CPoint(60, 40));
    player.MoveTo(key);
    player.Release();
    player.Wait(0.2);
    EXPECT_EQ(shown(), goal) << "a drag brought back";

    // A remark stands no longer than the game: the key's grab wins it, and the goal stands under the caption.
    player.Drag(key, key);
    ASSERT_EQ(shown(), remark);
    SolveHole(player);
    player.Wait(0.2);
    EXPECT_TRUE(hole.IsCompleted());
    EXPECT_EQ(shown(), goal) << "the remark outlived the win";
}
