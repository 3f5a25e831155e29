#include "game/common/quest_hint_dlg.h"
#include "game/minigames/count_plate.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/mirror.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/grab_point.h"
#include "tests/support/minigames/solvers/mirror.h"

#include <numbers>
#include <stdexcept>

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGameMirror",
                              .placeFile = "place/chapter3/puzzle-mirror.place",
                              .menuPlaceFile = "place/chapter3/menu-mirror.place",
                              .hintTextID = "HINT_PUZZLE_MIRROR"};

class MirrorTest : public MiniGameTest
{
protected:
    /// Opens the game, and takes its top shard in the hand by a click near the shard's middle.
    struct HeldShard
    {
        const CMirrorPiece& shard;
        /// Where the pointer took it, and where its corner lay then.
        CPoint grip;
        CPoint from;

        /// Where the pointer holds it with its corner so far from its mark's.
        CPoint PointerAt(CPoint offset) const { return grip + shard.GetHome() + offset - from; }
    };
    HeldShard TakeTopShard(std::string_view graphics = {})
    {
        Open(kSetup, {}, graphics);
        const auto& mirror = player.Game<CMiniGameMirror>();
        const CMirrorPiece& shard = mirror.GetPieces().back();
        const HeldShard held{shard, GripOf(static_cast<int>(mirror.GetPieces().size()) - 1), shard.position};
        player.Click(held.grip);
        player.Wait(0.1);
        return held;
    }
    /// Opens the game, and takes the shard of that name in the hand by a click near its middle.
    HeldShard TakeShard(std::string_view name)
    {
        Open(kSetup);
        const auto& mirror = player.Game<CMiniGameMirror>();
        const int index = static_cast<int>(&ShardNamed(name) - mirror.GetPieces().data());
        const CPoint from = mirror.GetPieces()[index].position;
        const CPoint grip = GripOf(index);
        player.Click(grip);
        player.Wait(0.1);
        return {mirror.GetPieces().back(), grip, from};
    }
    /// The shard of that name, wherever the pick-ups have moved it among the others.
    const CMirrorPiece& ShardNamed(std::string_view name) const
    {
        const auto& pieces = player.Game<CMiniGameMirror>().GetPieces();
        const auto shard = std::ranges::find_if(
            pieces, [&](const CMirrorPiece& piece) { return piece.GetObject().GetName() == name; });
        if (shard == pieces.end())
            throw std::logic_error("There is no shard " + std::string(name));
        return *shard;
    }
    /// The rectangle that the marks fill, which is the glass's; the glass is the oval within it.
    CRect TheGlass() const
    {
        CRect glass;
        for (const CMirrorPiece& piece : player.Game<CMiniGameMirror>().GetPieces())
        {
            const CPoint end = piece.GetHome() + piece.GetSize();
            glass.Include({piece.GetHome().x, piece.GetHome().y, end.x, end.y});
        }
        return glass;
    }
    CPoint CentreOfTheGlass() const
    {
        const CRect glass = TheGlass();
        return (glass.TopLeft() + glass.BottomRight()) / 2;
    }
    /// From a shard's mark to that of another, middle to middle.
    static CVector2 FromMarkToMark(const CMirrorPiece& shard, const CMirrorPiece& other)
    {
        return (other.GetHome() + other.GetSize() / 2 - shard.GetSize() / 2 - shard.GetHome()).ToVector2();
    }
    /// The point nearest a shard's middle at which a click takes it. Throws when the shards above cover it all over.
    CPoint GripOf(int index) const
    {
        const auto& mirror = player.Game<CMiniGameMirror>();
        const CMirrorPiece& shard = mirror.GetPieces()[index];
        const CPoint end = shard.position + shard.GetSize();
        const std::optional<CPoint> grip =
            FindGrabPoint({shard.position.x, shard.position.y, end.x, end.y},
                          [&](CPoint point) { return mirror.FindPieceAt(point) == index; });
        if (!grip)
            throw CException("Shard %d is covered all over", index);
        return *grip;
    }
    /// Carries the shard in the hand until its corner lies so far from its mark's.
    void HoldOffItsMark(const HeldShard& held, CPoint offset)
    {
        player.MoveTo(held.PointerAt(offset));
        player.Wait(0.1);
    }
    /// On the screen: the shard's mark, and round it as far as the shard in the hand may lie while the mark answers.
    CRect RoundTheMark(const CMirrorPiece& shard) const
    {
        const CPoint corner = player.Game().GetOrigin() + shard.GetHome() - CPoint(14, 14);
        const CPoint far = player.Game().GetOrigin() + shard.GetHome() + shard.GetSize() + CPoint(14, 14);
        return {corner.x, corner.y, far.x, far.y};
    }
};

} // namespace

TEST_F(MirrorTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        player.tick = tick;
        SolveMirror(player);
        Look("mirror-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(MirrorTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

// The plate on the frame's top counts the shards fitted, and not one put down loose by its mark.
TEST_F(MirrorTest, ThePlateCountsTheShardsFittedAndNotOneLeftLoose)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const auto counted = [&] {
        return std::string(player.Game().GetMenuDialog().GetChildByID(CountPlate::kID).GetText().c_str());
    };
    EXPECT_EQ(counted(), "0 of 8");
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CPoint home = mirror.GetPieces()[top].GetHome();
    ASSERT_TRUE(CarryShard(player, top, home + CPoint(20, 0)));
    ASSERT_FALSE(mirror.GetPieces()[top].IsPlaced());
    EXPECT_EQ(counted(), "0 of 8");
    ASSERT_TRUE(CarryShard(player, top, home));
    ASSERT_TRUE(mirror.GetPieces()[top].IsPlaced());
    EXPECT_EQ(counted(), "1 of 8");
}

TEST_F(MirrorTest, AShardSnapsBelowTenPixelsAndThenStays)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const CPoint home = shard.GetHome();

    ASSERT_TRUE(CarryShard(player, top, home + CPoint(10, 0)));
    EXPECT_EQ(shard.position, home + CPoint(10, 0));
    ASSERT_TRUE(CarryShard(player, top, home + CPoint(9, 0)));
    EXPECT_EQ(shard.position, home);
    EXPECT_FALSE(CarryShard(player, top, {100, 100}));
    player.Wait(0.3);
    Look("mirror");

    ASSERT_TRUE(CarryShard(player, top - 1, {5, 5}));
    EXPECT_EQ(mirror.GetPieces().back().position, CPoint(28, 40)) << "The board's corner, below the count's plate";
}

