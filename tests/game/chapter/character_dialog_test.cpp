#include "engine/core/log.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/person_view.h"
#include "game/common/puzzle_dlg.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/quest_game_pause_dlg.h"
#include "game/interface/quest_msg_box_dlg.h"
#include "game/interface/tutorial.h"
#include "sdk/logic/logic_block.h"
#include "tests/support/chapter/chapter_fixture.h"

#include <functional>
#include <regex>

using namespace Testing;

namespace
{

class CharacterDialogTest : public ChapterTest
{
protected:
    CharacterDialogTest()
    {
        logic.Click(hall.Object("door", {200, 200, 300, 400})).MoveTo(cellar.Block());
        logic.Click(cellar.Object("stairs", {800, 100, 900, 200})).MoveTo(hall.Block());
        logic.Click(cellar.Object("safe_door", {100, 100, 200, 200})).MoveTo(safe.Block());
        // As a story builds "enter cellar once: wait 3, keeper ...".
        const auto relay = logic.Every("relay", 1);
        cellar.Block().Trigger(logic.Once("first_cellar").Trigger(relay).After(3));
        relay.Trigger(logic.Speech("greeting", "CHAPTER", Speaker(cellar, "keeper", 500)).Show(Lamp("greeted", 700)));
    }

    Authoring::CLogicNode Speaker(TestRoom& room, std::string_view name, int left)
    {
        return room.Object(name, {left, 250, left + 150, 500}).Hidden().Set("Person", true).Set("HeroPerson", true);
    }
    Authoring::CLogicNode Lamp(std::string_view name, int left)
    {
        return hall.Object(name, {left, 550, left + 20, 570}).Hidden();
    }

    std::string Talk() const
    {
        const CMessageBlockHandler* handler = player.Chapter().GetCharacterDialog().GetHandler();
        return handler ? std::string(handler->GetBlock().GetName()) : "";
    }
    static Engine::CPoint Middle(const Engine::CRect& rect)
    {
        return Engine::CPoint::FromVector2(rect.ToRectF().Center());
    }
    Engine::CRect MenuRect() const
    {
        return player.Chapter().GetHud().GetControl(MenuButtonControl::Menu).GetScreenRect();
    }
    /// A point near the top of the Menu button, where the box of a line reaches over it.
    Engine::CPoint MenuTop() const
    {
        const Engine::CRect menu = MenuRect();
        const Engine::CPoint point{Middle(menu).x, menu.top + 4};
        const CPuzzleDlg* line = player.Chapter().GetCharacterDialog().GetDialog();
        EXPECT_TRUE(!line || PointInRect(line->GetScreenRect(), point)) << "the box reaches over the button";
        return point;
    }
    int ShownPersons() const { return player.Chapter().GetPersonView().GetShownPersons(); }
    double PlayTime() const { return player.Chapter().GetPlayTime(); }

    struct SurveyLine
    {
        std::string ending;
        int seconds;
        double value;
    };
    /// The lines that the conversations of id "CHAPTER" have written to the log.
    std::vector<SurveyLine> ConversationSurveys() const
    {
        const std::string log = game.ReadLog();
        const std::regex line(R"(SURVEY: CHAPTER1_DIALOG_<CHAPTER>_(DONE|SKIP)_TIME_(-?\d+) = ([-0-9.]+))");
        std::vector<SurveyLine> lines;
        for (auto match = std::sregex_iterator(log.begin(), log.end(), line); match != std::sregex_iterator(); ++match)
            lines.push_back({(*match)[1], std::stoi((*match)[2]), std::stod((*match)[3])});
        return lines;
    }

