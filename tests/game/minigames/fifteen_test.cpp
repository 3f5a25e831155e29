#include "engine/geometry/angle.h"
#include "engine/geometry/random.h"
#include "game/common/puzzle_static.h"
#include "game/minigames/fifteen.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/fifteen.h"

using namespace Engine;
using namespace Engine::Geometry;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGameFifteen",
                              .placeFile = "place/chapter1/puzzle-fifteen.place",
                              .menuPlaceFile = "place/chapter1/menu-fifteen.place"};

/// The rings, outermost first. The rim is the board under the others, which stays still.
enum Ring : size_t
{
    Rim,
    Hours,
    Stars,
    Hub,
};

/// That the dial takes to come up from the mended tiles, spinning.
constexpr double kSpinSeconds = 2;

/// The size of the dial that many seconds after the last tile, from half to the whole: eased in and out over its spin.
float DialGrownAt(double seconds)
{
    const float t = std::clamp(static_cast<float>(seconds / kSpinSeconds), 0.0f, 1.0f);
    const float eased = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    return (1 + eased) / 2;
}

/// A ring pressed as the dial comes up from the mended tiles, and the length of the frames.
struct RingTakenEarly
{
    Ring ring;
    /// Seconds after the last tile is let go.
    double press;
    double frame;
};

class FifteenTest : public MiniGameTest
{
protected:
    /// The point of the ring's band at that angle round the middle, where a drag takes it.
    static CPoint OnBand(const CFifteenCirclePart& ring, float angle)
    {
        return CPoint::FromVector2(ring.GetCenter() +
                                   CVector2(std::cos(angle), std::sin(angle)) * (ring.GetOuterRadius() - 12));
    }

    /// The middle of the ring's band at that angle round the middle, or half way out on the hub, as the game will draw
    /// it at its next step while the dial comes up from the last tile, let go at `dropped`.
    CPoint OnGrowingBand(Ring ring, float angle, double dropped)
    {
        const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
        const float inner = ring == Hub ? 0 : rings.at(ring + 1).GetOuterRadius();
        const float reach = (rings.at(ring).GetOuterRadius() + inner) / 2 *
                            DialGrownAt(player.Game().GetElapsedTime() + player.tick - dropped);
        return CPoint::FromVector2(rings.at(ring).GetCenter() + CVector2(std::cos(angle), std::sin(angle)) * reach);
    }

    /// Opens the strongbox with frames of the row's length and slides its tiles home, so that the dial comes up; the
    /// game's time as the last tile is let go.
    double MendTheTilesFor(const RingTakenEarly& row)
    {
        Open(kSetup);
        player.tick = row.frame;
        SlideFifteenCells(player);
        return player.Game().GetElapsedTime();
    }

    /// The band of stars, between its stars, whichever way it is turned: its mean brightness in the picture.
    int StarBandBrightness(const CFifteenCirclePart& stars, const char* name)
    {
        return StarBandMean(stars, name, [](uint32_t color) { return RedOf(color) + GreenOf(color) + BlueOf(color); });
    }

    /// How far the band's green stands above its red and blue: the green of a fit tints the band more than it brightens
    /// it.
    int StarBandGreenness(const CFifteenCirclePart& stars, const char* name)
    {
        return StarBandMean(stars, name,
                            [](uint32_t color) { return GreenOf(color) - (RedOf(color) + BlueOf(color)) / 2; });
    }

    int StarBandMean(const CFifteenCirclePart& stars, const char* name, int (*measure)(uint32_t))
    {
        constexpr float kBetweenTheStars = 90;
        constexpr int kPoints = 36;
        const GameRunner::Picture picture = Look(name);
        const CPoint origin = player.Game().GetOrigin();
        int sum = 0;
        for (int step = 0; step < kPoints; ++step)
        {
            const float angle = static_cast<float>(step) * kTwoPi / kPoints;
            const CPoint point =
                origin +
                CPoint::FromVector2(stars.GetCenter() + CVector2(std::cos(angle), std::sin(angle)) * kBetweenTheStars);
            sum += measure(picture.At(point.x, point.y));
        }
        return sum / kPoints;
    }
};

/// Where on its band a drag takes a ring, as an angle round the middle.
constexpr float kGrip = 1;
/// The least that a spin leaves a ring from its mark, either way: a twelfth of a turn.
constexpr float kSpinClearOfMark = kTwoPi / 12;
/// Further from its mark than a let-go holds, and near enough that it does.
constexpr float kOutOfReach = 0.4f;
constexpr float kInReach = 0.05f;

/// Puts a spline object over the same box, which has no pictures, in the place of the layer's object at `index`.
void ReplaceWithOutline(Authoring::CPlaceWriter& place, std::string_view layer, size_t index)
{
    PlaceSDK::CPlaceObject& old = *place.Layer(layer).Get().GetObjects().at(index);
    const CRectF box = old.GetTransform().GetBounds();
    PlaceSDK::CPlaceObject& outline =
        place.Layer("spare")
            .Spline(old.GetName(),
                    Authoring::MakePolyline(
                        {box.TopLeft(), {box.right, box.top}, box.BottomRight(), {box.left, box.bottom}}, true))
            .Get();
    old.Detach();
    place.Layer(layer).Get().AddObject(outline, static_cast<int>(index));
}

/// Into -pi..pi.
float Wrapped(float angle)
{
    return std::remainder(angle, kTwoPi);
}

} // namespace

