#include "engine/controls/base_control.h"
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/location_tasks.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/objects/quest_object.h"
#include "tests/support/chapter/chapter_fixture.h"

#include <gmock/gmock.h>

using Authoring::CLogicNode;
using Engine::CArchive;
using Engine::CException;
using Engine::CMemoryStream;
using testing::HasSubstr;
using namespace Testing;

namespace
{

class LogicTest : public ChapterTest
{
protected:
    /// Each in a place of its own.
    Engine::CRect NextBox()
    {
        const int left = 120 + 80 * m_boxes++;
        return {left, 200, left + 50, 250};
    }

    CLogicNode Thing(std::string_view name) { return hall.Object(name, NextBox()); }
    CLogicNode Lamp(std::string_view name) { return Thing(name).Hidden().Inactive(); }
    void Flush() { player.Chapter().GetLogicTasks().FlushLogic(false, 0, 0); }

    /// Three keys under one name and a comb, behind "ladder".
    CLogicNode AddSearch()
    {
        TestRoom& scene = chapter.AddScene("attic", Paint::Blue);
        std::vector<CLogicNode> wanted{scene.Object("comb", NextBox())};
        for (const char* key : {"key1", "key2", "key3"})
            wanted.push_back(scene.Object(key, NextBox()).Set("NameID", "CHAPTER"));
        scene.logic.ListToFind(wanted);
        const CLogicNode search = logic.Search("search", chapter.LogicFileOf(scene)).PickUp(Lamp("prize"));
        logic.Start().Trigger(search);
        logic.Click(Thing("ladder")).MoveTo(scene.Block());
        return search;
    }

    const CHiddenObjectList& List() const { return player.Chapter().GetCurrentLocation()->GetHiddenObjectList(); }

private:
    int m_boxes = 0;
};

TEST_F(LogicTest, AClickRunsTheFirstFittingActionAndAUseTheLast)
{
    const auto key = hall.Item("key", NextBox());
    const auto chest = Thing("chest");
    logic.Use(key, chest).Show(Lamp("first_use"));
    logic.Click(chest).Show(Lamp("first_click"));
    logic.Click(chest).Show(Lamp("last_click"));
    logic.Use(key, chest).Show(Lamp("last_use"));
    logic.Use(key, Thing("door"));
    Start();

    player.Click("door");
    EXPECT_EQ(player.Chapter().GetStatistics().incorrectClicks, 1);
    player.Click("chest");
    player.Click("key");
    player.Use("key", "chest");
    EXPECT_TRUE(player.Sees("first_click") && player.Sees("last_use"));
    EXPECT_FALSE(player.Sees("last_click") || player.Sees("first_use"));
}

TEST_F(LogicTest, ConsequencesWaitForTheFlightEvenWhenThereIsNone)
{
    const auto key = Thing("key");
    logic.Click(key).PickUp(key).Show(Lamp("late")).Show(Lamp("early")).With("TriggerDontWaitForPickup", true);
    const auto pin = Thing("pin").Set("PickupWithoutFly", true);
    logic.Click(pin).PickUp(pin).Show(Lamp("at_once"));
    Start();

    player.ClickAt(player.Aim("key"));
    EXPECT_TRUE(player.Sees("early"));
    EXPECT_FALSE(player.Sees("late"));
    player.Settle();
    EXPECT_TRUE(player.Sees("late"));

    player.ClickAt(player.Aim("pin"));
    EXPECT_TRUE(player.Sees("at_once") && player.Carries("pin"));
}

TEST_F(LogicTest, MemoriesSummatorsAndConditionsKeepCountOverARestart)
{
    const auto third = Lamp("third");
    const auto every = logic.Every("every", 3).Show(third);
    every.Otherwise().Hide(third);
    const auto once = logic.Every("zero_means_once", 0);
    once.Otherwise().Show(Lamp("again"));
    const auto both = logic.AllOf("both").Show(Lamp("sum"));
    once.Trigger(both);
    logic.Click(Thing("bell")).Trigger(every).Trigger(once);
    logic.Click(Thing("lever")).Trigger(logic.If("lit").Tests(third, LogicSDK::ConditionFlag::Visible).Trigger(both));
    Start();

    player.Click("bell");
    player.Click("lever");
    EXPECT_FALSE(player.Sees("again") || player.Sees("sum"));
    Start();
    player.Click("bell");
    EXPECT_TRUE(player.Sees("again"));
    EXPECT_FALSE(player.Sees("third"));
    player.Click("bell");
    player.Click("lever");
    EXPECT_TRUE(player.Sees("third") && player.Sees("sum"));
}

TEST_F(LogicTest, ADelayRunsItsTimeUnlessTheGameIsSaved)
{
    logic.Click(Thing("bell")).Show(Lamp("soon")).After(1).Show(Lamp("late")).After(100);
    Start();

    player.ClickAt(player.Aim("bell"));
    player.Wait(0.8);
    EXPECT_FALSE(player.Sees("soon"));
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("soon"));
    EXPECT_FALSE(player.Sees("late"));
    Start();
    EXPECT_TRUE(player.Sees("late"));
}