    TestRoom& cellar = chapter.AddRoom("cellar", Paint::Blue);
    TestRoom& safe = chapter.AddCloseUp("safe", cellar, {400, 150, 650, 400}, Paint::Green);
};

TEST_F(CharacterDialogTest, AConversationIsSurveyedOnceFromItsFirstLineToTheWayItsLastWasClosed)
{
    const auto answer = logic.Speech("answer", "CHAPTER", Speaker(hall, "maid", 650));
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350)).Trigger(answer));
    logic.Click(hall.Object("gong", {700, 100, 750, 150}))
        .Trigger(logic.Speech("remark", "CHAPTER", Speaker(hall, "cook", 800)));
    Engine::CLog::Instance().EnableStatistics(true);
    Start();
    const Engine::CPoint anywhere{512, 420};

    const double asked = PlayTime();
    player.Click("bell");
    const double askedBy = PlayTime();
    ASSERT_EQ(Talk(), "question");
    player.Wait(4.2);
    player.ClickAt(anywhere);
    ASSERT_TRUE(player.WaitUntil([&] { return Talk() == "answer"; }, 5));
    EXPECT_TRUE(ConversationSurveys().empty()) << "the conversation goes on";
    player.Wait(2);
    player.Press(player.Chapter().GetCharacterDialog().GetDialog()->GetChildByID(CQuestMsgBoxDlg::kSkip));
    const double endedAfter = PlayTime();
    ASSERT_TRUE(player.WaitUntil([&] { return !player.Chapter().GetCharacterDialog().GetDialog(); }, 5));
    const double endedBy = PlayTime();

    std::vector<SurveyLine> lines = ConversationSurveys();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].ending, "SKIP");
    EXPECT_GE(lines[0].seconds, static_cast<int>(endedAfter - askedBy));
    EXPECT_LE(lines[0].seconds, static_cast<int>(endedBy - asked));
    EXPECT_GE(lines[0].value, asked - 0.001);
    EXPECT_LE(lines[0].value, askedBy + 0.001);

    const double remarked = PlayTime();
    player.Click("gong");
    const double remarkedBy = PlayTime();
    player.Wait(2);
    const double readAfter = PlayTime();
    player.ClickAt(anywhere);
    ASSERT_TRUE(player.WaitUntil([&] { return !player.Chapter().GetCharacterDialog().GetDialog(); }, 5));
    Engine::CLog::Instance().EnableStatistics(false);
    lines = ConversationSurveys();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].ending, "DONE") << "a click anywhere goes on";
    EXPECT_GE(lines[1].seconds, static_cast<int>(readAfter - remarkedBy));
    EXPECT_LE(lines[1].seconds, static_cast<int>(PlayTime() - remarked));
}

TEST_F(CharacterDialogTest, TheMenuButtonAndThePauseMenuDoNotReadOn)
{
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350)));
    Start();
    player.Click("bell");
    ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().GetDialog()->IsShown(); }));

    CPauseMenu& pause = player.Chapter().GetPauseMenu();
    for (const Engine::CPoint at : {Middle(MenuRect()), MenuTop()})
    {
        player.ClickAt(at);
        player.Settle();
        ASSERT_TRUE(pause.IsVisible());
        player.Press(pause.GetDialog().GetChildByID(CQuestGamePauseDlg::kResume));
        player.Wait(1);
        EXPECT_FALSE(pause.IsVisible());
        EXPECT_EQ(Talk(), "question");
    }

    player.ClickAt({512, 420});
    EXPECT_TRUE(player.WaitUntil([&] { return Talk().empty(); }, 5));
}