// The marks round the mirror's rim lie nearest the board's edge, which holds the shard in the hand; on either screen
// each shard, carried in from every side, still comes near enough to light its mark green, and the click fits it.
TEST_F(MirrorTest, EveryShardReachesItsMarkFromEachSideOnBothScreens)
{
    for (const CPoint screen : {CPoint(1024, 768), CPoint(1680, 1050)})
    {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        Open(kSetup, {}, FormatString("window_width='%d' window_height='%d'", screen.x, screen.y).AsView());
        const auto& mirror = player.Game<CMiniGameMirror>();
        for (int loose = static_cast<int>(mirror.GetPieces().size()) - 1; loose >= 0; --loose)
        {
            const CPoint from = mirror.GetPieces()[loose].position;
            const CPoint grip = GripOf(loose);
            player.Click(grip);
            player.Wait(0.1);
            const CMirrorPiece& shard = mirror.GetPieces().back();
            SCOPED_TRACE(shard.GetObject().GetName().c_str());
            const HeldShard held{shard, grip, from};
            for (const CPoint side : {CPoint(-9, 0), CPoint(9, 0), CPoint(0, -9), CPoint(0, 9), CPoint(-6, -7)})
            {
                HoldOffItsMark(held, side);
                EXPECT_EQ(shard.position, shard.GetHome() + side);
                EXPECT_TRUE(shard.IsFittingInHand());
            }
            player.Click(held.PointerAt({6, 7}));
            EXPECT_TRUE(shard.IsPlaced());
        }
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(MirrorTest, AShardThatMissesItsMarkFlushesRedAndLiesThereLoose)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const CPoint home = shard.GetHome();

    ASSERT_TRUE(CarryShard(player, top, home + CPoint(0, 12)));
    EXPECT_TRUE(shard.IsBlushing());
    EXPECT_FALSE(shard.IsPlaced());
    player.Wait(1);
    EXPECT_FALSE(shard.IsBlushing());
    EXPECT_EQ(shard.position, home + CPoint(0, 12)) << "It stays where it was put down";

    ASSERT_TRUE(CarryShard(player, top, home + CPoint(3, 3)));
    EXPECT_TRUE(shard.IsPlaced());
    EXPECT_FALSE(shard.IsBlushing()) << "A shard that fits does not flush";
}

namespace
{

int Brightness(uint32_t color)
{
    return int(RedOf(color)) + int(GreenOf(color)) + int(BlueOf(color));
}

/// The warm light of a mark nearing its shard: nothing else in the frame's gilding, violet, brown and dusk blue is as
/// orange.
bool IsAmber(uint32_t color)
{
    return RedOf(color) > 180 && RedOf(color) > GreenOf(color) + 70 && GreenOf(color) > BlueOf(color) + 50;
}

/// The light of a fit.
bool IsGreen(uint32_t color)
{
    return GreenOf(color) > RedOf(color) + 60 && GreenOf(color) > BlueOf(color) + 60;
}

} // namespace

// A shard laid a few pixels off its mark must not pass for one that fits: the mark's gold outline runs across its
// glass until it fits, and then goes out.
TEST_F(MirrorTest, AMarkStaysOutlinedInGoldUntilItsShardFitsAndThenGoesOut)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const CPoint home = shard.GetHome();
    EXPECT_GT(shard.GetOutlineLevel(), 0.5f) << "Before it is moved";
    ASSERT_TRUE(CarryShard(player, top, home + CPoint(12, 0)));
    player.Wait(1.5);
    ASSERT_FALSE(shard.IsPlaced());
    EXPECT_GT(shard.GetOutlineLevel(), 0.5f) << "While it lies near its mark";
    Look("mirror-loose-near-its-mark");

    ASSERT_TRUE(CarryShard(player, top, home + CPoint(4, 0)));
    ASSERT_TRUE(shard.IsPlaced());
    EXPECT_GT(shard.GetOutlineLevel(), 0.5f) << "It does not go out before it flares";
    player.Wait(0.45);
    EXPECT_GT(shard.GetOutlineLevel(), 0.8f) << "The outline flares at the fit";
    player.Wait(1);
    EXPECT_EQ(shard.GetOutlineLevel(), 0.0f);
    Look("mirror-fitted");
    for (const CMirrorPiece& other : mirror.GetPieces())
    {
        if (!other.IsPlaced())
        {
            EXPECT_GT(other.GetOutlineLevel(), 0.5f) << "The other marks stay outlined";
        }
    }
}

// The skip's caption says that the thread finds its own way: the shards go home under it, and a loose one keeps its
// shadow, its duller glass and its mark's gold outline only until it sits in its mark.
TEST_F(MirrorTest, ASkipSendsEveryShardHomeAndEachLosesItsLooseLookAsItFits)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const auto& skip = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
    ASSERT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
    // Put down just too far to fit, so that its mark is still pulsing as the skip brings it home.
    ASSERT_TRUE(CarryShard(player, top, mirror.GetPieces()[top].GetHome() + CPoint(0, 24)));
    ASSERT_TRUE(mirror.GetPieces()[top].IsShowingNearMiss());

    // The press on Skip is the button's: the shard in the hand is not put down by it, and goes home with the others.
    player.Click(GripOf(0));
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    ASSERT_TRUE(mirror.IsSkipped());
    EXPECT_FALSE(mirror.GetPieces().back().IsBlushing());

    for (double waited = 0; waited < 1.5; waited += player.tick)
    {
        player.Wait(player.tick);
        for (const CMirrorPiece& shard : mirror.GetPieces())
        {
            if (shard.position != shard.GetHome())
            {
                EXPECT_GT(shard.GetLooseLook(), 0.0f) << "Loose until it fits, at " << waited << " s";
            }
            else
            {
                EXPECT_EQ(shard.GetLooseLook(), 0.0f) << "At home at " << waited << " s";
                EXPECT_EQ(shard.GetOutlineLevel(), 0.0f) << "At home at " << waited << " s";
            }
        }
    }
    Look("mirror-skipped");
    for (const CMirrorPiece& shard : mirror.GetPieces())
    {
        EXPECT_EQ(shard.position, shard.GetHome());
        EXPECT_FALSE(shard.IsBlushing());
    }
    EXPECT_EQ(Finish(), Outcome::Skipped);
}

// Hint and Close take their own presses: the shard stays in the hand, on the board by the buttons, and is neither put
// down there nor flushed red for missing its mark.
TEST_F(MirrorTest, TheFramesButtonsLeaveTheShardInTheHand)
{
    for (const int32_t button : {CMiniGameMenuDlg::kHintID, CMiniGameMenuDlg::kCloseID})
    {
        SCOPED_TRACE(button);
        const HeldShard held = TakeTopShard();
        const auto& mirror = player.Game<CMiniGameMirror>();
        HoldOffItsMark(held, {40, 40});

        player.ClickMenu(button);
        EXPECT_TRUE(mirror.IsHoldingShard());
        EXPECT_FALSE(held.shard.IsBlushing());
        const CPoint end = held.shard.position + held.shard.GetSize();
        EXPECT_TRUE(held.shard.position.x >= 28 && held.shard.position.y >= 28 && end.x <= 852 && end.y <= 528)
            << "On the board";
        if (button == CMiniGameMenuDlg::kCloseID)
        {
            EXPECT_EQ(Finish(), Outcome::Closed);
            continue;
        }
        EXPECT_TRUE(mirror.GetHintBalloon().IsShowing());
        player.Wait(1.5);
        Look("mirror-hint-in-hand");
        game.Click(CPoint::FromVector2(
            mirror.GetHintBalloon().GetChildByID(CQuestHintDlg::kPictureID).GetScreenRect().ToRectF().Center()));
        player.Wait(1.5);
        ASSERT_FALSE(mirror.IsInputBlocked());
        HoldOffItsMark(held, {60, 50});
        EXPECT_EQ(held.shard.position, held.shard.GetHome() + CPoint(60, 50)) << "Still in the hand";
    }
}

// A player who asks is stuck with shards that look laid: the hint tells a fitted shard from a loose one.
TEST_F(MirrorTest, TheHintSaysHowAFittedShardAndALooseOneLook)
{
    Open(kSetup);
    player.ClickMenu(CMiniGameMenuDlg::kHintID);
    player.Wait(1.5);
    Look("mirror-hint");
    const std::string hint = player.Game().GetHintBalloon().GetChildByID(CQuestHintDlg::kTextID).GetText().c_str();
    for (const char* words :
         {"glints gold", "outline of its mark goes out", "casts a shadow", "is loose", "snaps in",
          "brightens as the shard nears it", "lights up green", "pulses", "how many are loose", "at the top"})
        EXPECT_THAT(hint, testing::HasSubstr(words));
    // Amber is not a wrong shard's colour: the line says what each colour means.
    std::string line = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kLabelID).GetText().c_str();
    std::ranges::replace(line, '\n', ' ');
    for (const char* words : {"amber brightens near", "click on green", "or it lies loose"})
        EXPECT_THAT(line, testing::HasSubstr(words));
}

