#include "engine/controls/base_control.h"
#include "engine/core/log.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/hint_search.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/game/miss_rings.h"

using namespace Testing;
using LogicSDK::ConditionFlag;
using testing::ElementsAre;

namespace
{

class HintsTest : public ChapterTest
{
protected:
    void AlterPackage(AlteredPackage& package) override
    {
        if (!tutorial.empty())
            package.files["xml/tutorial.xml"].assign(tutorial.begin(), tutorial.end());
    }

    float& Charge() { return player.Chapter().GetHints().charge; }
    float Tuning(std::string_view name) { return player.Chapter().GetSettings().GetFloat(name); }
    const std::vector<CHintIndicator>& Indicators()
    {
        return player.Chapter().GetCurrentLocation()->GetHintIndicators().GetAll();
    }

    /// What a press of the charged button points at.
    std::string AskForHint()
    {
        Charge() = 1;
        player.Press(HudControl::Hint);
        return Indicators().empty() ? "" : Indicators().back().target->GetBlockName().c_str();
    }

    double SecondsUntil(const std::function<bool()>& condition)
    {
        const double start = player.Chapter().GetPlayTime();
        EXPECT_TRUE(player.WaitUntil(condition, 100));
        return player.Chapter().GetPlayTime() - start;
    }

    void AddSearch()
    {
        TestRoom& scene = chapter.AddScene("attic", Paint::Blue);
        scene.logic.ListToFind(
            {scene.Object("comb", {200, 200, 240, 240}), scene.Object("ring", {400, 200, 440, 240})});
        logic.Start().Trigger(logic.Search("search", chapter.LogicFileOf(scene)));
        logic.Click(hall.Object("ladder", {500, 200, 600, 300})).MoveTo(scene.Block());
    }

