#include "engine/controls/base_control.h"
#include "game/app/game_application.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/part_game.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_block.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/minigames/mini_game_player.h"
#include "tests/support/minigames/solvers/clock.h"
#include "tests/support/minigames/solvers/dice.h"
#include "tests/support/minigames/solvers/fifteen.h"
#include "tests/support/walkthrough/circle_lock.h"
#include "tests/support/walkthrough/drawing_lock.h"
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

    /// Asks the person in their room and reads the first line of the answer; then goes back to where the walk stood.
    std::string AnswerIn(std::string_view location, std::string_view person)
    {
        const std::string from = player.Location();
        if (location != from)
            player.TravelTo(location);
        const std::string line = Answer(person);
        if (location != from)
            player.TravelTo(from);
        return line;
    }

    std::string MessageLine() const
    {
        return player.Chapter().GetHud().GetControl(HudControl::MessageLine).GetText().c_str();
    }

    /// Clicks the thing where it lies and reads the message line; then goes back to where the walk stood.
    std::string Remark(std::string_view location, std::string_view thing)
    {
        const std::string from = player.Location();
        if (location != from)
            player.TravelTo(location);
        player.Click(thing);
        const std::string line = MessageLine();
        if (location != from)
            player.TravelTo(from);
        return line;
    }

    GameRunner game;
    Player player{game};
    Moves moves{player, [](std::string_view) {}};
};

/// Something in a room, and what a click on it must say at a moment of the walk through the chapter.
struct ExpectedRemark
{
    std::string_view moment;
    std::string_view location;
    std::string_view thing;
    std::string_view words;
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

// While the cellar’s lantern wants a flame, every flame in the house answers; the dust says what rubs it off, and a
// searched table that it was searched.
TEST_F(AnswersTest, WhatTheHouseSeemsToOfferAnswersAClick)
{
    Start(1);
    constexpr ExpectedRemark kRemarks[] = {
        {"hall", "hall", "candle", "flame of my own"},
        {"hall", "hall", "left_sconce", "Painted flames"},
        {"hall", "hall", "right_sconce", "Painted flames"},
        {"hall", "garden", "lamp", "painted on the glass"},
        {"study", "study", "left_sconce", "Painted flames"},
        {"dust", "picture", "dust", "feather duster"},
        {"study", "studio", "workbench_done", "taken what I needed"},
    };
    int heard = 0;
    PlayChapter3(player, [&](std::string_view moment) {
        for (const ExpectedRemark& remark : kRemarks)
        {
            if (remark.moment != moment)
                continue;
            EXPECT_THAT(Remark(remark.location, remark.thing), HasSubstr(std::string(remark.words))) << remark.thing;
            ++heard;
        }
    });
    EXPECT_EQ(heard, std::ssize(kRemarks));
}

// The stencils go on the attic's easel close up; the studio's easel and the loom send them there.
TEST_F(AnswersTest, TheStencilsAreSentToTheAtticEasel)
{
    Start(1);
    bool tried = false;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment != "painting")
            return;
        moves.Click("exit");
        player.Use("sign_3", "pattern_board");
        EXPECT_EQ(player.Location(), "board");
        EXPECT_TRUE(player.Carries("sign_3"));
        moves.Click("exit");

        player.TravelTo("studio");
        player.Use("sign_3", "painted_canvas");
        EXPECT_THAT(MessageLine(), HasSubstr("the one in the attic"));
        moves.Click("loom");
        player.Use("sign_4", "card_slot");
        EXPECT_THAT(MessageLine(), HasSubstr("cards on the attic easel"));
        EXPECT_TRUE(player.Carries("sign_3") && player.Carries("sign_4"));
        moves.Click("exit");
        player.TravelTo("attic");
        moves.Click("pattern_board");
        tried = true;
    });
    EXPECT_TRUE(tried);
}

/// An item used on something in a room at a moment of the walk: what the message line must then say, or the close-up
/// that it must lead into. The item is kept either way.
struct ExpectedSteer
{
    std::string_view moment;
    std::string_view location;
    std::string_view item;
    std::string_view target;
    std::string_view words;
    std::string_view closeUp = {};
};