// A loose shard lies on the glass and shadows what is under it, as plainly over the mirror's backing as over the
// velvet; the shadow goes with the shard.
TEST_F(MirrorTest, ALooseShardCastsAShadowOverTheVelvetAndOverTheMirrorsBacking)
{
    // The sum of the three channels; about 20 levels a channel.
    constexpr int kPlainShadow = 60;
    struct Ground
    {
        const char* name;
        /// From its home, where the shard is laid inside the oval; none for where it was scattered.
        std::optional<CPoint> laidAt;
    };
    for (const Ground& ground : {Ground{"velvet", std::nullopt}, Ground{"backing", CPoint(20, 60)}})
    {
        SCOPED_TRACE(ground.name);
        Open(kSetup);
        const auto& mirror = player.Game<CMiniGameMirror>();
        const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
        const CMirrorPiece& shard = mirror.GetPieces().back();
        if (ground.laidAt)
        {
            ASSERT_TRUE(CarryShard(player, top, shard.GetHome() + *ground.laidAt));
        }
        const CPoint corner = shard.position;
        const CPoint end = corner + shard.GetSize();

        // Clear of every shard by a pixel, with the shard three pixels to the left and four up.
        const auto inShadow = [&](CPoint point) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (mirror.FindPieceAt(point + CPoint(dx, dy)))
                        return false;
            return mirror.FindPieceAt(point - CPoint(3, 4)) == top;
        };
        std::vector<CPoint> shade;
        for (int y = corner.y; y < end.y + 4; ++y)
            for (int x = corner.x; x < end.x + 3; ++x)
                if (inShadow({x, y}))
                    shade.emplace_back(x, y);
        ASSERT_GT(shade.size(), 50u);
        player.Wait(1);
        const GameRunner::Picture shadowed = Look(FormatString("mirror-shadowed-on-%s", ground.name).c_str());

        const CPoint away = ground.laidAt || mirror.GetPieces()[0].position.y < 200 ? CPoint(40, 360) : CPoint(300, 40);
        ASSERT_TRUE(CarryShard(player, top, away));
        player.Wait(1);
        const GameRunner::Picture unshadowed = Look(FormatString("mirror-unshadowed-on-%s", ground.name).c_str());

        // Half the points at least, so that the marks' outlines, drawn over the shadow, do not count.
        std::vector<int> darkening;
        for (const CPoint point : shade)
        {
            ASSERT_FALSE(mirror.FindPieceAt(point));
            const CPoint at = mirror.GetOrigin() + point;
            darkening.push_back(Brightness(unshadowed.At(at.x, at.y)) - Brightness(shadowed.At(at.x, at.y)));
        }
        std::ranges::nth_element(darkening, darkening.begin() + std::ssize(darkening) / 2);
        EXPECT_GE(darkening[darkening.size() / 2], kPlainShadow);
    }
}

// The player must see that the click took the shard before the pointer moves on.
TEST_F(MirrorTest, AClickedShardIsLiftedAtOnceWithoutAMove)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const CPoint grip = GripOf(static_cast<int>(mirror.GetPieces().size()) - 1);
    const auto brightness = [&](std::string_view name) {
        const GameRunner::Picture picture = Look(name);
        const uint32_t color = picture.At(mirror.GetOrigin().x + grip.x, mirror.GetOrigin().y + grip.y);
        return Lightness(color);
    };
    player.MoveTo(grip);
    player.Wait(1);
    const float hovered = brightness("mirror-hovered");
    player.Click(grip);
    player.Wait(0.1);
    EXPECT_GT(brightness("mirror-held"), hovered + 7) << "The held shard's glass lights up";
}

// Which shard is in the hand shows at a glance: it carries the light of its own edge, which a shard lying on the board
// does not.
TEST_F(MirrorTest, TheShardInTheHandCarriesALitEdge)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const CPoint corner = shard.position;
    const CPoint end = corner + shard.GetSize();
    const CPoint grip = GripOf(top);
    // Its own points two pixels from its edge, and those further in.
    std::vector<CPoint> edge;
    std::vector<CPoint> inside;
    for (int y = corner.y; y < end.y; ++y)
        for (int x = corner.x; x < end.x; ++x)
            if (mirror.FindPieceAt({x, y}) == top)
                (std::ranges::any_of(std::initializer_list<CPoint>{{2, 0}, {-2, 0}, {0, 2}, {0, -2}},
                                     [&](CPoint step) { return mirror.FindPieceAt(CPoint(x, y) + step) != top; })
                     ? edge
                     : inside)
                    .emplace_back(x, y);
    ASSERT_GT(edge.size(), 100u);

    player.MoveTo(grip);
    player.Wait(1);
    const GameRunner::Picture lying = Look("mirror-shard-under-the-pointer");
    player.Click(grip);
    player.Wait(0.1);
    const GameRunner::Picture held = Look("mirror-shard-in-the-hand");
    ASSERT_EQ(shard.position, corner) << "Taken without a move";
    const auto brightening = [&](const std::vector<CPoint>& points) {
        std::vector<int> more;
        for (const CPoint point : points)
        {
            const CPoint at = mirror.GetOrigin() + point;
            more.push_back(Brightness(held.At(at.x, at.y)) - Brightness(lying.At(at.x, at.y)));
        }
        std::ranges::nth_element(more, more.begin() + std::ssize(more) / 2);
        return more[more.size() / 2];
    };
    // The sum of three channels. Without the lit edge, the points by the edge light up about as much as the glass
    // within (about 10 more); with it, some 60 more.
    EXPECT_GE(brightening(edge), brightening(inside) + 40);
}

// Before the click the player sees whether it will fit: the mark's outline is lit to the full, and green, while the
// shard in the hand is near enough to snap in, and no sooner. The held shard's own edge, a few pixels off it, is gold.
TEST_F(MirrorTest, AMarkLightsUpWhileTheShardInTheHandIsNearEnoughToFit)
{
    const HeldShard held = TakeTopShard();
    const CMirrorPiece& shard = held.shard;
    const CPoint home = shard.GetHome();
    // Nothing in the frame's gold, violet, brown and dusk blue is green.
    const auto greenRoundTheMark = [&](const GameRunner::Picture& picture) {
        int green = 0;
        const CRect around = RoundTheMark(shard);
        for (int y = around.top; y < around.bottom; ++y)
            for (int x = around.left; x < around.right; ++x)
            {
                const uint32_t pixel = picture.At(x, y);
                green += GreenOf(pixel) > RedOf(pixel) + 60 && GreenOf(pixel) > BlueOf(pixel) + 60;
            }
        return green;
    };
    struct Spot
    {
        CPoint offset;
        bool lit;
    };
    for (const Spot spot :
         {Spot{{12, 0}, false}, Spot{{9, 0}, true}, Spot{{-6, -7}, true}, Spot{{0, 11}, false}, Spot{{3, 3}, true}})
    {
        SCOPED_TRACE(testing::Message() << spot.offset.x << ", " << spot.offset.y);
        HoldOffItsMark(held, spot.offset);
        ASSERT_EQ(shard.position, home + spot.offset);
        const int green =
            greenRoundTheMark(Look(spot.lit ? "mirror-shard-in-reach-of-its-mark" : "mirror-shard-out-of-reach"));
        if (spot.lit)
        {
            EXPECT_GT(shard.GetOutlineLevel(), 0.95f);
            EXPECT_GT(green, 1000) << "The outline is green";
        }
        else
        {
            EXPECT_LT(green, 200) << "Its mark warms as it nears, but is not green until the click will fit";
        }
    }
    player.Click(held.PointerAt({3, 3}));
    EXPECT_TRUE(shard.IsPlaced()) << "The lit outline promised a fit";
}