TEST_F(FifteenTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        Look("fifteen");
        player.tick = tick;
        SolveFifteen(player);
        Look("fifteen-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

// The praise comes as the last ring locks, as in every frame, while the rings withdraw from the prize; until the frame
// closes, its Close cannot throw the solved puzzle away, nor its Skip turn the praise into another caption.
TEST_F(FifteenTest, TheLastRingIsPraisedAsItLocksAndTheWinCannotBeUndone)
{
    for (const double tick : {MiniGamePlayer::kShortTick, 0.1, 0.25, 0.4})
    {
        SCOPED_TRACE(testing::Message() << tick << " s frames");
        Open(kSetup);
        player.tick = tick;
        SlideFifteenCellsHome(player);
        TurnFifteenRingsHome(player);
        const double locked = player.Game().GetElapsedTime();
        // Game time; the frame may go at any moment once the caption has.
        double now = locked;
        const auto waitFor = [&](const std::function<bool(const MiniGameBase&)>& moment) {
            player.WaitUntil([&] {
                if (!player.IsRunning())
                    return true;
                now = player.Game().GetElapsedTime();
                return moment(player.Game());
            });
            return now;
        };

        // The player who takes the rings' going for the end reaches for Close.
        player.ClickMenu(CMiniGameMenuDlg::kCloseID);
        const double shown = waitFor([](const MiniGameBase& frame) { return frame.GetCaptionAlpha() == 1; });
        // The click takes three frames.
        EXPECT_LE(shown - locked, 0.5 + 4 * tick);
        Look("fifteen-praised");
        player.ClickMenu(CMiniGameMenuDlg::kSkipID);
        EXPECT_EQ(player.Game().GetCaptionText(), "Beautifully done!");

        const double fading = waitFor([](const MiniGameBase& frame) { return frame.GetCaptionAlpha() < 1; });
        const double gone = waitFor([](const MiniGameBase& frame) { return frame.GetCaptionAlpha() == 0; });
        const double closing = waitFor([](const MiniGameBase& frame) { return frame.GetFrameAlpha() < 1; });
        // Long frames only blur these two.
        if (tick == MiniGamePlayer::kShortTick)
        {
            EXPECT_NEAR(fading - shown, 2.5, 0.05);
            EXPECT_NEAR(closing - gone, 1.0, 0.1);
        }
        // With long frames the frame may have closed already; the prize shows only after a win.
        if (player.IsRunning())
            EXPECT_EQ(Finish(), Outcome::Won);
        else
            EXPECT_TRUE(IsPrizeShown());
    }
}

// The praise stands low on the dial: clear of the arrows that have just been brought to the mark above the hub, and of
// the great wheel that the rings withdraw from under it.
TEST_F(FifteenTest, ThePraiseLeavesTheArrowsAtTheMarkAndTheWheelInView)
{
    Open(kSetup);
    const CRectF plate = player.Game().GetWinCaptionPlate();
    const CRectF wheel = player.Game().GetPlaceFile().GetLayer("object").GetObject("recess").GetBounds();
    EXPECT_FALSE(plate.Overlaps(wheel)) << plate.top << " to " << plate.bottom;
    EXPECT_GT(plate.top, player.Game<CMiniGameFifteen>().GetCircleParts().at(Hub).GetCenter().y);
}

TEST_F(FifteenTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

TEST_F(FifteenTest, ACellDroppedBeforeHalfWayGoesBack)
{
    Open(kSetup);
    player.Wait(1.1);
    const auto& fifteen = player.Game<CMiniGameFifteen>();
    const int gap = fifteen.GetOrder().FindCell(FifteenOrder::kEmptyCell);
    const int source = gap ^ 1;
    const CVector2 from = fifteen.GetPositionCenter(source);
    const CVector2 way = fifteen.GetPositionCenter(gap) - from;

    player.Drag(CPoint::FromVector2(from), CPoint::FromVector2(from + way * 0.4f));
    EXPECT_EQ(fifteen.GetOrder().GetCellAt(gap), FifteenOrder::kEmptyCell);
    player.Drag(CPoint::FromVector2(from), CPoint::FromVector2(from + way * 3.0f));
    EXPECT_EQ(fifteen.GetOrder().GetCellAt(source), FifteenOrder::kEmptyCell);
}

// A tile pressed where no gap is beside it cannot move, which the click's sound alone did not tell: it flushes red at
// once and stays put. A tile by the gap, pressed, is taken without a flush.
TEST_F(FifteenTest, ATilePressedAwayFromTheGapFlushesRedAndStaysPut)
{
    Open(kSetup);
    player.Wait(1.1);
    const auto& fifteen = player.Game<CMiniGameFifteen>();
    const FifteenOrder& order = fifteen.GetOrder();
    const CPoint origin = player.Game().GetOrigin();
    const int gap = order.FindCell(FifteenOrder::kEmptyCell);
    int stuck = 0;
    while (stuck == gap || order.GetMoveTarget(stuck))
        ++stuck;
    struct Row
    {
        int position;
        bool refused;
    };
    for (const auto& [position, refused] : {Row{gap ^ 1, false}, Row{stuck, true}})
    {
        const int cell = order.GetCellAt(position);
        // Clear of the picture in the middle of the tile.
        const CPoint point = CPoint::FromVector2(fifteen.GetPositionCenter(position) - CVector2(30, 30));
        const uint32_t before = Look("fifteen-unpressed").At(origin.x + point.x, origin.y + point.y);
        player.MoveTo(point);
        player.Press();
        player.Wait(0.1);
        const uint32_t pressed = Look("fifteen-pressed").At(origin.x + point.x, origin.y + point.y);
        player.Release();
        player.Wait(0.1);
        EXPECT_EQ(order.GetCellAt(position), cell) << position;
        ASSERT_GT(GreenOf(before), 30) << position;
        EXPECT_EQ(GreenOf(pressed) < GreenOf(before) * 0.7, refused)
            << position << ": green " << int(GreenOf(before)) << " to " << int(GreenOf(pressed));
        EXPECT_GE(RedOf(pressed) + 8, RedOf(before)) << position;
    }
}

// A ring turns by as much as the pointer turns round the middle, and stops there, however long the frames and however
// far the pointer jumps between them; the press or a jump may fall level with the middle, where the angle is 0.
TEST_F(FifteenTest, ARingEndsWhereThePointersAngleSays)
{
    struct Row
    {
        double frame;
        float jump;
        /// In jumps from the level of the middle on the right, where the drag starts and ends: up is negative.
        int from;
        int to;
    };
    constexpr Row kRows[] = {
        {0.05, 40, 0, -5}, {0.1, 80, 0, 3}, {0.2, 60, 2, -3}, {0.4, 80, -2, 2}, {0.4, 40, 0, -4}, {0.25, 60, 3, -1},
    };
    for (const Row& row : kRows)
        for (const bool atOnce : {false, true})
        {
            SCOPED_TRACE(testing::Message() << row.frame << " s frames, jumps of " << row.jump << " from " << row.from
                                            << " to " << row.to << (atOnce ? ", all at once" : ""));
            Open(kSetup);
            player.tick = row.frame;
            SlideFifteenCellsHome(player);
            // The first ring is the board under the others, which stays still.
            const CFifteenCirclePart& ring = player.Game<CMiniGameFifteen>().GetCircleParts().at(Hours);
            ASSERT_FALSE(ring.IsFixed());
            const float radius = ring.GetOuterRadius() - 30;
            const float step = 2 * std::asin(row.jump / (2 * radius));
            const auto pointAt = [&](int jumps) {
                const float angle = static_cast<float>(jumps) * step;
                return CPoint::FromVector2(ring.GetCenter() + CVector2(std::cos(angle), std::sin(angle)) * radius);
            };
            const auto angleOf = [&](CPoint point) {
                const CVector2 offset = point.ToVector2() - ring.GetCenter();
                return std::atan2(offset.y, offset.x);
            };

            const float before = ring.GetAngle();
            player.atOnce = atOnce;
            player.MoveTo(pointAt(row.from));
            player.Press();
            for (int jumps = row.from; jumps != row.to;)
                player.MoveTo(pointAt(jumps += row.to > row.from ? 1 : -1));
            player.Release();
            player.EndGesture();
            player.atOnce = false;

            const float wanted = Wrapped(before + angleOf(pointAt(row.to)) - angleOf(pointAt(row.from)));
            // Let go near its mark, it locks there.
            if (ring.IsFixed())
                EXPECT_LE(std::abs(wanted), 0.21f);
            else
                EXPECT_NEAR(Wrapped(ring.GetAngle() - wanted), 0, 1e-3f) << "turned from " << before;
        }
}

// The dial comes up from the mended tiles as its rings spin and grow to twice their size. A press then takes the ring
// that it lands on in the picture, and that ring stops in the hand and turns by as much as the pointer turns round the
// middle.
TEST_F(FifteenTest, ARingTakenAsTheDialComesUpTurnsAsThePointerDoes)
{
    // From straight after the last tile, while the rings still stand near their marks.
    constexpr RingTakenEarly kRows[] = {
        {Hub, 0, MiniGamePlayer::kShortTick},
        {Stars, 0.1, MiniGamePlayer::kShortTick},
        {Hours, 0, 0.1},
        {Hours, 0.4, MiniGamePlayer::kShortTick},
        {Stars, 1.0, MiniGamePlayer::kShortTick},
        {Hub, 0.5, MiniGamePlayer::kShortTick},
        {Hours, 1.5, MiniGamePlayer::kShortTick},
        {Stars, 0.4, 0.1},
        {Hours, 1.8, 0.1},
    };
    // The turn of the pointer, in jumps spread over the rest of the growing and past it.
    constexpr float kTurn = -1.3f;
    constexpr int kJumps = 8;
    for (const RingTakenEarly& row : kRows)
    {
        SCOPED_TRACE(testing::Message() << "ring " << row.ring << " pressed " << row.press << " s after the last tile, "
                                        << row.frame << " s frames");
        const double dropped = MendTheTilesFor(row);
        const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
        const CFifteenCirclePart& ring = rings.at(row.ring);
        // The middle of its band, or half way out on the hub.
        const float outer = ring.GetOuterRadius();
        const float inner = row.ring == Hub ? 0 : rings.at(row.ring + 1).GetOuterRadius();
        player.Wait(row.press);
        ASSERT_TRUE(ring.IsSpinning());
        const float reach = (outer + inner) / 2 * DialGrownAt(player.Game().GetElapsedTime() + row.frame - dropped);
        const auto pointAt = [&](float angle) {
            return CPoint::FromVector2(ring.GetCenter() + CVector2(std::cos(angle), std::sin(angle)) * reach);
        };

        player.MoveTo(pointAt(kGrip));
        player.Press();
        const float taken = ring.GetAngle();
        for (int jump = 1; jump <= kJumps; ++jump)
        {
            player.Wait(0.3);
            player.MoveTo(pointAt(kGrip + kTurn * static_cast<float>(jump) / kJumps));
        }
        ASSERT_FALSE(ring.IsSpinning());
        player.Release();
        player.EndGesture();

        // Of the pixels that the pointer stood on.
        const auto angleOf = [&](CPoint point) {
            const CVector2 offset = point.ToVector2() - ring.GetCenter();
            return std::atan2(offset.y, offset.x);
        };
        const float wanted = Wrapped(taken + angleOf(pointAt(kGrip + kTurn)) - angleOf(pointAt(kGrip)));
        if (ring.IsFixed())
            EXPECT_LE(std::abs(wanted), 0.21f);
        else
            EXPECT_NEAR(Wrapped(ring.GetAngle() - wanted), 0, 1e-3f) << "taken at " << taken;
    }
}

// While the dial comes up fastest, a long frame grows it by a tenth: a press just inside a ring's inner edge in the
// picture that the player saw takes that ring, not the one inside it that the grown dial would put there.
TEST_F(FifteenTest, APressAsTheDialGrowsTakesTheRingThatTheLastFrameShowedUnderIt)
{
    constexpr double kFrame = 0.25;
    for (const Ring wanted : {Hours, Stars})
        for (const double press : {0.75, 1.0})
        {
            SCOPED_TRACE(testing::Message() << "ring " << wanted << " pressed " << press << " s after the last tile");
            Open(kSetup);
            player.tick = kFrame;
            SlideFifteenCells(player);
            const double dropped = player.Game().GetElapsedTime();
            player.Wait(press);
            const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
            const CFifteenCirclePart& ring = rings.at(wanted);
            ASSERT_TRUE(ring.IsSpinning());
            // The move is a frame too: just inside the inner edge as that frame will show it.
            const float inner = rings.at(wanted + 1).GetOuterRadius();
            const float reach = inner * DialGrownAt(player.Game().GetElapsedTime() + kFrame - dropped) + 3;
            player.MoveTo(CPoint::FromVector2(ring.GetCenter() + CVector2(std::cos(kGrip), std::sin(kGrip)) * reach));
            // As drawn: the outer radius is that of the whole dial, twice the size of the tiles' dial.
            const float shown = ring.GetScale() / (2 * CFifteenCirclePart::kSmallScale);
            ASSERT_GT(reach, inner * shown);
            ASSERT_LT(reach, inner * shown + 6);
            player.Press();

            for (size_t index = Hours; index < rings.size(); ++index)
                EXPECT_EQ(rings[index].IsTurnedBySpin(), index != wanted) << "ring " << index;
            player.Release();
            player.EndGesture();
        }
}

// A ring taken as the dial comes up stays under the pointer as it is dragged round: the dial holds the size that it
// showed at the press while the ring is in hand, where growing on it, even by a frame, would carry the band out past
// the pointer and leave a ring that does not move under it. Let go, the dial comes up the rest of the way.
TEST_F(FifteenTest, ARingTakenAsTheDialComesUpStaysUnderThePointer)
{
    constexpr RingTakenEarly kRows[] = {
        {Hours, 0, MiniGamePlayer::kShortTick},
        {Hours, 0.6, MiniGamePlayer::kShortTick},
        {Stars, 1.0, MiniGamePlayer::kShortTick},
        {Hub, 0.2, MiniGamePlayer::kShortTick},
        {Stars, 0.4, 0.1},
    };
    // Round the middle, in steps as a hand drags an arrow towards the mark.
    constexpr float kTurn = -0.6f;
    constexpr int kJumps = 10;
    constexpr float kSmall = CFifteenCirclePart::kSmallScale;
    for (const RingTakenEarly& row : kRows)
    {
        SCOPED_TRACE(testing::Message() << "ring " << row.ring << " pressed " << row.press << " s after the last tile, "
                                        << row.frame << " s frames");
        const double dropped = MendTheTilesFor(row);
        player.Wait(row.press);
        const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
        const CFifteenCirclePart& ring = rings.at(row.ring);
        const CPoint pressed = OnGrowingBand(row.ring, kGrip, dropped);
        const float reach = (pressed.ToVector2() - ring.GetCenter()).Length();
        // As drawn: the outer radius is that of the whole dial, twice the size of the tiles' dial.
        const auto shownRadius = [&](size_t index) {
            return index == rings.size() ? 0.0f
                                         : rings[index].GetOuterRadius() * rings[index].GetScale() / (2 * kSmall);
        };

        player.MoveTo(pressed);
        // What the player saw as the hand went down, and the size at which the dial then holds, not a frame on.
        const float shown = ring.GetScale();
        player.Press();
        for (int jump = 1; jump <= kJumps; ++jump)
        {
            player.Wait(0.05);
            const float angle = kGrip + kTurn * static_cast<float>(jump) / kJumps;
            player.MoveTo(CPoint::FromVector2(ring.GetCenter() + CVector2(std::cos(angle), std::sin(angle)) * reach));
            EXPECT_FLOAT_EQ(ring.GetScale(), shown) << "after jump " << jump;
            EXPECT_LE(reach, shownRadius(row.ring)) << "after jump " << jump;
            EXPECT_GE(reach, shownRadius(row.ring + 1)) << "after jump " << jump;
        }
        player.Release();
        player.EndGesture();
        player.Wait(kSpinSeconds);
        for (const CFifteenCirclePart& each : rings)
            EXPECT_FLOAT_EQ(each.GetScale(), 2 * kSmall);
    }
}

// A ring taken from its spin and let go unturned, or only twitched by a hand held still, never rests unheld nearer its
// mark than a spin leaves it: let go nearer, on its mark or a few degrees off it, it goes on to that least distance the
// way that it stands from the mark; let go farther, it rests where it was let go. Nor does a twitch towards the mark
// hold it there, nor a let-go that holds only on the mark itself.
TEST_F(FifteenTest, ARingTakenFromItsSpinAndLetGoUnturnedRestsNoNearerItsMarkThanTheSpinLeavesIt)
{
    struct Row
    {
        Ring ring;
        /// How far from its mark, either way, it is let go, in radians.
        float nearest;
        float farthest;
        double frame;
        /// Seconds held still once it is taken: let go as it comes up, or once the dial is up.
        double hold;
        /// Pixels that the hand twitches, towards the mark, before the let-go.
        int twitch;
        /// How near its mark a let-go holds a ring, when not as shipped.
        const char* placementRange = nullptr;
    };
    constexpr Row kRows[] = {
        {Hours, 0, 0.12f, MiniGamePlayer::kShortTick, 0.5, 0},
        {Stars, 0, 0.12f, MiniGamePlayer::kShortTick, 2, 0},
        {Hub, 0, 0.12f, 0.1, 0.5, 0},
        {Hub, 0, 0.12f, MiniGamePlayer::kShortTick, 0.3, 1},
        {Hours, 0, 0.12f, MiniGamePlayer::kShortTick, 0.5, 3},
        {Hub, 0, 0.12f, MiniGamePlayer::kShortTick, 0.3, 0, "0.0"},
        {Stars, 0.14f, 0.24f, MiniGamePlayer::kShortTick, 0.2, 0},
        {Hours, 0.42f, kSpinClearOfMark, MiniGamePlayer::kShortTick, 0.2, 0},
        {Stars, 0.6f, kPi, MiniGamePlayer::kShortTick, 0.2, 0},
        {Hub, 0.8f, kPi, 0.1, 0, 0},
        {Hours, 1, kPi, MiniGamePlayer::kShortTick, 2, 3},
    };
    const auto intact = package.files;
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(testing::Message() << "ring " << row.ring << " let go " << row.nearest << " to " << row.farthest
                                        << " rad from its mark, " << row.frame << " s frames, held " << row.hold
                                        << " s, twitched " << row.twitch << " px");
        package.files = intact;
        if (row.placementRange)
            Tune("place_chapter1_puzzle-fifteen_place_circle_part_placement_range", row.placementRange);
        Open(kSetup);
        player.tick = row.frame;
        SlideFifteenCells(player);
        const double dropped = player.Game().GetElapsedTime();
        const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
        const CFifteenCirclePart& ring = rings.at(row.ring);
        // Taken as the last frame drew it, then twitched back by as much as a few pixels turn it.
        const float twitchBack = row.nearest > 0 && row.twitch != 0 ? 0.05f : 0.0f;
        player.WaitUntil([&] { return std::abs(Wrapped(ring.GetAngle())) >= row.nearest + twitchBack; }, 2);
        // In one step, where the ring is drawn then.
        player.atOnce = true;
        const CPoint pressed = OnGrowingBand(row.ring, kGrip, dropped);
        player.MoveTo(pressed);
        player.Press();
        player.EndGesture();
        player.atOnce = false;
        ASSERT_TRUE(ring.IsSpinning());
        EXPECT_FALSE(ring.IsTurnedBySpin()) << "not taken at once";

        // Held still, it stays where it was taken while the button is down.
        const float taken = ring.GetAngle();
        player.Wait(row.hold);
        EXPECT_EQ(ring.GetAngle(), taken);
        // A step to the right, at a grip below and right of the middle, turns it back towards its mark.
        if (row.twitch != 0)
        {
            player.MoveTo(pressed + CPoint(row.twitch, 0));
            ASSERT_LT(ring.GetAngle(), taken) << "not turned towards the mark";
        }
        const float letGo = Wrapped(ring.GetAngle());
        ASSERT_GE(std::abs(letGo), row.nearest);
        ASSERT_LE(std::abs(letGo), row.farthest);
        player.Release();
        player.EndGesture();
        EXPECT_FALSE(ring.IsShowingMiss()) << "let go at " << letGo << " with no turn of its own";
        player.WaitUntil([&] { return std::ranges::none_of(rings, &CFifteenCirclePart::IsTurnedBySpin); });
        EXPECT_FALSE(ring.IsFixed());
        const float rest = Wrapped(ring.GetAngle());
        EXPECT_GE(std::abs(rest), kSpinClearOfMark - 1e-4f) << "let go at " << letGo;
        if (std::abs(letGo) >= kSpinClearOfMark)
            EXPECT_EQ(rest, letGo);
        else
            EXPECT_NEAR(rest, std::copysign(kSpinClearOfMark, letGo), 1e-4f) << "let go at " << letGo;
    }
}

// Straight after the last tile all the rings still stand near their marks and near each other, turned by the spin. A
// ring only clicked then is neither held at its mark nor left standing on it, though one that the pointer turns home
// is held; and a ring let go joins none that only passes it.
TEST_F(FifteenTest, AsTheDialComesUpOnlyARingThatThePointerTurnsHomeIsHeldThere)
{
    struct Row
    {
        Ring ring;
        /// Seconds after the last tile is let go.
        double press;
        double frame;
        /// Turned home, or held still for so many seconds.
        bool turned;
        double hold;
    };
    constexpr Row kRows[] = {
        {Hub, 0, MiniGamePlayer::kShortTick, false, 0},
        {Stars, 0.05, MiniGamePlayer::kShortTick, false, 0.3},
        {Hours, 0, 0.1, false, 0},
        {Hub, 0, 0.1, false, 0.3},
        {Hours, 0.5, MiniGamePlayer::kShortTick, true, 0},
        {Stars, 0.6, 0.1, true, 0},
    };
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(testing::Message() << "ring " << row.ring << " pressed " << row.press << " s after the last tile, "
                                        << row.frame << " s frames, " << (row.turned ? "turned home" : "not turned"));
        Open(kSetup);
        player.tick = row.frame;
        SlideFifteenCells(player);
        const double dropped = player.Game().GetElapsedTime();
        const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
        const CFifteenCirclePart& ring = rings.at(row.ring);
        player.Wait(row.press);
        // Only the pointer brings it home, from out of reach, or it is clicked on its mark.
        ASSERT_NE(ring.IsAlignedWith(0), row.turned) << "at " << ring.GetAngle();
        // In one step, which may be a long one.
        player.atOnce = true;
        player.MoveTo(OnGrowingBand(row.ring, kGrip, dropped));
        player.Press();
        player.EndGesture();
        player.atOnce = false;
        const float taken = ring.GetAngle();
        if (row.turned)
            for (int jump = 1; jump <= 3; ++jump)
                player.MoveTo(OnGrowingBand(row.ring, kGrip - Wrapped(taken) * static_cast<float>(jump) / 3, dropped));
        player.Wait(row.hold);
        player.Release();
        player.EndGesture();
        EXPECT_EQ(ring.IsFixed(), row.turned);
        if (row.turned)
        {
            EXPECT_EQ(ring.GetAngle(), 0);
        }

        player.WaitUntil([&] { return std::ranges::none_of(rings, &CFifteenCirclePart::IsSpinning); });
        // Clicked on its mark, it goes on clear of the mark rather than resting on it unheld.
        if (!row.turned)
        {
            EXPECT_FALSE(ring.IsAlignedWith(0)) << "at " << ring.GetAngle();
        }
        // Joined, the others would turn with it.
        std::vector<float> others;
        for (const CFifteenCirclePart& other : rings)
            others.push_back(other.GetAngle());
        if (!row.turned)
            TurnFifteenRing(player, ring, ring.GetAngle() + 1);
        for (size_t index = Hours; index < rings.size(); ++index)
            if (index != row.ring)
            {
                EXPECT_FALSE(rings[index].IsFixed()) << "ring " << index;
                EXPECT_EQ(rings[index].GetAngle(), others[index]) << "ring " << index;
            }
    }
}

// The last ring may be held before the dial has come up. The dial then grows no more and shrinks from the size it is
// drawn at, never faster than it grew, down to the size of the tiles.
TEST_F(FifteenTest, TheDialHeldAsItComesUpShrinksFromTheSizeItHasReached)
{
    for (const double frame : {MiniGamePlayer::kShortTick, 0.05})
    {
        SCOPED_TRACE(testing::Message() << frame << " s frames");
        Open(kSetup);
        player.tick = frame;
        SlideFifteenCells(player);
        const double dropped = player.Game().GetElapsedTime();
        const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
        player.Wait(0.2);
        for (const Ring ring : {Hours, Stars, Hub})
        {
            player.MoveTo(OnGrowingBand(ring, kGrip, dropped));
            player.Press();
            const float taken = rings.at(ring).GetAngle();
            for (int jump = 1; jump <= 2; ++jump)
                player.MoveTo(OnGrowingBand(ring, kGrip - Wrapped(taken) * static_cast<float>(jump) / 2, dropped));
            player.Release();
            player.EndGesture();
            ASSERT_TRUE(rings.at(ring).IsFixed()) << "ring " << ring;
        }
        const float held = rings.at(Rim).GetScale();
        ASSERT_LT(held, 1.8f * CFifteenCirclePart::kSmallScale);

        // At its fastest the dial grows by half its size in a second.
        float largestStep = 0;
        std::vector<float> previous;
        for (const CFifteenCirclePart& ring : rings)
            previous.push_back(ring.GetScale());
        for (double waited = 0; waited < 2.5; waited += frame)
        {
            player.Wait(frame);
            for (size_t index = 0; index < rings.size(); ++index)
                largestStep = std::max(largestStep, std::abs(rings[index].GetScale() -
                                                             std::exchange(previous[index], rings[index].GetScale())));
        }
        EXPECT_LE(largestStep, 1.05f * CFifteenCirclePart::kSmallScale * static_cast<float>(frame));
        for (const CFifteenCirclePart& ring : rings)
            EXPECT_NEAR(ring.GetScale(), CFifteenCirclePart::kSmallScale, 1e-4f);
    }
}

// Rings that line up turn as one, and a ring let go on its mark stays there with them. Each ring that is held so lights
// up as it is, and keeps a fainter glow after, so that one which no longer takes a drag shows why while the others are
// turned; a ring let go elsewhere stays as it was.
TEST_F(FifteenTest, RingsHeldAtTheirMarkLightUpTogether)
{
    Open(kSetup);
    SlideFifteenCellsHome(player);
    const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
    ASSERT_EQ(rings.size(), 4u);
    const auto expectRings = [&](std::array<bool, 4> held, std::array<bool, 4> lit) {
        for (size_t index = 0; index < rings.size(); ++index)
        {
            EXPECT_EQ(rings[index].IsFixed(), held[index]) << "ring " << index;
            EXPECT_EQ(rings[index].GetFlashLevel() > 0, lit[index]) << "ring " << index;
        }
    };

    TurnFifteenRing(player, rings[Hours], 2);
    TurnFifteenRing(player, rings[Hub], 4);
    TurnFifteenRing(player, rings[Stars], 2);
    player.Wait(0.3);
    expectRings({true, false, false, false}, {false, false, false, false});
    const int loose = StarBandGreenness(rings[Stars], "fifteen-rings-loose");

    TurnFifteenRing(player, rings[Hours], 0.05f);
    EXPECT_EQ(rings[Stars].GetAngle(), 0);
    player.Wait(0.4);
    expectRings({true, true, true, false}, {false, true, true, false});

    // The band of stars, between its stars, is brighter by far while it glows.
    const int glowing = StarBandBrightness(rings[Stars], "fifteen-rings-held");
    player.Wait(1);
    expectRings({true, true, true, false}, {false, false, false, false});
    EXPECT_GT(glowing, StarBandBrightness(rings[Stars], "fifteen-rings-held-later") + 60);
    EXPECT_GT(StarBandGreenness(rings[Stars], "fifteen-rings-held-later"), loose + 20);
}

// Once the dial is up, a nudge of a pixel or two is how a player lays a ring on its mark: a release there holds it.
TEST_F(FifteenTest, AFineNudgeOntoTheMarkAfterTheSpinHoldsTheRing)
{
    Open(kSetup);
    SlideFifteenCellsHome(player);
    const CFifteenCirclePart& hub = player.Game<CMiniGameFifteen>().GetCircleParts()[Hub];
    TurnFifteenRing(player, hub, 0.23f);
    player.Wait(0.3);
    ASSERT_FALSE(hub.IsFixed());
    const CPoint grip = CPoint::FromVector2(hub.GetCenter() + CVector2(0, hub.GetOuterRadius() - 12));
    player.MoveTo(grip);
    player.Press();
    // Towards the mark, against the ring's angle: some 3 pixels.
    player.MoveTo(grip + CPoint(3, 0));
    ASSERT_LT(std::abs(std::remainder(hub.GetAngle(), 2 * std::numbers::pi_v<float>)), 0.2f);
    player.Release();
    player.EndGesture();
    player.Wait(0.3);
    EXPECT_TRUE(hub.IsFixed());
}

// A ring that came to rest on its mark would look done, though only a release holds it there.
TEST_F(FifteenTest, TheRingsSpinToRestAwayFromTheirMark)
{
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        MiniGameSetup setup = kSetup;
        setup.seed = seed;
        Open(setup);
        SlideFifteenCellsHome(player);
        // Rounded down.
        constexpr float kTwelfthOfATurn = 0.5235f;
        for (const CFifteenCirclePart& ring : player.Game<CMiniGameFifteen>().GetCircleParts())
        {
            if (!ring.IsFixed())
            {
                EXPECT_GE(std::abs(Wrapped(ring.GetAngle())), kTwelfthOfATurn);
            }
        }
    }
}

