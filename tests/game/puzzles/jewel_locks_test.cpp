#include "engine/core/archive.h"
#include "engine/core/format.h"
#include "engine/core/stream.h"
#include "engine/graphics/graphics.h"
#include "game/chapter/location.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "game/objects/quest_skip_button_object.h"
#include "game/puzzles/scales_lock.h"
#include "sdk/place/place_file.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/game/miss_rings.h"
#include "tests/support/matchers.h"
#include "tests/support/walkthrough/scales_lock.h"
#include "tests/support/walkthrough/vault_lock.h"
#include "tools/authoring/place/animation_builder.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

using namespace Engine;
using namespace Testing;

namespace
{

/// A lock in the hall, with a prize and a skip button, or a mere picture in its place.
class JewelLockTest : public ChapterTest
{
protected:
    explicit JewelLockTest(std::string_view className, bool withSkipButton = true)
        : lock(logic.Lock("lock", className, hall.Path()))
    {
        lock.Show(hall.Object("prize", {100, 100, 140, 140}).Hidden());
        logic.Click(hall.Object("start", {500, 100, 560, 140})).Trigger(lock);
        if (withSkipButton)
            logic.Click(hall.Object("skip", {800, 100, 860, 140}).Set("Class", "CQuestSkipButtonObject").Hidden())
                .Trigger(lock, LogicSDK::ConnectorFlag::Deactivate);
        else
            hall.Picture("skip", {800, 100, 860, 140});
    }

    void Open(std::initializer_list<const char*> items = {})
    {
        Start();
        for (const char* item : items)
            player.Click(item);
        player.Click("start");
    }

    void ChargeSkip()
    {
        const auto& button = dynamic_cast<CQuestSkipButtonObject&>(player.Object("skip"));
        ASSERT_TRUE(game.RunUntil([&] { return button.charge == 1; }, 300, 0.5));
    }

    Authoring::CLogicNode lock;
};

class ScalesLockTest : public JewelLockTest
{
protected:
    /// Gems of the masses 1, 2 and 3, and weights of 1 and 2, each that many units; painted, the weights are grey
    /// squares of 40 pixels.
    explicit ScalesLockTest(bool withSkipButton = true, int unit = 1, bool paintedWeights = false)
        : JewelLockTest("CQuestLogicObjectChapter3Scales", withSkipButton)
    {
        const auto parts = hall.place.Layer("@parts");
        parts.Region("balance").Box(300, 190, 400, 20).ControlPoint("a", {700, 200});
        for (const std::string side : {"1", "2"})
        {
            parts.Region("plate" + side).Box(0, 0, 240, 120);
            parts.Region("plate_back" + side).Box(0, 0, 240, 200);
            const auto weights = hall.place.Layer("@g");
            (paintedWeights ? weights.Sprite("weight" + side, "spr/chapter3/items.spr", "grey")
                            : weights.Region("weight" + side))
                .Box(100 * std::stof(side), 500, 30, 40)
                .Property("ObjectType", std::stoi(side) * unit);
        }
        hall.place.Layer("bg").Region("rect").Box(0, 0, 1024, 640);
        hall.place.Layer("@other").Region("light");

        for (const int number : {1, 2, 3})
        {
            const std::string gem = "gem" + std::to_string(number);
            hall.Item(gem, {150 + 60 * number, 100, 190 + 60 * number, 140});
            hall.place.Layer("@frominventory")
                .Sprite(gem, "spr/chapter3/items.spr", "green")
                .Size(40, 40)
                .Property("mass", number * unit);
            hall.place.Layer("@toinventory").Sprite(gem + "_sign", "spr/chapter3/items.spr", "red").Size(40, 40);
            logic.Object({hall.Path(), "@toinventory", {gem + "_sign"}}).Inactive();
        }
    }

    void OpenWithGems()
    {
        hall.place.Object("balance").ControlPoint("b", {300, 200});
        Open({"gem1", "gem2", "gem3"});
    }

    const CQuestLogicObjectChapter3Scales& Scales() const
    {
        return dynamic_cast<const CQuestLogicObjectChapter3Scales&>(
            *player.Chapter().GetCurrentLocation()->GetLogicObject());
    }
};

/// Gems of 20, 40 and 60 and weights of 20 and 40, so that the beam turns far: 0.2 radians for 20, which moves each
/// end 40 pixels up or down. The scales are drawn, and so are the weights.
struct HeavyScalesTest : ScalesLockTest
{
    HeavyScalesTest() : ScalesLockTest(true, 20, true)
    {
        hall.place.Layer("bg").Region("render_minigame");
        hall.place.Layer("bg").Region("noclip");
    }
};

TEST_F(HeavyScalesTest, TheBeamHangsLevelUnderTheWeighedGemAndTiltsOnlyAsItsStampedTwinFliesOff)
{
    OpenWithGems();
    const CQuestLogicObjectChapter3Scales& scales = Scales();
    const CScalesBalance& beam = scales.GetBalance();
    LayGemOnScales(player, "gem1");
    LoadScales(player, 20);
    ASSERT_TRUE(player.WaitUntil([&] { return beam.GetAngle() == 0; }, 3));

    double level = 0;
    for (; !player.Carries("gem1_sign") && level < 5; level += player.frame)
    {
        ASSERT_EQ(beam.GetAngle(), 0);
        player.Wait(player.frame);
    }
    ASSERT_TRUE(player.Carries("gem1_sign"));
    EXPECT_GE(level, 0.9) << "The gem stands weighed on the level beam for a moment";
    EXPECT_GT(scales.GetLightLevel(), 0.9) << "under the lit lamp";

    const CObjectFlight& twin = player.Object("gem1_sign").GetFlight();
    const CVector2 start = twin.GetPosition();
    int framesOnThePlate = 0;
    for (; scales.IsShowingWeighedGem() && framesOnThePlate < 100; ++framesOnThePlate)
    {
        ASSERT_EQ(beam.GetAngle(), 0) << "The stamped gem stands where the gem lay";
        player.Wait(player.frame);
    }
    EXPECT_GT(framesOnThePlate * player.frame, 0.2);
    EXPECT_NE(twin.GetPosition(), start);
    EXPECT_TRUE(beam.IsSwinging()) << "As it flies off, the beam tilts towards the weight left";
    player.Wait(1.5);
    EXPECT_FLOAT_EQ(beam.GetAngle(), 0.2f);
}

TEST_F(HeavyScalesTest, AWeightMovedWhileTheGemIsWeighedGoesWhereItIsPutAndWeighsTheGemAtOnce)
{
    OpenWithGems();
    const CQuestLogicObjectChapter3Scales& scales = Scales();
    const CScalesBalance& beam = scales.GetBalance();
    const CScalesWeight& weight = scales.GetWeights()[1];
    struct Round
    {
        const char* gem;
        int mass;
        const char* moment;
        std::function<bool()> reached;
    };
    // The 40 goes on the left plate and comes off it again, each time just after the plates have balanced.
    const Round rounds[] = {
        {"gem1", 20, "while the beam settles", [&] { return beam.IsSwinging(); }},
        {"gem2", 40, "while the beam hangs level", [&] { return beam.GetAngle() == 0 && !beam.IsSwinging(); }},
        {"gem3", 60, "while the stamped gem makes ready", [&] { return scales.IsShowingWeighedGem(); }},
    };
    for (const Round& round : rounds)
    {
        SCOPED_TRACE(round.moment);
        LayGemOnScales(player, round.gem);
        LoadScales(player, round.mass);
        ASSERT_TRUE(player.WaitUntil(round.reached, 3));

        const CScalesPlate* from = weight.plate;
        player.ClickAt(player.OnScreen(CPoint::FromVector2(weight.GetPosition() + CVector2(12, 20))));
        EXPECT_EQ(weight.plate, nullptr) << "The weight is lifted";
        const CPoint to = from ? CPoint(600, 560) : CPoint::FromVector2(beam.plates[0].GetPosition());
        player.ClickAt(player.OnScreen(to));
        EXPECT_EQ(weight.plate, from ? nullptr : &beam.plates[0]) << "and put down";
        EXPECT_TRUE(player.Carries(std::string(round.gem) + "_sign")) << "and the gem weighed";
        player.Wait(1.5);
        player.Settle();
    }
    EXPECT_TRUE(player.Sees("prize"));
}

// The last gem weighed by lifting a weight off its plate: the scales open with that weight back on the table.
TEST_F(HeavyScalesTest, AWeightInHandAsTheLastGemIsWeighedGoesBackToTheTable)
{
    // The room's picture of the weight, which stands where the weight was left once the scales have opened.
    hall.place.Layer("bg").Region("weight2").Box(200, 500, 30, 40);
    OpenWithGems();
    const CQuestLogicObjectChapter3Scales& scales = Scales();
    const CScalesWeight& weight = scales.GetWeights()[1];
    const CVector2 home = weight.GetPosition();
    for (const auto& [gem, mass] : {std::pair{"gem1", 20}, {"gem2", 40}})
    {
        LayGemOnScales(player, gem);
        LoadScales(player, mass);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Carries(std::string(gem) + "_sign"); }, 5));
        player.Wait(1.5);
        player.Settle();
    }
    LayGemOnScales(player, "gem3");
    LoadScales(player, 60);
    ASSERT_TRUE(player.WaitUntil([&] { return scales.GetBalance().IsSwinging(); }, 3));
    player.ClickAt(player.OnScreen(CPoint::FromVector2(weight.GetPosition() + CVector2(12, 20))));
    ASSERT_EQ(weight.plate, nullptr);
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 5));
    const CVector3& left =
        player.Chapter().GetCurrentLocation()->GetPlace().GetLayer("bg").GetObject("weight2").GetTransform().position;
    EXPECT_EQ(CVector2(left.x, left.y), home);
}

