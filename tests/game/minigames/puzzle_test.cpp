#include "engine/graphics/graphics.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/puzzle.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/puzzle.h"

using namespace Engine;
using namespace Testing;

namespace
{

class PuzzleTest : public MiniGameTest
{
protected:
    CMiniGamePuzzle& Puzzle() const { return player.Game<CMiniGamePuzzle>(); }

    MiniGameSetup setup{.className = "CMiniGamePuzzle",
                        .placeFile = "place/chapter4/puzzle-puzzle.place",
                        .hintTextID = "HINT_PUZZLE_PUZZLE"};
};

int Brightness(uint32_t color)
{
    return int(RedOf(color)) + int(GreenOf(color)) + int(BlueOf(color));
}

} // namespace

TEST_F(PuzzleTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolvePuzzle(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// The praise and the finished motto stand for a while before the frame closes.
TEST_F(PuzzleTest, TheSolvedMottoStandsBeforeTheFrameCloses)
{
    Open(setup);
    SolvePuzzle(player);
    EXPECT_EQ(player.Game().GetCaptionText(), game.App().GetString("MINIGAME_PUZZLE_COMPLETE"));
    player.Wait(3.2);
    ASSERT_TRUE(player.IsRunning()) << "The frame closes before the motto could be read";
    EXPECT_EQ(player.Game().GetBackdrop(), 1);
    Look("puzzle-praised");
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(PuzzleTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

TEST_F(PuzzleTest, ALineChangesPlacesOnlyWithOneWhoseMiddleItCovers)
{
    // The seventh line starts in the first slot, the third in the second.
    const CPoint first(98, 278), second(174, 278);
    Open(setup);
    player.Click(first + CPoint(10, 0));
    player.Click(second + CPoint(10 - 38, 0));
    EXPECT_EQ(Puzzle().GetLineCenter(6), first);

    player.Click(first + CPoint(10, 0));
    player.Click(second + CPoint(10 - 37, 100));
    EXPECT_EQ(Puzzle().GetLineCenter(6), second);
    EXPECT_EQ(Puzzle().GetLineCenter(2), first);

    Look("puzzle");
    SolvePuzzle(player);
    Look("puzzle-solved");
    EXPECT_EQ(Finish(), Outcome::Won);
}

// An exchange answers at once: a line put where it belongs flashes with its outline, and one taken from there flushes
// red; both fade within a second or so. One answer at a time: the later replaces the earlier.
TEST_F(PuzzleTest, ALinePutHomeLightsUpAndOneTakenFromHomeFlushesRed)
{
    // The seventh line starts in the first slot, which is the first line's, and the third in the second.
    const CPoint first(98, 278), second(174, 278);
    Open(setup);
    const CPoint origin = Puzzle().GetOrigin();
    const auto points = [&](CPoint middle) {
        std::vector<CPoint> inside;
        for (int y = -150; y <= 150; y += 30)
            inside.push_back(middle + CPoint(0, y));
        return inside;
    };
    const auto brightness = [&](const GameRunner::Picture& picture, CPoint middle) {
        int sum = 0;
        for (const CPoint point : points(middle))
            sum += Brightness(picture.At((origin + point).x, (origin + point).y));
        return sum / static_cast<int>(points(middle).size());
    };

    player.Click(Puzzle().GetLineCenter(0));
    player.Click(first);
    ASSERT_EQ(Puzzle().GetLineCenter(0), first);
    player.Wait(0.3);
    EXPECT_GT(Puzzle().GetHomeFlashLevel(0), 0);
    EXPECT_FALSE(Puzzle().IsShowingMiss(0));
    const GameRunner::Picture lit = Look("puzzle-line-home");
    player.Wait(1.2);
    EXPECT_EQ(Puzzle().GetHomeFlashLevel(0), 0);
    EXPECT_GT(brightness(lit, first), brightness(Look("puzzle-line-home-later"), first) + 40);

    player.Click(first);
    player.Click(second);
    ASSERT_EQ(Puzzle().GetLineCenter(0), second);
    ASSERT_EQ(Puzzle().GetLineCenter(2), first);
    player.Wait(0.1);
    EXPECT_TRUE(Puzzle().IsShowingMiss(0));
    EXPECT_FALSE(Puzzle().IsShowingMiss(2)) << "it was not at home";
    EXPECT_EQ(Puzzle().GetHomeFlashLevel(2), 0) << "nor is it now";
    const int red = MedianRedness(Look("puzzle-line-taken-away"), points(second));
    player.Wait(1.2);
    EXPECT_FALSE(Puzzle().IsShowingMiss(0));
    EXPECT_GT(red, MedianRedness(Look("puzzle-line-taken-away-later"), points(second)) + 20);

    // Put home and taken away at once, it shows only the later answer: red, with no light that would say it is right.
    player.Click(second);
    player.Click(first);
    ASSERT_EQ(Puzzle().GetLineCenter(0), first);
    player.Wait(0.1);
    player.Click(first);
    player.Click(second);
    ASSERT_EQ(Puzzle().GetLineCenter(0), second);
    for (const double wait : {0.05, 0.3})
    {
        player.Wait(wait);
        EXPECT_EQ(Puzzle().GetHomeFlashLevel(0), 0);
        EXPECT_TRUE(Puzzle().IsShowingMiss(0));
    }
    EXPECT_GT(MedianRedness(Look("puzzle-line-home-and-away"), points(second)), red - 40);
}

// Long after its flash, a line at home still shows it, as a look at the board taken late must tell: it is lighter at
// its edges than the same line loose, until an exchange takes it away again.
TEST_F(PuzzleTest, ALineAtHomeStaysLitUntilItIsTakenAway)
{
    // The first line starts in the fourth slot; the first slot is its home, the second the third line's.
    const CPoint home(98, 278), second(174, 278), clear(440, 560);
    Open(setup);
    const CPoint origin = Puzzle().GetOrigin();
    const auto edges = [&](const GameRunner::Picture& picture) {
        int sum = 0, count = 0;
        for (int y = -200; y <= 200; y += 40)
            for (const int x : {-36, 36})
            {
                const CPoint at = origin + Puzzle().GetLineCenter(0) + CPoint(x, y);
                sum += Brightness(picture.At(at.x, at.y));
                ++count;
            }
        return sum / count;
    };
    player.MoveTo(clear);
    player.Wait(0.1);
    const int loose = edges(Look("puzzle-line-loose"));

    player.Click(Puzzle().GetLineCenter(0));
    player.Click(home);
    ASSERT_EQ(Puzzle().GetLineCenter(0), home);
    player.MoveTo(clear);
    player.Wait(3);
    ASSERT_EQ(Puzzle().GetHomeFlashLevel(0), 0);
    EXPECT_GT(edges(Look("puzzle-line-home-long-after")), loose + 60);

    player.Click(home);
    player.Click(second);
    ASSERT_EQ(Puzzle().GetLineCenter(0), second);
    player.MoveTo(clear);
    player.Wait(1.2);
    ASSERT_FALSE(Puzzle().IsShowingMiss(0));
    EXPECT_NEAR(edges(Look("puzzle-line-taken-home-long-after")), loose, 10);
}

// A line that has been picked up is marked at once, with the pointer held still: it is lighter all over than the same
// line under the pointer, which only showed the outline.
TEST_F(PuzzleTest, APickedLineIsMarkedBeforeThePointerMoves)
{
    // The seventh line, in the first slot: 76 x 440 about (98, 278).
    const CPoint line = CPoint(98, 278);
    Open(setup);
    const CPoint origin = Puzzle().GetOrigin();
    player.MoveTo(line);
    player.Wait(0.1);
    const GameRunner::Picture hovered = Look("puzzle-hovered");
    player.Click(line);
    player.Wait(0.1);
    ASSERT_TRUE(Puzzle().IsHolding());
    const GameRunner::Picture held = Look("puzzle-picked");

    for (const CPoint inside : {CPoint(0, 0), CPoint(-20, -150), CPoint(20, 150), CPoint(-25, 60)})
    {
        const CPoint at = origin + line + inside;
        EXPECT_GT(Brightness(held.At(at.x, at.y)), Brightness(hovered.At(at.x, at.y)) + 40)
            << inside.x << ", " << inside.y;
    }
    player.Click(line);
    EXPECT_FALSE(Puzzle().IsHolding());
}

// Carried out past any edge of the picture, a line stays within it, clear of the frame's gilt and the line band below,
// and is put down where it is drawn.
TEST_F(PuzzleTest, AHeldLineStaysWithinThePicture)
{
    // Ten lines of 76 x 440, side by side from (60, 58).
    const CRect picture(60, 58, 820, 498);
    Open(setup);
    // The board between the picture's gilt edge and the frame's band.
    const CPoint belowPicture = Puzzle().GetOrigin() + CPoint(250, 516);
    const uint32_t board = Look("puzzle-board").At(belowPicture.x, belowPicture.y);

    // The tenth line starts in the third slot, the seventh in the first.
    player.Click({250, 278});
    for (const CPoint pointer : {CPoint(0, 0), CPoint(879, 0), CPoint(879, 599), CPoint(0, 599), CPoint(250, 580)})
    {
        player.MoveTo(pointer);
        player.Wait(0.1);
        const CRect held = Puzzle().GetHeldRect();
        EXPECT_GE(held.left, picture.left) << pointer.x << ", " << pointer.y;
        EXPECT_GE(held.top, picture.top) << pointer.x << ", " << pointer.y;
        EXPECT_LE(held.right, picture.right) << pointer.x << ", " << pointer.y;
        EXPECT_LE(held.bottom, picture.bottom) << pointer.x << ", " << pointer.y;
    }
    EXPECT_EQ(Look("puzzle-held-low").At(belowPicture.x, belowPicture.y), board);

    // Drawn over the first slot while the pointer is out on the frame, it goes there.
    player.Click({0, 300});
    EXPECT_EQ(Puzzle().GetLineCenter(9), CPoint(98, 278));
    EXPECT_EQ(Puzzle().GetLineCenter(6), CPoint(250, 278));
}

TEST_F(PuzzleTest, ABoardWithoutLinesCanOnlyBeClosedOrSkipped)
{
    ShortenLayer(setup.placeFile, "objects_start", 0);
    Open(setup);
    player.Click({440, 278});
    player.Click({98, 278});
    EXPECT_FALSE(Puzzle().IsCompleted());
    ExpectCloseAndSkipToWork();
}

TEST_F(PuzzleTest, FaultyContentIsRefused)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        place.Layer("objects_start").Get().GetObjects().front()->GetTransform().position.x += 15;
    });
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("Аккуратнее"));
    ShortenLayer(setup.placeFile, "objects_win", 9);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("'line10' in place layer 'objects_win'"));
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        static_cast<PlaceSDK::CPlaceSpriteObject&>(place.Object("line1").Get()).SetSprite(nullptr);
    });
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("Incompatible region type in 'line1', SpriteObject requested"));
}