// Turned near enough to its mark that a release would hold it, a ring glows before it is let go, and so does a
// ring linked to it, which the release holds too. The flash that answers the release rises from that glow: a right
// move never looks darker for a moment.
TEST_F(FifteenTest, ARingInTheHandGlowsWhileALetGoWouldHoldItAndBrightensAsItIsHeld)
{
    for (const bool linked : {false, true})
    {
        SCOPED_TRACE(linked ? "the stars turned by the ring of hours" : "the stars in the hand");
        Open(kSetup);
        SlideFifteenCellsHome(player);
        const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
        const CFifteenCirclePart& hours = rings.at(Hours);
        const CFifteenCirclePart& stars = rings.at(Stars);
        ASSERT_FALSE(stars.IsFixed());
        if (linked)
        {
            TurnFifteenRing(player, hours, 2);
            TurnFifteenRing(player, stars, 2);
        }
        const CFifteenCirclePart& hand = linked ? hours : stars;
        const float start = hand.GetAngle();
        player.MoveTo(OnBand(hand, kGrip));
        player.Press();
        player.MoveTo(OnBand(hand, kGrip + kOutOfReach - start));
        player.Wait(0.1);
        EXPECT_FALSE(stars.IsInReachOfHome());
        const int away = StarBandBrightness(stars, "fifteen-ring-away");

        player.MoveTo(OnBand(hand, kGrip + kInReach - start));
        player.Wait(0.1);
        EXPECT_TRUE(stars.IsInReachOfHome());
        EXPECT_FALSE(stars.IsFixed());
        const int inReach = StarBandBrightness(stars, "fifteen-ring-in-reach");
        EXPECT_GT(inReach, away + 30);

        player.Release();
        player.EndGesture();
        EXPECT_TRUE(stars.IsFixed());
        EXPECT_FALSE(stars.IsInReachOfHome());
        // While the flash rises; the band has come a little further round, to its mark.
        for (const double after : {0.0, 0.15})
        {
            player.Wait(after);
            EXPECT_GE(StarBandBrightness(stars, "fifteen-ring-let-go"), inReach - 5)
                << after << " s after the let-go; " << away << " away, " << inReach << " in reach";
        }
    }
}