// A shard put down a little too far off its mark says that it was near: its mark's outline pulses up to the full and
// settles back; one put down far off does not.
TEST_F(MirrorTest, ADropThatNearlyFitsMakesItsMarkPulse)
{
    struct Drop
    {
        CPoint offset;
        bool near;
    };
    for (const Drop drop : {Drop{{9, 5}, true}, Drop{{-17, -5}, true}, Drop{{0, 40}, false}})
    {
        SCOPED_TRACE(testing::Message() << drop.offset.x << ", " << drop.offset.y);
        Open(kSetup);
        const auto& mirror = player.Game<CMiniGameMirror>();
        const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
        const CMirrorPiece& shard = mirror.GetPieces().back();
        ASSERT_TRUE(CarryShard(player, top, shard.GetHome() + drop.offset));
        ASSERT_FALSE(shard.IsPlaced());
        EXPECT_EQ(shard.IsShowingNearMiss(), drop.near);
        float highest = 0;
        for (double waited = 0; waited < 1.5; waited += player.tick)
        {
            player.Wait(player.tick);
            highest = std::max(highest, shard.GetOutlineLevel());
        }
        if (drop.near)
        {
            EXPECT_GT(highest, 0.9f);
        }
        else
        {
            EXPECT_LT(highest, 0.6f);
        }
        EXPECT_LT(shard.GetOutlineLevel(), 0.6f) << "It settles back to an open mark's outline";
        EXPECT_GT(shard.GetOutlineLevel(), 0.5f);
    }
}

// "mousemove X Y click 1", or a long frame, hands the game the pointer's jump and the press in the same reading.
TEST_F(MirrorTest, AShardIsPutDownWhereTheClickIsThoughThePointerJumpedThereInTheSameFrame)
{
    Open(kSetup);
    player.atOnce = true;
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const CPoint home = shard.GetHome();

    ASSERT_TRUE(CarryShard(player, top, home + CPoint(0, 30)));
    EXPECT_EQ(shard.position, home + CPoint(0, 30));
    ASSERT_TRUE(CarryShard(player, top, home + CPoint(4, -3)));
    EXPECT_TRUE(shard.IsPlaced());
    EXPECT_EQ(shard.position, home);
}

TEST_F(MirrorTest, ShardsLargerThanTheBoardStartAtItsCorner)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        place.Object("rect").Get().GetTransform().size = CVector3(20, 20, 0);
    });
    Open(kSetup);
    const CPoint corner = player.Place().GetLayer("background").GetObject("rect").GetPixelRect().TopLeft();
    for (const CMirrorPiece& shard : player.Game<CMiniGameMirror>().GetPieces())
    {
        EXPECT_NEAR(shard.position.x, corner.x, 1);
        EXPECT_NEAR(shard.position.y, corner.y, 1);
    }
}

TEST_F(MirrorTest, NamesTheLayerThatIsShort)
{
    const auto intact = package.files;
    for (const char* layer : {"masks", "background"})
    {
        package.files = intact;
        ShortenLayer(kSetup.placeFile, layer, 0);
        EXPECT_THAT([&] { Open(kSetup); },
                    testing::ThrowsMessage<CException>(testing::HasSubstr(FormatString("'%s'", layer).c_str())));
    }
}

TEST_F(MirrorTest, RefusesFewerStartPlacesThanShards)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        place.Object("mirror").Get().SetName("old mirror");
        place.Layer("masks").Region("mirror").Box(100, 100, 400, 400).ControlPoint("start", {200, 200});
    });
    EXPECT_THAT([&] { Open(kSetup); }, testing::ThrowsMessage<CException>(testing::HasSubstr("'mirror' has 1 points")));
}

// A shard carried in steps seldom stops within the snap distance: its own mark answers from further off, in an amber
// that brightens as the shard nears it, so that the player finds which outline is this shard's. Far off it stays as
// every other mark; the amber is never the green of a fit, and the fit is green, not amber.
TEST_F(MirrorTest, TheMarkOfTheShardInTheHandWarmsAsTheShardNearsIt)
{
    const HeldShard held = TakeTopShard();
    const CMirrorPiece& shard = held.shard;
    const CPoint home = shard.GetHome();

    struct Light
    {
        /// The brightness of the amber pixels round the mark, summed.
        int amber = 0;
        /// Pixels as green as a fit's outline.
        int green = 0;
    };
    const auto lightOfTheMark = [&](const GameRunner::Picture& picture) {
        Light light;
        const CRect around = RoundTheMark(shard);
        for (int y = around.top; y < around.bottom; ++y)
            for (int x = around.left; x < around.right; ++x)
            {
                const uint32_t pixel = picture.At(x, y);
                if (IsAmber(pixel))
                    light.amber += Brightness(pixel);
                light.green += IsGreen(pixel);
            }
        return light;
    };
    // Worked from the pictures: the backing, the glass, the frame's gilding and the open marks' pale gold give no
    // amber; the mark's first light gives some 600,000, its light just outside the fit 850,000, and a fit over a
    // thousand green pixels and no amber.
    constexpr int kUnlit = 2000;
    constexpr int kFitsGreen = 1000;
    // The top shard's mark lies at the mirror's upper left: out to the left over the velvet the shard stays on the
    // board at every distance, and no other loose shard's mark lies nearer, which would leave its own mark cold.
    ASSERT_EQ(shard.GetObject().GetName(), "shard8");
    const CVector2 outward = CVector2(-10, -3).Normalized();
    std::vector<int> warming;
    for (const int distance : {150, 90, 70, 40, 20, 9})
    {
        SCOPED_TRACE(testing::Message() << distance << " px");
        const CPoint offset = CPoint::FromVector2(outward * float(distance));
        HoldOffItsMark(held, offset);
        ASSERT_EQ(shard.position, home + offset);
        const Light light = lightOfTheMark(Look(FormatString("mirror-shard-%d-px-from-its-mark", distance).c_str()));
        if (distance > 80)
        {
            EXPECT_LT(light.amber, kUnlit);
        }
        else if (distance >= 10)
        {
            EXPECT_GT(light.amber, warming.empty() ? kUnlit : warming.back() * 21 / 20) << "Brighter than further off";
            EXPECT_LT(light.green, kFitsGreen / 10) << "Not the green of a fit";
            warming.push_back(light.amber);
        }
        else
        {
            EXPECT_GT(light.green, kFitsGreen);
            EXPECT_LT(light.amber, kUnlit) << "The fit is not amber";
        }
    }
    ASSERT_EQ(warming.size(), 3u);
    // Over the velvet its first light shows brighter than over the glass, some 640,000 against 800,000 at the nearest.
    EXPECT_GT(warming.back(), warming.front() * 6 / 5) << "Plainly brighter from its first light to the nearest";
}

// Four pairs of neighbouring shards are near mirror images of each other. A shard on its twin's mark, or moved off it
// towards its own until it lies within the warm distance of that, leaves its own mark cold while the twin's is nearer,
// so that the player tries elsewhere; carried on to its own mark, it warms.
TEST_F(MirrorTest, AShardNearerItsTwinsMarkThanItsOwnLeavesItsOwnMarkCold)
{
    for (const auto& [name, twin] : {std::pair{"shard1", "shard8"}, std::pair{"shard3", "shard2"},
                                     std::pair{"shard4", "shard5"}, std::pair{"shard7", "shard6"}})
    {
        SCOPED_TRACE(testing::Message() << name << " by " << twin);
        const HeldShard held = TakeShard(name);
        const CMirrorPiece& shard = held.shard;
        const CVector2 towardsTwin = FromMarkToMark(shard, ShardNamed(twin));
        struct Spot
        {
            CVector2 offset;
            bool warm;
        };
        for (const Spot spot : {Spot{towardsTwin, false}, Spot{towardsTwin.Normalized() * 70, false},
                                Spot{towardsTwin.Normalized() * -20, true}})
        {
            const CPoint offset = CPoint::FromVector2(spot.offset);
            SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
            HoldOffItsMark(held, offset);
            ASSERT_EQ(shard.position, shard.GetHome() + offset);
            EXPECT_EQ(shard.GetWarmth() > 0, spot.warm);
            EXPECT_FALSE(shard.IsFittingInHand());
        }
    }
}