TEST_F(PuzzleTest, AClipOfNoSizeHidesTheBoardWhichStillPlays)
{
    Open(setup);
    const CPoint line = Puzzle().GetOrigin() + CPoint(98, 278);
    const auto shown = Look("puzzle-clipped").At(line.x, line.y);
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("clip").Size(0, 0); });
    Open(setup);
    EXPECT_NE(Look("puzzle-hidden").At(line.x, line.y), shown);
    SolvePuzzle(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// The frame opens over the room under the pointer, and shows after a moment. A second click, quick behind the one that
// opens it, was made at the room, though in slow frames it is read once the frame is open: it lifts no line. Once the
// frame shows, fading in, a click there lifts the line under it.
TEST_F(PuzzleTest, AClickMadeBeforeTheFrameShowedLiftsNoLine)
{
    Open(setup);
    const struct
    {
        const char* click;
        double tick;
        int framesBetween;
        bool lifts;
    } cases[] = {
        {"a double click within one frame", MiniGamePlayer::kShortTick, 0, false},
        {"a double click within one long frame", MiniGamePlayer::kLongTick, 0, false},
        {"a second click a twentieth of a second later", MiniGamePlayer::kShortTick, 3, false},
        {"a click as the frame fades in", MiniGamePlayer::kShortTick, 15, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.click);
        player.ClickMenu(CMiniGameMenuDlg::kCloseID);
        ASSERT_EQ(Finish(), Outcome::Closed);
        const CPoint screen = game.App().GetGraphics().GetSize();
        game.MoveMouse({screen.x / 2, screen.y / 2});
        for (int click = 0; click < 2; ++click)
        {
            game.PressButton();
            game.ReleaseButton();
            for (int frame = 0; click == 0 && frame < each.framesBetween; ++frame)
                game.Tick(each.tick);
        }
        ASSERT_FALSE(player.IsRunning() && player.Game().IsPlaying()) << "the frame has opened already";
        player.tick = each.tick;
        player.WaitUntilOpen();
        player.Wait(0.2);
        EXPECT_EQ(Puzzle().IsHolding(), each.lifts);
        if (Puzzle().IsHolding())
            player.Click(Puzzle().GetLineCenter(0));
        player.tick = MiniGamePlayer::kShortTick;
    }
}
