#include "engine/geometry/angle.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/pipes.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/pipes.h"
#include "tools/authoring/place/map_writer.h"

using namespace Engine;
using namespace Engine::Geometry;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGamePipes", .placeFile = "place/chapter2/puzzle-pipes.place"};

class PipesTest : public MiniGameTest
{
};

/// Red in the lowest byte.
bool IsOpenEndRed(uint32_t pixel)
{
    const auto channel = [&](int index) { return static_cast<int>((pixel >> (8 * index)) & 0xff); };
    return channel(0) > 200 && channel(1) < 110 && channel(2) < 110;
}

struct PipeEnd
{
    int cell;
    Pipe::Opening side;
};

/// A point on the red rim of the mark that an open end of the pipe would carry.
CPoint RimOf(const CMiniGamePipes& game, const PipeEnd& end)
{
    const CPoint step = end.side == Pipe::Up     ? CPoint(0, -1)
                        : end.side == Pipe::Left ? CPoint(-1, 0)
                        : end.side == Pipe::Down ? CPoint(0, 1)
                                                 : CPoint(1, 0);
    // The cells are 90 pixels; the mark sits 36 pixels out, and its rim 11 pixels across the pipe from its middle.
    return game.GetOrigin() + game.GetCellCenter(end.cell) +
           CPoint(step.x * 36 + step.y * 11, step.y * 36 + step.x * 11);
}

} // namespace