TEST_F(HeavyScalesTest, TheLampGoesOutAsTheOpenedScalesTiltUnderTheWeightsLeft)
{
    lock.Set("DontDestroyWhenDoneUntilExitFromLocation", true);
    OpenWithGems();
    for (const auto& [gem, mass] : {std::pair{"gem1", 20}, {"gem2", 40}, {"gem3", 60}})
    {
        LayGemOnScales(player, gem);
        LoadScales(player, mass);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Carries(std::string(gem) + "_sign"); }, 5));
        player.Wait(1.5);
        player.Settle();
    }
    ASSERT_TRUE(player.Sees("prize"));
    const auto& scales = dynamic_cast<const CQuestLogicObjectChapter3Scales&>(
        *player.Chapter().GetCurrentLocation()->GetKeptLogicObject());
    player.Wait(2);
    ASSERT_NE(scales.GetBalance().GetAngle(), 0) << "The weights of the last gem are left on their plate";
    EXPECT_FLOAT_EQ(scales.GetLightLevel(), 0);
}

/// What is put on the weighed gem's plate, if anything, and when: while the beam hangs level under the gem, or as its
/// stamped twin fades in over it.
struct HandOver
{
    enum class Put
    {
        Nothing,
        Weight,
        Gem,
    };
    const char* name;
    Put put;
    bool asTheTwinFadesIn;
};

class ScalesHandOverTest : public HeavyScalesTest, public testing::WithParamInterface<HandOver>
{
};