// Every drawer and flame of the house tells the drawer key and the matches where they belong; what a close-up wants
// leads into it from the room, and a gem that is not yet weighed is sent to the scales.
TEST_F(AnswersTest, WhatBelongsElsewhereInTheHouseIsSteeredThere)
{
    Start(1);
    constexpr ExpectedSteer kSteers[] = {
        {"shards", "hall", "drawer_key", "table_drawer", "one in the study"},
        {"shards", "studio", "drawer_key", "workbench_done", "one in the study"},
        {"shards", "study", "drawer_key", "desk", "only the mirror remembers"},
        {"shards", "study", "drawer_key", "shards", "the mirror remembers"},
        {"glass", "study", "drawer_key", "mirror", "Look closer into the mirror"},
        {"matches", "hall", "matches", "candle", "The cellar is where a flame is wanted"},
        {"matches", "hall", "matches", "right_sconce", "The cellar is where a flame is wanted"},
        {"matches", "study", "matches", "left_sconce", "The cellar is where a flame is wanted"},
        {"matches", "garden", "matches", "lamp", "painted on the glass"},
        {"gems", "cellar", "gem2", "vault_door", "The scales will weigh the emerald"},
        {"gems", "cellar", "gem1", "jewel_scales", "", "scales"},
        {"weighed", "cellar", "gem2_sign", "vault_door", "", "vault"},
        {"duster", "attic", "duster", "dusty_picture", "rub it over the picture", "picture"},
        {"loom", "studio", "crank", "loom", "square socket", "works"},
        {"loom", "studio", "cogs", "loom", "three bare pegs", "works"},
        {"loom", "studio", "pattern", "loom", "slot for the pattern", "works"},
    };
    int steered = 0;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment == "glass")
        {
            EXPECT_THAT(MessageLine(), HasSubstr("its desk has a drawer"));
        }
        for (const ExpectedSteer& steer : kSteers)
        {
            if (steer.moment != moment)
                continue;
            const std::string from = player.Location();
            if (steer.location != from)
                player.TravelTo(steer.location);
            player.Use(steer.item, steer.target);
            EXPECT_THAT(MessageLine(), HasSubstr(std::string(steer.words))) << steer.item << " on " << steer.target;
            EXPECT_TRUE(player.Carries(steer.item)) << steer.item << " on " << steer.target;
            if (!steer.closeUp.empty())
            {
                EXPECT_EQ(player.Location(), steer.closeUp) << steer.item << " on " << steer.target;
                moves.Click("exit");
            }
            if (steer.location != from)
                player.TravelTo(from);
            ++steered;
        }
        if (moment == "matches")
        {
            // The cellar is on the map only once it has been seen: the way down is the hall's door.
            player.TravelTo("hall");
            moves.Click("cellar_door");
            player.Use("matches", "darkness");
            EXPECT_THAT(MessageLine(), HasSubstr("the lantern by the steps wants the flame"));
            EXPECT_TRUE(player.Carries("matches"));
            player.TravelTo("study");
        }
        if (moment == "gems")
        {
            // In the vault too, a socket sends an unweighed gem to the scales.
            moves.Click("vault_door");
            player.Use("gem3", "gem3_quest");
            EXPECT_THAT(MessageLine(), HasSubstr("The scales will weigh the sapphire"));
            moves.Click("exit");
        }
        if (moment == "weighed")
        {
            moves.Click("vault_door");
            player.Use("gem1_sign", "gem2_quest");
            EXPECT_THAT(MessageLine(), HasSubstr("its own stone"));
            EXPECT_TRUE(player.Carries("gem1_sign"));
            moves.Click("exit");
        }
    });
    EXPECT_EQ(steered, std::ssize(kSteers));
}