// A press on a line, read in a frame long enough for the line to fade out and the next to fade in, reads on once: the
// next line stays, and after the last the room beneath does not take the press too.
TEST_F(CharacterDialogTest, APressInALongFrameReadsOnOnceAndTheRoomBeneathDoesNotTakeItToo)
{
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350))
                     .Trigger(logic.Speech("answer", "CHAPTER", Speaker(hall, "maid", 650))));
    logic.Click(hall.Object("gong", {700, 100, 750, 150}))
        .Trigger(logic.Speech("remark", "CHAPTER", Speaker(hall, "cook", 800)));
    hall.Item("vase", {450, 600, 550, 660});
    Start();
    const struct
    {
        const char* line;
        const char* opener;
        const char* after;
    } cases[] = {
        {"a line that another follows", "bell", "answer"},
        {"the last line", "gong", ""},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.line);
        player.Click(each.opener);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().IsReadable(); }));
        player.PointAt(player.OnScreen({500, 630}));
        game.Events().PressButton();
        game.Tick(2.0);
        game.Events().ReleaseButton();
        player.Wait(1);
        EXPECT_EQ(Talk(), each.after);
        EXPECT_FALSE(player.Carries("vase"));
        if (!Talk().empty())
            player.ClickAt({512, 420});
        ASSERT_TRUE(player.WaitUntil([&] { return Talk().empty(); }, 5));
        player.Wait(2);
    }
    player.Click("vase");
    EXPECT_TRUE(player.Carries("vase")) << "a press on the room";
}

// A second click on the last line, quick behind the first, waits in the mouse's queue while a long frame reads the
// first and the line fades out: it was made at the line, and the room beneath, back by the time it is read, does not
// take it.
TEST_F(CharacterDialogTest, AClickQueuedBehindTheOneThatClosesTheTalkDoesNotReachTheRoom)
{
    logic.Click(hall.Object("gong", {700, 100, 750, 150}))
        .Trigger(logic.Speech("remark", "CHAPTER", Speaker(hall, "cook", 800)));
    logic.Click(hall.Object("board", {350, 0, 650, 200})).Show(Lamp("boarded", 700));
    Start();
    player.Click("gong");
    ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().IsReadable(); }));

    player.PointAt(player.OnScreen({500, 100}));
    for (int click = 0; click < 2; ++click)
    {
        game.Events().PressButton();
        game.Events().ReleaseButton();
    }
    game.Tick(1.0);
    player.Wait(1);
    EXPECT_EQ(Talk(), "");
    EXPECT_FALSE(player.Sees("boarded"));
    player.Click("board");
    EXPECT_TRUE(player.Sees("boarded")) << "a click made once the talk has gone";
}

// The second press of a quick double click on the last line was made at the line too, though a long frame reads it
// once the line has gone: no slot of the panel and no right press on the room takes it.
TEST_F(CharacterDialogTest, TheSecondPressOfADoubleClickOnTheLastLineIsTakenByNothingUnderIt)
{
    logic.Click(hall.Object("gong", {700, 100, 750, 150}))
        .Trigger(logic.Speech("remark", "CHAPTER", Speaker(hall, "cook", 800)));
    hall.Item("vase", {450, 600, 550, 660});
    Start();
    player.Click("vase");
    ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetInventoryPanel().Contains(player.Object("vase")); }));
    player.Settle();

    const auto closeWithDoubleClick = [&](Engine::CPoint second, Platform::MouseButton button) {
        ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().IsReadable(); }));
        player.PointAt(player.OnScreen({500, 100}));
        game.Events().PressButton();
        game.Events().ReleaseButton();
        player.PointAt(second);
        game.Events().PressButton(button);
        game.Events().ReleaseButton(button);
        game.Tick(1.0);
        player.Wait(1);
        EXPECT_EQ(Talk(), "");
    };
    const auto rightClick = [&] {
        game.Events().PressButton(Platform::MouseButton::Right);
        game.Events().ReleaseButton(Platform::MouseButton::Right);
        game.Tick(0.05);
    };

    {
        SCOPED_TRACE("a slot of the panel");
        player.Click("gong");
        closeWithDoubleClick(player.AimAtCell(player.Object("vase")), Platform::MouseButton::Left);
        EXPECT_FALSE(player.Holds("vase"));
        rightClick();
        player.Wait(1);
    }
    {
        SCOPED_TRACE("the right button, whose press on the room puts back what is carried, with a sound");
        const auto putBackSounds = [&] {
            return player.Chapter().GetResources().gameSounds->IsFXPlaying("hidden_item_cancel");
        };
        player.Click("gong");
        closeWithDoubleClick(player.OnScreen({300, 300}), Platform::MouseButton::Right);
        EXPECT_FALSE(putBackSounds());
        rightClick();
        EXPECT_TRUE(putBackSounds()) << "a right press made once the talk has gone";
    }
}

