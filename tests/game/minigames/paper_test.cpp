#include "game/minigames/paper.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/paper.h"

#include <array>
#include <functional>
#include <ranges>

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGamePaper", .placeFile = "place/chapter3/puzzle-paper.place"};

class PaperTest : public MiniGameTest
{
protected:
    struct Compared
    {
        int points = 0;
        int differing = 0;
    };

    /// Drags a scrap, by where it is drawn, so that it comes to lie at `to`, or `by` off its place in the letter.
    void MoveScrap(int id, CPoint to)
    {
        const CPoint grip = FindScrap(player, id).value();
        player.Drag(grip, grip + to - player.Game<CMiniGamePaper>().GetPieces()[id].position);
    }
    void MoveScrapOffItsPlace(int id, CPoint by)
    {
        MoveScrap(id, player.Game<CMiniGamePaper>().GetPieces()[id].GetHome() + by);
    }

    /// The cloth that the place marks as the board, within the walnut round it.
    CRect Board() const { return player.Place().GetLayer("marks").GetObject("board").GetPixelRect(); }

    /// Compares two pictures of the frame at the points of `area` that lie a few pixels within what `covers` holds,
    /// clear of its soft edge.
    Compared CompareWithin(const CRect& area, const std::function<bool(CPoint)>& covers,
                           const GameRunner::Picture& first, const GameRunner::Picture& second) const
    {
        const auto within = [&](CPoint point) {
            return std::ranges::all_of(std::array{CPoint(-3, -3), CPoint(3, -3), CPoint(-3, 3), CPoint(3, 3)},
                                       [&](CPoint by) { return covers(point + by); });
        };
        Compared compared;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (within({x, y}))
                {
                    const CPoint at = player.Game().GetOrigin() + CPoint(x, y);
                    ++compared.points;
                    compared.differing += first.At(at.x, at.y) != second.At(at.x, at.y);
                }
        return compared;
    }
};

} // namespace

TEST_F(PaperTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        player.tick = tick;
        SolvePaper(player);
        Look("paper-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(PaperTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

TEST_F(PaperTest, NeighboursJoinWithinTheDistanceAndThenMoveAsOne)
{
    Open(kSetup);
    const auto& paper = player.Game<CMiniGamePaper>();
    const auto& pieces = paper.GetPieces();
    MoveScrapOffItsPlace(0, {0, 0});
    MoveScrapOffItsPlace(1, {32, 0});
    EXPECT_FALSE(paper.IsConnected(0, 1));
    EXPECT_GT(pieces[1].zOrder, pieces[0].zOrder);

    // It is the piece at rest that jumps.
    MoveScrapOffItsPlace(1, {31, 0});
    EXPECT_TRUE(paper.IsConnected(0, 1));
    EXPECT_EQ(pieces[0].position, pieces[0].GetHome() + CPoint(31, 0));
    player.Wait(0.5);
    Look("paper");

    player.Drag(FindScrap(player, 1).value(), {30, 30});
    EXPECT_EQ(pieces[0].GetRect().left, Board().left);
    EXPECT_EQ(std::min(pieces[0].GetRect().top, pieces[1].GetRect().top), Board().top);
    EXPECT_EQ(pieces[1].position - pieces[0].position, pieces[1].GetHome() - pieces[0].GetHome());
}

TEST_F(PaperTest, ARowLaidAgainstTheRowAboveJoinsEachOfItsScrapsWithinTheDistanceOfTheirCommonPoint)
{
    // The sheet's scraps are three rows of three; each pair of neighbours has one point in common.
    struct Case
    {
        CPoint shift;
        bool joins;
    };
    // The middle row, joined up away from the sheet, is laid against the top row, which lies at home. Up or down, to
    // the side, or both: what counts is the straight distance between the common points. Along the tear the lines of
    // the letter hardly show how far along a row lies, so one let go 26 px to the side joins.
    const Case cases[] = {
        {{0, -15}, true},   {{0, 15}, true},    {{0, -31}, true},   {{0, -32}, false}, {{27, -17}, true},
        {{28, -16}, false}, {{-27, -17}, true}, {{-28, 16}, false}, {{-26, -4}, true}, {{26, 10}, true},
    };
    for (const auto& [shift, joins] : cases)
    {
        SCOPED_TRACE(testing::Message() << "shifted by " << shift.x << ", " << shift.y);
        Open(kSetup);
        const auto& paper = player.Game<CMiniGamePaper>();
        const auto& pieces = paper.GetPieces();
        for (const int id : {0, 1, 2})
            MoveScrapOffItsPlace(id, {0, 0});
        for (const int id : {3, 4, 5})
            MoveScrapOffItsPlace(id, {0, 200});
        ASSERT_TRUE(paper.IsConnected(0, 2));
        ASSERT_TRUE(paper.IsConnected(3, 5));
        ASSERT_FALSE(paper.IsConnected(0, 3));

        MoveScrapOffItsPlace(4, shift);
        for (const int below : {3, 4, 5})
            EXPECT_EQ(pieces[below].IsJoinedTo(below - 3), joins) << "scrap " << below;
        if (joins)
        {
            EXPECT_EQ(pieces[0].position - pieces[3].position, pieces[0].GetHome() - pieces[3].GetHome());
        }
    }
}

TEST_F(PaperTest, NamesTheLayerThatIsShort)
{
    const auto intact = package.files;
    for (const char* layer : {"stroke", "places", "bg"})
    {
        package.files = intact;
        ShortenLayer(kSetup.placeFile, layer, 0);
        EXPECT_THAT([&] { Open(kSetup); },
                    testing::ThrowsMessage<CException>(testing::HasSubstr(FormatString("'%s'", layer).c_str())));
    }
}

TEST_F(PaperTest, APieceNeedsAnOutlineButNeitherAPictureNorALongOne)
{
    const auto intact = package.files;
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        static_cast<PlaceSDK::CPlaceSpriteObject&>(place.Object("scrap1").Get()).SetSprite(nullptr);
    });
    Open(kSetup);
    SolvePaper(player);
    EXPECT_EQ(Finish(), Outcome::Won);

    package.files = intact;
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("scrap2").Mask({{30, 30}}); });
    Open(kSetup);
    ExpectCloseAndSkipToWork();

    package.files = intact;
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("scrap2").Mask(CSpline()); });
    EXPECT_THAT([&] { Open(kSetup); }, ThrowsWith("'scrap2' has 0 outline points, needs 1"));
}

