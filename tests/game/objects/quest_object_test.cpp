#include "game/objects/quest_object.h"

#include "engine/core/archive.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/part_game.h"
#include "game/chapter/person_view.h"
#include "game/common/game_player_profile.h"
#include "game/interface/inventory_panel.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/place/place_object_node.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/graphics/pictures.h"

using namespace Testing;
using Engine::CVector2;
using LogicSDK::ConnectorFlag;

namespace
{

using QuestObjectTest = ChapterTest;

TEST_F(QuestObjectTest, ARandomPointLiesInTheOutlineOrElseInTheMiddle)
{
    hall.Picture("sail", {300, 100, 500, 300}).Mask({{300, 100}, {500, 100}, {300, 300}});
    hall.Picture("speck", {600, 100, 700, 200}).Mask({{610.2f, 110.2f}, {610.8f, 110.2f}, {610.2f, 110.8f}});
    logic.Object(hall.Reference("sail"));
    logic.Object(hall.Reference("speck"));
    Start();

    for (int draw = 0; draw < 100; ++draw)
    {
        const CVector2 point = player.Object("sail").RandomPointInside();
        EXPECT_TRUE(point.x >= 300 && point.y >= 100 && point.x + point.y <= 600) << point.x << ", " << point.y;
    }
    EXPECT_EQ(player.Object("speck").RandomPointInside(), CVector2(650, 150));
}

TEST_F(QuestObjectTest, TheHitAreaFollowsAMovedObjectAndItsHighlightTheCursor)
{
    hall.Object("vase", {200, 200, 260, 260});
    hall.place.Layer("stroke").Sprite("vase", hall.SpriteFile(), "red").Box(200, 200, 60, 60);
    Start();
    CQuestObject& vase = player.Object("vase");
    const auto glow = [&] { return vase.settings.highlightTwin->GetObject().GetColor().a; };

    vase.GetPlaceObject().GetTransform().position.x += 300;
    player.PointAt(player.OnScreen({230, 230}));
    player.Wait(0.5);
    EXPECT_EQ(glow(), 0);

    player.PointAt(player.OnScreen({530, 230}));
    player.Wait(0.5);
    EXPECT_EQ(glow(), 1);

    player.PointAt(player.OnScreen({530, 330}));
    player.Wait(0.5);
    EXPECT_EQ(glow(), 0);
}

TEST_F(QuestObjectTest, OfOpposedFlagsHideAndDisableWinAndDontPickupActsByPresence)
{
    const auto ghost = hall.Object("ghost", {200, 200, 240, 240});
    const auto anvil = hall.Object("anvil", {300, 200, 340, 240}).Set("DontPickup", false);
    const auto mist = hall.Object("mist", {400, 200, 440, 240}).Hidden();
    logic.Click(hall.Object("lever", {500, 200, 540, 240}))
        .Trigger(ghost, {ConnectorFlag::Show, ConnectorFlag::Hide, ConnectorFlag::Activate, ConnectorFlag::Deactivate})
        .PickUp(anvil)
        .Show(mist)
        .With("FadeTime", 1.0f);
    Start();

    player.ClickAt(player.Aim("lever"));
    player.Wait(0.4);
    EXPECT_NEAR(player.Object("mist").GetPlaceObject().GetObject().GetColor().a, 0.45, 0.15);
    player.Settle();
    EXPECT_FALSE(player.Sees("ghost"));
    EXPECT_FALSE(player.Object("ghost").enabled);
    EXPECT_FALSE(player.Carries("anvil"));
    EXPECT_TRUE(player.Sees("mist"));
}

TEST_F(QuestObjectTest, APersonComesAndGoesOnlyAsTheHeroOrWhenForced)
{
    const auto shy = hall.Object("shy", {100, 100, 140, 140}).Set("Person", true).Hidden();
    const auto hero = hall.Object("hero", {200, 100, 240, 140}).Set("Person", true).Set("HeroPerson", true).Hidden();
    const auto forced = hall.Object("forced", {300, 100, 340, 140}).Set("Person", true).Hidden();
    const auto stays = hall.Object("stays", {400, 100, 440, 140}).Set("Person", true);
    logic.Click(hall.Object("bell", {500, 100, 540, 140}))
        .Show(shy)
        .Show(hero)
        .Show(forced)
        .With("ForceShowHidePerson", true);
    logic.Click(hall.Object("gong", {600, 100, 640, 140})).Hide(stays);
    Start();
    const auto alpha = [&](std::string_view name) {
        return player.Object(name).GetPlaceObject().GetObject().GetColor().a;
    };

    player.ClickAt(player.Aim("bell"));
    EXPECT_EQ(player.Chapter().GetPersonView().GetShownPersons(), 3);
    EXPECT_FALSE(player.Sees("shy"));
    EXPECT_TRUE(player.Sees("forced"));
    EXPECT_EQ(alpha("forced"), 1);
    EXPECT_LT(alpha("hero"), 1) << "The hero fades in over the persons' own fade time";
    player.Settle();
    EXPECT_TRUE(player.Sees("hero"));
    EXPECT_EQ(alpha("hero"), 1);
    EXPECT_FALSE(player.Sees("shy"));

    player.ClickAt(player.Aim("gong"));
    player.Settle();
    EXPECT_EQ(player.Chapter().GetPersonView().GetShownPersons(), 2);
    EXPECT_TRUE(player.Sees("stays"));
}

TEST_F(QuestObjectTest, AnItemFliesInAnArcFromItsPlaceToItsCell)
{
    hall.Item("key", {780, 100, 860, 180}, Paint::Red);
    Start();
    const CVector2 start = player.OnScreen({820, 140}).ToVector2();
    player.ClickAt(player.Aim("key"));
    const CQuestObject& key = player.Object("key");
    const CVector2 cell = player.Chapter().GetInventoryPanel().GetCellScreenPosition(key);
    EXPECT_LT(CVector2::Distance(key.GetFlight().GetPosition(), start), 1);

    float furthestOffLine = 0;
    bool seenOnItsWay = false;
    ASSERT_TRUE(player.WaitUntil([&] {
        const CVector2 position = key.GetFlight().GetPosition();
        furthestOffLine =
            std::max(furthestOffLine, std::abs(CVector2::Cross((cell - start).Normalized(), position - start)));
        if (!seenOnItsWay && position.y > 350)
        {
            seenOnItsWay = true;
            EXPECT_LT(CVector2::Distance(FindOnScreen(kRed).ToRectF().Center(), position), 3);
        }
        return !key.IsFlying();
    }));
    EXPECT_TRUE(seenOnItsWay);
    EXPECT_NEAR(furthestOffLine / CVector2::Distance(start, cell), 50.0 / 256, 0.01);
    EXPECT_EQ(key.GetFlight().GetPosition(), cell);
    EXPECT_TRUE(FindOnScreen(kRed).IsEmpty());
}

TEST_F(QuestObjectTest, ACoinCountsOnceWhetherItLandsOrItsFlightIsCutShort)
{
    hall.Item("coin1", {200, 200, 240, 240}).Set("Coin", true);
    hall.Item("coin2", {400, 200, 440, 240}).Set("Coin", true);
    Start();
    const auto coins = [&] { return player.Chapter().GetProfile().crystals; };

    const Engine::CPoint first = player.Aim("coin1");
    player.ClickAt(first);
    player.ClickAt(first);
    EXPECT_EQ(coins(), 0);
    player.Settle();
    EXPECT_EQ(coins(), 1);
    EXPECT_TRUE(player.Chapter().GetNotices().GetMessageBalloon());
    player.ReadOn();

    player.ClickAt(player.Aim("coin2"));
    player.Wait(0.5);
    ASSERT_TRUE(player.Object("coin2").IsFlying());
    Start();
    player.Wait(3);
    EXPECT_EQ(coins(), 2);
    EXPECT_FALSE(player.Sees("coin2"));
    EXPECT_FALSE(player.Carries("coin2"));
}

TEST_F(QuestObjectTest, AnItemInTheInventoryWearsItsEffectAgainOnceTheOldOneHasRunOut)
{
    hall.Item("thread", {200, 200, 240, 240}).Set("InventoryEmitter", "enchanted");
    Start();
    player.ClickAt(player.Aim("thread"));
    player.Settle();
    ASSERT_TRUE(player.Carries("thread"));
    const CQuestObject& thread = player.Object("thread");
    const Engine::CRefPointer<Particles::CGlimEmitterInstance> first(thread.GetInventoryEmitter());
    ASSERT_TRUE(first);

    first->emit = false;
    first->Reset();
    ASSERT_TRUE(player.WaitUntil([&] { return first->finished; }, 2));
    player.Wait(0.1);
    const Particles::CGlimEmitterInstance* second = thread.GetInventoryEmitter();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.Get());
    EXPECT_FALSE(second->finished);
    EXPECT_TRUE(second->emit);
}