// Some marks lie close beside another's, nearer than twice the distance at which a drop is a near miss. Carried from
// its own mark towards its neighbour's, a shard still warms its own while a drop there would pulse it as nearly right;
// laid on the neighbour's mark, it leaves its own cold.
TEST_F(MirrorTest, AShardWithinANearMissOfItsMarkWarmsItThoughANeighboursMarkIsNearer)
{
    // Their marks lie 31, 35, 41 and 48 px apart.
    for (const auto& [name, neighbour] : {std::pair{"shard5", "shard6"}, std::pair{"shard3", "shard4"},
                                          std::pair{"shard1", "shard2"}, std::pair{"shard7", "shard8"}})
    {
        SCOPED_TRACE(testing::Message() << name << " by " << neighbour);
        const HeldShard held = TakeShard(name);
        const CVector2 towardsNeighbour = FromMarkToMark(held.shard, ShardNamed(neighbour));
        ASSERT_LT(towardsNeighbour.Length(), 50);
        struct Spot
        {
            CVector2 offset;
            bool warm;
        };
        for (const Spot spot : {Spot{towardsNeighbour.Normalized() * 24, true}, Spot{towardsNeighbour, false}})
        {
            const CPoint offset = CPoint::FromVector2(spot.offset);
            SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
            HoldOffItsMark(held, offset);
            ASSERT_EQ(held.shard.position, held.shard.GetHome() + offset);
            EXPECT_EQ(held.shard.GetWarmth() > 0, spot.warm);
            EXPECT_FALSE(held.shard.IsFittingInHand());
        }
    }
}

namespace
{

/// The median of the brightness of some points of a picture, in the game's coordinates.
int MedianBrightness(const GameRunner::Picture& picture, const CMiniGameMirror& mirror,
                     const std::vector<CPoint>& points)
{
    std::vector<int> brightness;
    for (const CPoint point : points)
    {
        const CPoint at = mirror.GetOrigin() + point;
        brightness.push_back(Brightness(picture.At(at.x, at.y)));
    }
    std::ranges::nth_element(brightness, brightness.begin() + std::ssize(brightness) / 2);
    return brightness[brightness.size() / 2];
}

/// The points of a shard as it lies, those within two pixels of its edge and those further in. No other shard may lie
/// over it.
std::pair<std::vector<CPoint>, std::vector<CPoint>> EdgeAndInside(const CMiniGameMirror& mirror, int index)
{
    const CMirrorPiece& shard = mirror.GetPieces()[index];
    const CPoint end = shard.position + shard.GetSize();
    std::pair<std::vector<CPoint>, std::vector<CPoint>> points;
    for (int y = shard.position.y; y < end.y; ++y)
        for (int x = shard.position.x; x < end.x; ++x)
            if (shard.HitTest({x, y}))
                (std::ranges::any_of(std::initializer_list<CPoint>{{2, 0}, {-2, 0}, {0, 2}, {0, -2}},
                                     [&](CPoint step) { return !shard.HitTest(CPoint(x, y) + step); })
                     ? points.first
                     : points.second)
                    .emplace_back(x, y);
    return points;
}

} // namespace

// A put-down that does not fit looks unlike a fit at once: whether the shard's mark was warm, or it went down over
// the mirror on another's mark, its glass flushes the red of a miss; a fit does not flush.
TEST_F(MirrorTest, APutDownThatDoesNotFitFlushesRedAtOnceAndAFitDoesNot)
{
    struct Drop
    {
        const char* name;
        /// From its home; none for the home of the first shard, another's mark in the mirror.
        std::optional<CPoint> offset;
        bool red;
    };
    for (const Drop drop : {Drop{"near-its-warm-mark", CPoint(13, 0), true},
                            Drop{"on-another-mark", std::nullopt, true}, Drop{"fitting", CPoint(3, 3), false}})
    {
        SCOPED_TRACE(drop.name);
        Open(kSetup);
        const auto& mirror = player.Game<CMiniGameMirror>();
        const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
        const CMirrorPiece& shard = mirror.GetPieces().back();
        const CPoint to = drop.offset ? shard.GetHome() + *drop.offset : mirror.GetPieces()[0].GetHome();
        ASSERT_TRUE(CarryShard(player, top, to));
        ASSERT_EQ(shard.IsPlaced(), !drop.red);
        // The red of the glass itself, by its median, read again once a flush has faded.
        const auto [edge, inside] = EdgeAndInside(mirror, top);
        ASSERT_GT(inside.size(), 500u);
        const int atOnce = MedianRedness(Look(FormatString("mirror-put-down-%s", drop.name).c_str()), inside);
        player.Wait(1.5);
        const int later = MedianRedness(Look(FormatString("mirror-put-down-%s-later", drop.name).c_str()), inside);
        // Worked from the pictures: a flush makes the glass some 60 redder; a fit's gold glint, nothing.
        if (drop.red)
        {
            EXPECT_GT(atOnce, later + 40);
        }
        else
        {
            EXPECT_LT(atOnce, later + 10);
        }
    }
}

// Over the mirror, a loose shard lies among the fitted ones and its shadow falls mostly on them: it keeps a dark rim,
// which a fitted one loses, so that it does not pass for fitted. Near its own mark or further in, alike.
TEST_F(MirrorTest, ALooseShardOverTheMirrorKeepsADarkRimThatAFittedOneLoses)
{
    for (const CPoint offset : {CPoint(13, 0), CPoint(20, 60)})
    {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
        Open(kSetup);
        const auto& mirror = player.Game<CMiniGameMirror>();
        const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
        const CMirrorPiece& shard = mirror.GetPieces().back();
        // How much darker the shard is along its edge than within, in the sum of three channels.
        const auto darkRim = [&](std::string_view name) {
            player.Wait(1.5);
            const GameRunner::Picture picture = Look(name);
            const auto [edge, inside] = EdgeAndInside(mirror, top);
            return MedianBrightness(picture, mirror, inside) - MedianBrightness(picture, mirror, edge);
        };
        ASSERT_TRUE(CarryShard(player, top, shard.GetHome() + offset));
        ASSERT_FALSE(shard.IsPlaced());
        const int loose = darkRim("mirror-loose-over-the-mirror");
        ASSERT_TRUE(CarryShard(player, top, shard.GetHome()));
        ASSERT_TRUE(shard.IsPlaced());
        const int fitted = darkRim("mirror-fitted-in-the-mirror");
        // Worked from the pictures: loose, the edge is some 200 darker than the glass within; fitted, the shard's own
        // pale stroke makes it some 90 brighter.
        EXPECT_GT(loose, fitted + 150);
    }
}

// Two shards of the lower half are each other's mirror image. The gilt garland engraved across the glass tells them
// apart: where a shard lies in its own mark, its piece of the garland runs through it; a shard laid in the other's mark
// brings its own piece, which lies elsewhere, and leaves the garland broken there.
TEST_F(MirrorTest, TheGarlandRunsOnThroughAShardInItsOwnMarkAndBreaksInAnothers)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const auto indexOf = [&](std::string_view name) {
        const auto& pieces = mirror.GetPieces();
        return static_cast<int>(
            std::ranges::find_if(pieces,
                                 [&](const CMirrorPiece& piece) { return piece.GetObject().GetName() == name; }) -
            pieces.begin());
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int index = static_cast<int>(mirror.GetPieces().size()) - 1; index >= 0; --index)
        {
            const CMirrorPiece& piece = mirror.GetPieces()[index];
            if (!piece.IsPlaced() && piece.GetObject().GetName() != "shard4" && piece.GetObject().GetName() != "shard5")
                CarryShard(player, index, piece.GetHome());
        }
    const CMirrorPiece& own = mirror.GetPieces()[indexOf("shard5")];
    const CPoint mark = own.GetHome();
    ASSERT_TRUE(CarryShard(player, indexOf("shard4"), mark));
    ASSERT_FALSE(mirror.GetPieces()[indexOf("shard4")].IsPlaced());
    player.Wait(1.5);
    const GameRunner::Picture wrong = Look("mirror-shard-in-the-mark-of-its-twin");

    ASSERT_TRUE(CarryShard(player, indexOf("shard4"), {700, 300}));
    ASSERT_TRUE(CarryShard(player, indexOf("shard5"), mark));
    ASSERT_TRUE(mirror.GetPieces()[indexOf("shard5")].IsPlaced());
    player.Wait(1.5);
    const GameRunner::Picture right = Look("mirror-shard-in-its-own-mark");

    // The garland, as drawn: an oval of 80 by 112 px round (452, 262), turned 28 degrees; the points of it well
    // within the mark.
    const auto& fitted = mirror.GetPieces()[indexOf("shard5")];
    std::vector<CPoint> garland;
    for (int degree = 0; degree < 360; ++degree)
    {
        const float turn = 28 * std::numbers::pi_v<float> / 180;
        const float angle = static_cast<float>(degree) * std::numbers::pi_v<float> / 180;
        const CVector2 point = CVector2(452, 262) + CVector2(80 * std::cos(angle), 112 * std::sin(angle)).Rotated(turn);
        const CPoint pixel = CPoint::FromVector2(point);
        const bool within = std::ranges::all_of(std::initializer_list<CPoint>{{0, 0}, {8, 0}, {-8, 0}, {0, 8}, {0, -8}},
                                                [&](CPoint step) { return fitted.HitTest(pixel + step); });
        if (within)
            garland.push_back(pixel);
    }
    ASSERT_GE(garland.size(), 15u);
    const auto gilt = [&](const GameRunner::Picture& picture) {
        const auto golden = [&](CPoint point) {
            const CPoint at = mirror.GetOrigin() + point;
            const uint32_t pixel = picture.At(at.x, at.y);
            return (int(RedOf(pixel)) + int(GreenOf(pixel))) / 2 - int(BlueOf(pixel)) > 70;
        };
        return static_cast<float>(std::ranges::count_if(garland, golden)) / static_cast<float>(garland.size());
    };
    EXPECT_GE(gilt(right), 0.6f);
    EXPECT_LE(gilt(wrong), 0.2f);
}

