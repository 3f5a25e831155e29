#include "game/common/quest_hint_dlg.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/mirror.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/grab_point.h"
#include "tests/support/minigames/solvers/mirror.h"

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGameMirror",
                              .placeFile = "place/chapter3/puzzle-mirror.place",
                              .hintTextID = "HINT_PUZZLE_MIRROR"};

class MirrorTest : public MiniGameTest
{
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
    EXPECT_EQ(mirror.GetPieces().back().position, CPoint(28, 28)) << "The board's corner";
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

    // The shard in the hand goes down under the press on Skip, and flushes red for missing its mark.
    const CMirrorPiece& taken = mirror.GetPieces()[0];
    const CPoint end = taken.position + taken.GetSize();
    const std::optional<CPoint> grip = FindGrabPoint({taken.position.x, taken.position.y, end.x, end.y},
                                                     [&](CPoint point) { return mirror.FindPieceAt(point) == 0; });
    ASSERT_TRUE(grip);
    player.Click(*grip);
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    ASSERT_TRUE(mirror.IsSkipped());
    ASSERT_TRUE(mirror.GetPieces().back().IsBlushing());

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

// A player who asks is stuck with shards that look laid: the hint tells a fitted shard from a loose one.
TEST_F(MirrorTest, TheHintSaysHowAFittedShardAndALooseOneLook)
{
    Open(kSetup);
    player.ClickMenu(CMiniGameMenuDlg::kHintID);
    player.Wait(1.5);
    Look("mirror-hint");
    const std::string hint = player.Game().GetHintBalloon().GetChildByID(CQuestHintDlg::kTextID).GetText().c_str();
    for (const char* words : {"glints gold", "outline of its mark goes out", "casts a shadow", "is loose", "snaps in",
                              "brightens as the shard nears it", "lights up green", "pulses", "at the top"})
        EXPECT_THAT(hint, testing::HasSubstr(words));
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
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const CPoint end = shard.position + shard.GetSize();
    const std::optional<CPoint> grip = FindGrabPoint({shard.position.x, shard.position.y, end.x, end.y},
                                                     [&](CPoint point) { return mirror.FindPieceAt(point) == top; });
    ASSERT_TRUE(grip);
    const auto brightness = [&](std::string_view name) {
        const GameRunner::Picture picture = Look(name);
        const uint32_t color = picture.At(mirror.GetOrigin().x + grip->x, mirror.GetOrigin().y + grip->y);
        return int(color & 0xff) + int((color >> 8) & 0xff) + int((color >> 16) & 0xff);
    };
    player.MoveTo(*grip);
    player.Wait(1);
    const int hovered = brightness("mirror-hovered");
    player.Click(*grip);
    player.Wait(0.1);
    EXPECT_GT(brightness("mirror-held"), hovered + 20) << "The held shard's glass lights up";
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
    const std::optional<CPoint> grip = FindGrabPoint({corner.x, corner.y, end.x, end.y},
                                                     [&](CPoint point) { return mirror.FindPieceAt(point) == top; });
    ASSERT_TRUE(grip);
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

    player.MoveTo(*grip);
    player.Wait(1);
    const GameRunner::Picture lying = Look("mirror-shard-under-the-pointer");
    player.Click(*grip);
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
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const CPoint home = shard.GetHome();
    const CPoint end = shard.position + shard.GetSize();
    const std::optional<CPoint> grip = FindGrabPoint({shard.position.x, shard.position.y, end.x, end.y},
                                                     [&](CPoint point) { return mirror.FindPieceAt(point) == top; });
    ASSERT_TRUE(grip);
    const CPoint from = shard.position;
    player.Click(*grip);
    player.Wait(0.1);
    // Round the mark, as far out as the shard in the hand may lie; nothing in the frame's gold, violet, brown and
    // dusk blue is green.
    const auto greenRoundTheMark = [&](const GameRunner::Picture& picture) {
        int green = 0;
        const CPoint corner = mirror.GetOrigin() + home - CPoint(14, 14);
        const CPoint far = mirror.GetOrigin() + home + shard.GetSize() + CPoint(14, 14);
        for (int y = corner.y; y < far.y; ++y)
            for (int x = corner.x; x < far.x; ++x)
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
        player.MoveTo(*grip + home + spot.offset - from);
        player.Wait(0.1);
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
    player.Click(*grip + home + CPoint(3, 3) - from);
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

// A shard carried in steps seldom stops within the snap distance: its own mark answers from further off, greening as
// the shard nears it, so that the player finds which outline is this shard's. Far off it stays as every other mark, and
// near it is still paler than the green of a fit.
TEST_F(MirrorTest, TheMarkOfTheShardInTheHandWarmsAsTheShardNearsIt)
{
    Open(kSetup);
    const auto& mirror = player.Game<CMiniGameMirror>();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const CPoint home = shard.GetHome();
    const CPoint end = shard.position + shard.GetSize();
    const std::optional<CPoint> grip = FindGrabPoint({shard.position.x, shard.position.y, end.x, end.y},
                                                     [&](CPoint point) { return mirror.FindPieceAt(point) == top; });
    ASSERT_TRUE(grip);
    const CPoint from = shard.position;
    player.Click(*grip);
    player.Wait(0.1);

    struct Light
    {
        /// How much greener than red and blue the pixels round the mark are, summed.
        int greening = 0;
        /// Pixels as green as a fit's outline.
        int green = 0;
    };
    const auto lightOfTheMark = [&](const GameRunner::Picture& picture) {
        Light light;
        const CPoint corner = mirror.GetOrigin() + home - CPoint(14, 14);
        const CPoint far = mirror.GetOrigin() + home + shard.GetSize() + CPoint(14, 14);
        for (int y = corner.y; y < far.y; ++y)
            for (int x = corner.x; x < far.x; ++x)
            {
                const uint32_t pixel = picture.At(x, y);
                const int greener = int(GreenOf(pixel)) - std::max<int>(RedOf(pixel), BlueOf(pixel));
                light.greening += std::max(0, greener);
                light.green += GreenOf(pixel) > RedOf(pixel) + 60 && GreenOf(pixel) > BlueOf(pixel) + 60;
            }
        return light;
    };
    // Worked from the pictures: the glass, the held shard's gold edge and the open marks' gold give a few hundred at
    // most; the first light of the mark about ten thousand, a fit some two hundred thousand and over a thousand green
    // pixels.
    constexpr int kUnlit = 2000;
    constexpr int kFitsGreen = 1000;
    // Towards the middle of the board, so that the shard stays on it at every distance.
    const CRect board = player.Place().GetLayer("background").GetObject("rect").GetPixelRect();
    const CVector2 inward =
        (board.ToRectF().Center() - shard.GetSize().ToVector2() / 2 - home.ToVector2()).Normalized();
    int warmer = kUnlit;
    for (const int distance : {150, 90, 70, 40, 20, 9})
    {
        SCOPED_TRACE(testing::Message() << distance << " px");
        const CPoint offset = CPoint::FromVector2(inward * float(distance));
        player.MoveTo(*grip + home + offset - from);
        player.Wait(0.1);
        ASSERT_EQ(shard.position, home + offset);
        const Light light = lightOfTheMark(Look(FormatString("mirror-shard-%d-px-from-its-mark", distance).c_str()));
        if (distance > 80)
        {
            EXPECT_LT(light.greening, kUnlit);
        }
        else if (distance >= 10)
        {
            EXPECT_GT(light.greening, warmer * 3 / 2) << "Warmer than further off";
            EXPECT_LT(light.green, kFitsGreen / 5) << "Paler than the green of a fit";
            warmer = light.greening;
        }
        else
        {
            EXPECT_GT(light.green, kFitsGreen);
        }
    }
}