TEST_P(ScalesHandOverTest, TheWeighedGemOrItsStampedTwinStandsOnThePlateInEveryFrame)
{
    using Put = HandOver::Put;
    const HandOver& row = GetParam();
    OpenWithGems();
    const CQuestLogicObjectChapter3Scales& scales = Scales();
    const CScalesPlate& plate = scales.GetBalance().plates[1];
    const CScalesWeight& weight = scales.GetWeights()[1];
    LayGemOnScales(player, "gem1");
    LoadScales(player, 20);
    // The 40 stays on the table: it is taken into the hand beforehand, so that a single click puts it down.
    if (row.put == Put::Weight)
        player.ClickAt(player.OnScreen(CPoint::FromVector2(weight.GetPosition() + CVector2(12, 20))));
    else if (row.put == Put::Gem)
        player.Hold("gem2");
    ASSERT_TRUE(player.WaitUntil([&] { return scales.GetBalance().GetAngle() == 0; }, 3));
    if (row.asTheTwinFadesIn)
    {
        ASSERT_TRUE(player.WaitUntil([&] { return scales.IsShowingWeighedGem(); }, 3));
    }

    // The gems are green and the twin red, on a grey room (100, 100, 100). A gem stands on its plate, going up and down
    // with it; below the middle its foot shows under the twin's picture and the twin's sparkles. The twin appears
    // where the plate was as the gem was stamped, and stands in for the gem once it is fully drawn, until it flies off.
    const CObjectFlight& twin = player.Object("gem1_sign").GetFlight();
    std::optional<CVector2> twinStart;
    const auto flownOff = [&] { return twinStart && twin.GetPosition() != *twinStart; };
    int frames = 0;
    std::vector<std::string> bare;
    game.SetDrawing(true, [&](const auto& frame) {
        if (twin.IsFlying() && !twinStart)
            twinStart = twin.GetPosition();
        if (flownOff())
            return;
        ++frames;
        const CPoint foot = player.OnScreen(CPoint::FromVector2(plate.GetPosition() + CVector2(0, 28)));
        const CPoint middle = CPoint::FromVector2(twin.GetPosition() + CVector2(0, 8));
        const uint32_t gem = frame.At(foot.x, foot.y);
        const uint32_t stamped = frame.At(middle.x, middle.y);
        if (!(GreenOf(gem) > 200 && RedOf(gem) < 100) &&
            !(twinStart && twin.GetAlpha() > 0.99f && RedOf(stamped) > 200 && GreenOf(stamped) < 100))
            bare.emplace_back(FormatString("frame %d: %08x under the gem, %08x under the twin at %.2f", frames, gem,
                                           stamped, twin.GetAlpha()));
    });
    // Beside the gem, or on it.
    const CVector2 spot = row.put == Put::Weight ? CVector2(75, 0) : CVector2(0, 0);
    if (row.put != Put::Nothing)
        player.ClickAt(player.OnScreen(CPoint::FromVector2(plate.GetPosition() + spot)));
    ASSERT_TRUE(player.WaitUntil(flownOff, 5));
    game.SetDrawing(false);
    EXPECT_GT(frames, 5);
    EXPECT_THAT(bare, testing::IsEmpty());
    player.Wait(1.5);
    if (row.put == Put::Weight)
    {
        EXPECT_EQ(weight.plate, &plate) << "The weight lies where it was put";
        EXPECT_FLOAT_EQ(scales.GetBalance().GetAngle(), -0.2f) << "and the beam has answered it";
    }
    else if (row.put == Put::Gem)
    {
        // The weighed gem leaves the panel in the move that lays the one in hand in its place.
        ASSERT_EQ(plate.weights.size(), 1u) << "The new gem alone lies on the plate";
        EXPECT_EQ(plate.weights.front()->GetMass(), 40) << "the one that was in hand";
        EXPECT_TRUE(player.Object("gem2").inUse);
        EXPECT_EQ(player.Chapter().GetInventoryPanel().GetSelected(), nullptr) << "and nothing else took its place";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScalesHandOverTest,
                         testing::Values(HandOver{"LeftAlone", HandOver::Put::Nothing, false},
                                         HandOver{"AWeightPutBesideItWhileItHangsLevel", HandOver::Put::Weight, false},
                                         HandOver{"AWeightPutBesideItAsItsTwinFadesIn", HandOver::Put::Weight, true},
                                         HandOver{"AGemLaidInItsPlaceWhileItHangsLevel", HandOver::Put::Gem, false},
                                         HandOver{"AGemLaidInItsPlaceAsItsTwinFadesIn", HandOver::Put::Gem, true}),
                         [](const testing::TestParamInfo<HandOver>& info) { return std::string(info.param.name); });

TEST_F(HeavyScalesTest, AWeighedGemsLabelTakesItsCellAndTheGemsAfterItStayWhereTheyWere)
{
    OpenWithGems();
    const CInventoryPanel& panel = player.Chapter().GetInventoryPanel();
    const int cell = panel.IndexOf(player.Object("gem1"));
    const CPoint next = player.AimAtCell(player.Object("gem2"));
    WeighGem(player, "gem1", 20);
    player.Settle();
    EXPECT_EQ(panel.IndexOf(player.Object("gem1_sign")), cell);
    player.ClickAt(next);
    EXPECT_TRUE(player.Holds("gem2")) << "A click where the next gem was seen before the weighing takes it";
}

TEST_F(HeavyScalesTest, AWeightLiftedOffAPlateLooksLiftedThoughThePointerHasNotMoved)
{
    OpenWithGems();
    const CScalesWeight& weight = Scales().GetWeights()[0];
    LayGemOnScales(player, "gem1");
    LoadScales(player, 20);
    ASSERT_TRUE(player.WaitUntil([&] { return player.Carries("gem1_sign"); }, 5));
    player.Wait(1.5);
    player.Settle();
    ASSERT_NE(weight.plate, nullptr);

    // The weight is as grey as the room. In the hand it glows, and its shadow falls a little below and to the right
    // of it, where the room shows while it lies on the plate.
    const auto look = [&] {
        const CPoint corner = CPoint::FromVector2(weight.GetPosition());
        std::pair<uint32_t, uint32_t> seen;
        game.SetDrawing(true, [&](const auto& frame) {
            seen = {frame.At(player.OnScreen(corner + CPoint(20, 20)).x, player.OnScreen(corner + CPoint(20, 20)).y),
                    frame.At(player.OnScreen(corner + CPoint(43, 44)).x, player.OnScreen(corner + CPoint(43, 44)).y)};
        });
        player.Wait(0.1);
        game.SetDrawing(false);
        return seen;
    };
    const auto [lying, besideLying] = look();
    player.ClickAt(player.OnScreen(CPoint::FromVector2(weight.GetPosition() + CVector2(12, 20))));
    ASSERT_EQ(weight.plate, nullptr);
    const auto [held, besideHeld] = look();
    EXPECT_EQ(RedOf(besideLying), RedOf(lying));
    EXPECT_GT(RedOf(held), RedOf(lying) + 20) << "The weight in the hand glows";
    EXPECT_LT(RedOf(besideHeld) + 30, RedOf(besideLying)) << "and casts a shadow";
}

// On a busy machine a frame takes a long while, and the plates swing on between the picture that the player sees and
// the step that takes the click. Each click here goes where the plate's dish is drawn: along its bottom.

TEST_F(HeavyScalesTest, AGemClickedWhereTheRisingPlateWasLastDrawnLiesOnIt)
{
    OpenWithGems();
    game.SetDrawing(true);
    const CQuestLogicObjectChapter3Scales& scales = Scales();
    const CScalesPlate& plate = scales.GetBalance().plates[1];
    LayGemOnScales(player, "gem1");
    LoadScales(player, 20);
    player.Hold("gem2");
    // As the weighed gem leaves, its plate rises by 40 pixels over a second.
    ASSERT_TRUE(player.WaitUntil([&] { return player.Carries("gem1_sign") && scales.GetBalance().IsSwinging(); }, 5));
    player.frame = 0.3;
    player.Wait(player.frame);

    // The pointer comes in one frame and the button goes down in the next.
    const CRect seen = plate.GetRect();
    player.ClickAt(player.OnScreen({(seen.left + seen.right) / 2, seen.bottom - 3}));
    EXPECT_EQ(plate.weights.size(), 1u);
    EXPECT_FALSE(player.Holds("gem2"));
}

TEST_F(HeavyScalesTest, AWeightPutBackWhereItsRisingPlateWasLastDrawnLiesOnIt)
{
    OpenWithGems();
    game.SetDrawing(true);
    const CQuestLogicObjectChapter3Scales& scales = Scales();
    const CScalesPlate& plate = scales.GetBalance().plates[0];
    const CScalesWeight& weight = scales.GetWeights()[1];
    LayGemOnScales(player, "gem3");
    LoadScales(player, 40);
    ASSERT_EQ(weight.plate, &plate);
    player.Wait(1.1);

    // Lifted off by its top, the weight leaves its plate to rise by 73 pixels over a second. The pointer comes and the
    // button goes down and up within one frame, whose last step takes the click once the plate has come to rest.
    player.frame = 0.6;
    player.atOnce = true;
    player.ClickAt(player.OnScreen(CPoint::FromVector2(weight.GetPosition() + CVector2(12, 4))));
    ASSERT_EQ(weight.plate, nullptr);
    const CRect seen = plate.GetRect();
    player.ClickAt(player.OnScreen({(seen.left + seen.right) / 2, seen.bottom - 3}));
    EXPECT_EQ(weight.plate, &plate);
}

struct FormerReachCase
{
    /// From the click that sends the weight, which swings the beam for a second.
    double wait;
    bool takes;
};

struct FormerReachScalesTest : HeavyScalesTest, testing::WithParamInterface<FormerReachCase>
{
};

// A plate takes a gem where it hung before its last swing a moment after the swing ends, too: the player aims where it
// was seen as the gem was taken up. Later that is empty space again.
TEST_P(FormerReachScalesTest, AGemClickedWhereItsPlateHungBeforeItRoseLiesOnItOnlyJustAfter)
{
    OpenWithGems();
    game.SetDrawing(true);
    const CQuestLogicObjectChapter3Scales& scales = Scales();
    const auto& [left, right] = scales.GetBalance().plates;
    const CRect level = right.GetRect();
    const CScalesWeight& twenty = scales.GetWeights()[0];
    ASSERT_EQ(twenty.GetMass(), 20);
    player.ClickAt(player.OnScreen(CPoint::FromVector2(twenty.GetPosition() + CVector2(15, 20))));
    player.ClickAt(player.OnScreen(CPoint::FromVector2(left.GetRect().ToRectF().Center())));
    ASSERT_EQ(twenty.plate, &left);
    player.Wait(GetParam().wait);
    ASSERT_LT(right.GetRect().bottom, level.bottom - 30) << "the right plate has not risen";

    player.Hold("gem2");
    player.ClickAt(player.OnScreen({(level.left + level.right) / 2, level.bottom - 3}));
    EXPECT_EQ(right.weights.size(), GetParam().takes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Scales, FormerReachScalesTest,
                         testing::Values(FormerReachCase{1.1, true}, FormerReachCase{1.7, false},
                                         FormerReachCase{30, false}));

TEST_F(ScalesLockTest, OnlyItsOwnMassStampsAGemAndTheCountOutlastsARestart)
{
    OpenWithGems();
    WeighGem(player, "gem1", 1);
    LayGemOnScales(player, "gem2");
    player.Wait(3);
    EXPECT_FALSE(player.Carries("gem2_sign")) << "The other plate still holds 1";

    Start();
    WeighGem(player, "gem2", 2);
    EXPECT_FALSE(player.Sees("prize"));
    WeighGem(player, "gem3", 3);
    EXPECT_TRUE(player.Sees("prize"));
}

// The block's count, on the close-up's plate, says how many gems are weighed: from the start, from the move that
// balances each, and after a restart.
TEST_F(HeavyScalesTest, APlateCountsTheGemsWeighedAndOverARestart)
{
    constexpr CRect kPlate{560, 20, 680, 60};
    hall.place.Layer("bg").Region("count").Box(560, 20, 120, 40);
    lock.Set("CountTextID", "MINIGAME_PAIRS_COUNTER");
    const auto plate = [&] { return ColorsIn(kPlate); };

    OpenWithGems();
    const auto none = plate();
    EXPECT_TRUE(std::ranges::any_of(none, [](uint32_t pixel) {
        return RedOf(pixel) > 200 && GreenOf(pixel) > 200 && BlueOf(pixel) > 200;
    })) << "The count is not written from the start";
    LayGemOnScales(player, "gem1");
    player.Wait(1.5);
    EXPECT_EQ(plate(), none) << "A gem that is not yet weighed is counted";
    LoadScales(player, 20);
    const auto one = plate();
    EXPECT_NE(one, none) << "The balancing move is not counted at once";
    ASSERT_TRUE(player.WaitUntil([&] { return player.Carries("gem1_sign"); }, 5));
    player.Settle();
    EXPECT_EQ(plate(), one) << "The gem is counted again as its label flies off";

    Start();
    EXPECT_EQ(plate(), one);
    WeighGem(player, "gem2", 40);
    const auto two = plate();
    EXPECT_NE(two, one);
    EXPECT_NE(two, none);
}

TEST_F(ScalesLockTest, AGameSavedWithMoreGemsWeighedThanItHoldsOpensTheScales)
{
    OpenWithGems();
    // Elapsed seconds, then five gems weighed: more than the game ever writes.
    const std::vector<uint8_t> record = {0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0};
    CMemoryStream stream(record);
    CArchive archive(stream, CArchive::Mode::Read);
    player.Chapter().GetCurrentLocation()->GetLogicObject()->Serialize(archive);
    player.Wait(3);
    EXPECT_TRUE(player.Sees("prize"));
}

struct ScalesWithoutASkipButtonTest : ScalesLockTest
{
    ScalesWithoutASkipButtonTest() : ScalesLockTest(false) {}
};

TEST_F(ScalesWithoutASkipButtonTest, StampEveryGemAllTheSame)
{
    OpenWithGems();
    for (const auto& [gem, mass] : {std::pair{"gem1", 1}, {"gem2", 2}, {"gem3", 3}})
        WeighGem(player, gem, mass);
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(ScalesLockTest, AGemLeftOnTheSettlingBeamComesBackOnReturnAndFreesTheWeights)
{
    logic.Click(hall.Object("door", {900, 100, 960, 140})).MoveTo(chapter.AddRoom("attic", Paint::Blue).Block());
    OpenWithGems();
    LayGemOnScales(player, "gem1");
    LoadScales(player, 1);
    player.Click("door");
    ASSERT_EQ(player.Location(), "attic");
    EXPECT_THROW(player.Hold("gem1"), CException) << "The gem still lies on the plate in the hall";

    player.TravelTo("hall");
    player.Hold("gem1");
    EXPECT_FALSE(player.Carries("gem1_sign"));
    EXPECT_FALSE(player.Sees("skip"));

    WeighGem(player, "gem2", 2);
    WeighGem(player, "gem1", 1);
}

TEST_F(ScalesLockTest, ASkipStampsOnlyTheGemThatLiesOnAPlate)
{
    logic.Click(hall.Object("cheat", {900, 100, 960, 140})).Trigger(lock, LogicSDK::ConnectorFlag::Deactivate);
    OpenWithGems();
    for (int attempt = 0; attempt < 3; ++attempt)
        player.Click("cheat");
    EXPECT_FALSE(player.Sees("prize"));

    LayGemOnScales(player, "gem2");
    player.Click("skip");
    EXPECT_FALSE(player.Carries("gem2_sign")) << "The button has not charged";
    ChargeSkip();
    player.Click("skip");
    EXPECT_TRUE(player.Carries("gem2_sign"));
    EXPECT_FALSE(player.Carries("gem2"));
    EXPECT_FALSE(player.Sees("prize"));
}

TEST_F(ScalesLockTest, TheBeamComesToRestWhileTheOpenedScalesStayInView)
{
    lock.Set("DontDestroyWhenDoneUntilExitFromLocation", true);
    hall.place.Layer("bg").Region("render_minigame");
    hall.place.Layer("bg").Region("noclip");
    logic.Click(hall.Object("cheat", {900, 100, 960, 140})).Trigger(lock, LogicSDK::ConnectorFlag::Deactivate);
    OpenWithGems();
    game.SetDrawing(true);
    for (const char* gem : {"gem1", "gem2", "gem3"})
    {
        LayGemOnScales(player, gem);
        player.Wait(0.2);
        player.Click("cheat");
        player.Wait(2);
    }
    ASSERT_TRUE(player.Sees("prize"));
    const auto& scales = dynamic_cast<const CQuestLogicObjectChapter3Scales&>(
        *player.Chapter().GetCurrentLocation()->GetKeptLogicObject());
    EXPECT_EQ(scales.GetBalance().GetAngle(), 0) << "Both plates are empty";
}

TEST_F(ScalesLockTest, AWeightDroppedOnAnotherLiesBesideIt)
{
    OpenWithGems();
    LayGemOnScales(player, "gem3");
    const auto& scales =
        dynamic_cast<const CQuestLogicObjectChapter3Scales&>(*player.Chapter().GetCurrentLocation()->GetLogicObject());
    const CScalesPlate& plate = scales.GetBalance().plates[0];
    for (const CScalesWeight& weight : scales.GetWeights())
    {
        player.Wait(1.1);
        player.ClickAt(player.OnScreen(CPoint::FromVector2(weight.GetPosition() + CVector2(12, 20))));
        player.ClickAt(player.OnScreen(CPoint::FromVector2(plate.GetPosition())));
    }
    ASSERT_EQ(plate.weights.size(), 2u);
    const CScalesWeight& first = *plate.weights[0];
    const CScalesWeight& second = *plate.weights[1];
    // Both were let go over the middle: the first stays there, the second stands against its nearer side.
    EXPECT_NEAR(first.GetPosition().x, plate.GetPosition().x - 12, 1);
    EXPECT_NEAR(std::abs(second.GetPosition().x - first.GetPosition().x), 30, 0.01);
    EXPECT_NEAR(second.GetPosition().y, first.GetPosition().y, 0.01);
}

TEST_F(ScalesLockTest, AClickOnAnotherWeightOnTheTablePutsTheOneInHandBackAndTakesIt)
{
    OpenWithGems();
    const CScalesPlate& plate = Scales().GetBalance().plates[0];
    const CScalesWeight& lifted = Scales().GetWeights()[0];
    const CScalesWeight& wanted = Scales().GetWeights()[1];
    const CVector2 home = lifted.GetPosition();
    const CVector2 wantedHome = wanted.GetPosition();
    const auto click = [&](CVector2 at) { player.ClickAt(player.OnScreen(CPoint::FromVector2(at))); };
    click(lifted.GetPosition() + CVector2(12, 20));
    click(plate.GetPosition());
    ASSERT_EQ(lifted.plate, &plate);
    player.Wait(1.1);

    // Lifted off again, the weight stays over the plate with the pointer, and the player goes for the other one.
    click(lifted.GetPosition() + CVector2(12, 20));
    ASSERT_EQ(lifted.plate, nullptr);
    click(wanted.GetPosition() + CVector2(12, 20));
    EXPECT_EQ(lifted.GetPosition(), home) << "The weight in hand went back to the table";
    click(plate.GetPosition());
    EXPECT_EQ(wanted.plate, &plate) << "and the one clicked was taken";
    EXPECT_EQ(lifted.plate, nullptr);
    EXPECT_EQ(lifted.GetPosition(), home);

    // Clicked back onto its own place on the table, a weight is only put down.
    player.Wait(1.1);
    click(wanted.GetPosition() + CVector2(12, 20));
    click(wantedHome + CVector2(12, 20));
    EXPECT_EQ(wanted.GetPosition(), wantedHome);
    click(plate.GetPosition());
    EXPECT_EQ(wanted.plate, nullptr);
    EXPECT_EQ(lifted.plate, nullptr);
}

// A weight let go where no plate takes it is back on the table at once, and the player sees it go there: it slides
// home from where it was let go, rather than vanishing from under the pointer.
TEST_F(ScalesLockTest, AWeightLetGoOffThePlatesIsSeenSlidingBackToTheTable)
{
    OpenWithGems();
    const CScalesWeight& weight = Scales().GetWeights()[1];
    const CVector2 home = weight.GetPosition();
    const auto click = [&](CVector2 at) { player.ClickAt(player.OnScreen(CPoint::FromVector2(at))); };
    click(home + CVector2(12, 20));
    // Between the plates and below them.
    click({500, 450});
    ASSERT_EQ(weight.plate, nullptr);
    EXPECT_EQ(weight.GetPosition(), home) << "At home at once";

    const float away = CVector2::Distance(CVector2(488, 430), home);
    std::vector<float> seen{CVector2::Distance(weight.GetDrawnPosition(), home)};
    for (double waited = 0; waited < 0.6; waited += player.frame)
    {
        player.Wait(player.frame);
        seen.push_back(CVector2::Distance(weight.GetDrawnPosition(), home));
    }
    EXPECT_GT(seen.front(), away * 0.8f) << "Seen first about where it was let go";
    EXPECT_TRUE(std::ranges::any_of(seen, [&](float left) { return left > away * 0.2f && left < away * 0.6f; }))
        << "and on its way";
    EXPECT_TRUE(std::ranges::is_sorted(seen, std::greater<>())) << "coming ever nearer";
    EXPECT_EQ(seen.back(), 0.0f) << "until it lies at home";
}

/// A gem laid on a plate, then the weights of the table moved: each laid on the other plate the first time that it
/// comes, and put back on the table the second.
struct Weighing
{
    const char* name;
    const char* gem;
    std::vector<size_t> moves;
    /// What is said at the end: the gem sinks, it rises, or neither, for they balance.
    std::optional<bool> sinks;
};

std::ostream& operator<<(std::ostream& out, const Weighing& weighing)
{
    return out << weighing.name;
}

struct WeighingTest : ScalesLockTest, testing::WithParamInterface<Weighing>
{
};

// Near balance the beam turns by a few pixels, the same way for every wrong weighing of a side: words say which.
TEST_P(WeighingTest, SaysWhetherTheGemSinksOrRisesAndNothingOnceItBalances)
{
    const Weighing& weighing = GetParam();
    lock.Set("HeavierMessageTextID", "CLASSIC_HO_RESULT_MSG").Set("LighterMessageTextID", "MAINMENU_WELCOME_NAME");
    OpenWithGems();
    const auto said = [&](std::string_view text) {
        return player.Chapter().GetMessageLine().IsShowing(
            FillText(player.Chapter().GetText(text), {player.Object(weighing.gem).settings.displayName.AsView()})
                .AsView());
    };
    const auto click = [&](CVector2 at) { player.ClickAt(player.OnScreen(CPoint::FromVector2(at))); };

    LayGemOnScales(player, weighing.gem);
    for (const size_t index : weighing.moves)
    {
        const CScalesWeight& weight = Scales().GetWeights()[index];
        const bool onAPlate = weight.plate != nullptr;
        player.Wait(1.1);
        click(weight.GetPosition() + CVector2(12, 20));
        click(onAPlate ? CVector2(500, 450) : Scales().GetBalance().plates[0].GetPosition());
        ASSERT_EQ(weight.plate != nullptr, !onAPlate);
    }
    // Long enough for a remark that was taken back to have faded out.
    player.Wait(1.1);
    EXPECT_EQ(said("CLASSIC_HO_RESULT_MSG"), weighing.sinks == true);
    EXPECT_EQ(said("MAINMENU_WELCOME_NAME"), weighing.sinks == false);
}

INSTANTIATE_TEST_SUITE_P(Scales, WeighingTest,
                         testing::Values(Weighing{"AGemAloneSinks", "gem1", {}, true},
                                         Weighing{"AGemOverALighterWeightSinks", "gem2", {0}, true},
                                         Weighing{"AGemUnderAHeavierWeightRises", "gem1", {1}, false},
                                         Weighing{"AGemUnderTwoWeightsRises", "gem2", {0, 1}, false},
                                         Weighing{"AGemSinksAgainAsAWeightIsTakenOff", "gem2", {0, 1, 1}, true},
                                         Weighing{"AGemBalancedByAWeightLaidOn", "gem1", {0}, std::nullopt},
                                         Weighing{"AGemBalancedByAWeightTakenOff", "gem2", {0, 1, 0}, std::nullopt}),
                         [](const auto& info) { return info.param.name; });

// A weight lifted from the table was meant for a plate: let go off the plates, as when a plate swings away under the
// click, it says so as it goes back. Laid on a plate, it takes those words down; taken off a plate again and put on
// the table, as the line asks, it goes there without a word. One let go on the plate of the gem being weighed goes back
// too, and is told that the weights go on the other plate.
TEST_F(ScalesLockTest, AWeightFromTheTableLetGoOffThePlatesSaysSo)
{
    lock.Set("MissMessageTextID", "CHAPTER").Set("GemsPlateMessageTextID", "CLASSIC_HO_RESULT_MSG");
    OpenWithGems();
    const CMessageLine& messages = player.Chapter().GetMessageLine();
    const std::string words = player.Chapter().GetText("CHAPTER").c_str();
    const CScalesWeight& weight = Scales().GetWeights()[1];
    const auto click = [&](CVector2 at) { player.ClickAt(player.OnScreen(CPoint::FromVector2(at))); };
    const auto lift = [&] { click(weight.GetPosition() + CVector2(12, 20)); };
    // Between the plates and below them.
    constexpr CVector2 kOffThePlates(500, 450);

    lift();
    click(kOffThePlates);
    ASSERT_EQ(weight.plate, nullptr);
    EXPECT_TRUE(messages.IsShowing(words)) << "Let go off the plates";

    // Home again, where it is lifted from.
    player.Wait(0.6);
    lift();
    click(Scales().GetBalance().plates[0].GetPosition());
    ASSERT_NE(weight.plate, nullptr);
    player.Wait(1.5);
    EXPECT_FALSE(messages.IsShowing(words)) << "Laid on a plate";

    lift();
    click(kOffThePlates);
    ASSERT_EQ(weight.plate, nullptr);
    EXPECT_FALSE(messages.IsShowing(words)) << "Taken off a plate and put on the table";

    // The plate that holds the gem takes no weight, but the weight was let go on a plate all the same: it is told
    // where weights go.
    player.Wait(0.6);
    LayGemOnScales(player, "gem1");
    lift();
    click(Scales().GetBalance().plates[1].GetPosition());
    ASSERT_EQ(weight.plate, nullptr);
    EXPECT_FALSE(messages.IsShowing(words)) << "Let go on the gem's plate";
    const std::string whereWeightsGo = FillText(player.Chapter().GetText("CLASSIC_HO_RESULT_MSG"),
                                                {player.Object("gem1").settings.displayName.AsView()})
                                           .c_str();
    EXPECT_TRUE(messages.IsShowing(whereWeightsGo)) << "Told where weights go";

    // So is one brought from the other plate.
    player.Wait(1.1);
    lift();
    click(Scales().GetBalance().plates[0].GetPosition());
    ASSERT_NE(weight.plate, nullptr);
    player.Wait(1.1);
    lift();
    click(Scales().GetBalance().plates[1].GetPosition());
    ASSERT_EQ(weight.plate, nullptr);
    EXPECT_TRUE(messages.IsShowing(whereWeightsGo)) << "Brought from the other plate";
}

struct SlidingWeightCase
{
    double frame;
    /// The click goes to the home that the weight is on its way to, not to its picture.
    bool atHome;
};

struct SlidingWeightScalesTest : ScalesLockTest, testing::WithParamInterface<SlidingWeightCase>
{
};

// On its way back to the table, a weight is taken where the player sees it, and stays there in hand; the place on the
// table that it has yet to reach takes no click.
TEST_P(SlidingWeightScalesTest, AWeightOnItsWayHomeIsTakenWhereItIsSeenAndNotAtHome)
{
    player.frame = GetParam().frame;
    OpenWithGems();
    const CScalesPlate& plate = Scales().GetBalance().plates[0];
    const CScalesWeight& weight = Scales().GetWeights()[1];
    const CVector2 home = weight.GetPosition();
    const auto click = [&](CVector2 at) { player.ClickAt(player.OnScreen(CPoint::FromVector2(at))); };
    const CVector2 grip(15, 20);
    click(home + grip);
    // Between the plates and below them.
    click({500, 450});
    ASSERT_EQ(weight.GetPosition(), home);
    player.Wait(0.1);
    const CVector2 seen = weight.GetDrawnPosition();
    ASSERT_GT(CVector2::Distance(seen, home), 60) << "Still far from home";

    // The pointer comes and the button goes down before the next frame, which reads the press while the frame on the
    // screen shows the weight where it was seen.
    const CPoint target = game.App().GetGraphics().GameToScreen(
        player.OnScreen(CPoint::FromVector2((GetParam().atHome ? home : seen) + grip)));
    game.Events().MoveMouse(target.x, target.y);
    game.Events().PressButton();
    game.Tick(player.frame);
    game.Events().ReleaseButton();
    game.Tick(player.frame);
    const CVector2 taken = weight.GetPosition();
    click(plate.GetPosition());
    if (GetParam().atHome)
    {
        EXPECT_EQ(weight.plate, nullptr);
        EXPECT_EQ(weight.GetPosition(), home);
    }
    else
    {
        EXPECT_LE(CVector2::Distance(taken, seen), 1.5f) << "Taken where it was seen";
        EXPECT_EQ(weight.plate, &plate);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SlidingWeightScalesTest,
                         testing::Values(SlidingWeightCase{1.0 / 60, false}, SlidingWeightCase{1.0 / 60, true},
                                         SlidingWeightCase{0.1, false}, SlidingWeightCase{0.1, true}));

/// Frames of an idle machine and of one so slow that a press shows in each of three steps.
struct GemInHandScalesTest : ScalesLockTest, testing::WithParamInterface<double>
{
};

TEST_P(GemInHandScalesTest, AWeightClickedWithAGemInHandIsLiftedAndTheGemGoesBackToThePanel)
{
    player.frame = GetParam();
    hall.Item("twine", {100, 500, 140, 540});
    hall.place.Object("balance").ControlPoint("b", {300, 200});
    Open({"gem1", "gem2", "gem3", "twine"});
    const auto& [first, second] = Scales().GetBalance().plates;
    const CScalesWeight& weight = Scales().GetWeights()[0];
    const CVector2 home = weight.GetPosition();
    const auto click = [&](CVector2 at) { player.ClickAt(player.OnScreen(CPoint::FromVector2(at))); };
    // What is no gem is left for the room to answer.
    player.Hold("twine");
    click(weight.GetPosition() + CVector2(12, 20));
    player.Chapter().GetInventoryPanel().Deselect(true);
    player.Settle();
    click(first.GetPosition());
    EXPECT_EQ(weight.plate, nullptr) << "Lifted with the twine in hand";
    player.Hold("gem1");
    click(weight.GetPosition() + CVector2(12, 20));
    EXPECT_FALSE(player.Holds("gem1"));
    EXPECT_TRUE(player.Carries("gem1"));

    click(first.GetPosition());
    EXPECT_EQ(weight.plate, &first) << "The weight was lifted, and put down where the next click asked";
    EXPECT_TRUE(second.weights.empty());
    EXPECT_FALSE(player.Object("gem1").inUse);

    // Lifted off a plate too, and with a gem that waits on the other plate.
    LayGemOnScales(player, "gem2");
    ASSERT_EQ(second.weights.size(), 1u);
    player.Wait(1.1);
    player.Hold("gem3");
    click(weight.GetPosition() + CVector2(12, 20));
    EXPECT_EQ(weight.plate, nullptr);
    EXPECT_FALSE(player.Holds("gem3"));
    click({first.GetPosition().x, float(first.GetRect().top) - 60});
    EXPECT_EQ(weight.GetPosition(), home) << "put back by a click off the plates";
    EXPECT_EQ(second.weights.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Scales, GemInHandScalesTest, testing::Values(1.0 / 60, 0.5));

TEST_F(ScalesLockTest, AClickOnThePlateTakesAWeightHeldByItsFarCorner)
{
    OpenWithGems();
    const CScalesPlate& plate = Scales().GetBalance().plates[0];
    const CScalesWeight& weight = Scales().GetWeights()[0];
    player.ClickAt(player.OnScreen(CPoint::FromVector2(weight.GetPosition() + CVector2(28, 38))));
    // The weight's upper left quarter hangs out beyond the plate's end.
    const CRect rim = plate.GetRect();
    player.ClickAt(player.OnScreen({rim.left + 2, rim.bottom - 3}));
    EXPECT_EQ(weight.plate, &plate);
}

TEST_F(ScalesLockTest, AWeightThatFitsNoGapLinesUpWithTheOthers)
{
    for (const std::string number : {"3", "4"})
        hall.place.Layer("@g")
            .Region("weight" + number)
            .Box(100 * std::stof(number), 500, 70, 40)
            .Property("ObjectType", std::stoi(number));
    OpenWithGems();
    LayGemOnScales(player, "gem2");
    const auto& scales =
        dynamic_cast<const CQuestLogicObjectChapter3Scales&>(*player.Chapter().GetCurrentLocation()->GetLogicObject());
    const CScalesPlate& plate = scales.GetBalance().plates[0];
    // The two narrow weights go a quarter and three fifths of the way along the 240-wide plate, leaving three gaps of
    // 60, each too narrow for a wide one.
    for (int index = 0; const float along : {60.f, 150.f, 100.f, 100.f})
    {
        const CScalesWeight& weight = scales.GetWeights()[index++];
        player.Wait(1.1);
        player.ClickAt(player.OnScreen(CPoint::FromVector2(weight.GetPosition() + CVector2(12, 20))));
        const CRect rim = plate.GetRect();
        player.ClickAt(player.OnScreen(CPoint(rim.left + int(along) + 12, (rim.top + rim.bottom) / 2)));
    }
    ASSERT_EQ(plate.weights.size(), 4u);
    const CRect rim = plate.GetRect();
    std::vector<std::pair<float, float>> spans;
    for (const CScalesWeight* weight : plate.weights)
        spans.emplace_back(weight->GetPosition().x, weight->GetPosition().x + float(weight->GetSize().x));
    std::ranges::sort(spans);
    EXPECT_GE(spans.front().first, float(rim.left));
    EXPECT_LE(spans.back().second, float(rim.right));
    for (size_t index = 1; index < spans.size(); ++index)
        EXPECT_LE(spans[index - 1].second, spans[index].first + 0.01f) << "Weight " << index << " covers the next";
}

TEST_F(ScalesLockTest, TheLampLightsWhileTheBeamHangsLevelAndNotAsItSwingsPast)
{
    OpenWithGems();
    const auto& scales =
        dynamic_cast<const CQuestLogicObjectChapter3Scales&>(*player.Chapter().GetCurrentLocation()->GetLogicObject());
    player.Wait(2.5);
    EXPECT_FLOAT_EQ(scales.GetLightLevel(), 1) << "Empty plates balance";
    LayGemOnScales(player, "gem1");
    player.Wait(3);
    ASSERT_FLOAT_EQ(scales.GetLightLevel(), 0);

    // From 1 unit down on one side to 1 unit down on the other.
    LoadScales(player, 2);
    float brightest = 0;
    for (int sample = 0; sample < 30; ++sample)
    {
        player.Wait(0.1);
        brightest = std::max(brightest, scales.GetLightLevel());
    }
    EXPECT_FLOAT_EQ(brightest, 0);

    LoadScales(player, 1);
    ASSERT_TRUE(player.WaitUntil([&] { return player.Carries("gem1_sign"); }, 5));
    player.Wait(0.5);
    EXPECT_GT(scales.GetLightLevel(), 0.5) << "The balance shows after the gem has gone";
}

/// Gems of 5, 10 and 15 and weights of 5 and 10, as in the cellar: the weight that balances a gem lifts the beam from
/// 0.05 radians, 10 pixels off level at each end. Frames of a busy machine and of an idle one.
struct LampScalesTest : ScalesLockTest, testing::WithParamInterface<double>
{
    LampScalesTest() : ScalesLockTest(true, 5) {}
};

TEST_P(LampScalesTest, TheLampLightsAsTheBalancedBeamComesLevel)
{
    player.frame = GetParam();
    OpenWithGems();
    const CQuestLogicObjectChapter3Scales& scales = Scales();
    const CScalesBalance& beam = scales.GetBalance();
    LayGemOnScales(player, "gem1");
    player.Wait(2.5);
    ASSERT_FLOAT_EQ(scales.GetLightLevel(), 0);

    LoadScales(player, 5);
    // Within a hundredth of a radian the ends are two pixels off level: it looks level from there on.
    std::optional<double> looksLevel;
    std::optional<double> lamp;
    for (double seconds = 0; !player.Carries("gem1_sign") && seconds < 5; seconds += player.frame)
    {
        if (!looksLevel && std::abs(beam.GetAngle()) < 0.01f)
            looksLevel = seconds;
        if (!lamp && scales.GetLightLevel() > 0)
            lamp = seconds;
        player.Wait(player.frame);
    }
    ASSERT_TRUE(looksLevel && lamp);
    EXPECT_LE(*lamp - *looksLevel, player.frame + 1e-9)
        << "The lamp lights " << *lamp - *looksLevel << " s after the beam looks level";
    EXPECT_FLOAT_EQ(scales.GetLightLevel(), 1) << "and is lit before the gem goes";
}

INSTANTIATE_TEST_SUITE_P(Scales, LampScalesTest, testing::Values(1.0 / 60, 1.0 / 6));

TEST_F(ScalesLockTest, ABeamWithOneEndIsNamed)
{
    EXPECT_THAT([&] { Open(); }, ThrowsWith("balance"));
}

class VaultLockTest : public JewelLockTest
{
protected:
    /// The rows open on 12, 00 and 03.
    /// A plain vault has no skip button, its strip is no picture and its sockets are mere pictures. The rim round each
    /// row's wheels is that wide.
    explicit VaultLockTest(bool plain = false, float rim = 10) : JewelLockTest("CQuestLogicObjectChapter3Vault", !plain)
    {
        hall.place.Layer("bg").Region("render_minigame");
        hall.place.Layer("bg").Region("noclip");
        if (plain)
            hall.place.Layer("@otherparts").Region("numbers").Box(0, 0, 40, 160);
        else
            hall.place.Layer("@otherparts").Sprite("numbers", hall.SpriteFile(), "white").Box(0, 0, 40, 160);
        hall.place.Layer("@bush");
        hall.place.Layer("bg").Sprite("gems", hall.SpriteFile(), "green").Box(700, 300, 40, 40);
        hall.place.Layer("bg").Sprite("bush", hall.SpriteFile(), "blue").Box(760, 300, 40, 40);
        for (const auto& [number, code] : {std::pair{1, 12}, {2, 0}, {3, 3}})
        {
            const std::string gem = "gem" + std::to_string(number);
            const int top = 150 + 100 * number;
            hall.Item(gem + "_sign", {150 + 60 * number, 100, 190 + 60 * number, 140});
            if (plain)
                hall.Picture(gem + "_quest", {300, top, 340, top + 40});
            else
                hall.Object(gem + "_quest", {300, top, 340, top + 40});
            hall.place.Layer("@gems")
                .Sprite(gem + "-insert", hall.SpriteFile(), "green")
                .Box(300, static_cast<float>(top), 80, 40);
            Authoring::SubScene(hall.place, gem + "-insert", 0.5);

            const auto slot = hall.place.Layer("@rects").Group("slot" + std::to_string(number)).Property("rim", rim);
            slot.Region("tens").Box(500, static_cast<float>(top), 40, 40).Property("code", code / 10);
            slot.Region("ones").Box(560, static_cast<float>(top), 40, 40).Property("code", code % 10);
        }
    }

    void OpenWithGems() { Open({"gem1_sign", "gem2_sign", "gem3_sign"}); }

    /// The digit that a wheel at that left edge of a row shows, from how far down its window the strip reaches: the
    /// strip is 40 pixels of white, and each digit moves it up by 10.
    int DigitShown(int row, int left)
    {
        const int top = 150 + 100 * row;
        for (int digit = 0; digit < 4; ++digit)
            if (ColorAt({left + 20, top + 35 - 10 * digit}) == kWhite)
                return digit;
        return -1;
    }
};

TEST_F(VaultLockTest, ARowOpensOnlyWithItsGemAndItsCode)
{
    OpenWithGems();
    player.Use("gem1_sign", "gem3_quest");
    player.Settle();
    EXPECT_TRUE(player.Carries("gem1_sign"));

    Start();
    InsertVaultGem(player, 1);
    RollVaultWheels(player, 1, 12);
    InsertVaultGem(player, 3);
    Start();
    RollVaultWheels(player, 3, 3);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("prize")) << "The second row shows its code, but has no gem";

    InsertVaultGem(player, 2);
    RollVaultWheels(player, 2, 3);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("prize"));
    RollVaultWheels(player, 2, 1);
    player.Wait(1);
    EXPECT_TRUE(player.Sees("prize")) << "The fourth roll of a wheel of four digits brings 0 back";
}

TEST_F(VaultLockTest, AGemPutInAndAWheelRolledLeaveNoRingOfAMissWhereTheBareFrontDoes)
{
    OpenWithGems();
    MissRings rings(game);
    // Three steps a frame: the gem takes its place in the first, and its socket is gone by the last.
    player.frame = 0.5;
    InsertVaultGem(player, 1);
    RollVaultWheels(player, 1, 1);
    EXPECT_THAT(rings.Seen(), testing::IsEmpty());
    player.ClickAt(player.OnScreen({420, 270}));
    player.Wait(0.5);
    EXPECT_EQ(rings.Seen().size(), 1u) << "Between the socket and the wheels";
}

// Wheels that do not turn, of a row that has no gem yet or has opened, answer a gem clicked on them through the
// block's refusal object, as though it had been used there; wheels that turn still roll under a gem in hand.
TEST_F(VaultLockTest, AGemClickedOnWheelsThatDoNotTurnIsAnsweredByTheRefusalObject)
{
    const auto stillWheels =
        hall.Object("still_wheels", {500, 250, 600, 490}).Hidden().Inactive().Set("DisableMessages", true);
    lock.Set("RefusalObject", hall.Reference("still_wheels"));
    const auto steered = hall.Object("steered", {700, 500, 740, 540}).Hidden();
    logic.Use(logic.Object(hall.Reference("gem2_sign")), stillWheels).Set("ClearSelection", true).Show(steered);
    const auto clickWheel = [&](int row, int x) {
        player.Hold("gem2_sign");
        player.ClickAt(player.OnScreen({x, 150 + 100 * row + 20}));
        player.Settle();
    };
    OpenWithGems();
    InsertVaultGem(player, 1);
    RollVaultWheels(player, 1, 12);
    InsertVaultGem(player, 3);
    MissRings rings(game);

    struct Case
    {
        int row;
        int x;
        const char* state;
    };
    for (const Case& wheels :
         {Case{2, 520, "no gem yet"}, Case{1, 520, "opened"}, Case{2, 550, "no gem yet, between its wheels"}})
    {
        clickWheel(wheels.row, wheels.x);
        EXPECT_TRUE(player.Sees("steered")) << "A row that has " << wheels.state;
        EXPECT_THAT(rings.Seen(), testing::IsEmpty()) << wheels.state;
        EXPECT_FALSE(player.Holds("gem2_sign")) << wheels.state;
        EXPECT_TRUE(player.Carries("gem2_sign")) << wheels.state;
        player.Object("steered").Hide();
        player.Settle();
    }

    // The third row opens on 03 under the emerald in hand, and it stays in hand.
    player.Hold("gem2_sign");
    RollVaultWheels(player, 3, 3);
    EXPECT_FALSE(player.Sees("steered"));
    EXPECT_TRUE(player.Holds("gem2_sign"));
    InsertVaultGem(player, 2);
    RollVaultWheels(player, 2, 4);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 2));
}

// A gem clicked on a socket that holds its gem, whose row turns or has opened, is answered by that socket's object of
// the block, as though it had been used there, and not by the ring of a miss; so is a click with the hand empty.
TEST_F(VaultLockTest, AGemClickedOnAFullSocketIsAnsweredByThatSocketsObject)
{
    for (const std::string number : {"1", "2"})
    {
        const auto full = hall.Object("full" + number, {300, 600, 340, 640}).Hidden().Inactive();
        lock.Set("FullSocketObject" + number, hall.Reference("full" + number));
        logic.Use(logic.Object(hall.Reference("gem3_sign")), full)
            .Set("ClearSelection", true)
            .Show(hall.Object("said" + number, {700, 500, 740, 540}).Hidden());
        logic.Click(full).Show(hall.Object("read" + number, {800, 500, 840, 540}).Hidden());
    }
    OpenWithGems();
    // Set in over one long frame, the gem's press is not heard again by the socket that it has filled.
    player.frame = 0.5;
    InsertVaultGem(player, 1);
    player.frame = 1.0 / 60;
    EXPECT_FALSE(player.Sees("read1"));
    RollVaultWheels(player, 1, 12);
    InsertVaultGem(player, 2);
    MissRings rings(game);

    for (const auto& [number, row] : {std::pair{1, "opened"}, {2, "turning"}})
    {
        SCOPED_TRACE(row);
        player.Hold("gem3_sign");
        player.ClickAt(player.OnScreen({320, 150 + 100 * number + 20}));
        player.Settle();
        EXPECT_TRUE(player.Sees("said" + std::to_string(number)));
        EXPECT_FALSE(player.Sees("said" + std::to_string(3 - number)));
        EXPECT_THAT(rings.Seen(), testing::IsEmpty());
        EXPECT_TRUE(player.Carries("gem3_sign"));
        player.Object("said" + std::to_string(number)).Hide();
        player.Settle();
    }
    // With the hand empty, the socket says what it holds.
    ASSERT_FALSE(player.Holds("gem3_sign"));
    player.ClickAt(player.OnScreen({320, 270}));
    player.Settle();
    EXPECT_TRUE(player.Sees("read1"));
    EXPECT_THAT(rings.Seen(), testing::IsEmpty());
}

// The rim round a row's wheels is 10 pixels wide: a click on it rolls the nearest wheel of the row, while a click on
// the bare front between two rims reaches nothing.
TEST_F(VaultLockTest, AClickOnTheRimOfARowRollsItsNearestWheelAndOneBetweenTwoRowsMisses)
{
    OpenWithGems();
    InsertVaultGem(player, 1);
    InsertVaultGem(player, 3);
    MissRings rings(game);
    const auto click = [&](Engine::CPoint at) {
        player.ClickAt(player.OnScreen(at));
        player.Wait(0.35);
    };

    // Just below the first row's rim and just above the second's, whose wheels would open it on their first roll.
    for (const Engine::CPoint between : {Engine::CPoint{520, 302}, Engine::CPoint{580, 338}})
        click(between);
    EXPECT_EQ(rings.Seen().size(), 2u) << "Between the rows";
    EXPECT_EQ(DigitShown(1, 500), 0);
    rings.Forget();

    struct Case
    {
        Engine::CPoint at;
        int clicks;
        const char* rim;
    };
    // The first row opens on 12, the third on 03.
    for (const Case& rim :
         {Case{{492, 270}, 1, "left of the first row"}, Case{{608, 288}, 2, "right of the first row, low"},
          Case{{585, 442}, 3, "above the third row's second wheel"}})
    {
        SCOPED_TRACE(rim.rim);
        for (int roll = 0; roll < rim.clicks; ++roll)
            click(rim.at);
        EXPECT_THAT(rings.Seen(), testing::IsEmpty());
    }
    EXPECT_EQ(DigitShown(1, 500), 1);
    EXPECT_EQ(DigitShown(1, 560), 2);
    EXPECT_EQ(DigitShown(3, 500), 0);
    EXPECT_EQ(DigitShown(3, 560), 3);

    // The second row opens on 00: its second wheel, rolled at the rim below it, comes round in four.
    InsertVaultGem(player, 2);
    for (int roll = 0; roll < 4; ++roll)
        click({605, 396});
    EXPECT_THAT(rings.Seen(), testing::IsEmpty());
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 2));
}