// A press made before a line showed whole was meant for something else: a long frame in which the line comes up
// must not read it on with that press, before the player has seen it.
TEST_F(CharacterDialogTest, APressMadeBeforeALineShowedDoesNotReadItOn)
{
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350))
                     .Trigger(logic.Speech("answer", "CHAPTER", Speaker(hall, "maid", 650))));
    hall.Item("vase", {450, 600, 550, 660});
    Start();
    player.ClickAt(player.Aim("bell"));
    player.PointAt(player.Aim("vase"));
    const CPuzzleDlg* line = player.Chapter().GetCharacterDialog().GetDialog();
    ASSERT_FALSE(line && line->IsShown());

    game.Events().PressButton();
    game.Tick(2.0);
    game.Events().ReleaseButton();
    player.Wait(1);
    EXPECT_EQ(Talk(), "question");
    player.ClickAt({512, 420});
    player.Wait(1);
    EXPECT_EQ(Talk(), "answer");
}

// A press while a line fades in, at the room beneath, is taken: the line comes up whole at once, and it takes the next
// press to read it on.
TEST_F(CharacterDialogTest, APressWhileALineFadesInShowsItWholeAtOnceAndTheNextReadsOn)
{
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350))
                     .Trigger(logic.Speech("answer", "CHAPTER", Speaker(hall, "maid", 650))));
    hall.Item("vase", {450, 600, 550, 660});
    Start();
    player.ClickAt(player.Aim("bell"));
    const auto line = [this] { return player.Chapter().GetCharacterDialog().GetDialog(); };
    ASSERT_TRUE(player.WaitUntil([&] { return line() != nullptr; }));
    ASSERT_LT(line()->GetAlpha(), 0.5f);

    player.ClickAt(player.Aim("vase"));
    game.Tick(player.frame);
    ASSERT_NE(line(), nullptr);
    EXPECT_TRUE(line()->IsShown());
    EXPECT_EQ(line()->GetAlpha(), 1.0f);
    player.Wait(1);
    EXPECT_EQ(Talk(), "question") << "the press does not read on as well";
    EXPECT_FALSE(player.Carries("vase"));
    player.ClickAt({512, 420});
    player.Wait(1);
    EXPECT_EQ(Talk(), "answer");
}

