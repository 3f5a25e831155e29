#include "engine/controls/base_control.h"
#include "engine/controls/control_text.h"
#include "engine/core/color.h"
#include "game/common/puzzle_button.h"
#include "game/common/puzzle_static.h"
#include "game/common/quest_hint_dlg.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "tests/support/chapter/test_chapter.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/pairs.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <ranges>
#include <vector>

using namespace Testing;

namespace
{

/// The gilded rim of a lit button and the front of a charging one; the rim of a spent or empty one is grey stone.
bool IsGold(uint32_t color)
{
    return Engine::RedOf(color) > Engine::GreenOf(color) + 30 && Engine::GreenOf(color) > Engine::BlueOf(color) + 50;
}

constexpr int32_t kMenuButtons[] = {CMiniGameMenuDlg::kHintID, CMiniGameMenuDlg::kSkipID, CMiniGameMenuDlg::kCloseID};

class MiniGameBaseTest : public MiniGameTest
{
protected:
    MiniGameSetup door{
        .className = "CMiniGameDoor", .placeFile = "place/minigame-door.place", .hintTextID = "MINIGAME_PUZZLE_SKIP"};
};

} // namespace

TEST_F(MiniGameBaseTest, CanBeClosedStartedAgainAndSkipped)
{
    Open(door);
    ExpectCloseAndSkipToWork();
}

TEST_F(MiniGameBaseTest, TheSkipButtonHasToChargeAndTheCaptionToPass)
{
    Tune("skip_charge_in_minigame_time", "4.0");
    Tune("minigame_complete_text_fadeout_delay", "1.0");
    Tune("minigame_fadeout_delay", "0.2");
    Open(door);
    player.Wait(1.5);
    Look("frame");
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    EXPECT_FALSE(player.Game().IsCompleted());
    EXPECT_FALSE(player.Game().IsInputBlocked());

    player.Wait(2);
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    EXPECT_EQ(player.Game().GetCaptionText(), game.App().GetString("MINIGAME_PUZZLE_SKIP"));
    player.Wait(1);
    Look("caption");
    // The caption takes 2 s, and the closing 0.7 s more.
    player.Wait(1.5);
    EXPECT_LT(player.Game().GetBackdrop(), 1);
    player.Wait(0.3);
    EXPECT_FALSE(player.IsRunning());
}

// A skip leaves the board undone: its caption stands on it for as long as the frame shows, whatever the game.
TEST_F(MiniGameBaseTest, ASkipsCaptionStaysOnTheBoardUntilTheFrameGoes)
{
    Open(door);
    EXPECT_EQ(SkipAndTimeTheBoardLeftWithoutItsCaption(), 0);
}

TEST_F(MiniGameBaseTest, TheHintHoldsTheGameUntilItIsDismissed)
{
    Open(door);
    CQuestHintDlg& balloon = player.Game().GetHintBalloon();
    for (int round = 0; round < 2; ++round)
    {
        player.ClickMenu(CMiniGameMenuDlg::kHintID);
        player.Wait(1.5);
        Look("hint");
        EXPECT_EQ(balloon.GetAlpha(), 1);
        EXPECT_TRUE(player.Game().IsInputBlocked());
        const Engine::CVector2 middle = balloon.GetRect().ToRectF().Center() - player.Game().GetOrigin().ToVector2();
        EXPECT_LT((middle - Engine::CVector2(440, 300)).Length(), 2);

        // The second round asks again while this one is still fading.
        game.Click(Engine::CPoint::FromVector2(
            balloon.GetChildByID(CQuestHintDlg::kPictureID).GetScreenRect().ToRectF().Center()));
        player.Wait(0.3);
    }
    player.Wait(1);
    EXPECT_FALSE(player.Game().IsInputBlocked());
}

// The balloon takes a second to fade in, and its OK lights under the mouse and takes a click from its first frame.
TEST_F(MiniGameBaseTest, TheHintsOkTakesAClickWhileTheHintFadesIn)
{
    Open(door);
    CQuestHintDlg& balloon = player.Game().GetHintBalloon();
    const Engine::Controls::CBaseControl& ok = balloon.GetChildByID(CQuestHintDlg::kPictureID);
    for (const double after : {0.1, 0.5, 0.9})
    {
        player.ClickMenu(CMiniGameMenuDlg::kHintID);
        player.Wait(after);
        ASSERT_TRUE(balloon.IsShowing()) << after;
        game.MoveMouse(Engine::CPoint::FromVector2(ok.GetScreenRect().ToRectF().Center()));
        player.Wait(0.02);
        EXPECT_TRUE(ok.IsHovered() && !ok.IsDisabled()) << after;
        player.Press();
        player.Release();
        // It fades away from where it stood, within a second.
        player.Wait(1.1);
        EXPECT_TRUE(balloon.IsHidden()) << after;
        EXPECT_FALSE(player.Game().IsInputBlocked()) << after;
    }
}

