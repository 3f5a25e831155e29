#include "engine/geometry/angle.h"
#include "game/minigames/clock.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/clock.h"
#include "tools/authoring/place/place_writer.h"

using namespace Engine;
using namespace Testing;

namespace
{

class ClockTest : public MiniGameTest
{
protected:
    CMiniGameClock& Puzzle() const { return player.Game<CMiniGameClock>(); }

    MiniGameSetup setup{.className = "CMiniGameClock",
                        .placeFile = "place/chapter1/puzzle-clock.place",
                        .glimFile = "glim/chapter1/minigame-clock.glim",
                        .hintTextID = "HINT_PUZZLE_CLOCK"};
};

} // namespace

TEST_F(ClockTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveClock(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// The frame waits a moment once the praise has gone, with the set hands in view.
TEST_F(ClockTest, TheSetHandsStandUncoveredAfterThePraiseBeforeTheFrameCloses)
{
    Open(setup);
    SolveClock(player);
    constexpr double kStep = 0.05;
    bool praised = false;
    double uncovered = 0;
    for (double waited = 0; player.IsRunning() && waited < 10; waited += kStep)
    {
        player.Wait(kStep);
        if (!player.IsRunning())
            break;
        const MiniGameBase& frame = player.Game();
        praised = praised || frame.GetCaptionAlpha() > 0.99f;
        if (praised && frame.GetCaptionAlpha() == 0 && frame.GetFrameAlpha() == 1)
            uncovered += kStep;
    }
    EXPECT_TRUE(praised);
    EXPECT_GE(uncovered, 0.9);
    EXPECT_LE(uncovered, 1.2);
    EXPECT_FALSE(player.IsRunning());
}

// The praise leaves the hands that won in view: at a quarter past nine the hour and minute hands lie across the middle
// of the face, at the height of the pivot (278), and the moon hand points down; the praise stands above them all,
// within the board.
TEST_F(ClockTest, ThePraiseStandsClearOfTheSetHands)
{
    Open(setup);
    SolveClock(player);
    for (double waited = 0; Puzzle().GetCaptionAlpha() < 0.99f && waited < 3; waited += 0.05)
        player.Wait(0.05);
    ASSERT_GT(Puzzle().GetCaptionAlpha(), 0.99f);
    EXPECT_EQ(Puzzle().GetCaptionText(), "Beautifully done!");
    const CRectF plate = Puzzle().GetWinCaptionPlate();
    EXPECT_LT(plate.bottom, 278 - 20);
    EXPECT_GT(plate.top, 24);
    EXPECT_NEAR(plate.Center().x, 440, 1);
}

namespace
{

/// A point for the praise, and where the middle of its plate comes to lie: on the point, or as near as the frame
/// allows (a zero leaves that axis unchecked).
struct CaptionPointCase
{
    CVector2 point;
    CVector2 center;
};

class ClockCaptionPointTest : public ClockTest, public testing::WithParamInterface<CaptionPointCase>
{
};

} // namespace

// Wherever the place's point stands, the praise keeps within the frame of 880 x 600, nearest to the point.
TEST_P(ClockCaptionPointTest, ThePraiseStaysWithinTheFrameWhereverItsPointStands)
{
    const CaptionPointCase& each = GetParam();
    EditPlace(setup.placeFile,
              [&](Authoring::CPlaceWriter& place) { place.Object("caption").At(each.point.x, each.point.y); });
    Open(setup);
    const CRectF plate = Puzzle().GetWinCaptionPlate();
    EXPECT_TRUE(plate.left >= 0 && plate.top >= 0 && plate.right <= 880 && plate.bottom <= 600)
        << plate.left << " " << plate.top << " " << plate.right << " " << plate.bottom;
    if (each.center.x > 0)
    {
        EXPECT_NEAR(plate.Center().x, each.center.x, 1);
    }
    if (each.center.y > 0)
    {
        EXPECT_NEAR(plate.Center().y, each.center.y, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, ClockCaptionPointTest,
                         testing::Values(CaptionPointCase{{870, 590}, {0, 0}}, CaptionPointCase{{10, 300}, {0, 300}},
                                         CaptionPointCase{{440, 5}, {440, 0}}));

TEST_F(ClockTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

TEST_F(ClockTest, HandsSnapToTheNearestNotchAndLockOnTheirOwn)
{
    Open(setup);
    const CPoint center(440, 278);
    const auto at = [&](float angle) { return center + CPoint::FromVector2(CVector2(0, -180).Rotated(angle)); };
    player.Drag(at(0), at(5.9f));
    EXPECT_EQ(Puzzle().GetNotch(0), 11);
    player.Drag(at(5.76f), at(6.2f));
    EXPECT_EQ(Puzzle().GetNotch(0), 0);

    player.Drag(at(0), at(1.6f));
    player.Drag(at(1.57f), at(3));
    EXPECT_EQ(Puzzle().GetNotch(0), 3);
    player.Wait(1);
    Look("clock");
    EXPECT_FALSE(Puzzle().IsCompleted());
    SolveClock(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(ClockTest, AHandDroppedJustPastTheTopStandsOnItsNotch)
{
    // A hundred notches, 0.0628 rad apart: 0.045 rad past the top is nearer notch 1 than the top.
    Tune("place_chapter1_puzzle-clock_place_num_hours", "100");
    Open(setup);
    const CPoint center(440, 278);
    const auto at = [&](float angle) { return center + CPoint::FromVector2(CVector2(0, -120).Rotated(angle)); };
    player.Drag(at(0), at(0.045f));
    EXPECT_EQ(Puzzle().GetNotch(0), 1);

    // Ten notches further on from where it stands, not from the top.
    player.Drag(at(0.03f), at(0.03f + 0.6283f));
    EXPECT_EQ(Puzzle().GetNotch(0), 11);
}

TEST_F(ClockTest, NeedsNoParticleFile)
{
    setup.glimFile.clear();
    Open(setup);
    SolveClock(player);
    game.Draw();
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(ClockTest, PlaysHandsOffTheDialOrWithoutMasksAndEmptyClips)
{
    Tune("place_chapter1_puzzle-clock_place_start_1", "20");
    Tune("place_chapter1_puzzle-clock_place_answer_1", "15");
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        place.Layer("clock").Get().GetObjects()[2]->GetSpline()->GetPoints().clear();
        place.Object("clip").Box(0, 0, 0, 0);
        place.Object("bg").Box(0, 0, 0, 0);
    });
    Open(setup);
    Look("clock-odd");
    const CPoint center(440, 278);
    const auto at = [&](float angle) { return center + CPoint::FromVector2(CVector2(0, -180).Rotated(angle)); };
    // Twenty notches of twelve is eight, and the answer off the dial never locks the hand.
    player.Drag(at(4.19f), at(1.6f));
    EXPECT_EQ(Puzzle().GetNotch(0), 3);
    player.Drag(at(1.57f), at(4.19f));
    EXPECT_EQ(Puzzle().GetNotch(0), 8);
    player.Drag(at(5.24f), at(0));
    EXPECT_EQ(Puzzle().GetNotch(2), 10);
    EXPECT_FALSE(Puzzle().IsCompleted());
    ExpectCloseAndSkipToWork();
}

TEST_F(ClockTest, FaultyContentIsRefused)
{
    ShortenLayer(setup.placeFile, "glim", 2);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("'3' in place layer 'glim'"));
    Tune("place_chapter1_puzzle-clock_place_num_hours", "0");
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("num_hours' is 0"));
    Tune("place_chapter1_puzzle-clock_place_num_hours", "12");
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        static_cast<PlaceSDK::CPlaceSpriteObject&>(place.Object("hour hand").Get()).SetSprite(nullptr);
    });
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("Incompatible region type in 'hour hand', SpriteObject requested"));
}

TEST_F(ClockTest, EveryHandAnswersADragFromAnywhereAlongIt)
{
    Open(setup);
    // The hands' lengths as drawn, from the pivot to the tip. Each is turned a notch at a time the way that keeps it
    // clear of its answer, where it would lock, and of the hands above it, which would take the drag.
    const CPoint center(440, 278);
    const float lengths[] = {200, 146, 98};
    for (const auto& [hand, notches] : {std::pair{2, 1}, {1, -1}, {0, -1}})
    {
        for (const float share : {0.2f, 0.5f, 0.9f})
        {
            const int32_t notch = Puzzle().GetNotch(hand);
            const float angle = Geometry::kTwoPi * static_cast<float>(notch) / 12;
            const auto at = [&](float turn) {
                return center + CPoint::FromVector2(CVector2(0, -share * lengths[hand]).Rotated(turn));
            };
            player.Drag(at(angle), at(angle + Geometry::kTwoPi * static_cast<float>(notches) / 12));
            EXPECT_EQ(Puzzle().GetNotch(hand), (notch + notches + 12) % 12) << "hand " << hand << " at " << share;
        }
    }
}

// As on a real clock, the hour hand stands past its hour by the minutes' share of a turn: at a quarter past nine a
// quarter of the way from IX to X.
struct ClockFace
{
    const char* minute;
    const char* hour;
    float hourDegrees;
};

class ClockFaceTest : public ClockTest, public testing::WithParamInterface<ClockFace>
{
};

TEST_P(ClockFaceTest, TheHourHandStandsPastItsHourByTheMinutesShare)
{
    Tune("place_chapter1_puzzle-clock_place_start_1", GetParam().minute);
    Tune("place_chapter1_puzzle-clock_place_start_2", GetParam().hour);
    Open(setup);
    EXPECT_NEAR(Puzzle().GetShownAngle(1), GetParam().hourDegrees * Geometry::kRadiansPerDegree, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Times, ClockFaceTest,
                         testing::Values(ClockFace{"0", "9", 270}, ClockFace{"3", "9", 277.5f},
                                         ClockFace{"6", "7", 225}, ClockFace{"11", "1", 57.5f}));

namespace
{

/// The notches that the minute hand is dragged through, one drag from the first to the last, and the hour that the
/// hour hand, from VII, stands on after it.
struct MinuteDrag
{
    std::vector<int> notches;
    int32_t hour;
};

class ClockCarryTest : public ClockTest, public testing::WithParamInterface<MinuteDrag>
{
};

} // namespace

// The minute hand dragged round past XII carries the hour hand on, and back past it takes it back: at every step of the
// drag and at the drop the hour hand moves by the minutes' share of their move, so the face never runs back. The hour
// hand keeps its own notch, which the win goes by.
TEST_P(ClockCarryTest, TheMinutesTakenPastTwelveCarryTheHour)
{
    const std::vector<int>& notches = GetParam().notches;
    Tune("place_chapter1_puzzle-clock_place_start_1", std::to_string((notches.front() % 12 + 12) % 12));
    Open(setup);
    const CPoint center(440, 278);
    const auto at = [&](float notch) {
        return center + CPoint::FromVector2(CVector2(0, -180).Rotated(notch * Geometry::kTwoPi / 12));
    };
    float minute = Puzzle().GetShownAngle(0);
    float hour = Puzzle().GetShownAngle(1);
    const auto expectHourFollows = [&] {
        const float minuteMove = std::remainder(Puzzle().GetShownAngle(0) - minute, Geometry::kTwoPi);
        const float hourMove = std::remainder(Puzzle().GetShownAngle(1) - hour, Geometry::kTwoPi);
        EXPECT_NEAR(hourMove, minuteMove / 12, 2e-3f) << "minutes at " << Puzzle().GetShownAngle(0) << " rad";
        minute = Puzzle().GetShownAngle(0);
        hour = Puzzle().GetShownAngle(1);
    };
    player.MoveTo(at(static_cast<float>(notches.front())));
    player.Press();
    for (size_t leg = 1; leg < notches.size(); ++leg)
    {
        const float from = static_cast<float>(notches[leg - 1]);
        const float way = notches[leg] > notches[leg - 1] ? 1 : -1;
        for (float notch = from + way / 4; notch * way <= static_cast<float>(notches[leg]) * way; notch += way / 4)
        {
            player.MoveTo(at(notch));
            expectHourFollows();
        }
    }
    player.Release();
    player.EndGesture();
    expectHourFollows();
    EXPECT_EQ(Puzzle().GetNotch(0), (notches.back() % 12 + 12) % 12);
    EXPECT_EQ(Puzzle().GetNotch(1), GetParam().hour);

    SolveClock(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

INSTANTIATE_TEST_SUITE_P(Drags, ClockCarryTest,
                         testing::Values(MinuteDrag{{10, 14}, 8}, MinuteDrag{{2, -2}, 6}, MinuteDrag{{10, 14, 10}, 7},
                                         MinuteDrag{{1, 27}, 9}, MinuteDrag{{1, 5}, 7}));

// The hour hand is taken where it is drawn, past its hour by the minutes' share, and not where its hour alone would
// stand it.
TEST_F(ClockTest, TheHourHandIsTakenWhereItIsDrawn)
{
    // At VII with the minutes at XI: drawn at 237.5 degrees, where its hour alone would stand it at 210.
    Tune("place_chapter1_puzzle-clock_place_start_1", "11");
    Open(setup);
    const CPoint center(440, 278);
    const auto at = [&](float degrees) {
        return center + CPoint::FromVector2(CVector2(0, -110).Rotated(degrees * Geometry::kRadiansPerDegree));
    };
    player.Drag(at(210), at(270));
    EXPECT_EQ(Puzzle().GetNotch(1), 7) << "nothing is drawn there";
    // On past IX, where it would lock, to X.
    player.Drag(at(237.5f), at(327.5f));
    EXPECT_EQ(Puzzle().GetNotch(1), 10);
    EXPECT_NEAR(Puzzle().GetShownAngle(1), 327.5f * Geometry::kRadiansPerDegree, 1e-4f);
    EXPECT_EQ(Puzzle().GetNotch(0), 11);
}

namespace
{

/// The minute hand's notches, dragged through from the first to the last in quarter notches.
struct LockedHourDrag
{
    std::vector<int> notches;
};

class ClockLockedHourTest : public ClockTest, public testing::WithParamInterface<LockedHourDrag>
{
};

} // namespace

// Once the hour hand has locked on IX, turning the minutes moves it no more, past XII either way or not: it stands as
// it will at a quarter past nine, a quarter of the way on to X, so the face reads true once the minutes are set too.
TEST_P(ClockLockedHourTest, TheHourHandLockedOnNineStandsStillWhateverTheMinutesDo)
{
    const std::vector<int>& notches = GetParam().notches;
    Tune("place_chapter1_puzzle-clock_place_start_1", std::to_string((notches.front() % 12 + 12) % 12));
    Open(setup);
    const CPoint center(440, 278);
    const auto at = [&](float notch, float length) {
        return center + CPoint::FromVector2(CVector2(0, -length).Rotated(notch * Geometry::kTwoPi / 12));
    };
    // The hour hand's tip, where the minute hand does not reach, from VII to IX.
    const float hourShare = static_cast<float>(notches.front() % 12) / 12;
    player.Drag(at(7 + hourShare, 110), at(9 + hourShare, 110));
    ASSERT_EQ(Puzzle().GetNotch(1), 9);
    constexpr float kQuarterPastNine = 277.5f * Geometry::kRadiansPerDegree;
    EXPECT_NEAR(Puzzle().GetShownAngle(1), kQuarterPastNine, 1e-4f);

    player.MoveTo(at(static_cast<float>(notches.front()), 180));
    player.Press();
    for (size_t leg = 1; leg < notches.size(); ++leg)
    {
        const float way = notches[leg] > notches[leg - 1] ? 1 : -1;
        for (float notch = static_cast<float>(notches[leg - 1]) + way / 4;
             notch * way <= static_cast<float>(notches[leg]) * way; notch += way / 4)
        {
            player.MoveTo(at(notch, 180));
            EXPECT_NEAR(Puzzle().GetShownAngle(1), kQuarterPastNine, 1e-4f) << "minutes at notch " << notch;
        }
    }
    player.Release();
    player.EndGesture();
    EXPECT_NEAR(Puzzle().GetShownAngle(1), kQuarterPastNine, 1e-4f);
    EXPECT_EQ(Puzzle().GetNotch(1), 9);
}

INSTANTIATE_TEST_SUITE_P(Drags, ClockLockedHourTest,
                         testing::Values(LockedHourDrag{{0, -1}}, LockedHourDrag{{11, 15}}, LockedHourDrag{{0, 3}},
                                         LockedHourDrag{{2, -2, 1}}));