// A press as a line comes up was meant for what came before: the second of two quick ones, the first of which brought
// the line up whole, and one just after it has faded in, leave it up until it has stood whole for a moment. The line's
// Skip takes none sooner either: a chapter's film has its own Skip in the same corner.
TEST_F(CharacterDialogTest, APressAsALineComesUpDoesNotReadItOnUnread)
{
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350))
                     .Trigger(logic.Speech("answer", "CHAPTER", Speaker(hall, "maid", 650))));
    Start();
    const auto line = [this] { return player.Chapter().GetCharacterDialog().GetDialog(); };
    const auto skip = [&] { return Middle(line()->GetChildByID(CQuestMsgBoxDlg::kSkip).GetScreenRect()); };
    const auto anywhere = [] { return Engine::CPoint{512, 420}; };
    const struct
    {
        const char* press;
        bool firstWhileFadingIn;
        // The wait before the press, which takes two frames.
        double gap;
        std::function<Engine::CPoint()> point;
        bool skips;
    } cases[] = {
        {"the second of two, at once", true, 0.0, anywhere, false},
        {"the second of two, a tenth of a second apart", true, 0.1, anywhere, false},
        {"one as soon as the line has faded in", false, 0.0, anywhere, false},
        {"one a fifth of a second after the line has faded in", false, 0.2, anywhere, false},
        {"Skip as soon as the line has faded in", false, 0.0, skip, false},
        {"Skip a tenth of a second after the line has faded in", false, 0.1, skip, false},
        {"Skip a fifth of a second after the line has faded in", false, 0.2, skip, false},
        {"Skip once the line has stood whole for a moment", false, 0.4, skip, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.press);
        player.ClickAt(player.Aim("bell"));
        ASSERT_TRUE(player.WaitUntil([&] { return line() != nullptr; }));
        ASSERT_LT(line()->GetAlpha(), 0.3f);
        if (each.firstWhileFadingIn)
            player.ClickAt(anywhere());
        else
            ASSERT_TRUE(player.WaitUntil([&] { return line()->IsShown(); }));

        player.Wait(each.gap);
        player.ClickAt(each.point());
        player.Wait(1);
        if (each.skips)
        {
            EXPECT_EQ(Talk(), "") << "skipped with the line that follows";
            continue;
        }
        EXPECT_EQ(Talk(), "question");
        player.ClickAt(anywhere());
        ASSERT_TRUE(player.WaitUntil([&] { return Talk() == "answer"; }, 5));
        player.Settle();
        player.ClickAt(anywhere());
        ASSERT_TRUE(player.WaitUntil([&] { return Talk().empty(); }, 5));
        player.Wait(1);
    }
}

// A press on a button that lights while a line fades in is that button's alone: the line goes on fading in. The line's
// own Skip is shut until the line shows whole, so a press on it is like one anywhere and brings the line up.
TEST_F(CharacterDialogTest, APressOnALitButtonWhileALineFadesInIsTheButtonsAlone)
{
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350)));
    Start();
    const auto line = [this] { return player.Chapter().GetCharacterDialog().GetDialog(); };
    CPauseMenu& pause = player.Chapter().GetPauseMenu();
    const auto skip = [&] { return Middle(line()->GetChildByID(CQuestMsgBoxDlg::kSkip).GetScreenRect()); };
    const struct
    {
        const char* button;
        std::function<Engine::CPoint()> point;
        bool pauses;
        bool bringsTheLineUp;
    } cases[] = {
        {"Menu", [&] { return Middle(MenuRect()); }, true, false},
        {"Menu's top, which the line's box reaches over", [&] { return MenuTop(); }, true, false},
        {"the line's Skip", skip, false, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.button);
        player.ClickAt(player.Aim("bell"));
        ASSERT_TRUE(player.WaitUntil([&] { return line() != nullptr; }));
        ASSERT_LT(line()->GetAlpha(), 0.5f);

        player.ClickAt(each.point());
        game.Tick(player.frame);
        EXPECT_EQ(pause.IsVisible(), each.pauses);
        ASSERT_EQ(Talk(), "question");
        EXPECT_EQ(line()->IsShown(), each.bringsTheLineUp);
        EXPECT_EQ(line()->GetAlpha() == 1.0f, each.bringsTheLineUp);

        player.Wait(1);
        if (pause.IsVisible())
            player.Press(pause.GetDialog().GetChildByID(CQuestGamePauseDlg::kResume));
        player.Wait(1);
        EXPECT_EQ(Talk(), "question") << "the press does not read on as well";
        player.ClickAt({512, 420});
        ASSERT_TRUE(player.WaitUntil([&] { return Talk().empty(); }, 5));
        player.Wait(1);
    }
}