TEST_F(MiniGameBaseTest, AnUnknownButtonDoesNotLockTheFrame)
{
    EditPlace(door.menuPlaceFile, [](Authoring::CPlaceWriter& place) { place.Object("hint").Property("id", 77); });
    Open(door);
    player.ClickMenu(77);
    player.ClickMenu(CMiniGameMenuDlg::kCloseID);
    EXPECT_EQ(Finish(), Outcome::Closed);
}

TEST_F(MiniGameBaseTest, AClassThatIsNoMiniGameIsNamed)
{
    for (const char* name : {"CMiniGameCroquet", "CPuzzleDlg"})
    {
        door.className = name;
        EXPECT_THAT([&] { Open(door); }, ThrowsWith(name));
    }
}

TEST_F(MiniGameBaseTest, AWinMayStartTheNextGameAtOnce)
{
    TestChapter chapter;
    const auto addDoor = [&](const char* name) {
        using LogicSDK::ActionObjectFlag;
        const Engine::Flags<ActionObjectFlag> options{ActionObjectFlag::Enabled, ActionObjectFlag::SecondOption};
        const auto block = chapter.logic.MiniGame(name, "CMiniGameDoor", door.placeFile, door.menuPlaceFile);
        block.Set(LogicSDK::PropertyName::kActionObjectFlags, LogicSDK::AsFlags(options));
        return block;
    };
    const Authoring::CLogicNode outer = addDoor("outer");
    chapter.logic.Click(chapter.Hall().Object("table", {300, 200, 724, 500}, Paint::Blue)).Play(outer);
    outer.Play(addDoor("inner"));
    chapter.WriteInto(package);
    std::filesystem::remove(game.Folder().Path("DuskWeave.pak"));
    package.Save(game.Folder().Path("DuskWeave.pak"));
    game.Start("move_to_game='1' debug_dont_load_state='1'");
    game.Run(3, MiniGamePlayer::kLongTick);
    Reopen();

    const auto& skip = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
    ASSERT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    ASSERT_TRUE(player.Game().IsCompleted());
    player.WaitUntil([&] { return !player.IsRunning() || !player.Game().IsCompleted(); });
    ASSERT_TRUE(player.IsRunning());
    EXPECT_EQ(player.Game().GetStartValues().blockName, "inner");
}

TEST_F(MiniGameBaseTest, FromTheWinOrTheSkipOnTheButtonsLookSpentAndTakeNoClick)
{
    Tune("skip_charge_in_minigame_time", "1.0");
    const MiniGameSetup pairs{.className = "CMiniGamePairs", .placeFile = "place/chapter6/puzzle-pairs.place"};
    for (const bool byTheSkip : {false, true})
    {
        SCOPED_TRACE(byTheSkip ? "skipped" : "won");
        Open(byTheSkip ? door : pairs);
        player.Wait(1.5);
        const CMiniGameMenuDlg& menu = player.Game().GetMenuDialog();
        // The left side of each rim, half way down.
        const auto rims = [&](std::string_view name) {
            const GameRunner::Picture picture = Look(name);
            std::vector<uint32_t> colors;
            for (const int32_t id : kMenuButtons)
            {
                const Engine::CRect rect = menu.GetChildByID(id).GetScreenRect();
                colors.push_back(picture.At(rect.left + 3, (rect.top + rect.bottom) / 2));
            }
            return colors;
        };
        for (const uint32_t rim : rims(byTheSkip ? "door-in-play" : "pairs-in-play"))
            EXPECT_TRUE(IsGold(rim)) << std::hex << rim;

        if (byTheSkip)
            player.ClickMenu(CMiniGameMenuDlg::kSkipID);
        else
            SolvePairs(player);
        ASSERT_TRUE(player.Game().IsCompleted());
        player.Wait(0.5);
        for (const uint32_t rim : rims(byTheSkip ? "door-skipped" : "pairs-won"))
            EXPECT_FALSE(IsGold(rim)) << std::hex << rim;
        for (const int32_t id : kMenuButtons)
            EXPECT_FALSE(menu.GetChildByID(id).AcceptsInput()) << id;

        player.ClickMenu(CMiniGameMenuDlg::kHintID);
        player.Wait(0.5);
        EXPECT_FALSE(player.Game().GetHintBalloon().IsVisible());
        player.ClickMenu(CMiniGameMenuDlg::kCloseID);
        EXPECT_EQ(Finish(), byTheSkip ? Outcome::Skipped : Outcome::Won);
    }
}