class WideRimVaultTest : public VaultLockTest
{
protected:
    /// The rims of neighbouring rows overlap by 10 pixels, 315 to 325 between the first two rows.
    WideRimVaultTest() : VaultLockTest(false, 35) {}
};

// Where two rims overlap, a click is for the nearest wheel of both rows: it rolls one wheel, not one in each row.
TEST_F(WideRimVaultTest, AClickWhereTwoRimsOverlapRollsOnlyTheNearestWheel)
{
    OpenWithGems();
    InsertVaultGem(player, 1);
    InsertVaultGem(player, 2);
    MissRings rings(game);

    struct Case
    {
        Engine::CPoint at;
        std::vector<int> shown;
        const char* where;
    };
    // As tens of the first row, ones of the first, tens of the second and ones of the second. The second row, which
    // opens on 00, is rolled first.
    for (const Case& overlap : {Case{{580, 323}, {0, 0, 0, 1}, "nearer the second row's ones"},
                                Case{{520, 318}, {1, 0, 0, 1}, "nearer the first row's tens"}})
    {
        SCOPED_TRACE(overlap.where);
        player.ClickAt(player.OnScreen(overlap.at));
        player.Wait(0.35);
        EXPECT_EQ((std::vector{DigitShown(1, 500), DigitShown(1, 560), DigitShown(2, 500), DigitShown(2, 560)}),
                  overlap.shown);
    }
    EXPECT_THAT(rings.Seen(), testing::IsEmpty());
}