// The bar lights again as soon as the last line has been read on: the Map button, clicked while the line still fades
// away, opens the map once it has gone. A line that another follows keeps the bar dark as it fades, and the
// conversation takes the click.
TEST_F(CharacterDialogTest, TheMapButtonClickedAsTheLastLineFadesAwayOpensTheMap)
{
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350))
                     .Trigger(logic.Speech("answer", "CHAPTER", Speaker(hall, "maid", 650))));
    logic.Click(hall.Object("gong", {700, 100, 750, 150}))
        .Trigger(logic.Speech("remark", "CHAPTER", Speaker(hall, "cook", 800)));
    Start();
    const struct
    {
        const char* click;
        const char* opener;
        double gap;
        const char* after;
    } cases[] = {
        {"at once", "gong", 0.0, ""},
        {"a tenth of a second later", "gong", 0.1, ""},
        {"a fifth of a second later", "gong", 0.2, ""},
        {"as a line that another follows fades", "bell", 0.1, "answer"},
    };
    const Engine::Controls::CBaseControl& map = player.Chapter().GetHud().GetControl(HudControl::Map);
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.click);
        player.Click(each.opener);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().IsReadable(); }));
        player.ClickAt({512, 420});
        player.Wait(each.gap);
        ASSERT_NE(player.Chapter().GetCharacterDialog().GetDialog(), nullptr) << "the line still fades away";
        EXPECT_EQ(map.IsDisabled(), std::string_view(each.after) != "") << "the bar lights for the last line only";
        player.ClickAt(player.Chapter().GetHud().GetControlCenter(HudControl::Map));
        player.Wait(1.5);
        EXPECT_EQ(Talk(), each.after);
        EXPECT_EQ(player.Chapter().GetMapScreen().IsOpen(), Talk().empty());
        if (!Talk().empty())
            player.ReadOn();
        else if (player.Chapter().GetMapScreen().IsOpen())
            player.TravelTo("hall");
        player.Settle();
    }
}

class TutorialTalkTest : public CharacterDialogTest
{
protected:
    void AlterPackage(AlteredPackage& package) override
    {
        package.files["xml/tutorial.xml"].assign(tutorial.begin(), tutorial.end());
    }

    void CloseTheTalk()
    {
        ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().IsReadable(); }));
        player.ClickAt({512, 420});
        ASSERT_TRUE(player.WaitUntil([&] { return !player.Chapter().GetCharacterDialog().GetDialog(); }));
    }

    /// The bell and the Map, twice; set another before the start.
    std::string_view tutorial = R"(<tutorial><part id="1">
        <step object_to_click="bell" search_only_in_background="true" text_id="TUTORIAL_SELECT"/>
        <step button_to_click="1003" text_id="TUTORIAL_TAKE"/>
        <step object_to_click="bell" search_only_in_background="true" text_id="TUTORIAL_SELECT" delay_before_show="2"/>
        <step button_to_click="1003" text_id="TUTORIAL_TAKE"/>
        </part></tutorial>)";
};

// The tutorial asks for the bell, whose conversation holds it still. The Map clicked as the conversation's last line
// fades away, read on or skipped, is judged once the tutorial has moved on from the bell, to ask for the Map or to its
// end: the map opens, and the line does not say that the tip asks for something else.
TEST_F(TutorialTalkTest, TheMapClickedAsTheTalkThatTheTutorialAskedForEndsOpensTheMap)
{
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350))
                     .Trigger(logic.Speech("answer", "CHAPTER", Speaker(hall, "maid", 650))));
    Start();
    const Tutorial& tutorial = *player.Chapter().GetTutorial();
    const Engine::Controls::CBaseControl& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    const struct
    {
        const char* end;
        std::function<void()> close;
    } cases[] = {
        {"read on",
         [&] {
             player.ClickAt({512, 420});
             ASSERT_TRUE(player.WaitUntil(
                 [&] { return Talk() == "answer" && player.Chapter().GetCharacterDialog().IsReadable(); }));
             player.ClickAt({512, 420});
         }},
        {"skipped",
         [&] {
             player.ClickAt(Middle(player.Chapter()
                                       .GetCharacterDialog()
                                       .GetDialog()
                                       ->GetChildByID(CQuestMsgBoxDlg::kSkip)
                                       .GetScreenRect()));
         }},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.end);
        ASSERT_TRUE(player.WaitUntil([&] { return tutorial.GetHintAlpha() == 1; }));
        player.Click("bell");
        ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().IsReadable(); }));
        each.close();
        player.Wait(0.1);
        ASSERT_NE(player.Chapter().GetCharacterDialog().GetDialog(), nullptr) << "the line still fades away";
        player.ClickAt(player.Chapter().GetHud().GetControlCenter(HudControl::Map));
        player.Wait(1.5);
        EXPECT_TRUE(player.Chapter().GetMapScreen().IsOpen());
        EXPECT_FALSE(line.IsVisible() && std::string(line.GetText().c_str()).starts_with("One thing at a time"));
        if (player.Chapter().GetMapScreen().IsOpen())
            player.TravelTo("hall");
        player.Settle();
    }
    EXPECT_TRUE(tutorial.IsFinished());
}