TEST_F(PaperTest, AScrapLetGoByItsNeighbourButNotNearEnoughToJoinFlushesRedAndStaysAmberWhileItLiesThere)
{
    // The top row's first two scraps lie joined at home. The third, or the two as one, is laid off its place by a
    // shift; a text line of the letter is 28 px, so that one laid whole lines off lines its words up as if joined.
    struct Case
    {
        const char* what;
        bool pair;
        CPoint shift;
        bool joins;
        bool blushes;
    };
    const Case cases[] = {
        {"two lines too high", false, {0, -56}, false, true},
        {"near enough", false, {0, -31}, true, false},
        {"up and to the side", false, {40, -40}, false, true},
        {"just by", false, {0, -79}, false, true},
        {"just too far", false, {0, -81}, false, false},
        {"across the table", false, {-250, 250}, false, false},
        {"the pair two lines too low", true, {0, 56}, false, true},
    };
    for (const auto& [what, pair, shift, joins, blushes] : cases)
    {
        SCOPED_TRACE(what);
        Open(kSetup);
        const auto& paper = player.Game<CMiniGamePaper>();
        const auto& pieces = paper.GetPieces();
        // Low enough that a shift upwards stays on the board.
        const CPoint laid = pair ? CPoint(0, 200) : CPoint(0, 100);
        if (pair)
            MoveScrapOffItsPlace(2, {0, 0});
        MoveScrapOffItsPlace(0, laid);
        MoveScrapOffItsPlace(1, laid);
        ASSERT_TRUE(paper.IsConnected(0, 1));
        ASSERT_FALSE(paper.IsConnected(1, 2));
        player.Wait(1);
        ASSERT_FALSE(std::ranges::any_of(pieces, &CPaperPiece::IsBlushing)) << "A join does not flush";

        const int dropped = pair ? 1 : 2;
        const int neighbour = pair ? 2 : 1;
        // Amber, and never green, on the scrap and the neighbour that it was let go by, for as long as they lie so.
        const auto staysAmber = [&](const char* when) {
            for (const int id : {dropped, neighbour})
            {
                EXPECT_EQ(pieces[id].reach.IsShowing(), blushes) << "scrap " << id << " " << when;
                EXPECT_FALSE(pieces[id].reach.fitting) << "scrap " << id << " " << when;
            }
        };
        MoveScrapOffItsPlace(dropped, pair ? shift : laid + shift);
        EXPECT_EQ(paper.IsConnected(1, 2), joins);
        for (const CPaperPiece& piece : pieces)
        {
            const bool wasDropped = pair ? piece.GetID() < 2 : piece.GetID() == 2;
            EXPECT_EQ(piece.IsBlushing(), blushes && wasDropped) << "scrap " << piece.GetID();
        }
        staysAmber("as it is let go");
        if (!blushes)
            continue;

        // Over the paper of the scrap, not its ink: the median of the points where it lies in front.
        std::vector<CPoint> seen;
        const CRect rect = pieces[dropped].GetRect();
        for (int y = rect.top; y < rect.bottom; y += 4)
            for (int x = rect.left; x < rect.right; x += 4)
                if (paper.FindPieceAt({x, y}) == dropped)
                    seen.push_back(paper.GetOrigin() + CPoint(x, y));
        ASSERT_GT(seen.size(), 100u);
        const auto redness = [&](const char* name) {
            const GameRunner::Picture picture = Look(name);
            std::vector<int> values;
            for (const CPoint point : seen)
                values.push_back(int(RedOf(picture.At(point.x, point.y))) - int(GreenOf(picture.At(point.x, point.y))));
            std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
            return values[values.size() / 2];
        };
        const int flushed = redness("paper-missed");
        player.Wait(1);
        EXPECT_FALSE(pieces[dropped].IsBlushing());
        EXPECT_GT(flushed, redness("paper-missed-later") + 60);
        staysAmber("once the flush has faded");

        // Taken up and laid across the table, it leaves the amber behind.
        MoveScrapOffItsPlace(dropped, {-250, 250});
        EXPECT_FALSE(std::ranges::any_of(pieces, [](const CPaperPiece& piece) { return piece.reach.IsShowing(); }));
    }
}