TEST_F(LogicTest, AThingWhoseFadeIsDroppedTakesClicksAgain)
{
    const auto thread = hall.Item("thread", {400, 200, 480, 280}).Hidden().Inactive();
    logic.Click(Thing("lever")).Reveal(thread).With("FadeTime", 5.0f);
    Start();
    player.ClickAt(player.Aim("lever"));
    CQuestObject& fading = player.Object("thread");
    ASSERT_TRUE(fading.fading);

    ASSERT_TRUE(player.Chapter().GetLogicTasks().RemoveTimedTask(fading));
    player.Click("thread");
    EXPECT_TRUE(player.Carries("thread"));
}

TEST_F(LogicTest, AnActionWhoseSceneNoLocationShowsRunsWithoutIt)
{
    // The file is the chapter's but no location's, so the missing sub-scene is never looked for.
    logic.Click(Thing("bell"))
        .Set("Scene", Engine::PlaceSceneIntervalRef{"place/common.place", "no_such_scene", ""})
        .Show(Lamp("lamp"));
    Start();

    player.Click("bell");
    EXPECT_TRUE(player.Sees("lamp"));
}

TEST_F(LogicTest, RingsEndInAMessageInsteadOfAHang)
{
    const auto tick = logic.AnyOf("tick");
    const auto tock = logic.AnyOf("tock").Trigger(tick).After(0.001f).Trigger(tick).After(0.001f);
    logic.Click(Thing("clock")).Trigger(tick.Trigger(tock));
    const auto ping = logic.AnyOf("echo");
    logic.Click(Thing("bell")).Trigger(ping.Trigger(logic.AnyOf("echo").Trigger(ping)));
    Start();

    player.ClickAt(player.Aim("clock"));
    Flush();
    EXPECT_THAT(game.ReadLog(), HasSubstr("does not come to rest: block 'tick'"));
    EXPECT_THAT([&] { player.Object("bell").OnClick(0, 0); }, testing::ThrowsMessage<CException>(HasSubstr("'echo'")));
}

TEST_F(LogicTest, AMessageBlockWithoutATextShowsTheLineEmpty)
{
    logic.Click(Thing("bell")).Trigger(logic.Message("ring", "CHAPTER"));
    logic.Click(Thing("gong")).Trigger(logic.Add(LogicSDK::BlockKind::Message, "hush"));
    Start();
    const auto& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    const auto& frame = player.Chapter().GetHud().GetControl(HudControl::MessageFrame);

    player.Click("bell");
    player.Wait(1);
    ASSERT_EQ(line.GetText(), player.Chapter().GetText("CHAPTER"));
    player.Click("gong");
    player.Wait(0.1);
    EXPECT_TRUE(line.GetText().IsEmpty()) << line.GetText().c_str();

    ASSERT_TRUE(player.WaitUntil([&] { return !frame.IsVisible(); }, 10));
    player.Click("gong");
    player.Wait(1);
    EXPECT_TRUE(frame.IsVisible());
    EXPECT_EQ(frame.GetColor().a, 1);
}