// A busy machine cuts a frame into several steps: the release of a click is in each of them, and rolls its wheel on by
// one digit all the same.
TEST_F(VaultLockTest, AClickRollsAWheelOnByOneDigitHoweverLongItsFrame)
{
    OpenWithGems();
    InsertVaultGem(player, 2);
    for (const double frame : {1.0 / 60, 0.3, 0.5})
    {
        SCOPED_TRACE(frame);
        const int before = DigitShown(2, 560);
        player.frame = frame;
        player.ClickAt(player.OnScreen({580, 370}));
        player.frame = 1.0 / 60;
        player.Wait(1);
        EXPECT_EQ(DigitShown(2, 560), before + 1);
    }
}

TEST_F(VaultLockTest, AnOpenedRowKeepsTheDigitsThatOpenedItOverARestart)
{
    OpenWithGems();
    InsertVaultGem(player, 1);
    RollVaultWheels(player, 1, 12);
    InsertVaultGem(player, 2);
    RollVaultWheels(player, 2, 1);
    player.Wait(1);
    EXPECT_EQ(DigitShown(1, 500), 1);
    EXPECT_EQ(DigitShown(1, 560), 2);
    EXPECT_EQ(DigitShown(2, 560), 1);

    Start();
    player.Wait(0.1);
    EXPECT_EQ(DigitShown(1, 500), 1);
    EXPECT_EQ(DigitShown(1, 560), 2);
    EXPECT_EQ(DigitShown(2, 560), 0) << "A row that turns still starts again at 0";
}

