#include "engine/controls/base_control.h"
#include "game/minigames/count_plate.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/constellation.h"
#include "tests/support/minigames/solvers/memory.h"
#include "tests/support/minigames/solvers/pairs.h"
#include "tests/support/minigames/solvers/rad.h"
#include "tests/support/minigames/solvers/spiders.h"

using namespace Engine;
using Engine::Controls::CBaseControl;
using namespace Testing;

namespace
{

/// A game whose frame counts on the plate, and a step of the count as a player takes it. A game that counts what is
/// done starts at 0; one that counts the round being played starts at 1 and ends at the last.
struct Counting
{
    const char* name;
    MiniGameSetup setup;
    void (*takeOne)(MiniGamePlayer&);
    int total;
    const char* word = "";
    int first = 0;

    std::string Says(int taken) const { return fmt::format("{}{} of {}", word, std::min(first + taken, total), total); }
};

const Counting kCountingGames[] = {
    {"the moths",
     {.className = "CMiniGamePairs",
      .placeFile = "place/chapter6/puzzle-pairs.place",
      .menuPlaceFile = "place/chapter6/menu-pairs.place"},
     FindThePair,
     5},
    {"the moonstones",
     {.className = "CMiniGameRad",
      .placeFile = "place/chapter4/puzzle-rad.place",
      .menuPlaceFile = "place/chapter4/menu-rad.place"},
     FindARadPair,
     6},
    {"the star charts",
     {.className = "CMiniGameConstellation",
      .placeFile = "place/chapter4/puzzle-constellation.place",
      .menuPlaceFile = "place/chapter4/menu-constellation.place"},
     TraceFigure,
     3},
    {"the webs",
     {.className = "CMiniGameSpiders",
      .placeFile = "place/chapter2/puzzle-spiders.place",
      .menuPlaceFile = "place/chapter2/menu-spiders.place"},
     SolveOneWeb,
     3},
    {"the signal lamps",
     {.className = "CMiniGameMemory",
      .placeFile = "place/chapter5/puzzle-memory.place",
      .menuPlaceFile = "place/chapter5/menu-memory.place"},
     RepeatTune,
     4,
     "Round ",
     1},
};

class CountPlateTest : public MiniGameTest
{
protected:
    CBaseControl& Plate() const { return player.Game().GetMenuDialog().GetChildByID(CountPlate::kID); }
    std::string Count() const { return Plate().GetText().c_str(); }

    /// Where the plate is drawn on the screen, and where its text: the screen as it is, without the text, and without
    /// the plate, told apart.
    struct Drawn
    {
        CRect plate;
        CRect text;
    };
    Drawn DrawPlate(std::string_view name)
    {
        CBaseControl& plate = Plate();
        const CString text = plate.GetText();
        // The plate takes its width from the frame before, as in play, where every frame is drawn.
        game.Draw();
        const GameRunner::Picture shown = Look(name);
        plate.SetControlText("");
        const GameRunner::Picture bare = game.Screenshot();
        plate.SetVisible(false);
        const GameRunner::Picture hidden = game.Screenshot();
        plate.SetVisible(true);
        plate.SetControlText(text.AsView());
        return {BoundsOfDifference(bare, hidden), BoundsOfDifference(shown, bare)};
    }
};

} // namespace

// A skip solves the game where the player left it, and the plate then says so: under the skip's caption it reads as
// a game solved, not as one left unfinished.
TEST_F(CountPlateTest, ASkippedGameCountsAsSolved)
{
    for (const Counting& counting : kCountingGames)
    {
        SCOPED_TRACE(counting.name);
        Open(counting.setup);
        counting.takeOne(player);
        ASSERT_EQ(Count(), counting.Says(1));

        const auto& skip = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
        ASSERT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
        player.ClickMenu(CMiniGameMenuDlg::kSkipID);
        ASSERT_TRUE(player.Game().IsSkipped());
        std::set<std::string> counts;
        player.WaitUntil([&] {
            counts.insert(Count());
            return player.Game().GetFrameAlpha() < 1;
        });
        EXPECT_EQ(counts, std::set{counting.Says(counting.total)});
        EXPECT_EQ(Finish(), Outcome::Skipped);
    }
}

// The plate is sized once, for its text; every count from none to the whole then stands on it whole, clear of its
// rounded ends and its rim, on the smallest screen and on the largest.
TEST_F(CountPlateTest, EveryCountStandsWholeOnItsPlateOnBothScreens)
{
    // Pixels: the rounding of the plate's ends, and its rim above and below, read off its art.
    constexpr int kEnds = 8;
    constexpr int kRim = 2;
    for (const CPoint screen : {CPoint(1024, 768), CPoint(1680, 1050)})
        for (const Counting& counting : kCountingGames)
        {
            const auto& [name, setup, takeOne, total, word, first] = counting;
            SCOPED_TRACE(testing::Message() << name << " on " << screen.x << " x " << screen.y);
            Open(setup, {}, FormatString("window_width='%d' window_height='%d'", screen.x, screen.y).AsView());
            std::optional<int> width;
            for (int done = 0; done <= total; ++done)
            {
                SCOPED_TRACE(done);
                ASSERT_EQ(Count(), counting.Says(done));
                const Drawn drawn = DrawPlate(fmt::format("count-plate-{}-{}-{}", setup.className, screen.x, done));
                ASSERT_FALSE(drawn.text.IsEmpty());
                EXPECT_GE(drawn.text.left - drawn.plate.left, kEnds);
                EXPECT_GE(drawn.plate.right - drawn.text.right, kEnds);
                EXPECT_GE(drawn.text.top - drawn.plate.top, kRim);
                EXPECT_GE(drawn.plate.bottom - drawn.text.bottom, kRim);
                EXPECT_EQ(drawn.plate.Width(), width.value_or(drawn.plate.Width())) << "It keeps its width";
                width = drawn.plate.Width();
                if (done < total)
                    takeOne(player);
            }
            EXPECT_EQ(Finish(), Outcome::Won);
        }
}