TEST_F(LogicTest, FaultyActivitiesNameTheirBlocks)
{
    logic.Click(Thing("unknown")).Trigger(logic.Lock("safe", "CNoSuchLock", hall.Path()));
    logic.Click(Thing("foreign")).Trigger(logic.Lock("vault", "CQuestObject", hall.Path()));
    logic.Click(Thing("missing")).Trigger(logic.Search("attic", "logic/nowhere.logic"));
    Start();

    const std::pair<const char*, const char*> kCases[] = {{"unknown", "'safe' names the class 'CNoSuchLock'"},
                                                          {"foreign", "'vault' names the class 'CQuestObject'"},
                                                          {"missing", "'attic' names 'logic/nowhere.logic'"}};
    for (const auto& [object, complaint] : kCases)
        EXPECT_THAT([&] { player.Object(object).OnClick(0, 0); },
                    testing::ThrowsMessage<CException>(HasSubstr(complaint)));
}

TEST_F(LogicTest, AMissingSoundStopsTheChapterAfterAllAreLogged)
{
    logic.Click(Thing("bell"))
        .Set("PlaySoundFX", Engine::SampleRef{"chapter3", "ding"})
        .Show(Lamp("lamp"))
        .With("PlaySoundFX", Engine::SampleRef{"chapter3", "dong"});
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<CException>(HasSubstr("Не найдены некоторые сэмплы")));
    EXPECT_THAT(game.ReadLog(), testing::AllOf(HasSubstr("Сэмпл не найден: ding"), HasSubstr("Сэмпл не найден: dong")));
}

// The chapter's sounds are fetched before its first connections fire, which may carry a sound of their own.
TEST_F(LogicTest, TheFirstConnectionsMayCarrySounds)
{
    logic.Start().Trigger(logic.Once("bell").Set("PlaySoundFX", Engine::SampleRef{"chapter3", "cabinet_safe"}));
    logic.Start().Show(Lamp("lamp")).With("PlaySoundFX", Engine::SampleRef{"chapter3", "weight_put"});
    Start();
    EXPECT_TRUE(player.Sees("lamp"));
}

TEST_F(LogicTest, TheMapCountsOpenTasksAsFarAsPlainClicksLead)
{
    TestRoom& near = chapter.AddRoom("near", Paint::Blue);
    TestRoom& locked = chapter.AddRoom("locked", Paint::Red);
    logic.Click(Thing("arch")).MoveTo(near.Block());
    logic.Use(hall.Item("key", NextBox()), Thing("door")).MoveTo(locked.Block());
    for (const CLogicNode& task : {Thing("bell"), near.Object("gong", NextBox()), locked.Object("drum", NextBox())})
        logic.Click(task).Set("CountThisQuest", true);
    AddSearch().Set("CountThisQuest", true);
    Start();

    const CLocation& here = *player.Chapter().GetCurrentLocation();
    EXPECT_EQ(CountLocationTasks(player.Chapter(), here), 3);
    // The way back from the near room is not a way ahead.
    const CLocation& there = *player.Chapter().GetLocations().GetLocationFromPlaceName(near.Path());
    EXPECT_EQ(CountLocationTasks(player.Chapter(), there), 1);
    player.Click("bell");
    EXPECT_EQ(CountLocationTasks(player.Chapter(), here), 2);
}

TEST_F(LogicTest, TheMapCountLeavesOutOnlyTheWaysBack)
{
    TestRoom& near = chapter.AddRoom("near", Paint::Blue);
    TestRoom& cabinet = chapter.AddCloseUp("cabinet", near, {400, 150, 650, 400}, Paint::Green);
    TestRoom& far = chapter.AddRoom("far", Paint::Red);
    logic.Click(Thing("arch")).MoveTo(near.Block());
    logic.Click(near.Object("glass", NextBox())).MoveTo(cabinet.Block());
    // Drawn like a close-up's way out, but a room is not left back by it.
    near.place.Layer("bg").Sprite("trapdoor", near.SpriteFile(), "exit").Box(600, 500, 50, 50);
    logic.Click(logic.Object(near.Reference("trapdoor"))).MoveTo(far.Block());
    for (const CLogicNode& task : {Thing("bell"), near.Object("gong", NextBox()), cabinet.Object("latch", NextBox()),
                                   far.Object("drum", NextBox())})
        logic.Click(task).Set("CountThisQuest", true);
    Start();

    const CLocationList& locations = player.Chapter().GetLocations();
    const auto count = [&](const TestRoom& room) {
        return CountLocationTasks(player.Chapter(), *locations.GetLocationFromPlaceName(room.Path()));
    };
    EXPECT_EQ(count(chapter.Hall()), 4);
    EXPECT_EQ(count(near), 3) << "the gong, the latch behind the glass and the drum below the trapdoor";
    EXPECT_EQ(count(cabinet), 1) << "its exit leads back";
    EXPECT_EQ(count(far), 1);
}