// The bell's tip stood still under the conversation that answers it, whether it stood whole or still faded in. As the
// conversation ends the tutorial moves on to the Map: the bell's tip does not come back over the room, and the Map
// clicked at once opens.
TEST_F(TutorialTalkTest, TheStepThatATalkAnsweredMovesOnAsTheTalkEnds)
{
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350)));
    Start();
    const Tutorial& steps = *player.Chapter().GetTutorial();
    const struct
    {
        const char* clicked;
        bool whole;
    } cases[] = {
        {"once its tip stood whole", true},
        {"as its tip faded in", false},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.clicked);
        ASSERT_TRUE(
            player.WaitUntil([&] { return each.whole ? steps.GetHintAlpha() == 1 : steps.GetHintAlpha() > 0; }));
        player.Click("bell");
        ASSERT_EQ(steps.GetHintAlpha() == 1, each.whole);
        CloseTheTalk();
        EXPECT_EQ(steps.GetText(), "TUTORIAL_TAKE");
        EXPECT_EQ(steps.GetHintAlpha(), 0) << "the bell's tip came back";
        player.ClickAt(player.Chapter().GetHud().GetControlCenter(HudControl::Map));
        player.Wait(1.5);
        EXPECT_TRUE(player.Chapter().GetMapScreen().IsOpen()) << "the Map was held back in the bell's name";
        if (player.Chapter().GetMapScreen().IsOpen())
            player.TravelTo("hall");
        player.Settle();
    }
}

// A tip that asks for nothing is there to be read. A conversation begun as it fades in does not take it away as it
// ends: the tip fades in whole, and goes only then.
TEST_F(TutorialTalkTest, ATipThatOnlyTellsIsShownWholeThoughATalkEndsAsItFadesIn)
{
    tutorial = R"(<tutorial><part id="1">
        <step text_id="TUTORIAL_TAKE" dont_block_clicks="true"/>
        <step button_to_click="1003" text_id="TUTORIAL_SELECT"/>
        </part></tutorial>)";
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350)));
    Start();
    const Tutorial& steps = *player.Chapter().GetTutorial();
    ASSERT_TRUE(player.WaitUntil([&] { return steps.GetHintAlpha() > 0; }));
    player.Click("bell");
    ASSERT_NE(player.Chapter().GetCharacterDialog().GetDialog(), nullptr);
    ASSERT_LT(steps.GetHintAlpha(), 1) << "the tip had faded in before the talk began";
    CloseTheTalk();
    EXPECT_EQ(steps.GetText(), "TUTORIAL_TAKE") << "the tip was taken away before it was read";
    EXPECT_TRUE(player.WaitUntil([&] { return steps.GetText() == "TUTORIAL_TAKE" && steps.GetHintAlpha() == 1; }, 2));
    EXPECT_TRUE(player.WaitUntil([&] { return steps.GetText() == "TUTORIAL_SELECT"; }, 2));
}