TEST_F(PaperTest, AScrapLetGoShortOfOneNeighbourAndThenJoinedByAnotherLeavesTheAmber)
{
    // The top row's first two scraps lie joined at home; the third is let go two text lines above its place by them,
    // and the scrap under it on the sheet is then brought to it there and joins it.
    Open(kSetup);
    const auto& paper = player.Game<CMiniGamePaper>();
    const auto& pieces = paper.GetPieces();
    MoveScrapOffItsPlace(0, {0, 0});
    MoveScrapOffItsPlace(1, {0, 0});
    MoveScrapOffItsPlace(2, {0, -56});
    ASSERT_TRUE(pieces[2].reach.IsShowing());
    MoveScrapOffItsPlace(5, {0, -56});
    ASSERT_TRUE(paper.IsConnected(2, 5));
    ASSERT_FALSE(paper.IsConnected(1, 2));
    player.Wait(1);
    for (const CPaperPiece& piece : pieces)
        EXPECT_FALSE(piece.reach.IsShowing()) << "scrap " << piece.GetID();
}

// The amber of a scrap lying loose by its neighbour lies under a scrap laid over it: not a pixel of the scrap in front
// changes when the amber goes out.
TEST_F(PaperTest, AScrapLaidOverOneLyingLooseByItsNeighbourHidesItsAmber)
{
    Open(kSetup);
    const auto& paper = player.Game<CMiniGamePaper>();
    const auto& pieces = paper.GetPieces();
    // The top row's first two scraps lie joined at home and the third two text lines above its place by them; the
    // last scrap, no neighbour of theirs, is let go over the third one's lower corner.
    MoveScrap(0, pieces[0].GetHome());
    MoveScrap(1, pieces[1].GetHome());
    MoveScrap(2, pieces[2].GetHome() + CPoint(0, -56));
    MoveScrap(8, pieces[2].position + CPoint(-40, 45));
    const CPoint lying[] = {pieces[2].position, pieces[8].position};
    ASSERT_TRUE(pieces[2].reach.IsShowing());
    ASSERT_FALSE(pieces[8].reach.IsShowing());
    const CPoint rest = paper.GetClip().TopLeft() + CPoint(2, 2);
    ASSERT_EQ(paper.FindPieceAt(rest), std::nullopt);
    player.MoveTo(rest);
    player.Wait(1.5);
    const GameRunner::Picture amber = Look("paper-scrap-over-an-amber-one");

    // Taken far from the third, the two leave it without amber.
    MoveScrap(1, pieces[1].GetHome() + CPoint(-150, 330));
    ASSERT_FALSE(pieces[2].reach.IsShowing());
    ASSERT_EQ(pieces[2].position, lying[0]);
    ASSERT_EQ(pieces[8].position, lying[1]);
    player.MoveTo(rest);
    player.Wait(1.5);
    const GameRunner::Picture plain = Look("paper-scrap-over-a-plain-one");
    // Within the scrap in front, where the one under it lies.
    const auto [compared, differing] = CompareWithin(
        pieces[2].GetRect(), [&](CPoint point) { return paper.FindPieceAt(point) == 8; }, amber, plain);
    EXPECT_GT(compared, 1000);
    EXPECT_EQ(differing, 0) << "of " << compared;
}