TEST_F(LogicTest, ASearchResumesWithWhatIsLeftToFind)
{
    AddSearch();
    Start();
    player.Click("ladder");
    player.ReadOn();
    EXPECT_EQ(List().GetEntryCount(1), 3);
    player.Click("comb");
    player.ClickAt(player.Aim("key2"));

    Start();
    EXPECT_EQ(player.Location(), "attic");
    EXPECT_EQ(List().GetStroke(0), CHiddenObjectList::kStrokeMaximum);
    EXPECT_EQ(List().GetEntryCount(1), 2);
    EXPECT_FALSE(player.Sees("key2"));

    player.Click("key1");
    player.ClickAt(player.Aim("key3"));
    Start();
    EXPECT_TRUE(player.Carries("prize"));
    EXPECT_TRUE(List().IsFinished());
}

TEST_F(LogicTest, APlainLocationIsSavedIn51Bytes)
{
    Start();
    CMemoryStream stream;
    CArchive(stream, CArchive::Mode::Write).Serialize(*player.Chapter().GetCurrentLocation());

    std::vector<uint8_t> expected(51);
    expected[0] = 1;
    std::fill_n(&expected[46], 4, 0xFF);
    EXPECT_EQ(stream.CopyBytes(), expected);
}

TEST_F(LogicTest, ADamagedRecordIsReadOrRefusedButNothingWorse)
{
    AddSearch();
    hall.Item("key", NextBox());
    Start();
    player.Click("key");
    CMemoryStream saved;
    CArchive(saved, CArchive::Mode::Write).Serialize(player.Chapter());
    const std::vector<uint8_t> record = saved.CopyBytes();

    const auto read = [&](std::vector<uint8_t> bytes) {
        CMemoryStream stream(std::move(bytes));
        CArchive(stream, CArchive::Mode::Read).Serialize(player.Chapter());
    };
    int refused = 0;
    for (size_t at = 0; at < record.size(); ++at)
    {
        EXPECT_THROW(read({record.begin(), record.begin() + static_cast<std::ptrdiff_t>(at)}), CException) << at;
        std::vector<uint8_t> damaged = record;
        damaged[at] ^= 0x55;
        try
        {
            read(damaged);
            player.Wait(player.frame);
        }
        catch (const CException&)
        {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    read(record);
    EXPECT_TRUE(player.Carries("key"));
}

TEST_F(LogicTest, TheTotalsAverageWonAndSkippedGames)
{
    Start();
    CChapterStatistics& statistics = player.Chapter().GetStatistics();
    statistics.RecordMiniGameResult(12.5, true);
    statistics.RecordMiniGameResult(2.5, false);
    Start();

    Engine::CLog::Instance().EnableStatistics(true);
    player.Chapter().GetStatistics().ReportChapterStatistics();
    Engine::CLog::Instance().EnableStatistics(false);
    for (const char* line : {"CHAPTER1_TOTAL_MINIGAME_SKIP = 1", "CHAPTER1_MAX_MINIGAME_SKIP_TIME = 12.500000",
                             "CHAPTER1_AVG_MINIGAME_TIME = 7.500000", "CHAPTER1_AVG_WIN_MINIGAME_TIME = 2.500000",
                             "CHAPTER1_AVG_HO_TIME = 0.000000"})
        EXPECT_THAT(game.ReadLog(), HasSubstr(line));
}

} // namespace
