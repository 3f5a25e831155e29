#include "engine/graphics/graphics.h"
#include "game/app/game_application.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_progress.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/location.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/message_line.h"
#include "game/chapter/person_view.h"
#include "game/chapter/step_state.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/common/game_config_file.h"
#include "game/common/game_player_profile.h"
#include "game/common/menu/options_dialog.h"
#include "game/common/quest_hint_dlg.h"
#include "game/interface/chapter_map.h"
#include "game/interface/notebook_pages.h"
#include "game/interface/quest_game_pause_dlg.h"
#include "game/interface/quest_guide_dlg.h"
#include "game/interface/quest_hidden_result_dlg.h"
#include "game/interface/quest_inventory_hint.h"
#include "game/interface/quest_menu_dlg.h"
#include "game/interface/quest_msg_box_dlg.h"
#include "game/interface/quest_note_book_dlg.h"
#include "game/interface/quest_notice_dialogs.h"
#include "game/interface/strategy_guide.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"
#include "tests/game/interface/interface_fixture.h"
#include "tests/support/graphics/pictures.h"

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace
{
constexpr int32_t kNoticeButton = 1001;
constexpr int kChapterCount = 6;

/// How far apart two pictures of one size are, as the mean difference of a colour channel, from 0 to 255.
double MeanDifference(const GameRunner::Picture& first, const GameRunner::Picture& second)
{
    double sum = 0;
    for (int y = 0; y < first.height; ++y)
    {
        for (int x = 0; x < first.width; ++x)
        {
            for (int shift = 0; shift < 24; shift += 8)
            {
                const auto channel = [&](const GameRunner::Picture& picture) {
                    return static_cast<int>(picture.At(x, y) >> shift & 0xFF);
                };
                sum += std::abs(channel(first) - channel(second));
            }
        }
    }
    return sum / (3.0 * first.width * first.height);
}

TEST_P(InterfaceTest, TheTutorialPointsAtItsObjectAndRefusesTheButtons)
{
    Start();
    ASSERT_TRUE(player.WaitUntil([&] { return Speech() != nullptr; }));
    player.ReadOn();
    CloseNotebook();
    ASSERT_TRUE(player.WaitUntil([&] { return Chapter().GetTutorial()->GetHintAlpha() == 1; }));
    Look("tutorial");
    const CPoint target = Chapter().GetStepState().tutorialTarget;
    const CRectF key = player.Object("key").GetBounds();
    const CVector2 overKey = Chapter().GetView().GetLocation().ToScreen({(key.left + key.right) / 2, key.top});
    EXPECT_LT((target.ToVector2() - overKey).Length(), 8);

    player.Press(HudControl::Map);
    EXPECT_FALSE(Chapter().GetMapScreen().IsOpen());
    player.Click("key");
    ASSERT_TRUE(player.WaitUntil([&] { return Chapter().GetTutorial()->GetText() == "TUTORIAL_SELECT"; }));
    player.Wait(2);
    Look("tutorial-inventory");
}

// The balloon never stands over the thing that its step asks for, and where the screen leaves room beside that thing
// it stands clear of all else that the room lets be clicked: the lamp that shows where the key hangs, the door that
// comes next. On the narrow screen the garden's balloons are as wide as the room leaves, and the crowded hall has no
// room clear of everything at either size.
TEST_P(InterfaceTest, TheTutorialsBalloonLeavesWhatTakesAClickInSight)
{
    Start();
    ASSERT_TRUE(player.WaitUntil([&] { return Speech() != nullptr; }));
    player.ReadOn();
    CloseNotebook();
    const Tutorial& tutorial = *Chapter().GetTutorial();
    const CPoint sky = player.OnScreen({100, 60});
    const struct
    {
        const char* step;
        const char* target;
        bool clearOnTheWideScreen;
        /// Left in sight at every size: what comes next, where it is not the step's own thing.
        const char* spared;
        std::function<void()> done;
    } steps[] = {
        {"TUTORIAL_TAKE", "key", true, nullptr,
         [&] {
             player.Click("key");
             player.Hold("key");
         }},
        {"TUTORIAL_USE", "door", true, nullptr, [&] { player.Click("door"); }},
        {"TUTORIAL_COIN", "first_coin", false, "doorway",
         [&] {
             player.Click("first_coin");
             ASSERT_TRUE(player.WaitUntil([&] { return Chapter().GetNotices().GetMessageBalloon() != nullptr; }));
             player.Press(Chapter().GetNotices().GetMessageBalloon()->GetChildByID(CQuestHintDlg::kPictureID));
         }},
        {"TUTORIAL_WALK", "doorway", true, nullptr, [&] { player.Click("doorway"); }},
        {"TUTORIAL_TALK", "portrait", false, nullptr, [] {}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.step);
        // Over the room, where the balloon points at the thing in it rather than at a cell of the panel.
        player.PointAt(sky);
        ASSERT_TRUE(player.WaitUntil([&] { return tutorial.GetText() == step.step && tutorial.GetHintAlpha() == 1; }));
        const CQuestHintDlg* balloon = Chapter().GetTutorialBalloon().GetBalloon();
        ASSERT_NE(balloon, nullptr);
        const CRectF drawn = balloon->GetScreenRect().ToRectF();
        const CRectF screen(0, 0, static_cast<float>(GetParam().x), static_cast<float>(GetParam().y));
        EXPECT_TRUE(screen.Contains(drawn.TopLeft()) && screen.Contains(drawn.BottomRight())) << "off the screen";
        const ViewTransform& room = Chapter().GetView().GetLocation();
        for (const CQuestObject* object : Chapter().GetStepState().active)
        {
            const CRectF bounds = object->GetBounds();
            const CRectF shown =
                CRectF::FromPoints(room.ToScreen(bounds.TopLeft()), room.ToScreen(bounds.BottomRight()));
            CRectF covered;
            if (!object->IsVisible() || !drawn.Intersection(shown, covered))
                continue;
            const std::string_view name = object->GetBlockName().AsView();
            EXPECT_NE(name, step.target);
            EXPECT_TRUE(!step.spared || name != step.spared) << "covers " << name;
            if (step.clearOnTheWideScreen && GetParam().x >= 1680)
                ADD_FAILURE() << "covers " << name;
        }
        Look(std::string("balloon-") + step.step);
        step.done();
    }
}

TEST_P(InterfaceTest, ThePauseMenuResumesKeepsOrDropsOptionsAndLeavesOnlyAfterAYes)
{
    StartPlaying();
    CPauseMenu& menu = Chapter().GetPauseMenu();
    game.PressKey(Platform::VirtualKey::Escape);
    player.Settle();
    Look("pause");
    Press(&menu.GetDialog(), CQuestGamePauseDlg::kResume);
    EXPECT_FALSE(menu.IsVisible());

    player.Press(Chapter().GetHud().GetControl(MenuButtonControl::Menu));
    const auto& options = game.App().GetConfigFile().GetOptions();
    const bool customCursor = options.customCursor;
    for (const int32_t answer : {OptionsControl::Cancel, OptionsControl::Ok})
    {
        Press(&menu.GetDialog(), CQuestGamePauseDlg::kOptions);
        player.Wait(1.5);
        Look("options");
        Press(menu.GetOptionsDialog(), OptionsControl::CustomCursor);
        Press(menu.GetOptionsDialog(), answer);
        ASSERT_TRUE(player.WaitUntil([&] { return !menu.GetOptionsDialog(); }));
        EXPECT_EQ(options.customCursor != customCursor, answer == OptionsControl::Ok);
    }

    for (const int32_t answer : {CQuestExitConfirmDlg::kNo, CQuestExitConfirmDlg::kYes})
    {
        ASSERT_TRUE(menu.IsVisible());
        Press(&menu.GetDialog(), CQuestGamePauseDlg::kLeave);
        player.Wait(1.5);
        Look("exit-confirm");
        Press(menu.GetExitConfirmation(), answer);
        ASSERT_TRUE(player.WaitUntil([&] { return !menu.GetExitConfirmation(); }));
    }
    EXPECT_TRUE(player.WaitUntil([&] { return !game.Shows<CPartGame>(); }, 2));
    EXPECT_FALSE(game.App().GetCurrentProfile()->IsChapterComplete(0));
}

// In a slow frame as in a quick one: a press is read before the steps of its frame, so it finds the menu as the frame
// before drew it.
TEST_P(InterfaceTest, ThePauseMenuTakesAPressOnceDrawnWholeAndLetsOneByOnceDrawnGone)
{
    StartPlaying();
    player.atOnce = true;
    for (const double frame : {1.0 / 60, 0.5})
    {
        ASSERT_FALSE(Chapter().GetMapScreen().IsOpen());
        CPauseMenu& menu = Chapter().GetPauseMenu();
        const CPuzzleDlg& dialog = menu.GetDialog();
        player.frame = frame;
        game.PressKey(Platform::VirtualKey::Escape);
        ASSERT_TRUE(player.WaitUntil([&] { return dialog.GetAlpha() == 1; })) << frame;
        ClickOn(&dialog, CQuestGamePauseDlg::kResume);
        ASSERT_TRUE(player.WaitUntil([&] { return dialog.GetAlpha() == 0; }, 3)) << frame;
        EXPECT_FALSE(menu.IsVisible()) << frame;

        const CRect map = Chapter().GetHud().GetControl(HudControl::Map).GetScreenRect();
        player.ClickAt(CPoint::FromVector2(map.ToRectF().Center()));
        EXPECT_TRUE(player.WaitUntil([&] { return Chapter().GetMapScreen().IsOpen(); }, 3)) << frame;
        // Back in the room, the map shut.
        Start();
        player.Settle();
    }
}

TEST_P(InterfaceTest, EachChapterAsksToBeLeftOverAPaintingOfItsOwn)
{
    // Any two of the six paintings differ by far more than this; the same one drawn twice, by nothing.
    constexpr double kDistinct = 10;
    std::vector<GameRunner::Picture> paintings;
    for (int position = 1; position <= kChapterCount; ++position)
    {
        Start(position);
        CPauseMenu& menu = Chapter().GetPauseMenu();
        game.PressKey(Platform::VirtualKey::Escape);
        player.Settle();
        Press(&menu.GetDialog(), CQuestGamePauseDlg::kLeave);
        ASSERT_TRUE(player.WaitUntil([&] { return menu.GetExitConfirmation()->IsShown(); }));
        Look("exit-confirm-" + std::to_string(position));

        const CRect rect = menu.GetExitConfirmation()->GetChildByID(CQuestExitConfirmDlg::kPicture).GetScreenRect();
        const Graphics::CGraphics& graphics = game.App().GetGraphics();
        const CPoint from = graphics.GameToScreen(rect.TopLeft());
        const CPoint to = graphics.GameToScreen(rect.BottomRight());
        const GameRunner::Picture screen = game.Screenshot();
        GameRunner::Picture& painting = paintings.emplace_back(to.x - from.x, to.y - from.y);
        for (int y = 0; y < painting.height; ++y)
        {
            for (int x = 0; x < painting.width; ++x)
                painting.At(x, y) = screen.At(from.x + x, from.y + y);
        }
    }

    for (int first = 0; first < kChapterCount; ++first)
    {
        for (int second = first + 1; second < kChapterCount; ++second)
            EXPECT_GT(MeanDifference(paintings[first], paintings[second]), kDistinct) << first + 1 << " " << second + 1;
    }
}

// Both halves of each tap reach the game before the same tick, as a quick key or a remote desktop sends them.
TEST_P(InterfaceTest, AKeyOrAButtonTappedWithinOneFrameCountsOnce)
{
    StartPlaying();
    player.PointAt(player.Aim("key"));
    game.Events().PressButton();
    game.Events().ReleaseButton();
    game.Tick();
    player.Settle();
    EXPECT_TRUE(player.Carries("key"));

    game.Events().PressKey(Platform::VirtualKey::Escape);
    game.Events().ReleaseKey(Platform::VirtualKey::Escape);
    game.Tick();
    player.Settle();
    EXPECT_TRUE(Chapter().GetPauseMenu().IsVisible());
    EXPECT_FALSE(game.App().GetKeyboard().IsKeyDown(Key::Escape));
    EXPECT_FALSE(game.App().GetMouse().IsButtonDown(MouseButton::Left));
}

TEST_P(InterfaceTest, AClickReadsOnAndSkipEndsTheConversationWithItsConsequences)
{
    StartPlaying();
    EnterHall();
    const NoteBookPage& diary = *Chapter().GetBooks().GetNoteBookPages().FindPage("hystory");
    player.Click("portrait");
    ASSERT_TRUE(player.WaitUntil([&] { return Speech() && Speech()->IsShown(); }));
    Look("speech");
    // A click anywhere reads on, over the back button too.
    EXPECT_FALSE(Chapter().GetHud().GetControl(HudControl::Back).AcceptsInput());
    const std::string first = TextOf(Speech(), CQuestMsgBoxDlg::kText);

    player.ClickAt({500, 400});
    // Skip, like a click anywhere, takes a press once the line has stood whole for a moment.
    ASSERT_TRUE(player.WaitUntil([&] {
        return Speech() && Chapter().GetCharacterDialog().IsReadable() &&
               TextOf(Speech(), CQuestMsgBoxDlg::kText) != first;
    }));
    Look("speech-answer");
    const int sheets = diary.GetEntryCount();

    Press(Speech(), CQuestMsgBoxDlg::kSkip);
    player.Wait(2);
    EXPECT_EQ(Speech(), nullptr);
    EXPECT_EQ(Chapter().GetPersonView().GetFade(), 0);
    EXPECT_GT(diary.GetEntryCount(), sheets);
}

TEST_P(InterfaceTest, AMessageFadesInStaysAndFadesOut)
{
    StartPlaying();
    EnterHall();
    CMessageLine& messages = Chapter().GetMessageLine();
    const auto& line = Chapter().GetHud().GetControl(HudControl::MessageLine);
    Look("bar");

    player.Click("cat");
    player.Wait(1);
    Look("message");
    EXPECT_THAT(line.GetText().c_str(), HasSubstr("Turpentine"));
    EXPECT_EQ(line.GetColor().a, 1);
    messages.Dismiss();
    player.Wait(0.5);
    EXPECT_NEAR(line.GetColor().a, 0.5, 0.05);
    player.Wait(0.6);
    EXPECT_FALSE(line.IsVisible());

    CString last;
    for (int count = 0; count < 30; ++count)
        EXPECT_NE(std::exchange(last, messages.GetIncorrectUseMessage()), last);
}

// A message stays whole for as long as its words take to read, a second to find it and then two and a half words a
// second, but never for less than four seconds; then it fades out for a second. A click beside things does not cut it
// short, but sends away one that has been read.
TEST_P(InterfaceTest, AMessageStaysUntilItsWordsHaveBeenRead)
{
    StartPlaying();
    EnterHall();
    CMessageLine& messages = Chapter().GetMessageLine();
    const CPoint beside = player.OnScreen({600, 40});
    const auto miss = [&] {
        const int32_t misses = Chapter().GetStatistics().emptyClicksInLocations;
        player.ClickAt(beside);
        ASSERT_EQ(Chapter().GetStatistics().emptyClicksInLocations, misses + 1) << "Nothing is to be clicked there";
    };
    struct Case
    {
        const char* text;
        /// When the click beside things comes, if it does.
        double missAt;
        /// Worked by hand.
        double whole;
    };
    constexpr Case kCases[] = {
        {"Cold tea.", -1, 4},
        {"Cold tea.", 2.5, 2.5},
        {"The pictures are whole again, and a prism drops out from behind them.", -1, 1 + 13 / 2.5},
        {"The pictures are whole again, and a prism drops out from behind them.", 1, 1 + 13 / 2.5},
        {"Not yet: the thread holds the wick until the lamp has its oil, both prisms and Tilly’s bearing.", -1,
         1 + 18 / 2.5},
    };
    const auto& line = Chapter().GetHud().GetControl(HudControl::MessageLine);
    for (const Case& row : kCases)
    {
        SCOPED_TRACE(testing::Message() << row.text << ", missed at " << row.missAt);
        messages.ShowMessage(row.text);
        const double shown = Chapter().GetClock().GetLogicTime();
        const auto since = [&] { return Chapter().GetClock().GetLogicTime() - shown; };
        bool missed = false;
        double whole = 0;
        double gone = 0;
        while (since() < 15 && (since() < player.frame || line.IsVisible()))
        {
            if (row.missAt >= 0 && !missed && since() >= row.missAt)
            {
                missed = true;
                miss();
            }
            else
                player.Wait(player.frame);
            if (line.GetColor().a == 1)
                whole = since();
            gone = since();
        }
        EXPECT_NEAR(whole, row.whole, 3 * player.frame);
        EXPECT_NEAR(gone - whole, 1, 3 * player.frame);
    }
}

/// The screen as it stands now with the message's banner, and without it.
std::pair<GameRunner::Picture, GameRunner::Picture> PicturesWithAndWithoutTheBanner(GameRunner& game,
                                                                                    CPartGame& chapter)
{
    const GameRunner::Picture shown = game.Screenshot();
    Controls::CBaseControl& line = chapter.GetHud().GetControl(HudControl::MessageLine);
    Controls::CBaseControl& frame = chapter.GetHud().GetControl(HudControl::MessageFrame);
    line.SetVisible(false);
    frame.SetVisible(false);
    const GameRunner::Picture hidden = game.Screenshot();
    line.SetVisible(true);
    frame.SetVisible(true);
    return {shown, hidden};
}

// A message's banner begins beside the back button, so that nothing of it is drawn over the button, and its text
// stands within the banner. The button stays in sight and taking clicks.
TEST_P(InterfaceTest, AMessagesBannerStandsBesideTheBackButtonAndLeavesItTakingClicks)
{
    StartPlaying();
    EnterHall();
    const std::string hall = player.Location();
    const auto& line = Chapter().GetHud().GetControl(HudControl::MessageLine);
    const auto& back = Chapter().GetHud().GetControl(HudControl::Back);

    player.Click("cat");
    player.Wait(1);
    ASSERT_TRUE(line.IsVisible());
    ASSERT_EQ(line.GetColor().a, 1);
    const auto [shown, hidden] = PicturesWithAndWithoutTheBanner(game, Chapter());
    const CRect banner = BoundsOfDifference(shown, hidden);
    ASSERT_FALSE(banner.IsEmpty());
    EXPECT_FALSE(banner.Intersects(back.GetScreenRect()));
    EXPECT_GE(banner.left, back.GetScreenRect().right);
    EXPECT_GE(banner.right, GetParam().x - 1);
    const CRect text = line.GetScreenRect();
    EXPECT_GT(text.left, banner.left);
    EXPECT_LT(text.right, banner.right);
    EXPECT_TRUE(back.IsVisible());
    EXPECT_TRUE(back.AcceptsInput());
    EXPECT_EQ(back.GetColor().a, 1);
    Look("message-beside-back");

    player.ClickAt(Chapter().GetHud().GetControlCenter(HudControl::Back));
    player.Settle();
    EXPECT_NE(player.Location(), hall);
}

// Where no back button shows, in a room without one and in a close-up, whose opening remark comes before the button
// has faded, the banner spans the top and its text stands in the middle of the screen.
TEST_P(InterfaceTest, AMessagesBannerSpansTheTopWhereNoBackButtonShows)
{
    // The Lighthouse: its jetty has no back button, and its chart says its rule as it opens.
    Start(5);
    ASSERT_TRUE(player.WaitUntil([&] { return Speech() != nullptr; }));
    player.ReadOn();
    const auto& line = Chapter().GetHud().GetControl(HudControl::MessageLine);
    const auto& frame = Chapter().GetHud().GetControl(HudControl::MessageFrame);
    const struct
    {
        const char* where;
        std::function<void()> remark;
    } cases[] = {
        {"jetty", [&] { player.Click("boat"); }},
        {"chart",
         [&] {
             player.Click("door");
             player.Click("chart_table");
         }},
    };
    for (const auto& room : cases)
    {
        SCOPED_TRACE(room.where);
        room.remark();
        ASSERT_EQ(player.Location(), room.where);
        ASSERT_TRUE(player.WaitUntil([&] { return line.GetColor().a == 1; }, 2));
        player.Settle();
        EXPECT_FALSE(Chapter().GetHud().GetControl(HudControl::Back).IsVisible());
        EXPECT_EQ(frame.GetScreenRect().left, 0);
        EXPECT_NEAR(line.GetScreenRect().ToRectF().Center().x, GetParam().x / 2.0f, 1);
        Look(std::string("message-without-back-") + room.where);
    }
}

// The round close button of a close-up stands at its top, under the banner of the remark that its opening says.
TEST_P(InterfaceTest, AMessagesBannerLeavesTheCloseButtonOfACloseUpClear)
{
    // The Lighthouse, whose chart says its rule as it opens.
    Start(5);
    ASSERT_TRUE(player.WaitUntil([&] { return Speech() != nullptr; }));
    player.ReadOn();
    player.Click("door");
    player.Click("chart_table");
    ASSERT_EQ(player.Location(), "chart");
    ASSERT_TRUE(
        player.WaitUntil([&] { return Chapter().GetHud().GetControl(HudControl::MessageLine).GetColor().a == 1; }, 2));
    const CRectF exit = player.Object("exit").GetBounds();
    const CVector2 center = player.OnScreen(CPoint::FromVector2(exit.Center())).ToVector2();
    const CVector2 corner = player.OnScreen(CPoint::FromVector2(exit.TopLeft())).ToVector2();
    const CVector2 radius = center - corner;
    const auto [shown, hidden] = PicturesWithAndWithoutTheBanner(game, Chapter());
    ASSERT_FALSE(BoundsOfDifference(shown, hidden).IsEmpty());
    int covered = 0;
    for (int y = static_cast<int>(corner.y); y <= static_cast<int>(center.y + radius.y); ++y)
    {
        for (int x = static_cast<int>(corner.x); x <= static_cast<int>(center.x + radius.x); ++x)
        {
            const float across = (static_cast<float>(x) - center.x) / radius.x;
            const float down = (static_cast<float>(y) - center.y) / radius.y;
            if (across * across + down * down <= 1 && shown.At(x, y) != hidden.At(x, y))
                ++covered;
        }
    }
    EXPECT_EQ(covered, 0) << "The banner reaches down to " << BoundsOfDifference(shown, hidden).bottom
                          << ", the close button up to " << corner.y;
    Look("message-over-close-up");
}

TEST_P(InterfaceTest, ATipNamesTheButtonThatTheMouseRestsOn)
{
    StartPlaying();
    const CQuestInventoryHint& tip = dynamic_cast<CQuestMenuDlg&>(Chapter().GetHud().GetBar()).GetHint();
    for (const auto& [button, text] : {std::pair{HudControl::Map, "QUEST_HINT_MAP"},
                                       {HudControl::Notebook, "QUEST_HINT_NOTEBOOK"},
                                       {HudControl::Coins, "HINT_COINS"}})
    {
        player.PointAt(Chapter().GetHud().GetControlCenter(button));
        player.Wait(0.1);
        EXPECT_FALSE(tip.IsShown());
        ASSERT_TRUE(player.WaitUntil([&] { return tip.IsShown(); }, 4));
        EXPECT_EQ(tip.GetText(), Chapter().GetText(text));
        Look(text);
    }
}

// The hint's glow may stand anywhere, under the pointer's tip too: while one glows, the button's tip keeps away.
TEST_P(InterfaceTest, TheHintButtonsTipMakesWayForTheGlowOfTheHint)
{
    StartPlaying();
    const CQuestInventoryHint& tip = dynamic_cast<CQuestMenuDlg&>(Chapter().GetHud().GetBar()).GetHint();
    player.PointAt(Chapter().GetHud().GetControlCenter(HudControl::Hint));
    ASSERT_TRUE(player.WaitUntil([&] { return tip.IsShown(); }, 4));
    EXPECT_EQ(tip.GetText(), Chapter().GetText("QUEST_HINT_HINT"));

    player.Press(HudControl::Hint);
    const std::vector<CHintIndicator>& glows = Chapter().GetCurrentLocation()->GetHintIndicators().GetAll();
    ASSERT_TRUE(player.WaitUntil([&] { return !glows.empty(); }, 4));
    player.Wait(1);
    int frames = 0;
    for (; !glows.empty() && frames < 300; ++frames)
    {
        EXPECT_EQ(tip.GetAlpha(), 0) << "after " << frames << " frames of the glow";
        player.Wait(player.frame);
    }
    EXPECT_GT(frames, 10);
    EXPECT_TRUE(player.WaitUntil([&] { return tip.IsShown(); }, 4)) << "the tip comes back once the glow has gone";
}

// A mini-game holds the chapter still, the tip's fade too. The pointer that leaves the hint button to open a frame
// takes the button's tip away with it: it does not stand by the bar, offering a button that the frame has disabled.
TEST_P(InterfaceTest, TheHintButtonsTipLeavesWithThePointerThatOpensAMiniGame)
{
    Start(6);
    player.ReadOn();
    CloseNotebook();
    const CQuestInventoryHint& tip = dynamic_cast<CQuestMenuDlg&>(Chapter().GetHud().GetBar()).GetHint();
    player.PointAt(Chapter().GetHud().GetControlCenter(HudControl::Hint));
    ASSERT_TRUE(player.WaitUntil([&] { return tip.IsShown(); }, 4));

    player.ClickAt(player.Aim("muddle"));
    ASSERT_TRUE(player.WaitUntil([&] { return game.App().IsMiniGameRunning(); }, 4));
    for (int frame = 0; frame < 120; ++frame)
    {
        ASSERT_FALSE(tip.IsVisible() && tip.GetAlpha() > 0) << "drawn " << frame << " frames after the frame opened";
        player.Wait(player.frame);
    }
    Look("hint-tip-after-a-mini-game-opened");
}

TEST_P(InterfaceTest, TheNotebookTurnsSpreadsAndTabsAndWaitsForOtherDialogs)
{
    constexpr int32_t kDiaryTab = 1006;
    constexpr int32_t kThreadsTab = 1008;
    StartPlaying();
    CChapterBooks& books = Chapter().GetBooks();
    player.Press(HudControl::Notebook);
    Look("notebook-newest");
    EXPECT_EQ(TextOf(books.GetNotebookDialog(), CQuestNoteBookDlg::kLeftNumber), "3");
    Press(books.GetNotebookDialog(), CBookDlg::kPrevious);
    Look("notebook");
    EXPECT_EQ(TextOf(books.GetNotebookDialog(), CQuestNoteBookDlg::kRightNumber), "2");

    Press(books.GetNotebookDialog(), kThreadsTab);
    Look("notebook-threads");
    EXPECT_EQ(books.GetNoteBookPages().GetCurrentPage()->GetName(), "spells");
    EXPECT_TRUE(books.GetNotebookDialog()->GetChildByID(kThreadsTab).IsDisabled());
    EXPECT_FALSE(books.GetNotebookDialog()->GetChildByID(kDiaryTab).IsDisabled());
    CloseNotebook();

    player.Press(Chapter().GetHud().GetControl(MenuButtonControl::Menu));
    books.OpenNotebook();
    player.Settle();
    EXPECT_EQ(books.GetNotebookDialog(), nullptr);
    Press(&Chapter().GetPauseMenu().GetDialog(), CQuestGamePauseDlg::kResume);
    EXPECT_NE(books.GetNotebookDialog(), nullptr);
}

TEST_P(InterfaceTest, TheGuideFollowsItsLinksAndEnlargesItsPictures)
{
    StartPlaying();
    CChapterBooks& books = Chapter().GetBooks();
    player.Press(HudControl::Guide);
    Look("guide");
    const auto clickInBook = [&](CPoint point) {
        player.ClickAt(books.GetGuideDialog()->GetRect().TopLeft() + point);
        player.Wait(1.5);
    };
    clickInBook({700, 205});
    EXPECT_EQ(books.GetGuide()->GetCurrentPage()->GetName(), "chapter4");
    Look("guide-page");

    clickInBook({300, 290});
    Look("guide-picture");
    Press(books.GetPictureDialog(), CQuestGuidePictureDlg::kClose);
    ASSERT_TRUE(player.WaitUntil([&] { return !books.GetPictureDialog(); }));

    const int page = books.GetGuide()->GetCurrentPageIndex();
    Press(books.GetGuideDialog(), CBookDlg::kPrevious);
    EXPECT_EQ(TextOf(books.GetGuideDialog(), CQuestGuideDlg::kCounter),
              std::to_string(page) + "/" + std::to_string(books.GetGuide()->GetPageCount()));
    Press(books.GetGuideDialog(), CBookDlg::kClose);
    EXPECT_FALSE(Chapter().IsDialogOpen());
    EXPECT_FALSE(Chapter().GetHud().GetBar().IsDisabled());
}

TEST_P(InterfaceTest, NoticesLeadToTheMapWhoseNamePlatesTakeClicks)
{
    StartPlaying();
    EnterHall();
    CChapterNotices& notices = Chapter().GetNotices();
    notices.OpenNothingToDoDialog();
    player.Settle();
    Look("nothing-to-do");
    player.Press(HudControl::Notebook);
    EXPECT_EQ(Chapter().GetBooks().GetNotebookDialog(), nullptr);
    // The guide opens over the notice, which still waits for the map button once the guide is closed.
    player.Press(HudControl::Guide);
    ASSERT_NE(Chapter().GetBooks().GetGuideDialog(), nullptr);
    Press(Chapter().GetBooks().GetGuideDialog(), CBookDlg::kClose);
    ASSERT_TRUE(player.WaitUntil([&] { return !Chapter().GetBooks().GetGuideDialog(); }));
    EXPECT_NE(notices.GetNothingToDoDialog(), nullptr);

    notices.StartLocationCompleteCountdown(1);
    player.Wait(0.9);
    EXPECT_EQ(notices.GetLocationCompleteDialog(), nullptr);
    player.Wait(0.2);
    player.Settle();
    Look("location-complete");
    EXPECT_EQ(notices.GetNothingToDoDialog(), nullptr);
    Press(notices.GetLocationCompleteDialog(), kNoticeButton);
    ASSERT_TRUE(Chapter().GetMapScreen().IsOpen());

    player.Wait(1);
    Look("map-reveal");
    player.Wait(10);
    Look("map");
    const CChapterMapLocation& garden = Chapter().GetMapScreen().GetMap().GetLocations().at(0);
    const CVector2 plate(garden.label.ToRectF().Center().x + 90, garden.label.ToRectF().Center().y);
    ASSERT_FALSE(garden.Contains(plate));
    const CPoint onScreen = CPoint::FromVector2(Chapter().GetView().GetWorkspace().ToScreen(plate));
    player.PointAt(onScreen);
    player.Wait(1);
    Look("map-hover");
    EXPECT_EQ(garden.GetHighlight(), 1);
    player.ClickAt(onScreen);
    player.Settle();
    EXPECT_EQ(player.Location(), "garden");
    EXPECT_FALSE(Chapter().GetMapScreen().IsOpen());

    player.Press(HudControl::Map);
    EXPECT_TRUE(Chapter().GetMapScreen().IsOpen()) << "The map's menu strip must not stay over the bar";
}

TEST_P(InterfaceTest, TheDebugFastModeHurriesTheClosingOfPanelsNotTheirOpeningAndTheMapPicksTheNextPlaceItself)
{
    StartPlaying();
    EnterHall();
    game.UnlockDebugKeys();
    game.PressKey(Platform::VirtualKey::Up);
    ASSERT_TRUE(game.App().IsFastMode());
    ASSERT_FALSE(game.App().IsFullAuto());

    // Tuned, the box takes 0.35 s to come and go and each panel a second.
    constexpr double kHurried = 0.15;
    player.Click("portrait");
    ASSERT_TRUE(player.WaitUntil([&] { return Speech() != nullptr; }));
    EXPECT_FLOAT_EQ(Speech()->GetFadeTime(), 0.35f) << "The box opens at its own pace";
    ASSERT_TRUE(player.WaitUntil([&] { return Speech()->IsShown(); }));
    ClickOn(Speech(), CQuestMsgBoxDlg::kSkip);
    EXPECT_TRUE(player.WaitUntil([&] { return Speech() == nullptr; }, kHurried));
    player.Settle();

    CChapterNotices& notices = Chapter().GetNotices();
    notices.OpenHiddenObjectResultDialog(&player.Object("key"));
    EXPECT_FALSE(player.WaitUntil([&] { return notices.GetHiddenResultDialog()->IsShown(); }, 0.5))
        << "The panel opens at its own pace";
    ASSERT_TRUE(player.WaitUntil([&] { return notices.GetHiddenResultDialog()->IsShown(); }, 1.5));
    player.Settle();
    ClickOn(notices.GetHiddenResultDialog(), kNoticeButton);
    EXPECT_TRUE(player.WaitUntil([&] { return notices.GetHiddenResultDialog() == nullptr; }, kHurried));
    player.Settle();

    notices.StartLocationCompleteCountdown(1);
    ASSERT_TRUE(player.WaitUntil([&] { return notices.GetLocationCompleteDialog() != nullptr; }, 2));
    player.Settle();
    ClickOn(notices.GetLocationCompleteDialog(), kNoticeButton);
    ASSERT_TRUE(player.WaitUntil([&] { return Chapter().GetMapScreen().IsOpen(); }, kHurried));

    // The tuned fades of the map alone take 1.4 s, and without the fast mode it waits for a click.
    EXPECT_FLOAT_EQ(Chapter().GetMapScreen().GetMap().GetFadeTime(), 0.1f);
    EXPECT_TRUE(player.WaitUntil([&] { return !Chapter().GetMapScreen().IsOpen(); }, 0.6));
    player.Settle();
    EXPECT_NE(player.Location(), "hall");
}

// A player who taps and moves on at once, on a machine whose frames are long.
TEST_P(InterfaceTest, ATapTakesWhatLayUnderItThoughThePointerHasMovedOnByTheNextFrame)
{
    StartPlaying();
    CChapterNotices& notices = Chapter().GetNotices();
    notices.ShowMessageBalloon(Chapter().GetText("HINT_COINS"));
    player.Settle();
    const CPoint ok = CPoint::FromVector2(
        notices.GetMessageBalloon()->GetChildByID(CQuestHintDlg::kPictureID).GetScreenRect().ToRectF().Center());
    const CPoint key = player.Aim("key");
    player.TapAndMoveOn(ok, key);
    player.Wait(0.2);
    ASSERT_TRUE(notices.GetMessageBalloon() && notices.GetMessageBalloon()->IsHiding());
    player.TapAndMoveOn(key, {10, 10});
    player.Settle();
    EXPECT_EQ(notices.GetMessageBalloon(), nullptr);
    EXPECT_TRUE(player.Carries("key"));
}

TEST_P(InterfaceTest, TheResultDialogDelaysTheEndWhichAdvancesTheProfileOnce)
{
    StartPlaying();
    CChapterNotices& notices = Chapter().GetNotices();
    notices.ShowMessageBalloon(Chapter().GetText("HINT_COINS"));
    player.Settle();
    Look("balloon");
    player.ReadOn();

    notices.OpenHiddenObjectResultDialog(&player.Object("key"));
    Chapter().GetProgress().ReportChapterDoneTime();
    player.Wait(5);
    Look("result");
    EXPECT_EQ(TextOf(notices.GetHiddenResultDialog(), CQuestHiddenResultDlg::kText), "Found: Door key");
    const CGamePlayerProfile& profile = *game.App().GetCurrentProfile();
    EXPECT_TRUE(profile.IsChapterComplete(0));

    Press(notices.GetHiddenResultDialog(), kNoticeButton);
    EXPECT_TRUE(player.WaitUntil([&] { return !game.Shows<CPartGame>(); }, 3));
    EXPECT_EQ(profile.storyChapterIndex, 1);
    EXPECT_FALSE(profile.gameCompleted);
    EXPECT_TRUE(profile.storySave.Bytes().empty());
}

// A player who clicks a notice's button twice, as a double click or because its fade seemed slow, closes the notice
// with the first click; the second lands on it while it fades away, and the room under it is not yet in view.
TEST_P(InterfaceTest, AClickOnANoticeThatFadesAwayIsTheNoticesAloneWhateverTheFrames)
{
    StartPlaying();
    CChapterNotices& notices = Chapter().GetNotices();
    const CPoint key = player.Aim("key");
    const auto buttonCenter = [](const CPuzzleDlg& dialog, int32_t id) {
        return CPoint::FromVector2(dialog.GetChildByID(id).GetScreenRect().ToRectF().Center());
    };
    // Each opens its notice with the button over the key.
    struct Notice
    {
        const char* name;
        std::function<CPuzzleDlg*()> open;
        int32_t button;
    };
    const Notice kNotices[] = {
        {"balloon",
         [&] {
             const auto place = [&](CPoint corner) {
                 notices.ShowMessageBalloon(Chapter().GetText("HINT_COINS"),
                                            {.point = corner, .anchor = BalloonAnchor::TopLeft});
                 return notices.GetMessageBalloon();
             };
             const CPoint offset = buttonCenter(*place({0, 0}), CQuestHintDlg::kPictureID);
             return place(key - offset);
         },
         CQuestHintDlg::kPictureID},
        {"result",
         [&] {
             notices.OpenHiddenObjectResultDialog(&player.Object("door"));
             CPuzzleDlg* dialog = notices.GetHiddenResultDialog();
             const CPoint corner = dialog->GetRect().TopLeft() + key - buttonCenter(*dialog, kNoticeButton);
             dialog->MoveTo(corner.x, corner.y);
             return dialog;
         },
         kNoticeButton},
    };
    struct Frames
    {
        double frame;
        bool atOnce;
        double gap;
    };
    constexpr Frames kFrames[] = {{1.0 / 60, false, 0}, {1.0 / 30, true, 0.1}, {0.25, false, 0}, {0.25, true, 0.3}};
    for (const Notice& notice : kNotices)
    {
        for (const auto& [frame, atOnce, gap] : kFrames)
        {
            SCOPED_TRACE(FormatString("%s, frames of %.3f s%s, %.1f s apart", notice.name, frame,
                                      atOnce ? " behind the input" : "", gap)
                             .c_str());
            const CPuzzleDlg* dialog = notice.open();
            player.Settle();
            ASSERT_EQ(buttonCenter(*dialog, notice.button), key);
            player.frame = frame;
            player.atOnce = atOnce;
            player.ClickAt(key);
            player.Wait(gap);
            ASSERT_TRUE(notices.GetMessageBalloon() == dialog || notices.GetHiddenResultDialog() == dialog);
            EXPECT_TRUE(dialog->IsHiding());
            player.ClickAt(key);
            player.frame = 1.0 / 30;
            player.atOnce = false;
            player.Settle();
            EXPECT_FALSE(player.Carries("key"));
            EXPECT_TRUE(notices.GetMessageBalloon() == nullptr && notices.GetHiddenResultDialog() == nullptr);
        }
    }
    // Gone, it leaves the key to the next click.
    player.Click("key");
    EXPECT_TRUE(player.Carries("key"));
}

// The frames of a fade are long on a slow machine, and the notice slides on through each of them; the player aims at
// the frame drawn. A press there is the notice's, wherever the notice has slid to by the frame's end, and the button
// held down there moves nothing in the room, nor does its release.
TEST_P(InterfaceTest, APressOnANoticeFadingAwayIsTheNoticesWhereTheFrameDrewIt)
{
    StartPlaying();
    CChapterNotices& notices = Chapter().GetNotices();
    const CPoint key = player.Aim("key");
    const auto drawnArea = [](const CPuzzleDlg& dialog) {
        const CMatrix23 fade = dialog.GetFadeTransform(false);
        const CRectF rest = dialog.GetScreenRect().ToRectF();
        return CRectF::FromPoints(fade.TransformPoint(rest.TopLeft()), fade.TransformPoint(rest.BottomRight()));
    };
    struct Press
    {
        double frame;
        /// Since the notice began to fade.
        double after;
        /// Where the slid notice is drawn outside its place at rest.
        bool outsideRest;
    };
    constexpr Press kPresses[] = {{1.0 / 60, 0.5, false}, {0.1, 0.6, false}, {0.25, 0.75, false}, {0.1, 0.7, true}};
    for (const auto& [frame, after, outsideRest] : kPresses)
    {
        SCOPED_TRACE(FormatString("frames of %.3f s, %.2f s into the fade%s", frame, after,
                                  outsideRest ? ", outside its place at rest" : "")
                         .c_str());
        notices.ShowMessageBalloon(Chapter().GetText("HINT_COINS"));
        player.Settle();
        CPuzzleDlg* balloon = notices.GetMessageBalloon();
        player.ClickAt(
            CPoint::FromVector2(balloon->GetChildByID(CQuestHintDlg::kPictureID).GetScreenRect().ToRectF().Center()));
        player.Wait(after);
        ASSERT_EQ(notices.GetMessageBalloon(), balloon);
        ASSERT_TRUE(balloon->IsHiding());

        // The balloon is moved to draw the key under the top of it, or under the part of it outside its place at rest:
        // it slides up a little first, then down.
        const CRectF area = drawnArea(*balloon);
        const CRectF rest = balloon->GetScreenRect().ToRectF();
        float top = area.top;
        if (outsideRest)
        {
            const bool down = area.bottom > rest.bottom;
            ASSERT_GT(down ? area.bottom - rest.bottom : rest.top - area.top, 16);
            top = down ? rest.bottom : area.top;
        }
        const CPoint shift = key - CPoint::FromVector2({area.Center().x, top + 8});
        balloon->MoveTo(balloon->GetRect().left + shift.x, balloon->GetRect().top + shift.y);
        player.frame = 1.0 / 240;
        player.PointAt(key);
        ASSERT_TRUE(drawnArea(*balloon).Contains(key.ToVector2()));
        if (outsideRest)
        {
            ASSERT_FALSE(balloon->GetScreenRect().ToRectF().Contains(key.ToVector2()));
        }

        game.Events().PressButton();
        game.Tick(frame);
        player.frame = 1.0 / 30;
        ASSERT_TRUE(player.WaitUntil([&] { return notices.GetMessageBalloon() == nullptr; }, 1.5));
        player.Wait(0.2);
        EXPECT_FALSE(Chapter().GetStepState().RoomHold());
        player.ReleaseButton();
        EXPECT_FALSE(Chapter().GetStepState().RoomRelease());
        player.Settle();
        EXPECT_FALSE(player.Carries("key"));
    }
    player.Click("key");
    EXPECT_TRUE(player.Carries("key"));
}

// A notice's button that lights under a press takes it. The balloon's and the last room's take the press that the
// player makes as soon as they come, and close as they stand whole; the found thing's answers once its picture has
// come, and until then it neither lights nor takes a press.
TEST_P(InterfaceTest, ANoticesButtonThatLightsAsTheNoticeFadesInTakesThePress)
{
    StartPlaying();
    CChapterNotices& notices = Chapter().GetNotices();
    struct Notice
    {
        const char* name;
        std::function<void()> open;
        std::function<CPuzzleDlg*()> dialog;
        int32_t button;
        bool takesAtOnce;
        /// The last room's notice leads to the map, so it comes last and once.
        std::vector<double> after;
    };
    const Notice kNotices[] = {
        {"balloon",
         [&] { notices.ShowMessageBalloon(Chapter().GetText("HINT_COINS")); },
         [&] { return notices.GetMessageBalloon(); },
         CQuestHintDlg::kPictureID,
         true,
         {0.1, 0.4, 0.8}},
        {"result",
         [&] { notices.OpenHiddenObjectResultDialog(&player.Object("door")); },
         [&] { return notices.GetHiddenResultDialog(); },
         kNoticeButton,
         false,
         {0.1, 0.4, 0.8}},
        {"location complete",
         [&] { notices.StartLocationCompleteCountdown(0); },
         [&] { return notices.GetLocationCompleteDialog(); },
         kNoticeButton,
         true,
         {0.4}},
    };
    for (const Notice& notice : kNotices)
    {
        for (const double after : notice.after)
        {
            SCOPED_TRACE(FormatString("%s, %.1f s after it came", notice.name, after).c_str());
            notice.open();
            ASSERT_TRUE(player.WaitUntil([&] { return notice.dialog() != nullptr; }, 1));
            CPuzzleDlg* dialog = notice.dialog();
            player.Wait(after);
            ASSERT_TRUE(dialog->IsShowing());
            const Controls::CBaseControl& button = dialog->GetChildByID(notice.button);
            const CPoint center = CPoint::FromVector2(button.GetScreenRect().ToRectF().Center());
            player.PointAt(center);
            player.PressButton();
            EXPECT_EQ(button.IsFocused(), notice.takesAtOnce);
            player.ReleaseButton();
            if (!notice.takesAtOnce)
            {
                player.Settle();
                ASSERT_EQ(notice.dialog(), dialog);
                EXPECT_FALSE(dialog->IsHiding());
                player.ClickAt(center);
            }
            EXPECT_TRUE(player.WaitUntil([&] { return notice.dialog() == nullptr; }, 3));
            player.Settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceTest, testing::Values(CPoint{1024, 768}, CPoint{1680, 1050}),
                         [](const auto& info) { return std::to_string(info.param.x); });
} // namespace