TEST_F(PaperTest, ACarriedScrapLightsItsOutlineAndItsNeighboursAmberWhenCloseAndGreenWhenItWouldJoin)
{
    // The top row's first scrap lies a little below home; the second is carried to a shift off its place beside it and
    // held there.
    struct Case
    {
        CPoint shift;
        bool warm;
        bool fitting;
    };
    const Case cases[] = {
        {{0, -31}, true, true},  {{0, -32}, true, false},  {{40, -40}, true, false},
        {{0, -79}, true, false}, {{0, -81}, false, false}, {{-250, 250}, false, false},
    };
    Open(kSetup);
    const auto& paper = player.Game<CMiniGamePaper>();
    const auto& pieces = paper.GetPieces();
    const CPoint grip0 = FindScrap(player, 0).value();
    const CPoint lower(0, 100);
    player.Drag(grip0, grip0 + pieces[0].GetHome() + lower - pieces[0].position);
    const CPoint grip = FindScrap(player, 1).value();
    const CPoint start = pieces[1].position;
    player.MoveTo(grip);
    player.Press();
    player.Wait(0.1);
    std::vector<float> warmths;
    for (const auto& [shift, warm, fitting] : cases)
    {
        SCOPED_TRACE(testing::Message() << "shifted by " << shift.x << ", " << shift.y);
        player.MoveTo(grip + pieces[1].GetHome() + lower + shift - start);
        player.Wait(0.1);
        for (const int id : {0, 1})
        {
            EXPECT_EQ(pieces[id].reach.warmth > 0, warm) << "scrap " << id;
            EXPECT_EQ(pieces[id].reach.fitting, fitting) << "scrap " << id;
        }
        warmths.push_back(pieces[1].reach.warmth);
    }
    EXPECT_GT(warmths[1], warmths[2]) << "Brighter as it nears";
    EXPECT_GT(warmths[2], warmths[3]);
    player.Release();
    player.Wait(0.1);
    EXPECT_FALSE(std::ranges::any_of(pieces, [](const CPaperPiece& piece) { return piece.reach.IsShowing(); }))
        << "Out with the hand";
}

// Amber means a scrap lies near and has not joined, so the light with which a join holds is white: where the flash
// shows, blue rises as much as red does, as it never does in amber.
TEST_F(PaperTest, AJoinFlashesWhiteAndNotTheAmberOfAScrapThatLiesNear)
{
    Open(kSetup);
    const auto& paper = player.Game<CMiniGamePaper>();
    const auto& pieces = paper.GetPieces();
    MoveScrapOffItsPlace(0, {0, 100});
    player.Wait(1);
    MoveScrapOffItsPlace(1, {0, 100});
    ASSERT_TRUE(paper.IsConnected(0, 1));
    player.MoveTo(paper.GetClip().TopLeft() + CPoint(2, 2));
    player.Wait(0.45);
    const GameRunner::Picture flash = Look("paper-join-flash");
    player.Wait(1.5);
    const GameRunner::Picture after = Look("paper-join-after");

    CRect area = pieces[0].GetRect();
    area.Include(pieces[1].GetRect());
    area = {area.left - 12, area.top - 12, area.right + 12, area.bottom + 12};
    int lit = 0;
    int64_t redRise = 0;
    int64_t blueRise = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            const CPoint at = paper.GetOrigin() + CPoint(x, y);
            const uint32_t shown = flash.At(at.x, at.y);
            const uint32_t plain = after.At(at.x, at.y);
            const int red = int(RedOf(shown)) - int(RedOf(plain));
            const int blue = int(BlueOf(shown)) - int(BlueOf(plain));
            if (std::abs(red) + std::abs(blue) + std::abs(int(GreenOf(shown)) - int(GreenOf(plain))) < 30)
                continue;
            ++lit;
            redRise += red;
            blueRise += blue;
        }
    EXPECT_GT(lit, 500) << "The join flashes";
    EXPECT_GE(blueRise, redRise) << "over " << lit << " points";
}