TEST_F(PipesTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        Look("pipes");
        player.tick = tick;
        SolvePipes(player);
        Look("pipes-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

// The praise comes as the last pipe ends its turn, with the water still running and the glow of the won network yet
// to come beneath it, and the frame stays until the caption has been read.
TEST_F(PipesTest, TheLastTurnIsPraisedAsItEndsAndTheFrameStaysToBeRead)
{
    // Seconds from the last click: its quarter turn, then the caption's fade in.
    constexpr double kPraisedWithin = 1.0;
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        SCOPED_TRACE(testing::Message() << tick << " s frames");
        Open(kSetup);
        const auto& pipes = player.Game<CMiniGamePipes>();
        player.tick = tick;
        const std::vector<int> clicks = PipeClicksToSolve(pipes);
        ASSERT_FALSE(clicks.empty());
        for (size_t click = 0; click + 1 < clicks.size(); ++click)
            player.Click(pipes.GetCellCenter(clicks[click]));
        player.Wait(1.5);
        ASSERT_FALSE(pipes.GetField().IsSolved());
        player.Click(pipes.GetCellCenter(clicks.back()));
        const double clicked = pipes.GetElapsedTime();
        ASSERT_TRUE(pipes.GetField().IsSolved());

        double now = clicked;
        const auto waitFor = [&](const std::function<bool()>& moment) {
            player.WaitUntil([&] {
                now = pipes.GetElapsedTime();
                return !player.IsRunning() || moment();
            });
            return now;
        };
        const double shown = waitFor([&] { return pipes.GetCaptionAlpha() == 1; });
        EXPECT_LE(shown - clicked, kPraisedWithin + 2 * tick);
        EXPECT_EQ(pipes.GetCaptionText(), "Beautifully done!");
        Look("pipes-praised");

        const double fading = waitFor([&] { return pipes.GetCaptionAlpha() < 1; });
        EXPECT_NEAR(fading - shown, 2.5, 2 * tick);
        Look("pipes-won-glowing");
        EXPECT_EQ(pipes.GetFrameAlpha(), 1);
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

// The line asks that no end be left open, and water fills every pipe joined to the barrel whether or not its other
// ends are answered: an end that holds water and meets nothing carries a red-rimmed mark, until the field is won.
TEST_F(PipesTest, AnOpenEndThatHoldsWaterIsMarkedAndAJoinedOrDryOneIsNot)
{
    Open(kSetup);
    const auto& game = player.Game<CMiniGamePipes>();
    const PipeField& field = game.GetField();
    const std::vector<int> flow = field.TraceFlow(game.GetStartCell());
    std::vector<PipeEnd> wet, joined, dry;
    for (int cell = 0; cell < field.GetCellCount(); ++cell)
        for (const Pipe::Opening side : {Pipe::Up, Pipe::Left, Pipe::Down, Pipe::Right})
            if (field.At(cell) && !field.At(cell)->terminal && (field.At(cell)->openings & side))
            {
                const bool filled = std::ranges::find(flow, cell) != flow.end();
                const bool open = field.GetOpenEnds(cell) & side;
                (open ? (filled ? wet : dry) : (filled ? joined : dry)).push_back({cell, side});
            }
    ASSERT_FALSE(wet.empty());
    ASSERT_FALSE(joined.empty());

    const GameRunner::Picture picture = Look("pipes-open-ends");
    for (const PipeEnd& end : wet)
        EXPECT_TRUE(IsOpenEndRed(picture.At(RimOf(game, end).x, RimOf(game, end).y)))
            << "open end " << end.side << " of cell " << end.cell;
    for (const auto& ends : {joined, dry})
        for (const PipeEnd& end : ends)
            EXPECT_FALSE(IsOpenEndRed(picture.At(RimOf(game, end).x, RimOf(game, end).y)))
                << "end " << end.side << " of cell " << end.cell;

    SolvePipes(player);
    const GameRunner::Picture won = Look("pipes-won-no-open-end");
    for (const PipeEnd& end : wet)
        EXPECT_FALSE(IsOpenEndRed(won.At(RimOf(game, end).x, RimOf(game, end).y))) << "cell " << end.cell;
    EXPECT_EQ(Finish(), Outcome::Won);
}

// A pipe that is still turning takes a click like one at rest, however long the frames: three quick clicks turn it
// three quarters, and it goes on round from where it is without ever swinging back.
TEST_F(PipesTest, EveryQuickClickOnATurningPipeTurnsItAQuarterMore)
{
    // Steady frames; long ones; and longer than a step, so that two steps of each frame see the same press.
    for (const double tick : {MiniGamePlayer::kShortTick, 0.1, 0.24})
    {
        Open(kSetup);
        const auto& game = player.Game<CMiniGamePipes>();
        // A corner or a T, whose four positions all differ and none of which solves the field.
        const auto fits = [&](int cell) {
            PipeField field = game.GetField();
            if (!field.At(cell) || field.At(cell)->terminal)
                return false;
            const unsigned first = field.At(cell)->openings;
            for (int turn = 1; turn <= 4; ++turn)
            {
                field.At(cell)->Turn();
                if (field.IsSolved() || (turn == 2 && field.At(cell)->openings == first))
                    return false;
            }
            return true;
        };
        int cell = 0;
        while (cell < game.GetField().GetCellCount() && !fits(cell))
            ++cell;
        ASSERT_LT(cell, game.GetField().GetCellCount());

        player.tick = tick;
        // Clicks waited out set it at a half turn first, so that the quick ones carry it on past a whole turn.
        for (int turn = 0; turn < 3 && game.GetCellAngle(cell) != kPi; ++turn)
        {
            player.Click(game.GetCellCenter(cell));
            player.Wait(0.6);
        }
        ASSERT_EQ(game.GetCellAngle(cell), kPi);
        Pipe expected = *game.GetField().At(cell);
        for (int turn = 0; turn < 3; ++turn)
            expected.Turn();

        std::vector<float> angles = {game.GetCellAngle(cell)};
        const auto frame = [&] { angles.push_back(game.GetCellAngle(cell)); };
        const int framesApart = std::max(2, static_cast<int>(std::lround(0.2 / tick)));
        for (int click = 0; click < 3; ++click)
        {
            player.Press();
            frame();
            player.Release();
            frame();
            for (int wait = 2; wait < framesApart; ++wait)
            {
                player.Wait(tick);
                frame();
            }
        }
        for (int wait = 0; wait * tick < 0.6; ++wait)
        {
            player.Wait(tick);
            frame();
        }

        EXPECT_EQ(game.GetField().At(cell)->openings, expected.openings) << "frames of " << tick << " s";
        float turned = 0;
        for (size_t index = 1; index < angles.size(); ++index)
        {
            const float step = std::fmod(angles[index] - angles[index - 1] + 2 * kTwoPi, kTwoPi);
            EXPECT_LT(step, kPi) << "frame " << index << " of " << tick << " s";
            turned += step;
        }
        EXPECT_NEAR(turned, 3 * kHalfPi, 1e-3) << "frames of " << tick << " s";
        EXPECT_NEAR(game.GetCellAngle(cell), std::fmod(angles.front() + 3 * kHalfPi, kTwoPi), 1e-4);
        Look("pipes-three-quick-clicks");
        SolvePipes(player);
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(PipesTest, APipeTurningAsTheSkipIsPressedEndsItsTurnSquareInItsCell)
{
    Tune("skip_charge_in_minigame_time", "1.0");
    Open(kSetup);
    const auto& pipes = player.Game<CMiniGamePipes>();
    int cell = 0;
    while (!pipes.GetField().At(cell) || pipes.GetField().At(cell)->terminal)
        ++cell;
    const auto& skip = pipes.GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
    ASSERT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 20, MiniGamePlayer::kShortTick));
    player.Click(pipes.GetCellCenter(cell));
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    game.Run(1.0, MiniGamePlayer::kShortTick);
    const float quarters = pipes.GetCellAngle(cell) / (kPi / 2);
    EXPECT_NEAR(quarters, std::round(quarters), 1e-4) << "left at a slant";
    EXPECT_EQ(Finish(), Outcome::Skipped);
}

TEST_F(PipesTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

TEST_F(PipesTest, RefusesAMapThatIsNoPuzzle)
{
    for (const auto& [first, fault] : {std::pair("start", "is solved however"), {"0", "no tile 'start'"}})
    {
        Authoring::CMapWriter map;
        MapLayer& layer = map.AddLayer("pipemap", 2, 1, 90, 90);
        map.SetTile(layer, 0, 0, "spr/pipes.spr", first);
        map.SetTile(layer, 1, 0, "spr/pipes.spr", "end");
        game.Overlay().Write("map/minigame-pipes.map", map.ToBytes());
        EXPECT_THAT([&] { Open(kSetup); }, testing::ThrowsMessage<CException>(testing::HasSubstr(fault)));
    }
}

TEST_F(PipesTest, CellsOfNoSizeAreNoFaultButFieldsBeyondAnyScreenAre)
{
    for (const int size : {0, 1 << 29})
    {
        Authoring::CMapWriter map;
        MapLayer& layer = map.AddLayer("pipemap", 4, 1, size, size);
        for (int column = 0; const char* kind : {"start", "0", "0", "end"})
            map.SetTile(layer, column++, 0, "spr/pipes.spr", kind);
        game.Overlay().Write("map/minigame-pipes.map", map.ToBytes());
        if (size == 0)
        {
            Open(kSetup);
            ExpectCloseAndSkipToWork();
        }
        else
            EXPECT_THAT([&] { Open(kSetup); }, ThrowsWith("reach too far"));
    }
}

TEST_F(PipesTest, NamesTheLayerThatIsShort)
{
    const auto intact = package.files;
    for (const char* layer : {"field", "bg", "marks"})
    {
        package.files = intact;
        ShortenLayer(kSetup.placeFile, layer, 0);
        EXPECT_THAT([&] { Open(kSetup); },
                    testing::ThrowsMessage<CException>(testing::HasSubstr(FormatString("'%s'", layer).c_str())));
    }
}

TEST_F(PipesTest, AClipOfNoSizeStillPlays)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("clip").Size(0, 0); });
    Open(kSetup);
    SolvePipes(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST(PipeField, AnEndIsOpenWhereTheEdgeAGapOrAPipeThatDoesNotAnswerLies)
{
    // start ─ ┘
    //   .   ┴ decoration
    PipeField field(3, 2);
    for (int cell = 0; const char* kind : {"start", "0", "2", "", "3", "stone"})
    {
        if (*kind)
            field.At(cell) = Pipe::FromSpriteName(kind);
        ++cell;
    }
    EXPECT_THAT((std::vector<unsigned>{field.GetOpenEnds(0), field.GetOpenEnds(1), field.GetOpenEnds(2),
                                       field.GetOpenEnds(3), field.GetOpenEnds(4), field.GetOpenEnds(5)}),
                testing::ElementsAre(0, 0, Pipe::Up, 0, Pipe::Up | Pipe::Left | Pipe::Right, 0));
}

TEST(PipeField, NeverStartsSolvedAndCarriesWaterOnlyThroughJoints)
{
    PipeField line(4, 1);
    for (int cell = 0; const char* kind : {"start", "0", "0", "end"})
        line.At(cell++) = Pipe::FromSpriteName(kind);
    ASSERT_TRUE(line.IsSolved());
    EXPECT_THAT(line.TraceFlow(0), testing::ElementsAre(1, 0, 2, 3));

    for (uint32_t seed = 0; seed < 200; ++seed)
    {
        CRandom random(seed);
        PipeField field = line;
        ASSERT_TRUE(field.Shuffle(random));
        EXPECT_FALSE(field.IsSolved());
        EXPECT_THAT(field.TraceFlow(0), testing::Not(testing::Contains(3)));
    }
}

// A player who clicks along the field faster than a busy game draws it has every click taken: the window hands over
// the move, the press and the release of each at once, and the frames are long, yet each pipe turns once, the first
// row and column as well as the rest, whatever the size of the window.
TEST_F(PipesTest, EveryPipeClickedInQuickSuccessionTurnsOnceHoweverLongTheFrames)
{
    constexpr double kClicksApart = 0.35;
    for (const std::string_view size : {"", "window_width='1680' window_height='1050'"})
        for (const double tick : {0.2, 0.1, 0.4})
        {
            SCOPED_TRACE(testing::Message() << tick << " s frames " << size);
            Open(kSetup, {}, size);
            const auto& pipes = player.Game<CMiniGamePipes>();
            const PipeField before = pipes.GetField();
            // Each of them looks different a quarter turn on.
            std::vector<int> cells;
            for (int cell = 0; cell < before.GetCellCount(); ++cell)
                if (before.At(cell) && !before.At(cell)->terminal && before.At(cell)->openings != Pipe::All)
                    cells.push_back(cell);

            double now = 0;
            size_t clicked = 0;
            while (clicked < cells.size())
            {
                for (; clicked < cells.size() && clicked * kClicksApart < now + tick; ++clicked)
                {
                    const CPoint at =
                        game.App().GetGraphics().GameToScreen(pipes.GetOrigin() + pipes.GetCellCenter(cells[clicked]));
                    game.Events().MoveMouse(at.x, at.y);
                    game.Events().PressButton(Platform::MouseButton::Left);
                    game.Events().ReleaseButton(Platform::MouseButton::Left);
                }
                game.Tick(tick);
                now += tick;
            }
            player.tick = tick;
            player.Wait(3 * std::ssize(cells) * tick);

            ASSERT_FALSE(pipes.GetField().IsSolved());
            std::vector<int> unturned;
            for (const int cell : cells)
            {
                Pipe turned = *before.At(cell);
                turned.Turn();
                if (pipes.GetField().At(cell)->openings != turned.openings)
                    unturned.push_back(cell);
            }
            EXPECT_THAT(unturned, testing::IsEmpty());
            SolvePipes(player);
            EXPECT_EQ(Finish(), Outcome::Won);
        }
}