// The green of a fit tells the player to let go, on every ring: a white glow read on the dark rings, and was all but
// lost on the cream ring of hours, which it only paled.
TEST_F(FifteenTest, ARingInReachOfItsMarkShowsTheGreenOfAFitWhateverItsColour)
{
    struct Band
    {
        const char* name;
        Ring ring;
        /// From the middle, clear of the numerals, the stars and the hand.
        float radius;
    };
    for (const Band band :
         {Band{"cream hours", Hours, 192}, Band{"blue stars", Stars, 90}, Band{"violet hub", Hub, 60}})
    {
        SCOPED_TRACE(band.name);
        Open(kSetup);
        SlideFifteenCellsHome(player);
        const CFifteenCirclePart& ring = player.Game<CMiniGameFifteen>().GetCircleParts().at(band.ring);
        ASSERT_FALSE(ring.IsFixed());
        // Green less the mean of red and blue, by the median of the points round the band.
        const auto greenness = [&](const char* name) {
            const GameRunner::Picture picture = Look(name);
            std::vector<int> values;
            for (int step = 0; step < 36; ++step)
            {
                const float angle = static_cast<float>(step) * kTwoPi / 36;
                const CPoint at =
                    player.Game().GetOrigin() +
                    CPoint::FromVector2(ring.GetCenter() + CVector2(std::cos(angle), std::sin(angle)) * band.radius);
                const uint32_t pixel = picture.At(at.x, at.y);
                values.push_back(int(GreenOf(pixel)) - (int(RedOf(pixel)) + int(BlueOf(pixel))) / 2);
            }
            std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
            return values[values.size() / 2];
        };
        const float start = ring.GetAngle();
        player.MoveTo(OnBand(ring, kGrip));
        player.Press();
        player.MoveTo(OnBand(ring, kGrip + kOutOfReach - start));
        player.Wait(0.1);
        const int away = greenness("fifteen-ring-away-from-its-mark");
        player.MoveTo(OnBand(ring, kGrip + kInReach - start));
        player.Wait(0.1);
        ASSERT_TRUE(ring.IsInReachOfHome());
        EXPECT_GT(greenness("fifteen-ring-in-reach-of-its-mark"), away + 50);
        player.Release();
        player.EndGesture();
    }
}