TEST_F(AnswersTest, TheObservatorysOwlAndChestAnswerAndARemarkLeavesWhenAGameOpens)
{
    Start(2);
    bool seen = false;
    PlayChapter4(player, [&](std::string_view moment) {
        if (moment == "dial")
        {
            // The first sign of the verse is the owl's; with no light lit, a wrong one is said.
            SetDial(player, 2);
            EXPECT_THAT(MessageLine(), HasSubstr("verse on the stone"));
        }
        if (moment == "slate")
        {
            // The second sign is wanted; a later one is chalk that vanishes.
            DrawSign(player, 3);
            EXPECT_THAT(MessageLine(), HasSubstr("Not quite the sign"));
        }
        if (moment == "dome")
        {
            EXPECT_THAT(Remark("dome", "chest"), HasSubstr("nothing that is missing"));
            EXPECT_THAT(Remark("charts", "desk_done"), HasSubstr("chalk was the only"));
        }
        if (moment != "gallery")
            return;
        EXPECT_THAT(Remark("gallery", "owl"), HasSubstr("nothing to add"));
        EXPECT_THAT(Remark("gallery", "vane"), HasSubstr("Tuesday"));
        const auto& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
        EXPECT_TRUE(line.IsVisible());
        player.ClickAt(player.Aim("lattice"));
        MiniGamePlayer hand(game);
        hand.WaitUntilOpen();
        EXPECT_FALSE(line.IsVisible()) << "The remark stays over the game";
        hand.ClickMenu(CMiniGameMenuDlg::kCloseID);
        EXPECT_TRUE(player.WaitUntil([&] { return !hand.IsRunning(); }, 10));
        player.Settle();
        seen = true;
    });
    EXPECT_TRUE(seen);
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
    // Each moment of the walk through the chapter, and what Bram should be speaking of then.
    const std::map<std::string_view, std::string_view> expected = {
        {"jetty", "My compass is in the shed"},     {"quarters", "Get the pump going"},
        {"pumps", "the lens wants its two prisms"}, {"gallery", "turn her to Tilly’s bearing"},
        {"aimed", "She only wants a match"},        {"lamp", "She’s burning again"},
    };
    std::vector<std::string> heard;
    PlayChapter5(player, [&](std::string_view moment) {
        const auto found = expected.find(moment);
        if (found == expected.end())
            return;
        EXPECT_THAT(AnswerIn("jetty", "bram"), HasSubstr(std::string(found->second))) << moment;
        heard.emplace_back(moment);
    });
    EXPECT_EQ(heard.size(), expected.size());
}

TEST_F(AnswersTest, LinneaSpeaksOfWhatIsStillToDo)
{
    Start(3);
    // Each moment of the walk through the garden, and what Linnea should be speaking of then.
    const std::map<std::string_view, std::string_view> expected = {
        {"lawn", "The crank is under that border"},
        {"glasshouse", "Crank in the sluice, tap in the barrel"},
        {"blooms", "Is your thread among them?"},
    };
    std::vector<std::string> heard;
    PlayChapter2(player, [&](std::string_view moment) {
        const auto found = expected.find(moment);
        if (found == expected.end())
            return;
        EXPECT_THAT(AnswerIn("lawn", "linnea"), HasSubstr(std::string(found->second))) << moment;
        heard.emplace_back(moment);
    });
    EXPECT_EQ(heard.size(), expected.size());
}

TEST_F(AnswersTest, TheCrankUsedOnTheSluiceLeadsToItsGatesAndIsKept)
{
    Start(3);
    bool tried = false;
    PlayChapter2(player, [&](std::string_view moment) {
        if (moment != "bed")
            return;
        player.Use("crank", "sluice");
        player.Settle();
        EXPECT_EQ(player.Location(), "gates");
        EXPECT_THAT(std::string(player.Chapter().GetHud().GetControl(HudControl::MessageLine).GetText().c_str()),
                    HasSubstr("square socket"));
        EXPECT_TRUE(player.Carries("crank"));
        tried = true;
        player.TravelTo("bed");
    });
    EXPECT_TRUE(tried);
}

} // namespace