TEST_F(VaultLockTest, TheSkipComesWithTheLastGemThoughARowIsOpen)
{
    OpenWithGems();
    InsertVaultGem(player, 1);
    RollVaultWheels(player, 1, 12);
    InsertVaultGem(player, 2);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("skip"));
    InsertVaultGem(player, 3);
    ASSERT_TRUE(player.Sees("skip"));
    player.Click("skip");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("prize")) << "The button has not charged";
    ChargeSkip();
    player.Click("skip");
    EXPECT_TRUE(player.Sees("prize"));
    // Once the plate that says it was skipped has gone from over it.
    ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetLockPraise().GetText().IsEmpty(); }, 5));
    EXPECT_EQ(ColorAt({720, 320}), kGreen) << "The opened vault shows its gems";
    EXPECT_EQ(ColorAt({780, 320}), kBlue) << "and its open door";
}

TEST_F(VaultLockTest, AGemShowsInItsPlaceFromItsInsertionOnThroughItsRowsOpening)
{
    // Beside the socket, which the room draws over the gem.
    constexpr Engine::CPoint kFirstPlace{360, 270};
    OpenWithGems();
    player.Wait(0.1);
    EXPECT_NE(ColorAt(kFirstPlace), kGreen) << "No gem is in";
    InsertVaultGem(player, 1);
    player.Wait(0.1);
    EXPECT_EQ(ColorAt(kFirstPlace), kGreen);
    RollVaultWheels(player, 1, 12);
    player.Wait(1);
    EXPECT_EQ(ColorAt(kFirstPlace), kGreen) << "The row is open";
}