// A ring let go a little off its mark would look held there, and a player would wait for it to lock: it flushes red at
// once, with a ring turned with it, and the red fades, while the hint's balloon holds the input too; the line says why
// it stays loose. A ring that the let-go only joins was not turned, and stays as it is. Let go on the mark it holds,
// and so it does some 8 degrees off, where a hand leaves an arrow that looks lined up; past about 23 degrees, twice the
// reach that holds it, a let-go is a turn like any other.
TEST_F(FifteenTest, ARingLetGoJustOffItsMarkFlushesRed)
{
    struct LetGo
    {
        const char* where;
        float angle;
        bool held;
        bool red;
    };
    const LetGo kLetGos[] = {
        {"on the mark", 0.05f, true, false},
        {"where a hand leaves it lined up", 0.14f, true, false},
        {"just short of it", 0.25f, false, true},
        {"just past it", -0.25f, false, true},
        {"just inside the reach of a miss", 0.38f, false, true},
        {"just outside it", 0.42f, false, false},
        {"far off", 1.2f, false, false},
    };
    for (const LetGo& letGo : kLetGos)
    {
        SCOPED_TRACE(letGo.where);
        Open(kSetup);
        SlideFifteenCellsHome(player);
        const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
        const CFifteenCirclePart& stars = rings.at(Stars);
        const CFifteenCirclePart& hub = rings.at(Hub);
        const CFifteenCirclePart& hours = rings.at(Hours);
        // The hub turns with the stars from here on. The hours wait where the stars are let go, to be joined then.
        TurnFifteenRing(player, hub, stars.GetAngle());
        ASSERT_FALSE(stars.IsFixed());
        if (letGo.red)
        {
            TurnFifteenRing(player, hours, letGo.angle);
            player.Wait(1);
            ASSERT_FALSE(hours.IsShowingMiss());
        }

        // A miss shows from the let-go: the band of stars is redder all round than it was.
        const auto redness = [&](const char* name) {
            std::vector<CPoint> band;
            for (int step = 0; step < 36; ++step)
                band.push_back(OnBand(stars, static_cast<float>(step) * kTwoPi / 36));
            return MedianRedness(Look(name), band);
        };
        const int before = redness("fifteen-ring-before-let-go");
        TurnFifteenRing(player, stars, letGo.angle);
        EXPECT_EQ(stars.IsFixed(), letGo.held);
        EXPECT_EQ(stars.IsShowingMiss(), letGo.red);
        const std::string line = player.Game().GetMenuDialog().FindGoalLine()->GetText().c_str();
        EXPECT_EQ(line.find("Just off the mark, so it stays loose") != std::string::npos, letGo.red) << line;
        EXPECT_EQ(hub.IsShowingMiss(), letGo.red) << "the ring that turned with it";
        EXPECT_FALSE(hours.IsShowingMiss()) << "the ring that the let-go joined";
        if (letGo.red)
        {
            EXPECT_GT(redness("fifteen-ring-missed"), before + 40);
        }
        player.ClickMenu(CMiniGameMenuDlg::kHintID);
        player.Wait(1);
        ASSERT_TRUE(player.Game().IsInputBlocked());
        EXPECT_FALSE(stars.IsShowingMiss());
    }
}