    /// The chapter's tutorial, when not empty.
    std::string tutorial;
};

TEST_F(HintsTest, TheHintLeadsToAnItemItsUseAnotherRoomAndBack)
{
    TestRoom& yard = chapter.AddRoom("yard", Paint::Green);
    const auto key = hall.Item("key", {200, 200, 240, 240});
    const auto spade = yard.Item("spade", {200, 200, 240, 240});
    hall.Item("coin", {100, 300, 140, 340}).Set("Coin", true);
    logic.Use(key, hall.Object("chest", {400, 200, 500, 300})).UsesUpItem();
    logic.Use(spade, hall.Object("mound", {400, 400, 500, 500})).UsesUpItem();
    logic.Click(hall.Object("door", {700, 200, 800, 400})).MoveTo(yard.Block());
    Start();

    EXPECT_EQ(AskForHint(), "key");
    EXPECT_LT(Charge(), 0.1f);
    player.Click("key");
    EXPECT_EQ(AskForHint(), "chest");
    player.Use("key", "chest");
    EXPECT_EQ(AskForHint(), "door");
    EXPECT_EQ(Charge(), 1) << "showing the way is free";

    player.Click("door");
    player.Click("spade");
    EXPECT_EQ(AskForHint(), "yard_back");
    player.Press(HudControl::Back);
    EXPECT_TRUE(Indicators().empty());
    player.Use("spade", "mound");

    EXPECT_EQ(AskForHint(), "");
    EXPECT_TRUE(player.Chapter().GetNotices().GetNothingToDoDialog());
    EXPECT_TRUE(player.Chapter().GetIdleHints().IsMapHintShown());
}

TEST_F(HintsTest, EveryPressIsSurveyedWithItsPlaceItsCountAndWhatItFound)
{
    hall.Item("key", {200, 200, 240, 240});
    AddSearch();
    Engine::CLog::Instance().EnableStatistics(true);
    Start();

    EXPECT_EQ(AskForHint(), "key");
    player.Click("key");
    EXPECT_EQ(AskForHint(), "ladder") << "it leads to a search";
    player.Click("ladder");
    player.ReadOn();
    const std::string first = AskForHint();
    ASSERT_THAT(first, testing::AnyOf("comb", "ring"));
    player.Click(first == "comb" ? "ring" : "comb");
    EXPECT_EQ(AskForHint(), first);
    player.Click(first);
    player.ReadOn();
    EXPECT_EQ(AskForHint(), "");
    Engine::CLog::Instance().EnableStatistics(false);

    // Finding nothing counts among the presses in rooms, though this one was raised as a press in a search.
    const std::string log = game.ReadLog();
    size_t at = 0;
    for (const std::string& key : std::vector<std::string>{
             "GAME_1_LOCATION_<hall>_OBJECT_<key>", "GAME_2_LOCATION_<hall>_OBJECT_<ladder>",
             "HO_1_LOCATION_<attic>_OBJECT_<" + first + ">", "HO_2_LOCATION_<attic>_OBJECT_<" + first + ">",
             "GAME_2_LOCATION_<attic>_NOTHING_TO_DO"})
    {
        at = log.find("SURVEY: CHAPTER1_HINT_PRESSED_IN_" + key + " = ", at);
        EXPECT_NE(at, std::string::npos) << key;
    }
    EXPECT_EQ(player.Chapter().GetStatistics().hintsInSearches, 3);
}

TEST_F(HintsTest, AGlowShowsOnItsObjectForItsTimeAndGoesWithThePickUp)
{
    hall.Item("key", {300, 300, 340, 340});
    Start();
    const uint32_t wall = ColorAt({372, 320});

    AskForHint();
    player.Wait(1);
    EXPECT_NE(ColorAt({372, 320}), wall);
    EXPECT_EQ(ColorAt({472, 320}), wall);
    EXPECT_NEAR(SecondsUntil([&] { return Indicators().empty(); }), Tuning("hint_emitter_display_time") + 1.0 / 3, 0.3);

    AskForHint();
    player.ClickAt(player.Aim("key"));
    EXPECT_LT(SecondsUntil([&] { return Indicators().empty(); }), 0.4);
}

TEST_F(HintsTest, AGlowThatLosesItsTargetLetsItsCellEffectRunOutInHalfASecond)
{
    const auto key = hall.Item("key", {200, 200, 240, 240});
    logic.Use(key, hall.Object("chest", {400, 200, 500, 300})).UsesUpItem();
    Start();
    player.Click("key");
    // The automatic hint sends a trail from the button to the carried key, whose cell lights up, and on to the chest.
    CHintIndicators& indicators = player.Chapter().GetCurrentLocation()->GetHintIndicators();
    indicators.ShowHintAtObject(player.Object("chest"), &player.Object("key"));
    ASSERT_TRUE(player.WaitUntil([&] { return Indicators().back().phase == CHintIndicator::Phase::Appearing; }, 5));
    const EffectRef cell = Indicators().back().cellEffect;
    ASSERT_TRUE(cell);
    ASSERT_FALSE(cell->finished);

    indicators.RemoveHintsForObject(player.Object("chest"));
    player.Wait(0.3);
    EXPECT_TRUE(cell->emit) << "only its colour fades";
    EXPECT_FALSE(cell->finished);
    player.Wait(0.3);
    EXPECT_TRUE(cell->finished);
}

TEST_F(HintsTest, TheButtonRechargesInTheTimeOfTheModeAndThePlace)
{
    AddSearch();
    player.frame = 0.1;
    Start();
    const auto rechargeTime = [&](bool expert) {
        player.Chapter().GetProfile().expert = expert;
        AskForHint();
        EXPECT_FALSE(player.Chapter().GetHud().GetControl(HudControl::Hint).AcceptsInput());
        return SecondsUntil([&] { return Charge() == 1; });
    };

    EXPECT_NEAR(rechargeTime(false), Tuning("hint_charge_time"), 1);
    EXPECT_NEAR(rechargeTime(true), Tuning("expert_hint_charge_time"), 1);
    player.Click("ladder");
    player.ReadOn();
    EXPECT_NEAR(rechargeTime(false), Tuning("hint_charge_in_ho_time"), 1);
    EXPECT_NEAR(rechargeTime(true), Tuning("expert_hint_charge_in_ho_time"), 1);
}

TEST_F(HintsTest, OnlyUsesThatGetSomewhereAreSuggested)
{
    const auto key = hall.Item("key", {200, 200, 240, 240});
    const auto lamp = hall.Object("lamp", {100, 400, 140, 440});
    int left = 300;
    const auto useOn = [&](const char* name) {
        left += 60;
        return logic.Use(key, hall.Object(name, {left, 200, left + 40, 240}));
    };
    const auto ifLamp = [&](const char* name, ConditionFlag state) { return logic.If(name).Tests(lamp, state); };
    useOn("plain");
    useOn("unhinted").Set("DisableHint", true);
    useOn("ready").Trigger(ifLamp("lit", ConditionFlag::Visible).Hide(key));
    useOn("too_early").Trigger(ifLamp("dark", ConditionFlag::Hidden).Hide(key));
    const auto first = ifLamp("first", ConditionFlag::Visible);
    const auto second = ifLamp("second", ConditionFlag::Visible);
    first.Trigger(second);
    second.Trigger(first);
    useOn("ring").Trigger(first);
    Start();
    player.Click("key");

    std::vector<std::string> names;
    const CPartGame& running = player.Chapter();
    for (const CHintTarget& target : CHintSearch(running).CollectInventoryUseHints(*running.GetCurrentLocation()))
        names.emplace_back(target.object->GetBlockName());
    EXPECT_THAT(names, ElementsAre("plain", "ready"));
}

TEST_F(HintsTest, AnIdlePlayerIsSentToTheMapOnlyWhenNothingIsLeft)
{
    hall.Item("key", {200, 200, 240, 240});
    player.frame = 0.1;
    Start();
    const auto isSent = [&] { return player.Chapter().GetNotices().GetNothingToDoDialog() != nullptr; };
    const float patience = Tuning("nothing_to_do_at_location_time");

    EXPECT_FALSE(player.WaitUntil(isSent, patience + 5));
    player.Click("key");
    EXPECT_NEAR(SecondsUntil(isSent), patience, 3);
    player.Wait(2);
    EXPECT_EQ(player.Chapter().GetIdleHints().GetMapHintAlpha(), 1);
}

TEST_F(HintsTest, IdleSparklesFallOnlyOnWhatCanBeSeen)
{
    hall.Object("door", {600, 200, 700, 400});
    hall.Object("ghost", {200, 200, 300, 300}).Hidden();
    hall.Object("portrait", {800, 200, 900, 300}).Inactive();
    player.frame = 0.1;
    Start();
    const Engine::CVector2 door = player.Object("door").GetHintPoint();
    const Engine::CVector2 ghost = player.Object("ghost").GetHintPoint();
    const Engine::CVector2 portrait = player.Object("portrait").GetHintPoint();
    const auto sparkles = [&](const Engine::CVector2& spot) {
        return std::ranges::count_if(player.Chapter().GetCurrentLocation()->GetPlaceEffects(), [&](const auto& effect) {
            return effect->position.x == spot.x && effect->position.y == spot.y;
        });
    };

    // About two dozen sparkles: were the hidden object a candidate, some of them would fall on it. One that cannot
    // be clicked yet is still there to be seen.
    int framesOnDoor = 0;
    int framesOnGhost = 0;
    int framesOnPortrait = 0;
    player.WaitUntil(
        [&] {
            framesOnDoor += sparkles(door) > 0;
            framesOnGhost += sparkles(ghost) > 0;
            framesOnPortrait += sparkles(portrait) > 0;
            return false;
        },
        12 * Tuning("game_hint_glim_period"));
    EXPECT_GT(framesOnDoor, 0);
    EXPECT_GT(framesOnPortrait, 0);
    EXPECT_EQ(framesOnGhost, 0);
}

// While the tutorial asks for one thing, a sparkle on another would invite a click that the tutorial refuses.
TEST_F(HintsTest, IdleSparklesSpareWhatTheTutorialRefusesForNow)
{
    hall.Object("door", {600, 200, 700, 400});
    hall.Object("bath", {200, 200, 300, 300});
    tutorial = R"(<tutorial><part id="1"><step object_to_click="door"/></part></tutorial>)";
    player.frame = 0.1;
    Start();
    const Engine::CVector2 door = player.Object("door").GetHintPoint();
    const Engine::CVector2 bath = player.Object("bath").GetHintPoint();
    int framesOnDoor = 0;
    int framesOnBath = 0;
    player.WaitUntil(
        [&] {
            for (const auto& effect : player.Chapter().GetCurrentLocation()->GetPlaceEffects())
            {
                framesOnDoor += effect->position.x == door.x && effect->position.y == door.y;
                framesOnBath += effect->position.x == bath.x && effect->position.y == bath.y;
            }
            return false;
        },
        12 * Tuning("game_hint_glim_period"));
    EXPECT_GT(framesOnDoor, 0);
    EXPECT_EQ(framesOnBath, 0);
}

TEST_F(HintsTest, TheArrowAtTheMapFadesOutUnderItsBrightEffect)
{
    Start();
    CIdleHints& idle = player.Chapter().GetIdleHints();
    const auto effectAlpha = [&] { return idle.GetMapHintEffect()->GetEmitter().GetTint().a; };
    idle.ShowMapHint();
    idle.UpdateMapHint(0.25);
    EXPECT_FLOAT_EQ(effectAlpha(), 0.25f);
    idle.UpdateMapHint(1);
    ASSERT_EQ(idle.GetMapHintAlpha(), 1);

    // Three times as fast out as in.
    idle.HideMapHint();
    idle.UpdateMapHint(0.1);
    EXPECT_FLOAT_EQ(idle.GetMapHintAlpha(), 0.7f);
    EXPECT_EQ(effectAlpha(), 1);
    idle.UpdateMapHint(0.25);
    EXPECT_EQ(idle.GetMapHintAlpha(), 0);
    EXPECT_FALSE(idle.GetMapHintEffect());
}

TEST_F(HintsTest, TooManyEmptyClicksInASearchFreezeTheCursor)
{
    AddSearch();
    Start();
    const int allowed = player.Chapter().GetSettings().GetInt("max_empty_clicks");
    const auto freezesAfter = [&](int clicks) {
        for (int click = 0; click < clicks; ++click)
            player.ClickAt({700, 400});
        return player.Chapter().GetEmptyClicks().IsFrozen();
    };
    EXPECT_FALSE(freezesAfter(allowed + 1)) << "in an ordinary room";

    player.Click("ladder");
    player.ReadOn();
    EXPECT_FALSE(freezesAfter(allowed));
    player.Wait(Tuning("empty_click_reset_time") + 0.1);
    EXPECT_FALSE(freezesAfter(allowed));
    ASSERT_TRUE(freezesAfter(1));
    game.Draw();
    EXPECT_NEAR(SecondsUntil([&] { return !freezesAfter(0); }), Tuning("cursor_freez_time"), 0.2);
    EXPECT_FALSE(freezesAfter(allowed));
}

// A tutorial that asks for one thing of the list refuses the others. A click on one of them comes to nothing with the
// ring of a miss, but the tutorial made it so: it never freezes the cursor. A step that waits for any click takes it.
TEST_F(HintsTest, ThingsThatTheTutorialRefusesInASearchRingAsMissesThatNeverFreezeTheCursor)
{
    AddSearch();
    tutorial = R"(<tutorial><part id="1">
                    <step object_to_click="ladder"/><step object_to_click="comb"/><step click_to_continue="1"/>
                  </part></tutorial>)";
    Start();
    player.Click("ladder");
    player.ReadOn();
    MissRings rings(game);
    const int allowed = player.Chapter().GetSettings().GetInt("max_empty_clicks");
    for (int click = 0; click <= allowed; ++click)
        player.ClickAt(player.Aim("ring"));
    EXPECT_EQ(rings.Seen().size(), static_cast<size_t>(allowed + 1));
    EXPECT_FALSE(player.Chapter().GetEmptyClicks().IsFrozen());
    EXPECT_FALSE(player.Object("ring").found);

    player.Click("comb");
    ASSERT_TRUE(player.Object("comb").found);
    rings.Forget();
    player.Click("ring");
    EXPECT_EQ(rings.Seen().size(), 1u);
    EXPECT_TRUE(player.Chapter().GetTutorial()->IsFinished());
    player.Click("ring");
    EXPECT_TRUE(player.Object("ring").found);
}

} // namespace