TEST_F(PaperTest, WhatWasLastPutDownIsInFrontJoinedOrNotAndHidesNoScrap)
{
    Open(kSetup);
    const auto& paper = player.Game<CMiniGamePaper>();
    const auto& pieces = paper.GetPieces();
    // Two loose scraps lie over the first, which lies at home: one over its edge, the other over its middle. The second
    // is joined to the first from the other side.
    const CPoint overlap = pieces[0].GetHome() + CPoint(-60, 40);
    const CPoint middle = pieces[0].GetHome() + CPoint(30, -20);
    MoveScrap(0, pieces[0].GetHome());
    MoveScrap(6, pieces[0].GetHome() + CPoint(-40, 75));
    MoveScrap(7, middle);
    ASSERT_EQ(paper.FindPieceAt(overlap), 6);
    MoveScrap(1, pieces[1].GetHome() + CPoint(0, 10));
    ASSERT_TRUE(paper.IsConnected(0, 1));
    EXPECT_EQ(paper.FindPieceAt(overlap), 0) << "The joined group is in front of the loose scrap";
    EXPECT_EQ(paper.FindPieceAt(middle), 0) << "The joined group is in front of the scrap at its middle";
    for (const CPaperPiece& piece : pieces | std::views::drop(2))
        EXPECT_LT(piece.zOrder, pieces[0].zOrder) << "scrap " << piece.GetID();
    EXPECT_EQ(pieces[0].zOrder, pieces[1].zOrder);
    // The scrap that it would have hidden at its middle lies beside it now, where it shows, within the frame.
    EXPECT_EQ(paper.FindPieceAt(pieces[7].position), 7) << "A loose scrap is not lost under the letter";
    const CRect clip = Board();
    const CRect pushed = pieces[7].GetRect();
    EXPECT_TRUE(clip.left <= pushed.left && clip.top <= pushed.top && pushed.right <= clip.right &&
                pushed.bottom <= clip.bottom);

    // Put down again over the group, the loose scrap is in front of it.
    MoveScrap(6, pieces[6].position + CPoint(5, 0));
    EXPECT_EQ(paper.FindPieceAt(overlap), 6);
}

TEST_F(PaperTest, AScrapWithNoRoomBesideTheLetterWithinTheFrameIsLaidOverIt)
{
    // The board is cut down to little more than the top row's first two scraps at home, so that a scrap pushed out
    // beside them on any side would stick out past the frame's edge.
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("board").Box(216, 84, 325, 146); });
    Open(kSetup);
    const auto& paper = player.Game<CMiniGamePaper>();
    const auto& pieces = paper.GetPieces();
    MoveScrap(0, pieces[0].GetHome());
    // Carried towards the first scrap's middle, it stops where it still fits on the board.
    MoveScrap(7, pieces[0].GetHome() + CPoint(30, -20));
    const CPoint middle = pieces[7].position;
    ASSERT_TRUE(pieces[0].HitTest(middle));
    MoveScrap(1, pieces[1].GetHome());
    ASSERT_TRUE(paper.IsConnected(0, 1));
    ASSERT_EQ(pieces[0].position, pieces[0].GetHome()) << "The letter already lies within the frame";

    EXPECT_EQ(pieces[7].position, middle) << "Not pushed past the frame's edge";
    EXPECT_EQ(paper.FindPieceAt(middle), 7) << "Laid over the letter, not lost under it";
    for (const int id : {0, 1})
        EXPECT_GT(pieces[7].zOrder, pieces[id].zOrder) << "scrap " << id;
    Look("paper-no-room-beside-the-letter");
}

// The letter, just laid down and lit under the cursor, hides the loose scrap that it lies over: not a pixel of it
// changes when the scrap is taken away. So it does whether it was put together there, the jump of the join bringing the
// scrap at rest over the loose one, or was put together elsewhere and carried there whole.
TEST_F(PaperTest, TheLetterJustLaidDownHidesTheLooseScrapUnderItsEdge)
{
    for (const bool carried : {false, true})
    {
        SCOPED_TRACE(carried ? "carried there" : "joined there");
        Open(kSetup);
        const auto& paper = player.Game<CMiniGamePaper>();
        const auto& pieces = paper.GetPieces();
        // The last scrap, no neighbour of the first two, lies loose where the letter's corner comes; the first two are
        // joined as the letter, the first at home.
        const CPoint loose = pieces[0].GetHome() + CPoint(-70, 75);
        if (carried)
        {
            MoveScrapOffItsPlace(0, {0, 200});
            MoveScrapOffItsPlace(1, {0, 200});
            ASSERT_TRUE(paper.IsConnected(0, 1));
        }
        else
        {
            MoveScrap(0, pieces[0].GetHome());
        }
        MoveScrap(8, loose);
        MoveScrap(1, pieces[1].GetHome());
        ASSERT_TRUE(paper.IsConnected(0, 1));
        ASSERT_EQ(pieces[0].position, pieces[0].GetHome());
        ASSERT_EQ(pieces[8].position, loose);
        const CRect under = pieces[8].GetRect();
        const CPoint rest = pieces[1].GetHome();
        player.MoveTo(rest);
        player.Wait(1.5);
        ASSERT_TRUE(pieces[1].highlighted);
        const GameRunner::Picture over =
            Look(carried ? "paper-carried-letter-over-a-scrap" : "paper-letter-over-a-scrap");

        MoveScrap(8, {700, 450});
        player.MoveTo(rest);
        player.Wait(1.5);
        const GameRunner::Picture alone = Look(carried ? "paper-carried-letter-alone" : "paper-letter-alone");
        // Within the letter, where the scrap lay.
        const auto [compared, differing] = CompareWithin(
            under, [&](CPoint point) { return pieces[0].HitTest(point) || pieces[1].HitTest(point); }, over, alone);
        EXPECT_GT(compared, 1000);
        EXPECT_EQ(differing, 0) << "of " << compared;
    }
}

