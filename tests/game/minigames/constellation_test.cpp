#include "engine/controls/base_control.h"
#include "game/minigames/constellation.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/constellation.h"

using namespace Engine;
using namespace Testing;

namespace
{

class ConstellationTest : public MiniGameTest
{
protected:
    /// The outline of the first figure.
    void EditFirstOutline(const std::function<void(CSpline&)>& edit)
    {
        EditPlace(setup.placeFile, [&](Authoring::CPlaceWriter& place) {
            edit(*place.Layer("Stars").Get().GetObjects().front()->GetSpline());
        });
    }
    void ScaleFirstShape(float x, float y)
    {
        EditPlace(setup.placeFile, [&](Authoring::CPlaceWriter& place) {
            Authoring::PlainBuilder(*place.Layer("Shapes").Get().GetObjects().front()).Scale(x, y);
        });
    }

    CMiniGameConstellation& Puzzle() const { return player.Game<CMiniGameConstellation>(); }

    MiniGameSetup setup{.className = "CMiniGameConstellation",
                        .placeFile = "place/chapter4/puzzle-constellation.place",
                        .hintTextID = "HINT_PUZZLE_CONSTELLATION"};
};

} // namespace

TEST_F(ConstellationTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveConstellation(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(ConstellationTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

TEST_F(ConstellationTest, ALoopIsTracedInOrderEitherWayRound)
{
    Open(setup);
    // Empty sky, a star further on, and the first star, which comes last.
    for (const CPoint refused : {CPoint(400, 400), CPoint(168, 70), CPoint(80, 210)})
        player.Click(refused);
    EXPECT_EQ(Puzzle().GetFigure().GetReachedCount(), 1);

    for (const CPoint star : {CPoint(256, 210), CPoint(274, 96), CPoint(212, 146), CPoint(168, 70)})
        player.Click(star);
    player.MoveTo({120, 140});
    player.Wait(0.5);
    const GameRunner::Picture picture = Look("constellation");
    const CPoint onLine = Puzzle().GetOrigin() + CPoint(168, 210);
    EXPECT_GT(RedOf(picture.At(onLine.x, onLine.y)), RedOf(picture.At(onLine.x, onLine.y + 14)) + 80);

    for (const CPoint star : {CPoint(124, 146), CPoint(62, 96), CPoint(80, 210)})
        player.Click(star);
    player.Wait(2);
    Look("constellation-done");
    player.WaitUntil([&] { return Puzzle().GetFigureIndex() == 1; });
    game.Draw();
    SolveConstellation(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(ConstellationTest, TheChartMarksInGiltTheStarWhereItsFigureBegins)
{
    Open(setup);
    player.Wait(0.5);
    const GameRunner::Picture picture = Look("constellation-chart");
    const auto at = [&](CPoint point) {
        point = Puzzle().GetOrigin() + point;
        return picture.At(point.x, point.y);
    };
    // The crown's chart draws its stars at 0.68 about (748, 170) from the crown's middle (168, 140) in the sky: its
    // first star (80, 210) lands at (688, 218), its second (62, 96) at (676, 140).
    const uint32_t begun = at({688, 218});
    EXPECT_GT(RedOf(begun), 160);
    EXPECT_LT(BlueOf(begun), 120) << "the paper, not gilt";
    EXPECT_LT(RedOf(at({676, 140})), 100) << "the second star is inked as the rest";
}

// The Observatory's frame counts the figures taken as each is closed, and a closed figure's stars go out with its
// line, so that no lit stars are left without it; the glow and the next chart keep their time.
TEST_F(ConstellationTest, AClosedFigureIsCountedAtOnceAndItsStarsGoOutWithItsLine)
{
    setup.menuPlaceFile = "place/chapter4/menu-constellation.place";
    Open(setup);
    const auto counter = [&] {
        return std::string(Puzzle().GetMenuDialog().GetChildByID(CountPlate::kID).GetText().c_str());
    };
    EXPECT_EQ(counter(), "0 of 3");

    const CSpline outline = player.Place().GetLayer("Stars").GetObjects()[0].GetWorldSpline();
    for (int32_t star = 1; star < outline.GetPointCount(); ++star)
        player.Click(CPoint::FromVector2(outline.GetPoint(star).position.XY()));
    EXPECT_EQ(counter(), "1 of 3");
    player.Wait(3.5);
    EXPECT_EQ(Puzzle().GetFigureIndex(), 0);
    player.WaitUntil([&] { return Puzzle().GetFigureIndex() == 1; }, 1);

    // Beside each star, in its halo; the pointer and the next figure's line stay where they are.
    const GameRunner::Picture handedOver = Look("constellation-handed-over");
    player.Wait(2);
    const GameRunner::Picture later = Look("constellation-later");
    int brighter = 0;
    for (int32_t star = 0; star < outline.GetPointCount(); ++star)
    {
        const CPoint at =
            Puzzle().GetOrigin() + CPoint::FromVector2(outline.GetPoint(star).position.XY()) + CPoint(16, 16);
        brighter += BlueOf(handedOver.At(at.x, at.y)) - BlueOf(later.At(at.x, at.y));
    }
    EXPECT_LT(brighter / outline.GetPointCount(), 25) << "the crown's stars still glow as the boat's chart comes";

    SolveConstellation(player);
    EXPECT_EQ(counter(), "3 of 3");
    EXPECT_EQ(Finish(), Outcome::Won);
}

// Between figures the chart on the card changes at once, so that the shape wanted next is plain from its first moment;
// and the next figure's line waits on its first star until the pointer moves, rather than spring from there to where
// the last figure was closed.
TEST_F(ConstellationTest, TheNextChartShowsAtOnceAndItsLineWaitsForThePointer)
{
    Open(setup);
    TraceFigure(player);
    ASSERT_EQ(Puzzle().GetFigureIndex(), 1);
    game.Draw();
    const GameRunner::Picture handedOver = Look("constellation-next-chart");
    const CPoint origin = Puzzle().GetOrigin();
    const auto star = [&](int figure, int32_t index) {
        const CSpline outline = player.Place().GetLayer("Stars").GetObjects()[figure].GetWorldSpline();
        return CPoint::FromVector2(outline.GetPoint(index < 0 ? outline.GetPointCount() - 1 : index).position.XY());
    };
    const CPoint firstStar = star(1, 0);
    // Where the last figure was closed, and the pointer still stands.
    const CPoint left = star(0, -1);
    const auto hasLine = [&](const GameRunner::Picture& picture, CPoint from, CPoint to) {
        const CPoint middle = origin + CPoint((from.x + to.x) / 2, (from.y + to.y) / 2);
        return RedOf(picture.At(middle.x, middle.y)) > RedOf(picture.At(middle.x, middle.y + 14)) + 80;
    };
    EXPECT_FALSE(hasLine(handedOver, firstStar, left)) << "a line springs to where the last figure was closed";

    player.Wait(1.5);
    const GameRunner::Picture later = Look("constellation-next-chart-later");
    CRect card = player.Place().GetLayer("ShapesSpr").GetObjects()[0].GetPixelRect();
    const CRect next = player.Place().GetLayer("ShapesSpr").GetObjects()[1].GetPixelRect();
    card = {std::min(card.left, next.left), std::min(card.top, next.top), std::max(card.right, next.right),
            std::max(card.bottom, next.bottom)};
    int changed = 0;
    for (int y = card.top; y < card.bottom; ++y)
        for (int x = card.left; x < card.right; ++x)
        {
            const CPoint at = origin + CPoint(x, y);
            const uint32_t before = handedOver.At(at.x, at.y);
            const uint32_t after = later.At(at.x, at.y);
            changed += std::abs(RedOf(before) - RedOf(after)) + std::abs(BlueOf(before) - BlueOf(after)) > 60;
        }
    EXPECT_LT(changed * 100, card.Width() * card.Height()) << changed << " pixels of the card changed after the start";

    const CPoint moved = left + CPoint(40, 60);
    player.MoveTo(moved);
    player.Wait(0.2);
    EXPECT_TRUE(hasLine(Look("constellation-next-line"), firstStar, moved)) << "the line does not follow the pointer";
}

// The win is said as the last star closes the last figure, as long after the click as in every frame, while the frame
// still stands, with that figure's picture coming up under the caption; it stays lit until the frame has gone.
TEST_F(ConstellationTest, TheWinIsSaidAsTheLastFigureCloses)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        SCOPED_TRACE(testing::Message() << tick << " s frames");
        Open(setup);
        player.tick = tick;
        TraceFigure(player);
        TraceFigure(player);
        ASSERT_EQ(Puzzle().GetFigureIndex(), 2);
        player.WaitUntil([&] { return Puzzle().GetFigure().GetReachedCount() == 1; });

        const CSpline outline = player.Place().GetLayer("Stars").GetObjects()[2].GetWorldSpline();
        for (int32_t star = 1; star + 1 < outline.GetPointCount(); ++star)
            player.Click(CPoint::FromVector2(outline.GetPoint(star).position.XY()));
        EXPECT_FALSE(Puzzle().IsCompleted());
        const double lastClick = Puzzle().GetElapsedTime();
        player.Click(CPoint::FromVector2(outline.GetPoint(outline.GetPointCount() - 1).position.XY()));
        player.WaitUntil([&] { return Puzzle().GetCaptionAlpha() == 1; });

        // The caption fades in for half a second; the click takes a few frames, and the star is taken as it is let go.
        EXPECT_LE(Puzzle().GetElapsedTime() - lastClick, 0.5 + 5 * tick);
        EXPECT_EQ(Puzzle().GetCaptionText(), "Beautifully done!");
        EXPECT_EQ(Puzzle().GetFrameAlpha(), 1);
        EXPECT_GT(Puzzle().GetFigure().GetHighlight(), 0);

        // The chart stands lit, line and all, after the caption has gone.
        player.WaitUntil([&] { return Puzzle().GetCaptionAlpha() == 0; });
        EXPECT_EQ(Puzzle().GetFigure().GetHighlight(), 1);
        EXPECT_EQ(Puzzle().GetFigure().GetPathAlpha(), 1);
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(ConstellationTest, TheTracedLineShowsUnderTheSoftwareDriver)
{
    Open(setup, {}, "driver='SFTW'");
    for (const CPoint star : {CPoint(80, 210), CPoint(256, 210)})
        player.Click(star);
    player.MoveTo({120, 140});
    player.Wait(0.5);
    const GameRunner::Picture picture = Look("constellation-software");
    const CPoint onLine = Puzzle().GetOrigin() + CPoint(168, 210);
    EXPECT_GT(RedOf(picture.At(onLine.x, onLine.y)), RedOf(picture.At(onLine.x, onLine.y + 14)) + 80);
}

// The line's loose end stays in the sky, under the frame's border, wherever the pointer goes.
TEST_F(ConstellationTest, TheLinesLooseEndStaysInTheSky)
{
    Open(setup);
    player.MoveTo({0, 0});
    player.Wait(0.5);
    const CSpline& path = Puzzle().GetFigure().GetPath();
    ASSERT_GE(path.GetPointCount(), 2);
    const CVector2 end = path.GetPoint(path.GetPointCount() - 1).position.XY();
    const CRect sky = player.Place().GetLayer("bg").GetObject("clip").GetPixelRect();
    EXPECT_GT(sky.left, 0);
    EXPECT_EQ(end, sky.TopLeft().ToVector2());
}

TEST_F(ConstellationTest, FaultyContentIsRefused)
{
    ShortenLayer(setup.placeFile, "ShapesSpr", 2);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("'ShapesSpr' has 2 objects, needs 3"));
    Tune("place_chapter4_puzzle-constellation_place_render_segments", "2048");
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("must be from 1 to 2047"));
}

TEST_F(ConstellationTest, AOneStarFigureIsDoneAtOnce)
{
    EditFirstOutline([](CSpline& outline) { outline.GetPoints().resize(1); });
    Open(setup);
    EXPECT_TRUE(Puzzle().GetFigure().IsDone());
    player.WaitUntil([&] { return Puzzle().GetFigureIndex() == 1; });
    SolveConstellation(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(ConstellationTest, AFlippedShapeIsPlayedAndOnlyAFlatOneRefused)
{
    ScaleFirstShape(1, -1);
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveConstellation(player);
    EXPECT_EQ(Finish(), Outcome::Won);

    ScaleFirstShape(1, 0);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("the first object of 'Shapes' has no height"));
}

TEST_F(ConstellationTest, AClosedOutlineIsTracedButNeverDone)
{
    EditFirstOutline([](CSpline& outline) { outline.SetClosed(true); });
    Open(setup);
    const CSpline outline = player.Place().GetLayer("Stars").GetObjects()[0].GetWorldSpline();
    for (int32_t star = 1; star < outline.GetPointCount(); ++star)
        player.Click(CPoint::FromVector2(outline.GetPoint(star).position.XY()));
    EXPECT_EQ(Puzzle().GetFigure().GetReachedCount(), outline.GetPointCount());
    player.Wait(5);
    EXPECT_FALSE(Puzzle().GetFigure().IsDone());
    EXPECT_EQ(Puzzle().GetFigureIndex(), 0);
}

TEST_F(ConstellationTest, ANonPositiveReachOpensAndReachesNothing)
{
    Tune("place_chapter4_puzzle-constellation_place_min_dist", "0.0");
    Open(setup);
    player.Wait(1);
    EXPECT_EQ(Puzzle().GetFigure().GetReachedCount(), 0);
    ExpectCloseAndSkipToWork();
}

// The next chart comes in under the pointer. A burst of clicks made as the last figure closes reaches the game one
// change a frame, and in slow frames most of it is read only once the next figure is current: none of it reaches a
// star of that figure.
TEST_F(ConstellationTest, ABurstOfClicksAsAFigureClosesReachesNoStarOfTheNext)
{
    Open(setup);
    const PlaceNodeList outlines = player.Place().GetLayer("Stars").GetObjects();
    const auto star = [&](int figure, int32_t index) {
        return CPoint::FromVector2(outlines[figure].GetWorldSpline().GetPoint(index).position.XY());
    };
    const int32_t stars = outlines[0].GetWorldSpline().GetPointCount();
    for (int32_t index = 1; index < stars - 1; ++index)
        player.Click(star(0, index));

    player.tick = MiniGamePlayer::kLongTick;
    player.atOnce = true;
    for (int click = 0; click < 20; ++click)
    {
        player.MoveTo(click == 0 ? star(0, stars - 1) : star(1, 1 + click % 2));
        player.Press();
        player.Release();
    }
    player.atOnce = false;
    // Read here a change a frame, as the gesture's end would, watching the next figure from when it is current.
    bool next = false;
    for (int frame = 0; frame < 50; ++frame)
    {
        player.Runner().Tick(player.tick);
        next = next || Puzzle().GetFigureIndex() == 1;
        if (next)
        {
            ASSERT_EQ(Puzzle().GetFigure().GetReachedCount(), 1) << "in frame " << frame;
        }
    }
    ASSERT_TRUE(next) << "The first figure was not closed";
}

// A press made over the last chart, on the place where a star of the next one comes, belongs to the chart it was made
// over: let go once the next chart has been dealt, it reaches no star of it.
TEST_F(ConstellationTest, APressOverTheLastChartLetGoOverTheNextReachesNoStarOfIt)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        SCOPED_TRACE(testing::Message() << tick << " s frames");
        Open(setup);
        player.tick = tick;
        const PlaceNodeList outlines = player.Place().GetLayer("Stars").GetObjects();
        const auto star = [&](int figure, int32_t index) {
            return CPoint::FromVector2(outlines[figure].GetWorldSpline().GetPoint(index).position.XY());
        };
        const int32_t stars = outlines[0].GetWorldSpline().GetPointCount();
        for (int32_t index = 1; index < stars; ++index)
            player.Click(star(0, index));
        ASSERT_TRUE(Puzzle().GetFigure().IsDone());

        player.MoveTo(star(1, 1));
        player.Press();
        player.WaitUntil([&] { return Puzzle().GetFigureIndex() == 1; }, 5);
        player.Wait(0.2);
        player.Release();
        player.Wait(0.2);
        EXPECT_EQ(Puzzle().GetFigure().GetReachedCount(), 1);
        player.Click(star(1, 1));
        EXPECT_EQ(Puzzle().GetFigure().GetReachedCount(), 2) << "a click made over the next chart";
        player.ClickMenu(CMiniGameMenuDlg::kCloseID);
        EXPECT_EQ(Finish(), Outcome::Closed);
    }
}