TEST_F(QuestObjectTest, AnItemsSparklesFlyWithItHoweverLateTheFirstFrameComes)
{
    hall.Item("thread", {80, 80, 120, 120}, Paint::Red).Set("InventoryEmitter", "enchanted");
    Start();
    const auto roomAwayFrom = [&](const Engine::CRect& way) {
        auto picture = game.Screenshot();
        const int panelTop = picture.height - player.Chapter().GetInventoryPanel().GetPanelRect().Height();
        FillRect(picture, {0, panelTop, picture.width, picture.height}, kBlack);
        FillRect(picture, way, kBlack);
        return picture;
    };
    const CVector2 start = player.OnScreen({100, 100}).ToVector2();
    const auto before = roomAwayFrom({});

    // No frame is drawn on the first half second of the way.
    player.ClickAt(player.Aim("thread"));
    player.Wait(0.5);
    const CQuestObject& thread = player.Object("thread");
    ASSERT_TRUE(thread.IsFlying());
    const CVector2 now = thread.GetFlight().GetPosition();
    constexpr float kMargin = 60;
    const Engine::CRect way(
        static_cast<int>(std::min(start.x, now.x) - kMargin), static_cast<int>(std::min(start.y, now.y) - kMargin),
        static_cast<int>(std::max(start.x, now.x) + kMargin), static_cast<int>(std::max(start.y, now.y) + kMargin));
    auto expected = before;
    FillRect(expected, way, kBlack);
    EXPECT_TRUE(SamePicture(roomAwayFrom(way), expected, 16));
}