TEST_F(PaperTest, AGroupThatJoinsByTheEdgeIsMovedBackWithinTheFrame)
{
    const struct Case
    {
        const char* what;
        CPoint at;
        CPoint shift;
        bool movedIn;
    } cases[] = {
        {"past the right", {2000, 300}, {31, 0}, true},
        {"past the top", {600, -2000}, {0, -31}, true},
        {"in the middle", {440, 300}, {20, 20}, false},
    };
    for (const auto& [what, at, shift, movedIn] : cases)
    {
        SCOPED_TRACE(what);
        Open(kSetup);
        const auto& paper = player.Game<CMiniGamePaper>();
        const auto& pieces = paper.GetPieces();
        const CRect clip = Board();
        // The top row's third scrap is pushed as far as it goes; the second is let go beside it, off by the shift.
        const CPoint grip = FindScrap(player, 2).value();
        player.Drag(grip, grip + at - pieces[2].position);
        const CPoint rest = pieces[2].position;
        const CPoint dropped = rest + pieces[1].GetHome() - pieces[2].GetHome() + shift;
        const CPoint grip1 = FindScrap(player, 1).value();
        player.Drag(grip1, grip1 + dropped - pieces[1].position);
        ASSERT_TRUE(paper.IsConnected(1, 2));
        CRect bounds = pieces[1].GetRect();
        bounds.Include(pieces[2].GetRect());
        EXPECT_GE(bounds.left, clip.left);
        EXPECT_GE(bounds.top, clip.top);
        EXPECT_LE(bounds.right, clip.right);
        EXPECT_LE(bounds.bottom, clip.bottom);
        EXPECT_EQ(pieces[2].position - pieces[1].position, pieces[2].GetHome() - pieces[1].GetHome());
        EXPECT_EQ(pieces[1].position != dropped, movedIn);
    }
}

// The sheet is won wherever the player put it together; the praise stands on its blank band, off its words and
// pictures, and on the board, off the frame's border and buttons.
TEST_F(PaperTest, ThePraiseStandsOnTheSheetsBlankBandWhereverItLies)
{
    const struct Case
    {
        const char* look;
        CPoint shift;
    } cases[] = {
        {"paper-praise-at-home", {0, 0}},
        {"paper-praise-right-high", {178, -52}},
        {"paper-praise-left-low", {-178, 52}},
    };
    for (const auto& [look, shift] : cases)
    {
        SCOPED_TRACE(look);
        Open(kSetup);
        const auto& paper = player.Game<CMiniGamePaper>();
        const auto& pieces = paper.GetPieces();
        const auto layAt = [&](int id, CPoint at) {
            const CPoint grip = FindScrap(player, id).value();
            player.Drag(grip, grip + at - pieces[id].position);
        };
        layAt(0, pieces[0].GetHome() + shift);
        for (const CPaperPiece& piece : pieces)
            if (!paper.IsConnected(0, piece.GetID()))
                layAt(piece.GetID(), pieces[0].position + piece.GetHome() - pieces[0].GetHome());
        player.WaitUntil([&] { return paper.IsCompleted(); }, 1);
        for (double waited = 0; paper.GetCaptionAlpha() < 0.99f && waited < 3; waited += 0.05)
            player.Wait(0.05);
        ASSERT_GT(paper.GetCaptionAlpha(), 0.99f);
        // The slide home at the win leaves it where it was made whole.
        EXPECT_EQ(pieces[0].position != pieces[0].GetHome(), shift != CPoint());
        const CRectF plate = paper.GetWinCaptionPlate();
        const auto within = [](const CRectF& inner, const CRect& outer) {
            const CRectF rect = outer.ToRectF();
            return rect.left <= inner.left && rect.top <= inner.top && inner.right <= rect.right &&
                   inner.bottom <= rect.bottom;
        };
        const CRect blank = paper.GetBlankRect();
        EXPECT_TRUE(within(blank.ToRectF(), paper.GetSheetRect()));
        EXPECT_TRUE(within(plate, blank))
            << "plate " << plate.left << " " << plate.top << " " << plate.right << " " << plate.bottom << ", blank "
            << blank.left << " " << blank.top << " " << blank.right << " " << blank.bottom;
        EXPECT_TRUE(within(plate, paper.GetClip()));
        Look(look);
    }
}

