#include "engine/controls/base_control.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_block.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/minigames/solvers/clock.h"
#include "tests/support/minigames/solvers/dice.h"
#include "tests/support/minigames/solvers/fifteen.h"
#include "tests/support/walkthrough/mini_game_move.h"
#include "tests/support/walkthrough/moves.h"
#include "tests/support/walkthrough/walkthrough.h"

#include <gmock/gmock.h>

#include <map>

using namespace Testing;
using testing::HasSubstr;

namespace
{

/// What the people of a chapter say as it goes on.
class AnswersTest : public testing::Test
{
protected:
    void Start(int chapter)
    {
        game.Start(fmt::format("move_to_game='1' move_to_game_chapter='{}'", chapter));
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    }

    /// Clicks the person and reads the first line of the conversation that opens; then reads on to its end.
    std::string Answer(std::string_view person)
    {
        player.Click(person);
        const std::string line = SpokenLine();
        player.ReadOn();
        return line;
    }

    /// The line of the conversation that is opening, or nothing when none opens.
    std::string SpokenLine()
    {
        EXPECT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().GetHandler() != nullptr; }, 5));
        const CMessageBlockHandler* speaking = player.Chapter().GetCharacterDialog().GetHandler();
        return speaking
                   ? player.Chapter().GetText(speaking->GetBlock().GetProperties().GetString("MessageTextID")).c_str()
                   : "";
    }

    GameRunner game;
    Player player{game};
    Moves moves{player, [](std::string_view) {}};
};

TEST_F(AnswersTest, MrPellSpeaksOfWhatIsStillToDo)
{
    Start(4);
    moves.Listen("arrival");
    moves.Click("shop_door");
    EXPECT_THAT(Answer("pell"), HasSubstr("forgotten how it opens. The tower key? I’ll play you for it"));

    WinMiniGame(player, "board", SolveDice);
    moves.Await("the key", [&] { return player.Carries("tower_key"); });
    EXPECT_THAT(Answer("pell"), HasSubstr("The key is yours"));

    WinMiniGame(player, "box", SolveFifteen);
    moves.Await("the wheel", [&] { return player.Carries("wheel"); });
    moves.Take("oil");
    EXPECT_THAT(Answer("pell"), HasSubstr("Up you go"));

    moves.Back();
    moves.Search("barrow", "crank");
    moves.Use("tower_key", "tower_door");
    moves.Click("tower_way");
    for (const auto& [item, target] : {std::pair{"wheel", "axle"}, {"oil", "pivot"}, {"crank", "socket"}})
        moves.Use(item, target);
    WinMiniGame(player, "face", SolveClock);
    player.TravelTo("shop");
    EXPECT_THAT(Answer("pell"), HasSubstr("Listen to her strike"));
}

TEST_F(AnswersTest, TheLampLetsItsThreadGoOnlyOnceItIsLit)
{
    Start(5);
    std::vector<std::string> moments;
    PlayChapter5(player, [&](std::string_view moment) {
        if (moment == "aimed")
        {
            EXPECT_TRUE(player.Sees("tangle"));
            EXPECT_FALSE(player.Sees("thread"));
        }
        if (moment == "lamp")
        {
            EXPECT_TRUE(player.WaitUntil([&] { return !player.Sees("tangle") && player.Sees("thread"); }, 5));
        }
        moments.emplace_back(moment);
    });
    EXPECT_THAT(moments, testing::IsSupersetOf({"aimed", "lamp"}));
}

TEST_F(AnswersTest, OdileSpeaksOfWhatIsStillToDo)
{
    Start(6);
    std::map<std::string, std::string> answers;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment == "reading" || moment == "niche" || moment == "wound")
            answers[std::string(moment)] = Answer("restorer");
        if (moment == "spool")
        {
            // She asked for her spool: handed to her bare, it is sent on to the thread, and kept.
            player.Use("bobbin", "restorer");
            answers["bare spool"] = SpokenLine();
            player.ReadOn();
            EXPECT_TRUE(player.Carries("bobbin"));
        }
    });
    EXPECT_THAT(answers["reading"], HasSubstr("Now look in the big book"));
    EXPECT_THAT(answers["niche"], HasSubstr("There is my chest"));
    EXPECT_THAT(answers["bare spool"], HasSubstr("wind the thread onto it first"));
    EXPECT_THAT(answers["wound"], HasSubstr("give it to me, thread and all"));
}

TEST_F(AnswersTest, TheLanternLeadsIntoTheSearchThenSendsTheMatchesOn)
{
    Start(6);
    moves.Listen("arrival");
    const auto line = [&] {
        return std::string(player.Chapter().GetHud().GetControl(HudControl::MessageLine).GetText().c_str());
    };
    // Until the trolley is searched, the lantern is only a part of it.
    const Engine::CVector2 lantern = player.Object("lantern").GetBounds().Center();
    player.ClickAt(Engine::CPoint::FromVector2(player.Chapter().GetView().GetLocation().ToScreen(lantern)));
    player.Settle();
    EXPECT_EQ(player.Location(), "lost_property");
    player.ReadOn();
    moves.Back();

    moves.Search("trolley", "matches");
    player.Click("lantern");
    EXPECT_THAT(line(), HasSubstr("nearer her own desk"));
    player.Use("matches", "lantern");
    EXPECT_THAT(line(), HasSubstr("want a wick"));
    EXPECT_TRUE(player.Carries("matches"));
}

TEST_F(AnswersTest, BramSpeaksOfWhatHisLampStillLacks)
{
    Start(5);
    // Each moment of the walk through the chapter, with where it stands and what Bram should be speaking of there.
    const std::map<std::string_view, std::pair<std::string_view, std::string_view>> expected = {
        {"jetty", {"jetty", "My compass is in the shed"}},     {"quarters", {"quarters", "Get the pump going"}},
        {"pumps", {"pumps", "the lens wants its two prisms"}}, {"gallery", {"gallery", "turn her to Tilly’s bearing"}},
        {"aimed", {"gallery", "She only wants a match"}},      {"lamp", {"gallery", "She’s burning again"}},
    };
    std::vector<std::string> heard;
    PlayChapter5(player, [&](std::string_view moment) {
        const auto found = expected.find(moment);
        if (found == expected.end())
            return;
        const auto& [location, answer] = found->second;
        if (location != "jetty")
            player.TravelTo("jetty");
        EXPECT_THAT(Answer("bram"), HasSubstr(std::string(answer))) << moment;
        heard.emplace_back(moment);
        if (location != "jetty")
            player.TravelTo(location);
    });
    EXPECT_EQ(heard.size(), expected.size());
}

} // namespace