// The lamp goes and comes at once; the glow that is visible with it follows in the half second of a story's fade.
TEST_F(QuestObjectTest, AnObjectFadesOutAndInWithThePlaceObjectThatItIsVisibleWith)
{
    const auto lamp = hall.Object("lamp", {200, 200, 240, 240});
    hall.Object("glow", {300, 200, 340, 240}).Set("VisibleWith", hall.Reference("lamp"));
    logic.Click(hall.Object("off", {500, 200, 540, 240})).Hide(lamp);
    logic.Click(hall.Object("on", {600, 200, 640, 240})).Show(lamp);
    Start();
    const CQuestObject& glow = player.Object("glow");
    const auto alpha = [&] { return glow.IsVisible() ? glow.GetPlaceObject().GetObject().GetColor().a : 0.0f; };
    ASSERT_EQ(alpha(), 1);

    player.ClickAt(player.Aim("off"));
    player.Wait(0.25);
    EXPECT_NEAR(alpha(), 0.5, 0.15);
    player.Wait(0.35);
    EXPECT_EQ(alpha(), 0);

    player.ClickAt(player.Aim("on"));
    player.Wait(0.25);
    EXPECT_NEAR(alpha(), 0.5, 0.15);
    player.Wait(0.35);
    EXPECT_EQ(alpha(), 1);
    EXPECT_FALSE(glow.fading);
}

TEST_F(QuestObjectTest, TheSavedRecordHasItsFixedLayout)
{
    hall.Object("vase", {200, 200, 260, 260});
    Start();
    CQuestObject& vase = player.Object("vase");
    const std::vector<uint8_t> record{0, 0, 1, 1, 3, 0, 0, 0, 1, 0, 0, 0, 0x3F, 0, 0, 0x80, 0x3E, 1};

    Engine::CMemoryStream stream;
    Engine::CArchive(stream, Engine::CArchive::Mode::Write).WriteBytes(record.data(), record.size());
    stream.Seek(0);
    Engine::CArchive reader(stream, Engine::CArchive::Mode::Read);
    vase.Serialize(reader);

    EXPECT_FALSE(vase.IsVisible() || vase.enabled);
    EXPECT_TRUE(vase.inInventory && vase.found && vase.counter.complete && vase.listEntry.settled);
    EXPECT_EQ(vase.counter.value, 3);
    EXPECT_EQ(vase.counter.alpha, 0.5f);
    EXPECT_EQ(vase.listEntry.highlight, 0.25f);
}

} // namespace