// The right button, pressed while a shard is in the hand, puts it down where it is, as the left does: it snaps in when
// it fits and otherwise lies there loose, flushing red. It does not take a shard up.
TEST_F(MirrorTest, TheRightButtonPutsTheShardInTheHandDownAsTheLeftDoes)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const CPoint home = shard.GetHome();
    const auto gripOf = [&] {
        const CPoint end = shard.position + shard.GetSize();
        return FindGrabPoint({shard.position.x, shard.position.y, end.x, end.y},
                             [&](CPoint point) { return mirror.FindPieceAt(point) == top; });
    };

    std::optional<CPoint> grip = gripOf();
    ASSERT_TRUE(grip);
    const CPoint lying = shard.position;
    player.Click(*grip, MiniGamePlayer::Button::Right);
    player.MoveTo(*grip + CPoint(30, 30));
    player.Wait(0.1);
    EXPECT_EQ(shard.position, lying) << "Not taken up";

    player.Click(*grip);
    player.MoveTo(*grip + home + CPoint(0, 30) - lying);
    player.Click(*grip + home + CPoint(0, 30) - lying, MiniGamePlayer::Button::Right);
    EXPECT_TRUE(shard.IsBlushing());
    player.MoveTo(*grip + CPoint(-40, 0));
    player.Wait(0.1);
    EXPECT_EQ(shard.position, home + CPoint(0, 30)) << "It lies where it was put down";
    EXPECT_FALSE(shard.IsPlaced());

    grip = gripOf();
    ASSERT_TRUE(grip);
    player.Click(*grip);
    player.Click(*grip + CPoint(4, -33), MiniGamePlayer::Button::Right);
    EXPECT_TRUE(shard.IsPlaced());
    EXPECT_EQ(shard.position, home);
}

// Green promises that the next click fits, whatever the frame rate and the screen: the snap is measured in the
// puzzle's own pixels, which the place keeps on every screen, and a click that answers a green mark fits though the
// pointer drifted on before the press: in the press's own long frame, or in a frame of its own a moment before. A click
// long after the green is taken where it is.
TEST_F(MirrorTest, AClickThatAnswersAGreenMarkFitsThoughThePointerDriftedOn)
{
    struct Click
    {
        const char* name;
        CPoint screen;
        double tick;
        /// Of the drift, before the press; none for a drift in the press's own frame.
        std::optional<double> pause;
        bool fits;
        /// Where the drift takes the shard, off its mark.
        CPoint to{13, 0};
    };
    for (const Click click :
         {Click{"in a long frame", {1024, 768}, MiniGamePlayer::kLongTick, std::nullopt, true},
          Click{"in a long frame", {1680, 1050}, MiniGamePlayer::kLongTick, std::nullopt, true},
          Click{"a frame before", {1024, 768}, MiniGamePlayer::kShortTick, 0.0, true},
          Click{"a frame before", {1680, 1050}, MiniGamePlayer::kShortTick, 0.0, true},
          Click{"long before", {1680, 1050}, MiniGamePlayer::kShortTick, 0.6, false},
          Click{"carried on past the green", {1024, 768}, MiniGamePlayer::kLongTick, std::nullopt, false, {60, 0}},
          Click{"carried on past the green", {1680, 1050}, MiniGamePlayer::kShortTick, 0.0, false, {0, 120}}})
    {
        SCOPED_TRACE(testing::Message() << click.name << " on " << click.screen.x << " x " << click.screen.y);
        player.atOnce = false;
        player.tick = MiniGamePlayer::kShortTick;
        const HeldShard held =
            TakeTopShard(FormatString("window_width='%d' window_height='%d'", click.screen.x, click.screen.y).AsView());
        const CMirrorPiece& shard = held.shard;
        player.tick = click.tick;
        HoldOffItsMark(held, {0, 10});
        EXPECT_FALSE(shard.IsFittingInHand()) << "Ten pixels of the puzzle off";
        HoldOffItsMark(held, {9, 0});
        ASSERT_TRUE(shard.IsFittingInHand()) << "Nine pixels of the puzzle off";

        player.atOnce = !click.pause;
        player.MoveTo(held.PointerAt(click.to));
        if (click.pause)
        {
            ASSERT_FALSE(shard.IsFittingInHand());
            player.Wait(*click.pause);
        }
        player.Press();
        player.Release();
        player.EndGesture();
        EXPECT_EQ(shard.IsPlaced(), click.fits);
        EXPECT_EQ(shard.position, shard.GetHome() + (click.fits ? CPoint(0, 0) : click.to));
        EXPECT_EQ(shard.IsBlushing(), !click.fits);
    }
}