// The line's word on a ring let go just off its mark is taken back as that ring holds, before its reading time is up:
// it would go on telling the player to turn a ring that no longer turns.
TEST_F(FifteenTest, TheLineTakesBackItsJustOffTheMarkOnceThatRingHolds)
{
    Open(kSetup);
    SlideFifteenCellsHome(player);
    const CFifteenCirclePart& stars = player.Game<CMiniGameFifteen>().GetCircleParts().at(Stars);
    const auto saysJustOff = [&] {
        const std::string line = player.Game().GetMenuDialog().FindGoalLine()->GetText().c_str();
        return line.find("Just off the mark") != std::string::npos;
    };
    TurnFifteenRing(player, stars, 0.25f);
    ASSERT_FALSE(stars.IsFixed());
    ASSERT_TRUE(saysJustOff());
    TurnFifteenRing(player, stars, 0.02f);
    ASSERT_TRUE(stars.IsFixed());
    EXPECT_FALSE(saysJustOff());
}

// The line says what the mended dial becomes, and how many rings turn. Once they come up, it says how they are turned
// and held: an arrow dragged to the mark, let go as it glows, and the arrows of two rings left that near each other
// joining them, which two lines could not say beside the tiles. It counts no drags: a ring joined to one turned home
// goes home with it.
TEST_F(FifteenTest, TheLineSaysTheTilesRulesAndThenTheRingsAsTheyComeUp)
{
    Open(kSetup);
    const auto shown = [&] {
        std::string line = player.Game().GetMenuDialog().FindGoalLine()->GetText().c_str();
        std::ranges::replace(line, '\n', ' ');
        return line;
    };
    const auto turning = std::ranges::count_if(player.Game<CMiniGameFifteen>().GetCircleParts(),
                                               [](const CFifteenCirclePart& ring) { return !ring.IsFixed(); });
    EXPECT_THAT(shown(), testing::HasSubstr("Drag tiles to the gap"));
    EXPECT_THAT(shown(), testing::HasSubstr("Its " + std::to_string(turning) + " rings then spin up"));

    SlideFifteenCells(player);
    player.Wait(0.1);
    for (const char* words :
         {"Drag each ring’s arrow to the mark", "let go as it glows", "Arrows left in line turn as one"})
        EXPECT_THAT(shown(), testing::HasSubstr(words));
    EXPECT_THAT(shown(), testing::Not(testing::ContainsRegex("drag [0-9]")));
}