// In the button's rounded right end the last columns of the empty face hardly show; the gold front is seen to the end.
TEST_F(MiniGameBaseTest, TheSkipsChargeShowsItsFrontUntilItIsFull)
{
    Tune("skip_charge_in_minigame_time", "8.0");
    Open(door);
    const auto& skip =
        dynamic_cast<const CPuzzleHintButton&>(player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID));
    // The fill is 130 px wide, of which the two ends take 5 px each: its front stands at 5 + 120 x the charge.
    for (const float charge : {0.2f, 0.9f, 0.97f, 0.99f})
    {
        SCOPED_TRACE(charge);
        player.WaitUntil([&] { return skip.GetCharge() >= charge; });
        const GameRunner::Picture picture = Look("skip-charging");
        const Engine::CRect rect = skip.GetScreenRect();
        const int front = rect.left + static_cast<int>(5 + 120 * charge);
        int gold = 0;
        for (int x = front - 3; x <= front + 2; ++x)
            gold += IsGold(picture.At(x, rect.top + 16)) ? 1 : 0;
        EXPECT_GE(gold, 2);
    }
}

// A button that lights takes the click. The part of the skip that has charged must not look like a ready button,
// such as the close beside it, while a click on it still does nothing: it stays nearer the empty face than the lit one.
TEST_F(MiniGameBaseTest, ASkipThatIsStillChargingDoesNotLookLit)
{
    Tune("skip_charge_in_minigame_time", "8.0");
    Open(door);
    const CMiniGameMenuDlg& menu = player.Game().GetMenuDialog();
    const auto& skip = dynamic_cast<const CPuzzleHintButton&>(menu.GetChildByID(CMiniGameMenuDlg::kSkipID));
    player.WaitUntil([&] { return skip.GetCharge() >= 0.5f; });
    const GameRunner::Picture picture = Look("skip-half-charged");

    // The mean face of a button over a few columns, above and below its caption.
    const auto face = [&](const Engine::CRect& rect, int from, int to) {
        std::array<int, 3> sum{};
        int count = 0;
        for (int x = rect.left + from; x < rect.left + to; ++x)
            for (const int y : {rect.top + 8, rect.top + 36})
            {
                const uint32_t color = picture.At(x, y);
                sum[0] += Engine::RedOf(color);
                sum[1] += Engine::GreenOf(color);
                sum[2] += Engine::BlueOf(color);
                ++count;
            }
        return std::array<int, 3>{sum[0] / count, sum[1] / count, sum[2] / count};
    };
    const auto distance = [](const std::array<int, 3>& a, const std::array<int, 3>& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    const Engine::CRect skipRect = skip.GetScreenRect();
    const auto charged = face(skipRect, 12, 30);
    const auto empty = face(skipRect, 100, 116);
    const auto lit = face(menu.GetChildByID(CMiniGameMenuDlg::kCloseID).GetScreenRect(), 12, 30);
    EXPECT_LT(distance(charged, empty), distance(charged, lit));

    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    EXPECT_FALSE(player.Game().IsCompleted());
}

namespace
{

struct EarlyFrameSkip
{
    const char* menu;
};

class EarlyFrameSkipTest : public MiniGameBaseTest, public testing::WithParamInterface<EarlyFrameSkip>
{
protected:
    /// Worked from a charge time of 20 seconds, in whole seconds rounded up.
    static std::string WordsAt(float charge)
    {
        const int seconds = static_cast<int>(std::ceil((1 - charge) * 20));
        return seconds == 1 ? "The Skip is still filling: ready in a second."
                            : fmt::format("The Skip is still filling: ready in {} seconds.", seconds);
    }
};

} // namespace

// The frame's Skip takes no click until it has filled, but a click on it still answers, on the line beside it, and
// counts down while the words stand. Clicked again then, the words stay up in every frame, once, and have their time
// again; they give the game's own line back once read, or as the Skip fills.
TEST_P(EarlyFrameSkipTest, AFrameSkipClickedWhileItFillsSaysOnTheLineHowLongItHasToGo)
{
    Tune("skip_charge_in_minigame_time", "20.0");
    Open({.className = door.className, .placeFile = door.placeFile, .menuPlaceFile = GetParam().menu});
    const CMiniGameMenuDlg& menu = player.Game().GetMenuDialog();
    const auto& skip = dynamic_cast<const CPuzzleHintButton&>(menu.GetChildByID(CMiniGameMenuDlg::kSkipID));
    ASSERT_NE(menu.FindGoalLine(), nullptr);
    const Engine::Controls::CBaseControl& line = *menu.FindGoalLine();
    const auto shown = [&] { return std::string(line.GetText().c_str()); };
    const std::string goal = shown();
    ASSERT_FALSE(goal.empty());

    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    Look("frame-skip-early");
    EXPECT_EQ(shown(), WordsAt(skip.GetCharge()));
    EXPECT_FALSE(player.Game().IsCompleted());
    player.Wait(2);
    EXPECT_EQ(shown(), WordsAt(skip.GetCharge())) << "The count stood still";

    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    bool kept = true;
    for (double waited = 0; waited < 4; waited += player.tick)
    {
        player.Runner().Tick(player.tick);
        kept = kept && shown() == WordsAt(skip.GetCharge());
    }
    EXPECT_TRUE(kept) << "The words went, or flickered, after the second click";
    player.WaitUntil([&] { return shown() == goal; }, 2);
    EXPECT_EQ(shown(), goal) << "The game's line did not come back";

    player.WaitUntil([&] { return skip.GetCharge() >= 0.95f; });
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    EXPECT_EQ(shown(), WordsAt(skip.GetCharge()));
    player.WaitUntil([&] { return skip.GetCharge() == 1; });
    EXPECT_EQ(shown(), goal) << "Still filling, once full";
    EXPECT_FALSE(player.Game().IsCompleted());
}

// A goal of two lines, and one of a line beside a count.
INSTANTIATE_TEST_SUITE_P(Menus, EarlyFrameSkipTest,
                         testing::Values(EarlyFrameSkip{"place/chapter3/menu-hole.place"},
                                         EarlyFrameSkip{"place/chapter3/menu-differences.place"}));

// A frame's line of two says the rule and the control; each of its two stands whole on the plate at its natural size,
// neither drawn smaller nor cut at the plate's ends, on every screen, over which the frame scales as one picture. So do
// the words that a game puts there later, in place of those it opened with.
TEST_F(MiniGameBaseTest, EachLineOfAFramesTwoFitsItsPlate)
{
    struct Frame
    {
        const char* menu;
        std::vector<const char*> later;
    };
    const Frame kFrames[] = {
        {"place/chapter1/menu-clock.place"},
        {"place/chapter1/menu-dice.place", {"MINIGAME_DICE_TURNS", "MINIGAME_DICE_PASS"}},
        {"place/chapter1/menu-fifteen.place",
         {"GOAL_PUZZLE_FIFTEEN_RINGS", "MINIGAME_FIFTEEN_OFF_MARK", "MINIGAME_FIFTEEN_CHANGED_ROUND"}},
        {"place/chapter2/menu-garden.place"},
        {"place/chapter2/menu-pipes.place"},
        {"place/chapter2/menu-spiders.place", {"MINIGAME_SPIDERS_NEXT_WEB"}},
        {"place/chapter3/menu-hole.place"},
        {"place/chapter3/menu-mirror.place",
         {"MINIGAME_MIRROR_ONE_LOOSE", "MINIGAME_MIRROR_SOME_LOOSE", "MINIGAME_MIRROR_WRONG_PLACE"}},
        {"place/chapter3/menu-paper.place"},
        {"place/chapter4/menu-constellation.place"},
        {"place/chapter4/menu-puzzle.place"},
        {"place/chapter4/menu-rad.place"},
        {"place/chapter5/menu-memory.place",
         {"MINIGAME_MEMORY_LINE_WATCH", "MINIGAME_MEMORY_LINE_AGAIN", "MINIGAME_MEMORY_LINE_PULL",
          "MINIGAME_MEMORY_WATCH", "MINIGAME_MEMORY_ROPES"}},
        {"place/chapter5/menu-picturepuzzle.place"},
        {"place/chapter6/menu-books.place"},
        {"place/chapter6/menu-pairs.place", {"MINIGAME_PAIRS_NOT_RED"}},
    };
    for (const Frame& frame : kFrames)
    {
        SCOPED_TRACE(frame.menu);
        MiniGameSetup setup = door;
        setup.menuPlaceFile = frame.menu;
        Open(setup);
        const CPuzzleStatic* line = player.Game().GetMenuDialog().FindGoalLine();
        ASSERT_NE(line, nullptr);
        std::vector<Engine::CWString> texts = {line->GetWideText()};
        for (const char* later : frame.later)
            texts.push_back(Engine::ToWide(game.App().GetLocaleManager().FindStringOrThrow(later).AsView()));
        const int32_t room = line->GetClientRect().Width();
        for (const Engine::CWString& text : texts)
        {
            ASSERT_NE(text.AsView().find(u'\n'), std::u16string_view::npos) << "not a line of two";
            for (const auto part : std::views::split(text.AsView(), u'\n'))
            {
                const std::u16string_view words(part.begin(), part.end());
                EXPECT_LE(Engine::Controls::MeasureLine(line->GetFont(), words).x, room)
                    << Engine::FromWide(words).c_str();
            }
        }
    }
}