// A shard laid a few pixels off its mark among fitted ones can pass for fitted. Once the player has laid every shard in
// the mirror, the frame's line says how many are loose and each of them pulses with light, until one is lifted; while
// some still lie scattered on the velvet, the line keeps the rule.
TEST_F(MirrorTest, OnceEveryShardLiesInTheMirrorTheFrameSaysHowManyAreLoose)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const auto line = [&] {
        return std::string(player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kLabelID).GetText().c_str());
    };
    const std::string rule = line();
    const int count = static_cast<int>(mirror.GetPieces().size());
    // From the top down, so that the shards still to carry keep their places; the last two go down off their marks.
    for (int index = count - 1; index >= 0; --index)
    {
        const CPoint offset = index == 1 ? CPoint(13, 0) : index == 0 ? CPoint(0, 14) : CPoint(0, 0);
        ASSERT_TRUE(CarryShard(player, index, mirror.GetPieces()[index].GetHome() + offset));
        if (index > 0)
        {
            EXPECT_EQ(line(), rule) << "With a shard still on the velvet";
            EXPECT_FALSE(mirror.IsCallingOutLooseShards());
        }
    }
    EXPECT_EQ(line(), "2 shards lie loose: lift each again\nand carry it until its outline turns green.");
    // The one drawn over the other.
    const int top = count - 1;
    ASSERT_FALSE(mirror.GetPieces()[top].IsPlaced());
    EXPECT_TRUE(mirror.GetPieces()[top].IsCalledOut());

    // It is marked plainly, and pulses: its edge and its glass, at moments a tenth of a second apart, once its mark has
    // stopped pulsing for the near miss.
    player.Wait(1.5);
    const auto [edge, inside] = EdgeAndInside(mirror, top);
    struct Light
    {
        int edge, glass;
    };
    std::optional<Light> brightest;
    std::optional<Light> faintest;
    for (int moment = 0; moment < 10; ++moment)
    {
        player.Wait(0.1);
        const GameRunner::Picture picture = Look(FormatString("mirror-loose-called-out-%d", moment).c_str());
        const Light light{MedianBrightness(picture, mirror, edge), MedianBrightness(picture, mirror, inside)};
        if (!brightest || light.edge > brightest->edge)
            brightest = light;
        if (!faintest || light.edge < faintest->edge)
            faintest = light;
    }
    // Worked from the pictures, in the sum of three channels: a dark rim alone leaves the edge some 30 to 170 darker
    // than the glass, which stays near 300. At its height the lit edge is some 240 brighter than the glass, which
    // glows at some 500 against 340 at its faintest, when the rim shows dark again.
    EXPECT_GT(brightest->edge, brightest->glass + 60) << "Its edge lights up";
    EXPECT_GT(brightest->glass, faintest->glass + 80) << "Its glass glows";
    EXPECT_GT(brightest->edge, faintest->edge + 150) << "It pulses";

    const CPoint grip = GripOf(top);
    const CPoint from = mirror.GetPieces()[top].position;
    player.Click(grip);
    EXPECT_EQ(line(), rule) << "A shard in the hand";
    player.Click(grip + mirror.GetPieces()[top].GetHome() - from);
    ASSERT_TRUE(mirror.GetPieces()[top].IsPlaced());
    EXPECT_EQ(line(), "One shard lies loose: lift it again\nand carry it until its outline turns green.");
    ASSERT_TRUE(CarryShard(player, top - 1, mirror.GetPieces()[top - 1].GetHome()));
    EXPECT_TRUE(mirror.IsCompleted());
    EXPECT_EQ(line(), rule);
}

// The glass is the oval that the marks fill: a shard left by a corner of the rectangle round them lies on the velvet,
// and the frame keeps its rule; one left a little off its own mark is loose in the glass.
TEST_F(MirrorTest, AShardLeftOnTheVelvetByTheGlassIsNotCountedAsLaidInIt)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int count = static_cast<int>(mirror.GetPieces().size());
    CPoint topLeft = mirror.GetPieces().front().GetHome();
    for (const CMirrorPiece& piece : mirror.GetPieces())
        topLeft = {std::min(topLeft.x, piece.GetHome().x), std::min(topLeft.y, piece.GetHome().y)};
    // From the top down, so that the shards still to carry keep their places; the last is carried, and so comes to
    // the top itself.
    for (int index = count - 1; index >= 1; --index)
        CarryShard(player, index, mirror.GetPieces()[index].GetHome());
    const CMirrorPiece& last = mirror.GetPieces().front();
    const CPoint home = last.GetHome();
    CarryShard(player, 0, topLeft + CPoint(5, 5) - last.GetSize() / 2);
    const CMirrorPiece& carried = mirror.GetPieces().back();
    ASSERT_FALSE(carried.IsPlaced());
    EXPECT_FALSE(mirror.IsCallingOutLooseShards())
        << "By the corner, at " << carried.position.x << ", " << carried.position.y;

    CarryShard(player, count - 1, home + CPoint(13, 0));
    ASSERT_FALSE(mirror.GetPieces().back().IsPlaced());
    EXPECT_TRUE(mirror.IsCallingOutLooseShards()) << "Off its own mark";
}

// Which outline is a shard's own is told by the picture: a shard tried in the glass where its own mark shows no amber
// has the line say where the hair, the sky and the jacket go, for as long as that takes to read. The line answers the
// latest drop alone: the next that is not such a try gives the rule back at once, and so does carrying a shard where
// its own mark warms, for the amber says more than the word; one more such try says it afresh.
TEST_F(MirrorTest, AShardPutDownInTheGlassOffItsPlaceSaysWhereShardsGo)
{
    const std::string where = "Not here: her hair and face go at the top,\nthe sky at the sides, the jacket below.";
    enum class Then
    {
        Wait,
        Fit,
        NearMiss,
        Velvet,
        CarriedOnItsAmber,
        LetGoOnItsAmber,
        LetGoAsItLeavesItsAmber,
        LetGoAsItJumpsOntoItsMark,
        LetGoAsItJumpsOntoItsAmber,
        Elsewhere
    };
    struct Case
    {
        const char* name;
        Then then;
        bool saysWhere;
    };
    const Case kCases[] = {
        {"read", Then::Wait, false},
        {"fitted", Then::Fit, false},
        {"nearly fitted", Then::NearMiss, false},
        {"set aside on the velvet", Then::Velvet, false},
        {"carried where its own mark is amber", Then::CarriedOnItsAmber, false},
        {"let go where its own mark is amber", Then::LetGoOnItsAmber, false},
        {"let go in the frame that carries it off its amber", Then::LetGoAsItLeavesItsAmber, false},
        {"let go in the frame that carries it onto its mark", Then::LetGoAsItJumpsOntoItsMark, false},
        {"let go in the frame that carries it onto its amber", Then::LetGoAsItJumpsOntoItsAmber, false},
        {"tried elsewhere in the glass", Then::Elsewhere, true},
    };
    for (const Case& each : kCases)
    {
        SCOPED_TRACE(each.name);
        Open(kSetup);
        const auto& mirror = player.Game<CMiniGameMirror>();
        const auto line = [&] {
            return std::string(
                player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kLabelID).GetText().c_str());
        };
        const std::string rule = line();
        const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
        const CMirrorPiece& shard = mirror.GetPieces()[top];
        const CPoint home = shard.GetHome();
        // The shard's corner with its middle on the middle of the glass; the glass is an oval about that middle, so
        // that the way from its mark to there, and on beyond by half as far, stays in it.
        const CPoint middle = CentreOfTheGlass() - shard.GetSize() / 2;
        const CPoint tries[] = {middle + (middle - home) / 2, middle + (middle - home) / 4};
        // Well within the oval, so that a drop there is a try in the glass.
        const auto wellInTheGlass = [&](CPoint corner) {
            const CRectF glass = TheGlass().ToRectF();
            const CVector2 off = (corner + shard.GetSize() / 2).ToVector2() - glass.Center();
            const float x = off.x / (glass.Width() / 2);
            const float y = off.y / (glass.Height() / 2);
            return x * x + y * y <= 0.7f;
        };
        // Takes the shard up, and then holds it with its corner so far from the pointer.
        CPoint gripOffset;
        const auto lift = [&] {
            const CPoint grip = GripOf(top);
            gripOffset = grip - mirror.GetPieces()[top].position;
            player.Click(grip);
            player.Wait(0.1);
        };
        CPoint pointer;
        const auto holdAt = [&](CPoint corner) {
            pointer = corner + gripOffset;
            player.MoveTo(pointer);
            player.Wait(0.1);
            return mirror.GetPieces()[top].GetWarmth();
        };
        // Carries the shard until its corner lies there, and says how warm its own mark is.
        const auto carryTo = [&](CPoint corner) {
            lift();
            return holdAt(corner);
        };
        const auto letGo = [&] {
            player.Click(pointer);
            player.Wait(0.1);
        };
        // One long frame takes in the pointer's move there and the click.
        const auto letGoInOneLongFrame = [&](CPoint to) {
            const double tick = std::exchange(player.tick, MiniGamePlayer::kLongTick);
            player.atOnce = true;
            player.MoveTo(to);
            player.Press();
            player.Release();
            player.EndGesture();
            player.atOnce = false;
            player.tick = tick;
        };
        // Carries the shard round its mark, farther than a near miss, to where the mark is amber.
        const auto carryOntoItsAmber = [&] {
            lift();
            for (int degrees = 0; degrees < 360; degrees += 15)
            {
                const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
                const CPoint corner = home + CPoint::FromVector2(CVector2(std::cos(angle), std::sin(angle)) * 35.0f);
                if (holdAt(corner) > 0 && wellInTheGlass(corner))
                    return true;
            }
            return false;
        };

        ASSERT_EQ(carryTo(tries[0]), 0.0f) << "Its own mark cold";
        letGo();
        ASSERT_FALSE(mirror.GetPieces().back().IsPlaced());
        EXPECT_EQ(line(), where);
        player.Wait(3);
        EXPECT_EQ(line(), where) << "Up for long enough to read";
        switch (each.then)
        {
        case Then::Wait:
            player.Wait(10);
            break;
        case Then::Fit:
            ASSERT_TRUE(CarryShard(player, top, home));
            ASSERT_TRUE(mirror.GetPieces().back().IsPlaced());
            break;
        case Then::NearMiss:
            ASSERT_TRUE(CarryShard(player, top, home + CPoint(0, 14)));
            ASSERT_TRUE(mirror.GetPieces().back().IsShowingNearMiss());
            break;
        case Then::Velvet:
            ASSERT_TRUE(CarryShard(player, top, CPoint(28, 28)));
            break;
        case Then::CarriedOnItsAmber:
            ASSERT_TRUE(carryOntoItsAmber());
            break;
        case Then::LetGoOnItsAmber:
            ASSERT_TRUE(carryOntoItsAmber());
            letGo();
            ASSERT_FALSE(mirror.GetPieces().back().IsPlaced());
            ASSERT_FALSE(mirror.GetPieces().back().IsShowingNearMiss());
            break;
        case Then::LetGoAsItLeavesItsAmber:
        case Then::LetGoAsItJumpsOntoItsMark: {
            const bool leaves = each.then == Then::LetGoAsItLeavesItsAmber;
            if (leaves)
                ASSERT_TRUE(carryOntoItsAmber());
            else
                ASSERT_EQ(carryTo(tries[1]), 0.0f) << "Its own mark cold";
            // From amber to a cold place, where the player saw amber, or from a cold place to a near miss on its own
            // mark, where it lies.
            letGoInOneLongFrame((leaves ? tries[1] : home + CPoint(0, 14)) + gripOffset);
            ASSERT_FALSE(mirror.GetPieces().back().IsPlaced());
            ASSERT_EQ(mirror.GetPieces().back().IsShowingNearMiss(), !leaves);
            break;
        }
        case Then::LetGoAsItJumpsOntoItsAmber: {
            // Found by a carry, then left for a cold place, where the marks nearest the shard are others'.
            ASSERT_TRUE(carryOntoItsAmber());
            const CPoint amber = pointer;
            ASSERT_EQ(holdAt(tries[1]), 0.0f) << "Its own mark cold";
            letGoInOneLongFrame(amber);
            ASSERT_FALSE(mirror.GetPieces().back().IsPlaced());
            ASSERT_FALSE(mirror.GetPieces().back().IsShowingNearMiss());
            break;
        }
        case Then::Elsewhere:
            // Past the time the first would have stood: its 18 words at 2.5 a second, after a second to find them.
            ASSERT_EQ(carryTo(tries[1]), 0.0f) << "Its own mark cold";
            letGo();
            player.Wait(6);
            break;
        }
        EXPECT_EQ(line(), each.saysWhere ? where : rule);
        EXPECT_FALSE(mirror.IsCallingOutLooseShards());
    }
}