// A step of the panel waits out its delay before its tip shows. A conversation that did not answer it, here the one
// that greets the player, leaves it the rest of its delay as it ends.
TEST_F(TutorialTalkTest, AStepOfThePanelWaitsOutItsDelayAfterATalkThatDidNotAnswerIt)
{
    tutorial = R"(<tutorial><part id="1">
        <step object_to_click="key" search_only_in_inventory="true" text_id="TUTORIAL_SELECT" delay_before_show="2"/>
        </part></tutorial>)";
    hall.Block().Trigger(logic.Speech("welcome", "CHAPTER", Speaker(hall, "butler", 350)));
    Start();
    const Tutorial& steps = *player.Chapter().GetTutorial();
    CloseTheTalk();
    player.Wait(1);
    EXPECT_EQ(steps.GetHintAlpha(), 0) << "the welcome cut the step's delay short";
    EXPECT_TRUE(player.WaitUntil([&] { return steps.GetHintAlpha() > 0; }, 3));
}

TEST_F(CharacterDialogTest, SkipPassesOverTheLinesThatFollowButNotWhatTheyLeadTo)
{
    const auto answer = logic.Speech("answer", "CHAPTER", Speaker(hall, "maid", 650)).Show(Lamp("answered", 700));
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("question", "CHAPTER", Speaker(hall, "butler", 350)).Trigger(answer));
    Start();
    player.Click("bell");
    ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().GetDialog()->IsShown(); }));

    player.Press(player.Chapter().GetCharacterDialog().GetDialog()->GetChildByID(CQuestMsgBoxDlg::kSkip));
    player.Wait(2);
    EXPECT_EQ(Talk(), "") << "the answer is never given";
    EXPECT_TRUE(player.Sees("answered"));
    EXPECT_EQ(ShownPersons(), 0);
}

TEST_F(CharacterDialogTest, ATalkThatFallsDueDuringAnotherWaitsForItsTurn)
{
    Speaker(hall, "maid", 650);
    logic.Click(hall.Object("bell", {600, 100, 650, 150}))
        .Trigger(logic.Speech("ring", "CHAPTER", Speaker(hall, "butler", 350))
                     .Set(LogicSDK::PropertyName::kSecondPerson, hall.Reference("maid"))
                     .Show(Lamp("rung", 750)));
    Start();

    // The player leaves during the wait and starts another conversation before it is over.
    player.Click("door");
    player.Click("stairs");
    player.Click("bell");
    ASSERT_EQ(Talk(), "ring");
    player.Wait(4);
    EXPECT_EQ(Talk(), "ring");

    player.ReadOn();
    // What was left of its wait runs after the other.
    EXPECT_TRUE(player.WaitUntil([&] { return Talk() == "greeting"; }, 4));
    EXPECT_EQ(ShownPersons(), 1);
    player.ReadOn();
    player.Wait(1);
    EXPECT_TRUE(player.Sees("rung"));
    EXPECT_TRUE(player.Sees("greeted"));
    EXPECT_EQ(ShownPersons(), 0);

    // With nobody left standing, a close-up stays open.
    player.Click("door");
    player.Click("safe_door");
    player.Wait(1);
    EXPECT_EQ(player.Location(), "safe");
}

// The strip above the panel leads back on the press itself, where the Back, Map and Notebook buttons answer the
// release. Leading back settles all that waits first, so the keeper greets the player in the cellar and the press
// does not leave it. Unforced, a talk that falls due in a frame with a press waits for the next frame.
TEST_F(CharacterDialogTest, ATalkStillWaitingAsAPressOnTheStripLeadsBackIsHeardInItsOwnRoom)
{
    Start();
    player.Click("door");
    ASSERT_EQ(Talk(), "");

    const int panelTop = 768 - player.Chapter().GetInventoryPanel().GetPanelRect().Height();
    player.ClickAt({250, panelTop - 2});
    EXPECT_EQ(Talk(), "greeting");
    EXPECT_EQ(player.Location(), "cellar");

    player.ReadOn();
    player.Wait(1);
    EXPECT_EQ(player.Location(), "cellar") << "the press was spent on the greeting";
}

} // namespace