// The dial's four pieces all in the middle, two of them changed round, look almost whole: the line says that they are
// in but not each in its place, until a move puts them out again or home.
TEST_F(FifteenTest, TheLineSaysWhenThePiecesAreAllInButChangedRound)
{
    Open(kSetup);
    const auto says = [&] {
        std::string line = player.Game().GetMenuDialog().FindGoalLine()->GetText().c_str();
        std::ranges::replace(line, '\n', ' ');
        return line.find("not each in its place") != std::string::npos;
    };
    // Worked from the homes, not asked of the order: every middle position holds one of the dial's pieces.
    const auto piecesIn = [](const FifteenOrder& order) {
        return std::ranges::all_of(std::array{5, 6, 9, 10},
                                   [&](int position) { return order.HasHome(order.GetCellAt(position)); });
    };
    const auto changedRound = [&](const FifteenOrder& order) { return piecesIn(order) && !order.AreCellsPlaced(); };
    SlideFifteenCellsUntil(player, changedRound);
    Look("fifteen-changed-round");
    EXPECT_TRUE(says());
    SlideFifteenCellsUntil(player, [&](const FifteenOrder& order) { return !piecesIn(order); });
    EXPECT_FALSE(says());
    SlideFifteenCellsUntil(player, changedRound);
    ASSERT_TRUE(says());
    SlideFifteenCells(player);
    player.Wait(0.1);
    EXPECT_FALSE(says());
}