// With every other shard fitted, the count of the loose one says more than where it goes.
TEST_F(MirrorTest, TheLastShardTriedAwayFromItsMarkIsCountedLooseAtOnce)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int count = static_cast<int>(mirror.GetPieces().size());
    const CPoint centre = CentreOfTheGlass();
    for (int index = count - 1; index >= 1; --index)
        ASSERT_TRUE(CarryShard(player, index, mirror.GetPieces()[index].GetHome()));
    const CMirrorPiece& last = mirror.GetPieces().front();
    const CPoint middle = centre - last.GetSize() / 2;
    ASSERT_GT((middle - last.GetHome()).ToVector2().Length(), 40.0f);
    ASSERT_TRUE(CarryShard(player, 0, middle));
    EXPECT_EQ(std::string(player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kLabelID).GetText().c_str()),
              "One shard lies loose: lift it again\nand carry it until its outline turns green.");
}

// Some shards are near twins, and a thin one leaves much of its box bare velvet: wherever a shard is drawn, well within
// its edge, a click takes that shard, on the board as dealt and at once after a fit. Where a shard is drawn comes from
// the pictures alone: the board with the shards, and the same board bare.
TEST_F(MirrorTest, AClickAnywhereWellWithinAShardsPictureTakesIt)
{
    // Past a shard's edge by its shadow and dark rim, which differ from the bare velvet too.
    constexpr int kClearance = 9;
    for (const CPoint screen : {CPoint(1024, 768), CPoint(1680, 1050)})
    {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        const CString graphics = FormatString("window_width='%d' window_height='%d'", screen.x, screen.y);
        const auto intact = package.files;
        EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
            for (int shard = 1; shard <= 8; ++shard)
                static_cast<PlaceSDK::CPlaceSpriteObject&>(place.Object(FormatString("shard%d", shard).AsView()).Get())
                    .SetSprite(nullptr);
        });
        Open(kSetup, {}, graphics.AsView());
        const GameRunner::Picture bare = Look("mirror-bare");
        package.files = intact;

        Open(kSetup, {}, graphics.AsView());
        const auto& mirror = player.Game<CMiniGameMirror>();
        const int first = static_cast<int>(mirror.GetPieces().size()) - 1;
        ASSERT_TRUE(CarryShard(player, first, mirror.GetPieces()[first].GetHome()));
        ASSERT_TRUE(mirror.GetPieces().back().IsPlaced());
        const GameRunner::Picture dealt = Look("mirror-one-fitted");
        const auto drawnAround = [&](CPoint point) {
            for (int y = -kClearance; y <= kClearance; y += 3)
                for (int x = -kClearance; x <= kClearance; x += 3)
                {
                    const CPoint at = mirror.GetOrigin() + point + CPoint(x, y);
                    if (SameColor(dealt.At(at.x, at.y), bare.At(at.x, at.y), 24))
                        return false;
                }
            return true;
        };

        std::vector<std::pair<std::string, std::vector<CPoint>>> loose;
        for (const CMirrorPiece& shard : mirror.GetPieces())
            if (!shard.IsPlaced())
            {
                std::vector<CPoint> within;
                const CPoint end = shard.position + shard.GetSize();
                for (int y = shard.position.y; y < end.y; y += 3)
                    for (int x = shard.position.x; x < end.x; x += 3)
                        if (drawnAround({x, y}))
                            within.emplace_back(x, y);
                loose.emplace_back(shard.GetObject().GetName().c_str(), within);
            }
        for (const auto& [name, within] : loose)
        {
            SCOPED_TRACE(name);
            ASSERT_GT(within.size(), 100u);
            CVector2 sum;
            for (const CPoint point : within)
                sum += point.ToVector2();
            const CVector2 middle = sum / static_cast<float>(within.size());
            const auto most = [&](auto distance) { return *std::ranges::min_element(within, {}, distance); };
            // Its drawn middle, and its far points up, down and to either side.
            const CPoint clicks[] = {
                most([&](CPoint point) { return (point.ToVector2() - middle).Length(); }),
                most([](CPoint point) { return point.y; }),
                most([](CPoint point) { return -point.y; }),
                most([](CPoint point) { return point.x; }),
                most([](CPoint point) { return -point.x; }),
            };
            for (const CPoint click : clicks)
            {
                SCOPED_TRACE(testing::Message() << "at " << click.x << ", " << click.y);
                player.Click(click);
                player.Wait(0.1);
                ASSERT_TRUE(mirror.IsHoldingShard());
                EXPECT_EQ(mirror.GetPieces().back().GetObject().GetName(), name.c_str());
                // Put down where it was taken up, it lies as it did.
                player.Click(click);
                player.Wait(0.1);
                ASSERT_FALSE(mirror.IsHoldingShard());
            }
        }
    }
}