/// Without a skip button, with a strip that is no picture and sockets that are mere pictures.
class PlainVaultTest : public VaultLockTest
{
protected:
    PlainVaultTest() : VaultLockTest(true) {}

    /// Puts the gem of a row on its place and rolls the row's two wheels on so many times.
    void OpenRow(int row, int tensRolls, int onesRolls)
    {
        const int middle = 150 + 100 * row + 20;
        player.Hold("gem" + std::to_string(row) + "_sign");
        player.ClickAt(player.OnScreen({320, middle}));
        player.Wait(0.1);
        for (const auto& [left, rolls] : {std::pair{500, tensRolls}, {560, onesRolls}})
            for (int roll = 0; roll < rolls; ++roll)
            {
                player.ClickAt(player.OnScreen({left + 20, middle}));
                player.Wait(0.35);
            }
    }
};

TEST_F(PlainVaultTest, OpensOnItsGemsAndCodes)
{
    OpenWithGems();
    OpenRow(1, 1, 2);
    OpenRow(3, 0, 3);
    OpenRow(2, 0, 4); // Round to 0 again.
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 2));
}

TEST_F(VaultLockTest, AFourthRowIsRefused)
{
    hall.place.Layer("@rects").Group("slot4");
    EXPECT_THAT([&] { Open(); }, ThrowsWith("@rects"));
}

TEST_F(VaultLockTest, AWheelTallerThanTheStripIsNamed)
{
    hall.place.Object("ones").Size(40, 200);
    EXPECT_THAT([&] { Open(); }, ThrowsWith("'ones'"));
}

} // namespace