// "That near" on the line is the reach of the mark: an arrow left as far from its neighbour's as a let-go from the mark
// holds a ring joins the two, and one left as far as a let-go from the mark misses keeps them apart. Joined, they turn
// as one from then on, and a let-go at the mark holds both.
TEST_F(FifteenTest, TwoRingsJoinWhenTheirArrowsAreLeftAsNearAsTheMarkHoldsARing)
{
    struct Apart
    {
        const char* where;
        float angle;
        bool joined;
    };
    const Apart kAparts[] = {
        {"together", 0, true},
        {"well inside the mark's reach", 0.08f, true},
        {"just outside it", -0.22f, false},
        {"as far as a near miss", 0.3f, false},
    };
    // Clear of the mark, so that neither ring is held on the way.
    constexpr float kAway = 2;
    for (const Apart& apart : kAparts)
    {
        SCOPED_TRACE(apart.where);
        Open(kSetup);
        SlideFifteenCellsHome(player);
        const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
        const CFifteenCirclePart& hours = rings.at(Hours);
        const CFifteenCirclePart& stars = rings.at(Stars);
        // The stars go clear of where the hours will stand first: the spin may have left them anywhere.
        TurnFifteenRing(player, stars, kAway + 1.5f);
        TurnFifteenRing(player, hours, kAway);
        TurnFifteenRing(player, stars, kAway + apart.angle);
        ASSERT_FALSE(stars.IsFixed());
        ASSERT_FALSE(hours.IsFixed());

        TurnFifteenRing(player, stars, 0);
        EXPECT_TRUE(stars.IsFixed());
        EXPECT_EQ(hours.IsFixed(), apart.joined);
        EXPECT_NEAR(Wrapped(hours.GetAngle()), apart.joined ? 0 : kAway, 0.02f);
    }
}

// Each ring shows only its own part of the dial's hand, so each turning ring carries the same arrowhead at its outer
// edge: a point that widens to its barbs, which tells the player which end to set at the mark.
TEST_F(FifteenTest, EveryTurningRingShowsTheSameArrowheadAtItsEdge)
{
    // Rings that cannot turn stay with their arrows up, on the mark.
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        for (PlaceSDK::CPlaceObject* ring : place.Layer("circles").Get().GetObjects())
            Authoring::Detail::SetProperty(ring->GetProperties(), "Rotate", false);
    });
    Open(kSetup);
    SlideFifteenCellsHome(player);
    player.Wait(3);
    const GameRunner::Picture picture = Look("fifteen-arrowheads");
    const auto& rings = player.Game<CMiniGameFifteen>().GetCircleParts();
    // The gold of the hand, across the arrow at that depth under the ring's edge, in pixels.
    const auto goldAcross = [&](const CFifteenCirclePart& ring, float depth) {
        const CPoint origin = player.Game().GetOrigin();
        const CPoint middle =
            origin + CPoint::FromVector2(ring.GetCenter() - CVector2(0, ring.GetOuterRadius() - depth));
        int gold = 0;
        for (int x = middle.x - 40; x <= middle.x + 40; ++x)
        {
            const uint32_t pixel = picture.At(x, middle.y);
            gold += RedOf(pixel) > 150 && GreenOf(pixel) > 100 && int(RedOf(pixel)) - int(BlueOf(pixel)) > 90;
        }
        return gold;
    };
    // Near the point and near the barbs, on every ring as on the ring of hours.
    constexpr float kNearThePoint = 12;
    constexpr float kNearTheBarbs = 40;
    const int point = goldAcross(rings.at(Hours), kNearThePoint);
    const int barbs = goldAcross(rings.at(Hours), kNearTheBarbs);
    EXPECT_GE(barbs, point + 10);
    for (const Ring ring : {Stars, Hub})
    {
        EXPECT_NEAR(goldAcross(rings.at(ring), kNearThePoint), point, 3) << "ring " << ring;
        EXPECT_NEAR(goldAcross(rings.at(ring), kNearTheBarbs), barbs, 3) << "ring " << ring;
    }
}

TEST_F(FifteenTest, RingsThatCannotTurnLeaveOnlyCloseAndSkip)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        for (PlaceSDK::CPlaceObject* ring : place.Layer("circles").Get().GetObjects())
            Authoring::Detail::SetProperty(ring->GetProperties(), "Rotate", false);
    });
    Open(kSetup);
    const auto& fifteen = player.Game<CMiniGameFifteen>();
    SlideFifteenCellsHome(player);
    const CFifteenCirclePart& outer = fifteen.GetCircleParts().front();
    const float reach = outer.GetOuterRadius() - 12;
    player.Drag(CPoint::FromVector2(outer.GetCenter() + CVector2(reach, 0)),
                CPoint::FromVector2(outer.GetCenter() + CVector2(0, reach)));
    player.Wait(5);
    Look("fifteen-still-rings");
    EXPECT_TRUE(std::ranges::all_of(fifteen.GetCircleParts(), [](const CFifteenCirclePart& ring) {
        return ring.IsFixed() && ring.GetAngle() == 0;
    }));
    EXPECT_FALSE(fifteen.IsCompleted());
    ExpectCloseAndSkipToWork();
}

TEST_F(FifteenTest, PlaysCellsAndRingsOfOtherKindsAndNoRingsAtAll)
{
    const auto intact = package.files;
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        ReplaceWithOutline(place, "cells", 0);
        ReplaceWithOutline(place, "circles", place.Layer("circles").Get().GetObjects().size() - 1);
    });
    Open(kSetup);
    SlideFifteenCellsHome(player);
    player.Wait(2);
    Look("fifteen-unseen");
    EXPECT_FALSE(player.Game<CMiniGameFifteen>().IsCompleted());
    ExpectCloseAndSkipToWork();

    package.files = intact;
    ShortenLayer(kSetup.placeFile, "circles", 0);
    Open(kSetup);
    SlideFifteenCellsHome(player);
    player.Wait(2);
    EXPECT_FALSE(player.Game<CMiniGameFifteen>().IsCompleted());
    ExpectCloseAndSkipToWork();
}

TEST_F(FifteenTest, RefusesFourteenCells)
{
    ShortenLayer(kSetup.placeFile, "cells", 14);
    EXPECT_THAT([&] { Open(kSetup); }, testing::ThrowsMessage<CException>(testing::HasSubstr("'cells'")));
}

TEST(FifteenOrder, EveryShuffleCanBeSolved)
{
    // With the gap moved into the last corner, an order can be sorted exactly when an even number of exchanges does it.
    const auto canBeSorted = [](FifteenOrder order) {
        for (int gap = order.FindCell(FifteenOrder::kEmptyCell); gap != FifteenOrder::kEmptyCell;)
        {
            const int next = gap % 4 < 3 ? gap + 1 : gap + 4;
            order.Swap(std::exchange(gap, next), next);
        }
        bool even = true;
        for (int cell = 0; cell < FifteenOrder::kEmptyCell; ++cell)
            if (order.GetCellAt(cell) != cell)
            {
                order.Swap(cell, order.FindCell(cell));
                even = !even;
            }
        return even;
    };

    // The one cell without a home in the second set lies next to the gap, which gives no further freedom.
    for (const auto& [homes, needsEven] : {std::pair(0x7FFF, true), {0x3FFF, true}, {0x5FFF, false}, {0x0660, false}})
    {
        int odd = 0;
        for (uint32_t seed = 0; seed < 300; ++seed)
        {
            CRandom random(seed);
            FifteenOrder order(homes);
            order.Shuffle(random);
            odd += !canBeSorted(order);
        }
        EXPECT_EQ(odd == 0, needsEven) << homes;
    }
}