// A scrap in the hand lies over every other, its neighbour too: not a pixel of it changes when the scrap that it is
// held over is taken away.
TEST_F(PaperTest, AHeldScrapIsDrawnOverTheScrapItIsHeldOver)
{
    const struct Case
    {
        const char* what;
        int held;
        CPoint by;
    } cases[] = {
        {"its neighbour", 7, {70, -10}},
        {"a stranger", 0, {300, 260}},
    };
    for (const auto& [what, held, by] : cases)
    {
        SCOPED_TRACE(what);
        Open(kSetup);
        const auto& paper = player.Game<CMiniGamePaper>();
        const auto& pieces = paper.GetPieces();
        // The seal's scrap lies at home, where the held one is carried over it.
        MoveScrap(8, pieces[8].GetHome());
        const CPoint over = pieces[held].GetHome() + by;
        const auto holdOver = [&](const std::string& look) {
            const CPoint grip = FindScrap(player, held).value();
            player.MoveTo(grip);
            player.Press();
            player.Wait(0.1);
            player.MoveTo(grip + over - pieces[held].position);
            player.Wait(1.5);
            return Look(look);
        };
        const GameRunner::Picture onTop =
            holdOver(std::string("paper-held-over-the-seal-by-") + (held ? "a-neighbour" : "a-stranger"));
        ASSERT_EQ(pieces[held].position, over);
        const CRect area = pieces[held].GetRect();
        ASSERT_TRUE(area.Intersects(pieces[8].GetRect()));
        player.MoveTo(FindScrap(player, held).value() + CPoint(-300, 0));
        player.Wait(0.1);
        player.Release();
        player.Wait(0.5);
        MoveScrap(8, {150, 130});
        const GameRunner::Picture alone =
            holdOver(std::string("paper-held-alone-by-") + (held ? "a-neighbour" : "a-stranger"));
        // Clear of the held scrap's own outline and its soft light, which shows as it nears its neighbour.
        const auto within = [&](CPoint point) {
            return std::ranges::all_of(std::array{CPoint(-20, -20), CPoint(20, -20), CPoint(-20, 20), CPoint(20, 20)},
                                       [&](CPoint by) { return pieces[held].HitTest(point + by); });
        };
        const auto [compared, differing] = CompareWithin(area, within, onTop, alone);
        EXPECT_GT(compared, 1000);
        EXPECT_EQ(differing, 0) << "of " << compared;
        player.Release();
    }
}

// The board is the cloth on the desk, not the walnut round it.
TEST_F(PaperTest, EveryScrapStartsWholeOnTheBoardWhereverItIsDealt)
{
    Open(kSetup);
    const CRect board = Board();
    const CPlaceObjectNode& places = player.Place().GetLayer("places").GetObject("places");
    for (int index = 0; index < places.GetPointPropertyCount(); ++index)
        for (const CPaperPiece& piece : player.Game<CMiniGamePaper>().GetPieces())
        {
            CRect dealt = piece.GetRect();
            dealt.Offset(CPoint::FromVector2(places.GetPointProperty(index)) - piece.position);
            EXPECT_TRUE(board.left <= dealt.left && board.top <= dealt.top && dealt.right <= board.right &&
                        dealt.bottom <= board.bottom)
                << "scrap " << piece.GetID() << " at place " << index + 1;
        }
}

// Carried past an edge of the board, a scrap or a joined group stops whole at the edge, and is let go there whole. A
// place that marks no board keeps them within its drawn area.
TEST_F(PaperTest, ACarriedGroupStaysWholeOnTheBoard)
{
    const struct Case
    {
        const char* what;
        bool pair;
        CPoint by;
        bool marked = true;
    } cases[] = {
        {"a scrap past the bottom", false, {0, 2000}},
        {"a scrap past the left", false, {-2000, 0}},
        {"a pair past the left", true, {-2000, 0}},
        {"a pair past the top", true, {0, -2000}},
        {"a pair past the right", true, {2000, -40}},
        {"a pair past the bottom", true, {30, 2000}},
        {"a scrap past the top of a place with no board", false, {0, -2000}, false},
        {"a pair past the left of a place with no board", true, {-2000, 0}, false},
        {"a pair past the right of a place with no board", true, {2000, -40}, false},
        {"a pair past the bottom of a place with no board", true, {30, 2000}, false},
    };
    const auto intact = package.files;
    for (const auto& [what, pair, by, marked] : cases)
    {
        SCOPED_TRACE(what);
        package.files = intact;
        if (!marked)
            EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("board").Get().Detach(); });
        Open(kSetup);
        const auto& paper = player.Game<CMiniGamePaper>();
        const auto& pieces = paper.GetPieces();
        const CRect board = marked ? Board() : paper.GetClip();
        // The pair is joined away from home, so that the join shifts it.
        MoveScrap(3, pieces[3].GetHome() + CPoint(40, 30));
        if (pair)
            MoveScrap(4, pieces[4].GetHome() + CPoint(60, 40));
        ASSERT_EQ(paper.IsConnected(3, 4), pair);
        const auto expectOnTheBoard = [&](const char* when) {
            CRect bounds = pieces[3].GetRect();
            if (pair)
                bounds.Include(pieces[4].GetRect());
            EXPECT_TRUE(board.left <= bounds.left && board.top <= bounds.top && bounds.right <= board.right &&
                        bounds.bottom <= board.bottom)
                << when << ": " << bounds.left << ", " << bounds.top << " to " << bounds.right << ", " << bounds.bottom;
        };
        const CPoint grip = FindScrap(player, 3).value();
        player.MoveTo(grip);
        player.Press();
        player.Wait(0.1);
        player.MoveTo(grip + by);
        player.Wait(0.1);
        expectOnTheBoard("held");
        player.Release();
        player.Wait(0.1);
        expectOnTheBoard("let go");
    }
}

// A scrap or a row carried to a neighbour that lies by the board's edge, where its place beside it lies past that edge,
// stops at the edge and joins there when it is let go in line with its place. Let go off to the side, it keeps the
// amber, and carried in line it joins.
TEST_F(PaperTest, ANeighbourLyingByTheBoardsEdgeIsJoinedFromTheEdge)
{
    const struct Case
    {
        const char* what;
        std::vector<int> lying;
        CPoint pushed;
        CPoint back;
        std::vector<int> carried;
        CPoint aside;
    } cases[] = {
        {"a scrap above the one at the top", {3}, {0, -2000}, {0, 0}, {0}, {0, 0}},
        {"a scrap above the one near the top", {3}, {0, -2000}, {0, 40}, {0}, {0, 0}},
        {"a scrap left of the one at the left", {1}, {-2000, 0}, {0, 0}, {0}, {0, 0}},
        {"the top row above the middle row near the top", {3, 4, 5}, {0, -2000}, {0, 40}, {0, 1, 2}, {0, 0}},
        {"a scrap off to the side above the one near the top", {3}, {0, -2000}, {0, 40}, {0}, {40, 0}},
    };
    for (const auto& [what, lying, pushed, back, carried, aside] : cases)
    {
        SCOPED_TRACE(what);
        Open(kSetup);
        const auto& paper = player.Game<CMiniGamePaper>();
        const auto& pieces = paper.GetPieces();
        const auto layBeside = [&](const std::vector<int>& row) {
            for (const int id : row | std::views::drop(1))
                MoveScrap(id, pieces[row[0]].position + pieces[id].GetHome() - pieces[row[0]].GetHome());
            ASSERT_TRUE(paper.IsConnected(row.front(), row.back()));
        };
        MoveScrapOffItsPlace(lying[0], pushed);
        MoveScrap(lying[0], pieces[lying[0]].position + back);
        layBeside(lying);
        MoveScrapOffItsPlace(carried[0], {0, 300});
        layBeside(carried);
        ASSERT_FALSE(paper.IsConnected(lying[0], carried[0]));

        const auto place = [&] {
            return pieces[lying[0]].position + pieces[carried[0]].GetHome() - pieces[lying[0]].GetHome();
        };
        const CPoint grip = FindScrap(player, carried[0]).value();
        player.MoveTo(grip);
        player.Press();
        player.Wait(0.1);
        player.MoveTo(grip + place() + aside - pieces[carried[0]].position);
        player.Wait(0.1);
        const bool inLine = aside == CPoint();
        EXPECT_NE(pieces[carried[0]].position, place() + aside) << "Held back at the edge";
        EXPECT_EQ(pieces[carried[0]].reach.fitting, inLine);
        player.Release();
        player.Wait(0.1);
        EXPECT_EQ(paper.IsConnected(lying[0], carried[0]), inLine);
        if (!inLine)
        {
            EXPECT_TRUE(pieces[carried[0]].reach.IsShowing()) << "Lying loose by its neighbour";
            MoveScrap(carried[0], pieces[carried[0]].position - aside);
            ASSERT_TRUE(paper.IsConnected(lying[0], carried[0]));
        }
        for (const int id : lying)
            EXPECT_EQ(pieces[id].position - pieces[carried[0]].position,
                      pieces[id].GetHome() - pieces[carried[0]].GetHome())
                << "scrap " << id;
        std::vector<int> joined = lying;
        joined.insert(joined.end(), carried.begin(), carried.end());
        CRect bounds = pieces[joined[0]].GetRect();
        for (const int id : joined)
            bounds.Include(pieces[id].GetRect());
        const CRect board = Board();
        EXPECT_TRUE(board.left <= bounds.left && board.top <= bounds.top && bounds.right <= board.right &&
                    bounds.bottom <= board.bottom);
    }
}
