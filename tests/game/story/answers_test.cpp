#include "engine/controls/base_control.h"
#include "engine/graphics/graphics.h"
#include "game/app/game_application.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/common/puzzle_dlg.h"
#include "game/common/quest_hint_dlg.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"
#include "game/puzzles/lever_lock.h"
#include "game/puzzles/map_lock.h"
#include "game/puzzles/quest_slider_object.h"
#include "game/puzzles/scales_lock.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_block.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_glim_node.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/game/miss_rings.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/minigames/mini_game_player.h"
#include "tests/support/minigames/solvers/books.h"
#include "tests/support/minigames/solvers/clock.h"
#include "tests/support/minigames/solvers/dice.h"
#include "tests/support/minigames/solvers/differences.h"
#include "tests/support/minigames/solvers/fifteen.h"
#include "tests/support/minigames/solvers/hole.h"
#include "tests/support/minigames/solvers/mirror.h"
#include "tests/support/minigames/solvers/paper.h"
#include "tests/support/minigames/solvers/puzzle.h"
#include "tests/support/walkthrough/chapter4.h"
#include "tests/support/walkthrough/circle_lock.h"
#include "tests/support/walkthrough/drawing_lock.h"
#include "tests/support/walkthrough/house_attic.h"
#include "tests/support/walkthrough/lever_lock.h"
#include "tests/support/walkthrough/library_locks.h"
#include "tests/support/walkthrough/map_lock.h"
#include "tests/support/walkthrough/mini_game_move.h"
#include "tests/support/walkthrough/moves.h"
#include "tests/support/walkthrough/scales_lock.h"
#include "tests/support/walkthrough/slider_lock.h"
#include "tests/support/walkthrough/vault_lock.h"
#include "tests/support/walkthrough/walkthrough.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>

using namespace Testing;
using testing::HasSubstr;

namespace
{

/// An item used where it does not go, at a moment of the walk: where that leads, and what is said there.
struct ExpectedSteer
{
    std::string_view moment;
    std::string_view location;
    std::string_view item;
    std::string_view target;
    std::string_view ledTo;
    std::string_view words;
};

/// What a thing in a room says when clicked at a moment of the walk.
struct ExpectedRemark
{
    std::string_view moment;
    std::string_view location;
    std::string_view thing;
    std::string_view words;
};

/// A click at a point of a location, at a moment of the walk; no words, and the click is to be answered by nothing.
struct ExpectedRemarkAt
{
    std::string_view moment;
    std::string_view location;
    Engine::CVector2 point;
    std::string_view words;
};

/// What the people of a chapter say as it goes on.
class AnswersTest : public testing::Test
{
protected:
    void Start(int chapter, std::string_view graphics = {})
    {
        game.Start(fmt::format("move_to_game='1' move_to_game_chapter='{}'", chapter), graphics);
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    }

    void AwaitTip(const Tutorial& tutorial, std::string_view text)
    {
        moves.Await(text, [&] { return tutorial.GetText() == text && tutorial.GetHintAlpha() > 0; });
    }

    /// The House from its arrival, as its tutorial asks, up to the key held over the front garden; the tutorial.
    const Tutorial& HoldTheKeyAsTheTutorialAsks()
    {
        const Tutorial& tutorial = *player.Chapter().GetTutorial();
        moves.Listen("arrival");
        AwaitTip(tutorial, "TUTORIAL_TAKE");
        player.ClickAt(player.Aim("key"));
        AwaitTip(tutorial, "TUTORIAL_SELECT");
        player.Hold("key");
        AwaitTip(tutorial, "TUTORIAL_USE");
        return tutorial;
    }

    /// The House from its arrival, as its tutorial asks, up to the walk into the hall; the tutorial.
    const Tutorial& WalkIntoTheHallAsTheTutorialAsks()
    {
        const Tutorial& tutorial = HoldTheKeyAsTheTutorialAsks();
        player.ClickAt(player.Aim("door"));
        AwaitTip(tutorial, "TUTORIAL_COIN");
        moves.Take("first_coin");
        AwaitTip(tutorial, "TUTORIAL_WALK");
        moves.Click("doorway");
        return tutorial;
    }

    /// The House played until the matches are found, and then, in the cellar that is still dark, what is given.
    void InTheDarkCellarWithTheMatches(const std::function<void()>& there)
    {
        Start(1);
        EXPECT_THROW(PlayChapter3(player,
                                  [&](std::string_view moment) {
                                      if (moment != "matches")
                                          return;
                                      player.TravelTo("hall");
                                      moves.Click("cellar_door");
                                      there();
                                      throw WalkLeftOff();
                                  }),
                     WalkLeftOff);
    }

    /// The Observatory played from its start up to the dome, the lens in hand and the shutter still shut.
    void StartAtTheDomeWithTheLens()
    {
        Start(2);
        ReachCircleLock(moves);
        SolveCircleLock(player);
        ReachDrawingLock(moves);
        DrawSign(player, 0);
        SolveDrawingLock(player, 1);
        moves.Await("the lens", [&] { return player.Carries("lens"); });
        moves.Await("the chart room", [&] { return player.Location() == "charts"; });
        player.ReadOn();
        moves.Click("stairs");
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

    /// What a press of the charged Hint points at in the location; then goes back to where the walk stood.
    std::string HintIn(std::string_view location)
    {
        const std::string from = player.Location();
        if (location != from)
            player.TravelTo(location);
        player.Chapter().GetHints().charge = 1;
        player.Press(HudControl::Hint);
        const std::vector<CHintIndicator>& indicators =
            player.Chapter().GetCurrentLocation()->GetHintIndicators().GetAll();
        const std::string target = indicators.empty() ? "" : indicators.back().target->GetBlockName().c_str();
        if (location != from)
            player.TravelTo(from);
        return target;
    }

    std::string MessageLine() const
    {
        return player.Chapter().GetHud().GetControl(HudControl::MessageLine).GetText().c_str();
    }

    /// What the plate of a solved lock says while any of it shows.
    std::string Praise() const
    {
        const CLockPraise& praise = player.Chapter().GetLockPraise();
        return praise.GetAlpha() > 0 ? praise.GetText().c_str() : "";
    }

    /// How a close-up answers its winning move: seconds of the game from the move to when its count shows the win, to
    /// when the praise is plain (its plate more than half there), and to when the close-up begins to close; whether
    /// words stand on the count's plate then; how long the praise stood plain in the close-up, and whether anything
    /// was drawn over its plate while it stood whole.
    struct WinAnswer
    {
        double counted = -1;
        bool countWritten = false;
        double praised = -1;
        double stood = 0;
        double left = -1;
        bool covered = false;
    };

    /// Plays the house to the moment before the lock's winning move, makes it, and closes the close-up a tenth of a
    /// second after the win. Null when the walk did not get there. Held, since a lock that is done goes with the
    /// close-up that it was left in.
    Engine::CRefPointer<CQuestLogicObject> LeaveJustAfterTheWin(std::string_view winningMoment)
    {
        Engine::CRefPointer<CQuestLogicObject> lock;
        const auto leave = [&](std::string_view moment) {
            if (moment != winningMoment)
                return;
            if (moment == "vault")
            {
                RollVaultWheels(player, 2, 30);
                InsertVaultGem(player, 3);
                RollVaultWheels(player, 3, 44);
                const CPlaceFile& place = player.Object("gem1_quest").GetPlaceObject().GetPlaceFile();
                const CPlaceObjectNode* last = nullptr;
                for (const CPlaceObjectNode& wheel : place.GetObject("slot3").GetChildren())
                    last = &wheel;
                player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(last->GetCenter())));
            }
            if (moment == "scales")
                BalanceTheLastGem();
            CQuestLogicObject* open = player.Chapter().GetCurrentLocation()->GetLogicObject();
            if (!open || !player.WaitUntil([&] { return open->IsWon(); }, 2))
                throw WalkLeftOff();
            player.Wait(0.1);
            EXPECT_FALSE(open->IsSolved()) << "Solved before the player could leave";
            lock = open;
            player.Click("exit");
            throw WalkLeftOff();
        };
        EXPECT_THROW(PlayChapter3(player, leave), WalkLeftOff);
        return lock;
    }

    /// From the pause with the emerald on the scales: weighs it, then lays the sapphire and makes the move that
    /// balances it.
    void BalanceTheLastGem()
    {
        LoadScales(player, 30);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Carries("gem2_sign"); }, 5));
        player.Settle();
        LayGemOnScales(player, "gem3");
        LoadScales(player, 45);
    }

    /// Plays on from the winning move until the praise has gone, or the close-up has been left. The count is read
    /// from the pixels of its plate, in the close-up's coordinates, against what it shows once the lock is solved.
    WinAnswer AnswerToTheWin(std::string_view closeUp, const Engine::CRect& count)
    {
        GameRunner::Picture screen = game.Screenshot();
        // On the screen; `toScreen` takes a point of the rectangle there.
        const auto pixelsIn = [&](const Engine::CRect& rect,
                                  const std::function<Engine::CPoint(Engine::CPoint)>& toScreen) {
            std::vector<uint32_t> pixels;
            for (int y = rect.top; y < rect.bottom; ++y)
                for (int x = rect.left; x < rect.right; ++x)
                {
                    const Engine::CPoint pixel = game.App().GetGraphics().GameToScreen(toScreen({x, y}));
                    pixels.push_back(screen.At(pixel.x, pixel.y));
                }
            return pixels;
        };
        const auto countShown = [&] {
            return pixelsIn(count, [&](Engine::CPoint point) { return player.OnScreen(point); });
        };
        WinAnswer answer;
        std::vector<std::vector<uint32_t>> counts{countShown()};
        std::optional<std::vector<uint32_t>> won;
        std::optional<std::vector<bool>> wholePlate;
        int frames = 0;
        player.WaitUntil(
            [&] {
                ++frames;
                const double seconds = frames * player.frame;
                screen = game.Screenshot();
                if (!count.IsEmpty() && !won)
                {
                    counts.push_back(countShown());
                    const CQuestLogicObject* lock = player.Chapter().GetCurrentLocation()->GetLogicObject();
                    if (!lock || lock->IsSolved())
                        won = counts.back();
                }
                const bool standing =
                    player.Location() == closeUp && !player.Chapter().GetLocationChange().IsLocationTransitionRunning();
                if (!standing && answer.left < 0)
                    answer.left = seconds;
                const CLockPraise& praise = player.Chapter().GetLockPraise();
                const bool plain = praise.GetText() == "Beautifully done!" && praise.GetAlpha() > 0.5f;
                if (plain && answer.praised < 0)
                    answer.praised = seconds;
                if (plain && standing)
                    answer.stood += player.frame;
                if (standing && praise.GetAlpha() >= 1)
                {
                    // The middle of the plate, within its edge.
                    const Engine::CRectF plate = praise.GetPlateRect();
                    const Engine::CVector2 inset = plate.Size() / 4;
                    // The plate lets the close-up show dimly through; its words are what is bright on it.
                    std::vector<bool> shown;
                    for (const uint32_t pixel :
                         pixelsIn(Engine::CRect::FromRectF({plate.left + inset.x, plate.top + inset.y,
                                                            plate.right - inset.x, plate.bottom - inset.y}),
                                  [](Engine::CPoint point) { return point; }))
                        shown.push_back(Lightness(pixel) > 150);
                    wholePlate = wholePlate.value_or(shown);
                    const auto changed =
                        std::ranges::count_if(std::views::iota(size_t{0}, shown.size()),
                                              [&](size_t at) { return shown[at] != (*wholePlate)[at]; });
                    answer.covered |= changed * 100 > std::ssize(shown);
                }
                return (answer.praised >= 0 && !plain) || (answer.left >= 0 && praise.GetText().IsEmpty());
            },
            8);
        if (won)
        {
            const auto shown = std::ranges::find(counts, *won);
            answer.counted = double(shown - counts.begin()) * player.frame;
            // The plate is dark, its edge dull: what is light on it is the words.
            answer.countWritten = std::ranges::any_of(*won, [](uint32_t pixel) { return Lightness(pixel) > 200; });
        }
        return answer;
    }

    /// The item used in the room on the close-up's thing has opened the close-up and gone on there at once: the item
    /// has left the panel, the close-up's own target is done with, and its rule is said.
    void ExpectGoneOnIn(std::string_view closeUp, std::string_view item, std::string_view target, std::string_view rule)
    {
        player.Settle();
        EXPECT_EQ(player.Location(), closeUp);
        EXPECT_FALSE(player.Carries(item));
        EXPECT_FALSE(player.Object(target).enabled) << target;
        EXPECT_THAT(MessageLine(), HasSubstr(std::string(rule)));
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

    /// Clicks a point of the room's picture and reads what that click says; then goes back to where the walk stood.
    std::string RemarkAt(std::string_view location, Engine::CVector2 point)
    {
        const std::string from = player.Location();
        if (location != from)
            player.TravelTo(location);
        // A click that nothing takes leaves the last remark up; blanked, the line shows only what this click says.
        player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
        player.ClickAt(Engine::CPoint::FromVector2(player.Chapter().GetView().GetLocation().ToScreen(point)));
        player.Settle();
        const std::string line = MessageLine();
        if (location != from)
            player.TravelTo(from);
        return line;
    }

    /// Carries the item to the loom in the studio and fits it on its place in the loom's close-up.
    void FitOnTheLoom(std::string_view item, std::string_view place)
    {
        player.TravelTo("studio");
        player.Use(item, "loom");
        player.ClickAt(player.Aim(place));
        player.Settle();
        moves.Click("exit");
    }

    /// Uses the item on the target where it lies, checks where that leads, what is said and that the item is kept,
    /// still in hand or already set to its use where that led to; then goes back to where the walk stood.
    void ExpectSteered(const ExpectedSteer& steer)
    {
        const std::string from = player.Location();
        if (steer.location != from)
            player.TravelTo(steer.location);
        player.Use(steer.item, steer.target);
        player.Settle();
        EXPECT_EQ(player.Location(), steer.ledTo) << steer.item << " on " << steer.target;
        if (!steer.words.empty())
        {
            EXPECT_THAT(MessageLine(), HasSubstr(std::string(steer.words))) << steer.item << " on " << steer.target;
        }
        EXPECT_TRUE(player.Carries(steer.item)) << steer.item << " on " << steer.target;
        if (steer.ledTo != steer.location)
        {
            EXPECT_TRUE(player.Holds(steer.item) || player.Object(steer.item).inUse)
                << steer.item << " on " << steer.target << " was let go";
            player.Chapter().GetInventoryPanel().DropSelection();
        }
        if (player.Location() != from)
            player.TravelTo(from);
    }

    /// Clicks the thing where it lies with the item in hand, and checks that these words send it on and that it is
    /// still in hand.
    void ExpectSentOnInHand(std::string_view item, std::string_view thing, std::string_view words)
    {
        player.ClickAt(player.Aim(thing));
        player.Settle();
        EXPECT_THAT(MessageLine(), HasSubstr(std::string(words))) << item << " on " << thing;
        EXPECT_TRUE(player.Holds(item)) << item << " on " << thing;
    }

    /// Clicks each thing of the table whose moment it is and checks its words; answers how many were clicked.
    int HearRemarksAt(std::string_view moment, std::span<const ExpectedRemark> remarks)
    {
        int heard = 0;
        for (const ExpectedRemark& remark : remarks)
        {
            if (remark.moment != moment)
                continue;
            EXPECT_THAT(Remark(remark.location, remark.thing), HasSubstr(std::string(remark.words))) << remark.thing;
            ++heard;
        }
        return heard;
    }

    int HearRemarksAt(std::string_view moment, std::span<const ExpectedRemarkAt> clicks)
    {
        int heard = 0;
        for (const ExpectedRemarkAt& click : clicks)
        {
            if (click.moment != moment)
                continue;
            const std::string remark = RemarkAt(click.location, click.point);
            const auto where = testing::Message()
                               << click.location << " at " << click.point.x << ", " << click.point.y << ", " << moment;
            if (click.words.empty())
                EXPECT_EQ(remark, "") << where;
            else
                EXPECT_THAT(remark, HasSubstr(std::string(click.words))) << where;
            ++heard;
        }
        return heard;
    }

    /// Plays the chapter and steers each item of the table at its moment; then does what else is asked at that moment.
    template <size_t N>
    void ExpectSteeredWhilePlaying(void (*play)(Player&, const Pause&), const ExpectedSteer (&steers)[N],
                                   const Pause& alsoAt = {})
    {
        size_t tried = 0;
        play(player, [&](std::string_view moment) {
            for (const ExpectedSteer& steer : steers)
            {
                if (steer.moment != moment)
                    continue;
                ExpectSteered(steer);
                ++tried;
            }
            if (alsoAt)
                alsoAt(moment);
        });
        EXPECT_EQ(tried, N);
    }

    GameRunner game;
    Player player{game};
    Moves moves{player, [](std::string_view) {}};
};

TEST_F(AnswersTest, TheThreadUsedOnTheShopDoorIsCarriedInToMrPell)
{
    Start(4);
    constexpr ExpectedSteer kSteers[] = {
        {"thread", "street", "thread", "shop_door", "shop", "Mr Pell is in his shop"},
    };
    ExpectSteeredWhilePlaying(PlayChapter1, kSteers);
}

// The shop's clocks and the tower's face in the street look as if what the tower clock lacks might be for them.
TEST_F(AnswersTest, WhatTheTowerClockLacksIsSentUpTheTowerFromTheShopsClocksAndTheTowersFace)
{
    Start(4);
    constexpr ExpectedSteer kSteers[] = {
        {"wheel", "shop", "wheel", "clocks", "shop", "Far too big for these. The great wheel is for the tower clock"},
        {"wheel", "shop", "oil", "clocks", "shop", "clocks are oiled. This is for the tower clock"},
        {"wheel", "shop", "crank", "clocks", "shop", "keeps these wound. The crank is for the tower clock"},
        {"wheel", "street", "wheel", "dial", "street", "Not from down here: the great wheel goes in the works"},
        {"wheel", "street", "oil", "dial", "street", "Not from down here: the oil is for the works"},
        {"wheel", "street", "crank", "dial", "street", "Not from down here: the crank winds the works"},
        {"wheel", "street", "tower_key", "dial", "street", "Not the face: the key is for the door of the tower"},
    };
    ExpectSteeredWhilePlaying(PlayChapter1, kSteers);
}

/// Something in a room, and what a click on it must say at a moment of the walk through the chapter.
TEST_F(AnswersTest, MrPellSpeaksOfWhatIsStillToDo)
{
    Start(4);
    moves.Listen("arrival");
    moves.Click("shop_door");
    EXPECT_THAT(Answer("pell"), HasSubstr("forgotten how it opens. The tower key? I’ll play you for it"));
    EXPECT_THAT(Remark("shop", "window"), HasSubstr("stopped at seven"));

    WinMiniGame(player, "board", SolveDice);
    moves.Await("the key", [&] { return player.Carries("tower_key"); });
    EXPECT_THAT(Answer("pell"), HasSubstr("The key is yours"));
    EXPECT_THAT(Remark("shop", "board_done"), HasSubstr("fair and square"));

    WinMiniGame(player, "box", SolveFifteen);
    moves.Await("the wheel", [&] { return player.Carries("wheel"); });
    EXPECT_THAT(MessageLine(), HasSubstr("The lid springs open on the great wheel"));
    moves.Take("oil");
    EXPECT_THAT(Answer("pell"), HasSubstr("Up you go"));
    EXPECT_THAT(Remark("shop", "box_solved"), HasSubstr("great wheel was all"));

    moves.Back();
    moves.Search("barrow", "crank");
    EXPECT_THAT(Remark("street", "barrow_done"), HasSubstr("the one thing on the barrow"));
    moves.Use("tower_key", "tower_door");
    moves.Click("tower_way");
    EXPECT_THAT(Remark("belfry", "pinion"), HasSubstr("ready for a bigger one"));
    // Each part of the works says as it is fitted what the works still wait for, and the last that they are ready.
    moves.Use("crank", "socket");
    EXPECT_THAT(MessageLine(), HasSubstr("will not wind without the great wheel, nor on a dry pivot"));
    EXPECT_THAT(Remark("belfry", "handle"), HasSubstr("will not wind without the great wheel, nor on a dry pivot"));
    moves.Use("wheel", "axle");
    EXPECT_THAT(MessageLine(), HasSubstr("will not turn while the pivot beside it is dry"));
    // The oil still in hand: the face, the wheel and the crank say what the works wait for, and the oil used on the
    // wheel is sent to the pivot.
    const Engine::CVector2 face = player.Object("face").GetBounds().Center();
    EXPECT_THAT(RemarkAt("belfry", face), HasSubstr("The hands will not move until the works are ready"));
    EXPECT_THAT(Remark("belfry", "great_wheel"), HasSubstr("will not turn while the pivot beside it is dry"));
    EXPECT_THAT(Remark("belfry", "handle"), HasSubstr("will not wind while the pivot is dry"));
    ExpectSteered({"", "belfry", "oil", "great_wheel", "belfry", "the dry part is the pivot"});
    ExpectSteered({"", "belfry", "oil", "face_still", "belfry", "the oil is for the dry pivot"});
    ExpectSteered({"", "belfry", "oil", "pinion", "belfry", "the dry part is the pivot"});
    moves.Use("oil", "pivot");
    EXPECT_EQ(MessageLine(), "The works are ready. Now to set the hands.");
    EXPECT_THAT(Remark("belfry", "great_wheel"), HasSubstr("turns sweetly on an oiled pivot"));
    EXPECT_THAT(Remark("belfry", "handle"), HasSubstr("the clock is wound"));
    EXPECT_THAT(Remark("belfry", "sheen"), HasSubstr("gleams with Mr Pell’s oil"));
    EXPECT_THAT(Remark("belfry", "pinion"), HasSubstr("meshed with the great wheel"));
    EXPECT_FALSE(player.Sees("box_run"));
    WinMiniGame(player, "face", SolveClock);
    player.TravelTo("shop");
    EXPECT_THAT(Answer("pell"), HasSubstr("Listen to her strike"));
    // The strongbox's mended dial keeps the Row's time, as its clocks do; the clock that was set still answers.
    EXPECT_TRUE(player.Sees("clocks_run") && player.Sees("box_run"));
    EXPECT_THAT(Remark("street", "dial_run"), HasSubstr("A quarter past nine"));
    EXPECT_THAT(Remark("belfry", "face_run"), HasSubstr("go round at last: a quarter past nine"));
    EXPECT_THAT(Remark("shop", "window"), HasSubstr("for once it is not seven"));
}

// While the cellar’s lantern wants a flame, every flame in the house answers, and those that spoke of the cellar say
// once it is lit; the dust says what rubs it off, and a searched table that it was searched.
TEST_F(AnswersTest, WhatTheHouseSeemsToOfferAnswersAClick)
{
    Start(1);
    constexpr ExpectedRemark kRemarks[] = {
        {"hall", "hall", "candle", "flame of my own"},
        {"matches", "hall", "candle", "matches of my own now"},
        {"gems", "hall", "candle", "lantern burns with a real one"},
        {"hall", "hall", "left_sconce", "Painted flames"},
        {"hall", "hall", "right_sconce", "Painted flames"},
        {"hall", "garden", "lamp", "painted on the glass"},
        {"study", "study", "left_sconce", "Whatever I light the cellar with"},
        {"gems", "study", "right_sconce", "lantern is lit now"},
        {"hall", "study", "chest",
         "It has no lock: a cord ties it shut, knotted too tight to undo. Something sharp would cut it."},
        {"dust", "picture", "dust", "feather duster"},
        {"study", "studio", "workbench_done", "taken what I needed"},
        // What is drawn to look at answers too.
        {"hall", "garden", "mushroom", "toadstool"},
        {"hall", "garden", "snail", "crossing this path"},
        {"hall", "hall", "umbrella", "painted rain"},
        {"hall", "hall", "fern", "watered it with a brush"},
        {"hall", "hall", "garden_painting", "by moonlight"},
        {"hall", "hall", "lighthouse_painting", "on its rock"},
        {"study", "studio", "shelf", "still lifes"},
        {"study", "studio", "observatory_painting", "under the stars"},
        {"study", "studio", "rope", "coil of rope"},
        {"study", "studio", "bottle", "Turpentine"},
        {"study", "study", "fern", "something green"},
        {"hall", "garden", "left_roses", "dab of colour"},
        {"hall", "garden", "right_roses", "dab of colour"},
        {"study", "studio", "window", "will not set"},
        {"study", "studio", "left_curtain", "Teal curtains"},
        {"study", "studio", "right_curtain", "Teal curtains"},
        {"study", "study", "window", "Nightfall"},
        {"study", "study", "curtain", "Heavy velvet"},
        {"study", "study", "hourglass", "sand stopped"},
        {"study", "study", "inkwell", "painted wet"},
        {"study", "study", "teacup", "went cold"},
        {"gems", "cellar", "far_barrel", "Painted barrels"},
        {"gems", "cellar", "near_barrel", "Painted barrels"},
        {"loom", "attic", "window", "last of the sun"},
    };
    // Odile speaks of the loom's wants until it has let the thread go, then asks for the thread.
    const std::map<std::string_view, std::string_view> kOdile = {
        {"study", "Cogs, crank and cards"},
        {"works", "Bring me the thread"},
    };
    int heard = 0;
    std::vector<std::string> asked;
    PlayChapter3(player, [&](std::string_view moment) {
        // The study is on the map once it has been seen; its chest is still tied.
        if (moment == "hall")
        {
            moves.Click("study_door");
            player.TravelTo("hall");
        }
        heard += HearRemarksAt(moment, kRemarks);
        const auto odile = kOdile.find(moment);
        if (odile == kOdile.end())
            return;
        // The loom is a close-up, which the map does not lead back to.
        const bool atLoom = player.Location() == "works";
        if (atLoom)
        {
            EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("thread"); }, 10));
            EXPECT_THAT(MessageLine(), HasSubstr("Wound out whole")) << "as the thread comes free";
            moves.Click("exit");
        }
        EXPECT_THAT(AnswerIn("hall", "portrait"), HasSubstr(std::string(odile->second))) << moment;
        if (atLoom)
            moves.Click("loom");
        asked.emplace_back(moment);
    });
    EXPECT_EQ(heard, std::ssize(kRemarks));
    EXPECT_EQ(asked.size(), kOdile.size());
}

// A player who takes the key, holds it, and lets it go back to the panel is told by the locked door that its key has
// been taken, not sent back to the lamp where it hung.
TEST_F(AnswersTest, TheLockedDoorSaysThatItsKeyHasBeenTaken)
{
    Start(1);
    HoldTheKeyAsTheTutorialAsks();
    player.Chapter().GetInventoryPanel().DropSelection();
    player.Settle();
    ASSERT_FALSE(player.Holds("key"));
    EXPECT_THAT(RemarkAt("garden", player.Object("door").GetBounds().Center()),
                HasSubstr("The key is with my things now"));
}

// The coin that glints in the dark cellar says why it cannot be had yet, wherever on its picture it is clicked; the
// walk takes it once the lantern is lit.
TEST_F(AnswersTest, TheCoinInTheDarkCellarWaitsForTheLantern)
{
    // Of the coin's half size, from its centre: its middle, the ends of its rim across and down, and between.
    constexpr Engine::CVector2 kOnTheCoin[] = {{0, 0},     {-0.75f, 0},    {0.75f, 0},  {0, -0.75f},
                                               {0, 0.75f}, {-0.5f, -0.5f}, {0.5f, 0.5f}};
    Start(1);
    std::vector<std::string> inTheDark;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment == "hall" && inTheDark.empty())
        {
            moves.Click("cellar_door");
            const Engine::CRectF coin = player.Object("coin").GetBounds();
            for (const Engine::CVector2& offset : kOnTheCoin)
                inTheDark.push_back(RemarkAt("cellar", coin.Center() + Engine::CVector2(offset.x * coin.Width() / 2,
                                                                                        offset.y * coin.Height() / 2)));
            EXPECT_TRUE(player.Sees("coin"));
            player.TravelTo("hall");
        }
    });
    ASSERT_EQ(inTheDark.size(), std::size(kOnTheCoin));
    for (const std::string& line : inTheDark)
        EXPECT_THAT(line, HasSubstr("A coin glints by the far barrel, but it is too dark to reach for it"));
}

// A remark that asks for a use goes once that use is made: the dark coin's "The lantern first" does not outstay the
// lighting of the lantern. What a use says itself stands in its place, to be read.
TEST_F(AnswersTest, ARemarkGoesOnceTheUseThatItAsksForIsMade)
{
    InTheDarkCellarWithTheMatches([&] {
        player.Click("coin_dark");
        ASSERT_THAT(MessageLine(), HasSubstr("The lantern first"));
        player.Use("matches", "coin_dark");
        player.Wait(1.2);
        const std::string steer = MessageLine();
        EXPECT_THAT(steer, HasSubstr("Not the dark itself"));
        EXPECT_TRUE(player.Chapter().GetMessageLine().IsShowing(steer));
        player.Click("coin_dark");
        const std::string remark = MessageLine();
        ASSERT_THAT(remark, HasSubstr("The lantern first"));
        player.Use("matches", "lantern");
        player.Wait(1.2);
        EXPECT_FALSE(player.Chapter().GetMessageLine().IsShowing(remark));
    });
}

// Whatever else is carried into the dark cellar meets only the dark, on the coin that glints there too, and steers to
// the lantern.
TEST_F(AnswersTest, ThingsUsedInTheDarkCellarSteerToTheLantern)
{
    std::vector<std::string> tried;
    InTheDarkCellarWithTheMatches([&] {
        for (const char* thing : {"palette", "drawer_key", "scissors", "duster"})
            for (const char* dark : {"darkness", "coin_dark"})
                if (player.Carries(thing))
                {
                    player.Use(thing, dark);
                    tried.push_back(std::string(thing) + " on " + dark);
                    EXPECT_THAT(MessageLine(), HasSubstr("The lantern first")) << tried.back();
                    player.Wait(0.5);
                }
    });
    EXPECT_FALSE(tried.empty()) << "nothing else carried into the dark";
}

// The garden's cog comes out as the hall is first entered, out of the player's sight: the hall says where.
TEST_F(AnswersTest, TheHallSaysThatTheGardensCogHasComeOut)
{
    Start(1);
    bool told = false;
    game.SetAfterTick([&] {
        told = told || (player.Location() == "hall" && MessageLine().find("garden fence") != std::string::npos);
    });
    bool paused = false;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment != "hall" || std::exchange(paused, true))
            return;
        game.SetAfterTick({});
        EXPECT_TRUE(told);
    });
    EXPECT_TRUE(paused);
}

// Each search's first balloon says how it is played.
TEST_F(AnswersTest, EachKindOfSearchSaysHowItIsPlayedOnce)
{
    Start(1);
    std::map<std::string, std::vector<std::string>> tips;
    const CPuzzleDlg* last = nullptr;
    game.SetAfterTick([&] {
        if (!game.App().FindScreen<CPartGame>())
            return;
        const CPuzzleDlg* balloon = player.Chapter().GetNotices().GetMessageBalloon();
        if (balloon && balloon != last && player.Chapter().GetCurrentLocation()->HasHiddenObjects())
            tips[player.Location()].push_back(balloon->GetChildByID(CQuestHintDlg::kTextID).GetText().c_str());
        last = balloon;
    });
    PlayChapter3(player, {});
    game.SetAfterTick({});
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_THAT(tips["bench"], testing::ElementsAre(HasSubstr("Find everything on the list below")));
    EXPECT_THAT(tips["stores"], testing::ElementsAre(HasSubstr("Find each thing whose picture is shown below")));
}

// The loom's close-up says, the first time that it opens, what goes where in it.
TEST_F(AnswersTest, TheLoomSaysWhatItLacksAsItFirstOpens)
{
    Start(1);
    std::string said;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment != "studio" || !said.empty())
            return;
        moves.Click("loom");
        said = MessageLine();
        player.TravelTo("studio");
    });
    EXPECT_THAT(said, HasSubstr("Three bare pegs for cogs"));
}

// The stencils go on the attic's easel close up; the studio's easel, the loom in the room and close up, and the
// cellar's vault send them there.
TEST_F(AnswersTest, TheStencilsAreSentToTheAtticEaselAndGoOnItFromTheRoom)
{
    Start(1);
    bool tried = false;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment != "painting")
            return;
        moves.Click("exit");
        player.Use("sign_3", "pattern_board");
        EXPECT_EQ(player.Location(), "board");
        EXPECT_TRUE(player.Object("sign_3").inUse) << "The stencil used in the room is not on the easel";
        EXPECT_FALSE(player.Object("sign_2").inUse);
        EXPECT_TRUE(player.Sees("skip"));
        moves.Click("exit");

        player.TravelTo("studio");
        player.Use("sign_4", "painted_canvas");
        EXPECT_THAT(MessageLine(), HasSubstr("the one in the attic"));
        player.Use("sign_4", "loom");
        EXPECT_THAT(MessageLine(), HasSubstr("cards on the attic easel"));
        EXPECT_EQ(player.Location(), "studio");
        moves.Click("loom");
        player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
        player.Use("sign_4", "card_slot");
        EXPECT_THAT(MessageLine(), HasSubstr("cards on the attic easel"));
        EXPECT_TRUE(player.Carries("sign_3") && player.Carries("sign_4"));
        moves.Click("exit");
        player.TravelTo("cellar");
        player.Use("sign_4", "vault_door");
        EXPECT_THAT(MessageLine(), HasSubstr("Not the vault: the stencils go on the easel in the attic"));
        player.TravelTo("attic");
        // Come back with nothing in hand, the easel gives its stencil back.
        moves.Click("pattern_board");
        EXPECT_FALSE(player.Object("sign_3").inUse);
        tried = true;
    });
    EXPECT_TRUE(tried);
}

// A card that is done, used on the easel close up, on its canvas, the stencil laid there or the paints below, is sent
// on to the loom and stays in the panel; the crank there is told only that it will not do, and the stencil stays.
TEST_F(AnswersTest, ACardThatIsDoneUsedOnTheEaselIsSentToTheLoom)
{
    Start(1);
    /// On a part of the easel by its name, or at a point of the close-up.
    struct Use
    {
        const char* thing;
        const char* part;
        Engine::CPoint point;
        bool toTheLoom;
    };
    constexpr Use kUses[] = {
        {"Symbol1", "the canvas beside the stencil", {450, 130}, true},
        {"Symbol1", "the stencil's half painted", {560, 270}, true},
        {"Symbol1", "pot4", {}, true},
        {"Symbol1", "Palette", {}, true},
        {"Symbol1", "Glass", {}, true},
        {"crank", "the stencil's half painted", {560, 270}, false},
    };
    bool tried = false;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment != "painting")
            return;
        std::vector<std::string> uselessHere;
        for (int index = 1; game.App().GetLocaleManager().HasString(fmt::format("INCORRECT_USE_MESSAGE_{}", index));
             ++index)
            uselessHere.emplace_back(player.Chapter().GetText(fmt::format("INCORRECT_USE_MESSAGE_{}", index)).c_str());
        const CPlaceLayerNode& parts = player.Object("exit").GetPlaceObject().GetPlaceFile().GetLayer("@parts");
        for (const Use& use : kUses)
        {
            SCOPED_TRACE(fmt::format("{} on {}", use.thing, use.part));
            player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
            player.Hold(use.thing);
            const CPlaceObjectNode* part = parts.FindObject(use.part);
            player.ClickAt(player.OnScreen(part ? Engine::CPoint::FromVector2(part->GetCenter()) : use.point));
            player.Settle();
            if (use.toTheLoom)
                EXPECT_THAT(MessageLine(), HasSubstr("go to the loom once all four are painted"));
            else
                EXPECT_THAT(uselessHere, testing::Contains(MessageLine()));
            EXPECT_TRUE(player.Carries(use.thing) && !player.Holds(use.thing));
            EXPECT_TRUE(player.Object("sign_2").inUse) << "The stencil on the canvas was given back";
        }
        tried = true;
    });
    EXPECT_TRUE(tried);
}

// The easel counts its fourth card and praises the win at the stroke that paints its last half, while that half still
// takes its colour, and the praise stands as long as the story waits before it closes the close-up, over the cards that
// fly to the panel. The story then takes the cards away as the pattern.
TEST_F(AnswersTest, TheEaselCountsAndPraisesItsLastCardAtTheLastStrokeUntilItCloses)
{
    Start(1);
    std::optional<WinAnswer> answer;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment == "last field")
        {
            const Engine::CRect count =
                player.Chapter().GetCurrentLocation()->GetPlace().GetLayer("bg").FindObject("count")->GetPixelRect();
            answer = AnswerToTheWin("board", count);
        }
        if (moment == "painted")
        {
            EXPECT_TRUE(player.Carries("pattern"));
            for (const std::string number : {"1", "2", "3", "4"})
                EXPECT_FALSE(player.Carries("Symbol" + number)) << number;
        }
    });
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->countWritten);
    EXPECT_LE(answer->counted, 0.1) << "Counted " << answer->counted << " s after the last stroke";
    EXPECT_LE(answer->praised, 0.35) << "Praised " << answer->praised << " s after the last stroke";
    EXPECT_GE(answer->stood, 2.5) << "Praised for " << answer->stood << " s before the close-up closed";
    EXPECT_GE(answer->left, answer->praised + 2.5) << "Closed " << answer->left << " s after the last stroke";
    EXPECT_FALSE(answer->covered) << "The cards flying to the panel are drawn over the praise";
}

// The vault praises its win as the last wheel shows its code, without waiting for the gems to sink in, and the praise
// stands for as long as the story waits after a win.
TEST_F(AnswersTest, TheVaultPraisesItsWinAsTheLastWheelShowsItsCode)
{
    Start(1);
    std::optional<WinAnswer> answer;
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "vault")
                                      return;
                                  RollVaultWheels(player, 2, 30);
                                  InsertVaultGem(player, 3);
                                  RollVaultWheels(player, 3, 44);
                                  const CPlaceFile& place = player.Object("gem1_quest").GetPlaceObject().GetPlaceFile();
                                  const CPlaceObjectNode* last = nullptr;
                                  for (const CPlaceObjectNode& wheel : place.GetObject("slot3").GetChildren())
                                      last = &wheel;
                                  player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(last->GetCenter())));
                                  answer = AnswerToTheWin("vault", {});
                                  EXPECT_TRUE(player.Sees("cellar_cog"));
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
    ASSERT_TRUE(answer);
    // A wheel takes a third of a second to roll on.
    EXPECT_LE(answer->praised, 0.35 + 0.35) << "Praised " << answer->praised << " s after the last click";
    EXPECT_GE(answer->stood, 2.5) << "Praised for " << answer->stood << " s";
    EXPECT_FALSE(answer->covered);
}

// A gem found balanced is said with its weight as its labelled twin goes to the panel, beyond the small lamp over the
// beam. The weight is the vault's clue: left alone, the words stand whole for as long as they take to read, while the
// gem leaves its plate, the weights come free and the twin lands in the panel.
TEST_F(AnswersTest, TheScalesSayTheWeightOfEachGemTheyBalance)
{
    Start(1);
    std::string said;
    double stoodWhole = 0;
    bool landed = false;
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "scales")
                                      return;
                                  LoadScales(player, 30);
                                  ASSERT_TRUE(player.WaitUntil(
                                      [&] { return MessageLine().find("weight 30") != std::string::npos; }, 5));
                                  said = MessageLine();
                                  const Engine::Controls::CBaseControl& line =
                                      player.Chapter().GetHud().GetControl(HudControl::MessageLine);
                                  const auto whole = [&] { return MessageLine() == said && line.GetColor().a == 1; };
                                  ASSERT_TRUE(player.WaitUntil(whole, 1));
                                  const CQuestObject& twin = player.Object("gem2_sign");
                                  player.WaitUntil(
                                      [&] {
                                          if (!whole())
                                              return true;
                                          stoodWhole += player.frame;
                                          landed = landed || (player.Carries("gem2_sign") && !twin.IsFlying());
                                          return false;
                                      },
                                      10);
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
    EXPECT_THAT(said, HasSubstr("Emerald, weight 30"));
    EXPECT_TRUE(landed) << "The words were gone before the label reached the panel";
    // Eleven words, after the lead, less their fade-in.
    const Engine::CSettings& tuning = player.Chapter().GetSettings();
    const double reading =
        tuning.GetFloat("message_reading_lead_time") + 11 / tuning.GetFloat("message_words_per_second");
    EXPECT_GE(stoodWhole, reading - tuning.GetFloat("message_fade_in_time") - 0.1) << said;
}

// The scales count and praise their win as the last gem is found balanced, before its stamped twin flies to the panel,
// and the praise stands for as long as the story waits before it closes the close-up, clear of the label that the twin
// shows on its plate.
TEST_F(AnswersTest, TheScalesCountAndPraiseTheirWinAsTheLastGemIsWeighed)
{
    Start(1);
    std::optional<WinAnswer> answer;
    // Frames in which the labelled twin stood on its plate under the praise, and those in which the praise lay over it.
    int labelShown = 0;
    int labelCovered = 0;
    const auto watchTheLabel = [&] {
        if (!game.Shows<CPartGame>() || player.Location() != "scales" || Praise() != "Beautifully done!")
            return;
        const auto* scales = dynamic_cast<const CQuestLogicObjectChapter3Scales*>(
            player.Chapter().GetCurrentLocation()->GetLogicObject());
        if (!scales || !scales->IsShowingWeighedGem())
            return;
        ++labelShown;
        const Engine::CRect twin = Engine::CRect::FromRectF(player.Object("gem3_sign").GetBounds());
        labelCovered += player.Chapter().GetLockPraise().GetPlateRect().Overlaps(Engine::CRectF::FromPoints(
            player.OnScreen(twin.TopLeft()).ToVector2(), player.OnScreen(twin.BottomRight()).ToVector2()));
    };
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "scales")
                                      return;
                                  const CPlaceObjectNode* count =
                                      player.Chapter().GetCurrentLocation()->GetPlace().GetLayer("bg").FindObject(
                                          "count");
                                  ASSERT_NE(count, nullptr);
                                  game.SetAfterTick(watchTheLabel);
                                  BalanceTheLastGem();
                                  answer = AnswerToTheWin("scales", count->GetPixelRect());
                                  game.SetAfterTick({});
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
    EXPECT_GT(labelShown, 0);
    EXPECT_EQ(labelCovered, 0) << "of " << labelShown << " frames";
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->countWritten);
    EXPECT_LE(answer->counted, 0.1) << "Counted " << answer->counted << " s after the last weight";
    EXPECT_LE(answer->praised, 0.5) << "Praised " << answer->praised << " s after the last weight";
    EXPECT_GE(answer->left, answer->praised + 2.5) << "Closed " << answer->left << " s after the last weight";
    // Its plate fades as the close-up does.
    EXPECT_GE(answer->stood, answer->left - answer->praised - 0.3)
        << "Praised for " << answer->stood << " s of the " << answer->left << " s before it closed";
    EXPECT_FALSE(answer->covered) << "The gem flying to the panel is drawn over the praise";
}

// A close-up left just after its win, while the winning move still shows, is finished on leaving: the room shows what
// the story does with the win at once, as the praise promised, and not once the player comes back to the close-up.
TEST_F(AnswersTest, TheEaselLeftJustAfterItsLastStrokeHandsInItsCardsAndTheStoryGoesOnInTheRoom)
{
    Start(1);
    const Engine::CRefPointer<CQuestLogicObject> lock = LeaveJustAfterTheWin("last field");
    ASSERT_TRUE(lock);
    EXPECT_EQ(player.Location(), "attic");
    EXPECT_TRUE(
        player.WaitUntil([&] { return MessageLine().find("cards are ready for the loom") != std::string::npos; }, 5))
        << "The story's line is not said in the room; it says \"" << MessageLine() << "\"";
    EXPECT_TRUE(lock->IsSolved());
    EXPECT_TRUE(player.Carries("pattern")) << "The fourth card is not in the panel";
    EXPECT_FALSE(player.Carries("Symbol4"));
}

TEST_F(AnswersTest, TheScalesLeftAsTheLastGemBalancesLabelItAndTheStoryGoesOnInTheCellar)
{
    Start(1);
    const Engine::CRefPointer<CQuestLogicObject> lock = LeaveJustAfterTheWin("scales");
    ASSERT_TRUE(lock);
    EXPECT_EQ(player.Location(), "cellar");
    EXPECT_TRUE(player.WaitUntil(
        [&] { return MessageLine().find("All three are weighed and labelled") != std::string::npos; }, 5))
        << "The story's line is not said in the room; it says \"" << MessageLine() << "\"";
    EXPECT_TRUE(lock->IsSolved());
    EXPECT_TRUE(player.WaitUntil([&] { return player.Carries("gem3_sign"); }, 5)) << "The sapphire has no label";
    EXPECT_FALSE(player.Carries("gem3"));
}

TEST_F(AnswersTest, TheVaultLeftAsItsGemsSinkInStandsOpenInTheRoom)
{
    Start(1);
    const Engine::CRefPointer<CQuestLogicObject> lock = LeaveJustAfterTheWin("vault");
    ASSERT_TRUE(lock);
    EXPECT_EQ(player.Location(), "cellar");
    EXPECT_TRUE(
        player.WaitUntil([&] { return MessageLine().find("The vault opens on a cog.") != std::string::npos; }, 5))
        << "The story's line is not said in the room; it says \"" << MessageLine() << "\"";
    EXPECT_TRUE(lock->IsSolved());
    EXPECT_TRUE(player.Sees("vault_open")) << "The vault stands shut in the room";
}

// The cog taken out of the open vault close up goes from the cellar drawn behind the close-up as it leaves its
// place, not once it has landed in the panel.
TEST_F(AnswersTest, TheVaultsCogGoesFromTheCellarBehindAsItIsTaken)
{
    Start(1);
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "vault")
                                      return;
                                  RollVaultWheels(player, 2, 30);
                                  InsertVaultGem(player, 3);
                                  RollVaultWheels(player, 3, 45);
                                  const CQuestObject& behind = player.Object("vault_cog");
                                  ASSERT_EQ(behind.location->GetName(), "cellar");
                                  ASSERT_TRUE(player.WaitUntil([&] { return behind.IsVisible() && !behind.fading; }));
                                  player.ClickAt(player.Aim("cellar_cog"));
                                  double taken = 0;
                                  while (behind.IsVisible() && taken < 5)
                                  {
                                      player.Wait(player.frame);
                                      taken += player.frame;
                                  }
                                  // The cog in the close-up cross-fades into its flight in a fifth of a second.
                                  EXPECT_LE(taken, 0.3) << "The cellar shows its cog " << taken << " s after";
                                  EXPECT_TRUE(player.Object("cellar_cog").IsFlying()) << "Gone only as it landed";
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

// Every drawer and flame of the house tells the drawer key and the matches where they belong; what a close-up wants
// leads into it from the room, and a gem that is not yet weighed is sent to the scales.
TEST_F(AnswersTest, WhatBelongsElsewhereInTheHouseIsSteeredThere)
{
    Start(1);
    constexpr ExpectedSteer kSteers[] = {
        {"shards", "hall", "drawer_key", "table_drawer", "hall", "one in the study"},
        {"shards", "studio", "drawer_key", "workbench_done", "studio", "one in the study"},
        {"shards", "study", "drawer_key", "desk", "study", "only the mirror remembers"},
        {"shards", "study", "drawer_key", "shards", "study", "the mirror remembers"},
        {"shards", "study", "drawer_key", "open_chest", "study", "never locked"},
        {"glass", "study", "drawer_key", "mirror", "study", "Look closer into the mirror"},
        {"reflected", "study", "drawer_key", "desk", "study", "on the right of the desk"},
        {"reflected", "study", "drawer_key", "mirror_done", "study", "back on the desk"},
        {"matches", "hall", "matches", "candle", "hall", "only painted on. The cellar is where a flame is wanted"},
        {"matches", "hall", "matches", "right_sconce", "hall", "The cellar is where a flame is wanted"},
        {"matches", "study", "matches", "left_sconce", "study", "The cellar is where a flame is wanted"},
        {"matches", "garden", "matches", "lamp", "garden", "painted on the glass"},
        // The loom and Odile's likeness take what the story gives them; anything else is sent where it belongs.
        {"matches", "studio", "palette", "loom", "studio", "cogs, a crank and cards. The palette is for the canvas"},
        {"matches", "hall", "matches", "portrait", "hall", "The matches are for the cellar’s lantern"},
        // The clock's works look as if what the loom lacks might mend them.
        {"loom", "hall", "cogs", "clock", "hall", "own works. The cogs are for the loom in the studio"},
        {"gems", "hall", "crank", "clock", "hall", "no winding. The crank is for the loom’s socket"},
        {"gems", "cellar", "gem2", "vault_door", "cellar", "The scales will weigh the emerald"},
        // The lit lantern wants nothing more: what is carried to it is sent on.
        {"gems", "cellar", "gem1", "lantern_lit", "cellar", "Not the lantern: the scales will weigh the ruby"},
        {"gems", "cellar", "gem1", "jewel_scales", "scales", ""},
        {"loom", "cellar", "pattern", "lantern_lit", "cellar", "Not the lantern: the cards go in the loom’s slot"},
        {"loom", "cellar", "crank", "lantern_lit", "cellar", "Not the lantern: the crank is for the loom’s socket"},
        // The scales close up take the gems alone; what else the player carries there is sent where it belongs.
        {"scales", "scales", "crank", "scale_pans", "scales", "weigh only the gems. The crank is for the loom"},
        {"scales", "scales", "palette", "scale_pans", "scales",
         "weigh only the gems. The palette is for the sketched cog"},
        {"scales", "scales", "gem1_sign", "scale_pans", "scales", "The ruby is weighed already"},
        {"weighed", "cellar", "gem2_sign", "vault_door", "vault", ""},
        {"duster", "attic", "duster", "dusty_picture", "picture", "rub it over the picture"},
        {"loom", "studio", "crank", "loom", "works", "square socket"},
        {"loom", "studio", "cogs", "loom", "works", "three bare pegs"},
        {"loom", "studio", "pattern", "loom", "works", "slot for the pattern"},
        // What the loom and the vault send on close up, they send on from the room.
        {"shards", "studio", "drawer_key", "loom", "studio", "cogs, a crank and cards. The key is for a drawer"},
        {"matches", "studio", "matches", "loom", "studio", "cogs, a crank and cards. The matches are for the cellar"},
        {"gems", "studio", "gem3", "loom", "studio", "cards. The scales in the cellar will weigh the sapphire"},
        {"weighed", "studio", "gem2_sign", "loom", "studio", "The emerald goes into the vault, in the cellar"},
        {"duster", "studio", "duster", "loom", "studio", "cards. The duster is for the dusty picture"},
        {"duster", "cellar", "duster", "vault_door", "cellar", "Not the vault: the duster is for the dusty picture"},
        {"loom", "cellar", "pattern", "vault_door", "cellar", "Not the vault: the cards go in the loom’s slot"},
    };
    // In the vault, a gem clicked on wheels that do not turn, of a row with no gem yet or one that has opened, is
    // sent to its socket, or to the scales first; another thing is sent where it belongs.
    struct WheelSteer
    {
        std::string_view moment;
        const char* thing;
        int row;
        std::string_view words;
    };
    constexpr WheelSteer kWheelSteers[] = {
        {"gems", "gem3", 3,
         "Not on the wheels: only a stone of known weight fits a socket. The scales will weigh the sapphire"},
        {"weighed", "gem1_sign", 2, "the ruby goes in the socket of the top row; then its wheels turn"},
        {"vault", "gem3_sign", 1, "the sapphire goes in the socket of the bottom row; then its wheels turn"},
        {"vault", "crank", 3, "Not on the wheels: the crank is for the loom’s socket, in the studio"},
    };
    int steered = 0;
    const auto steerFromTheWheels = [&](std::string_view moment) {
        for (const WheelSteer& steer : kWheelSteers)
        {
            if (steer.moment != moment)
                continue;
            const CPlaceFile& place = player.Object("gem1_quest").GetPlaceObject().GetPlaceFile();
            const CPlaceObjectNode& wheel = *place.GetObject(fmt::format("slot{}", steer.row)).GetChildren().begin();
            player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
            player.Hold(steer.thing);
            player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(wheel.GetCenter())));
            player.Settle();
            EXPECT_THAT(MessageLine(), HasSubstr(std::string(steer.words))) << steer.thing << " on row " << steer.row;
            EXPECT_FALSE(player.Holds(steer.thing)) << steer.thing << " on row " << steer.row;
            EXPECT_TRUE(player.Carries(steer.thing)) << steer.thing << " on row " << steer.row;
            ++steered;
        }
    };
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment == "glass")
        {
            EXPECT_THAT(MessageLine(), HasSubstr("the glass remembers this room otherwise"));
        }
        for (const ExpectedSteer& steer : kSteers)
        {
            if (steer.moment != moment)
                continue;
            ExpectSteered(steer);
            ++steered;
        }
        if (moment == "matches")
        {
            // The cellar is on the map only once it has been seen: the way down is the hall's door.
            player.TravelTo("hall");
            moves.Click("cellar_door");
            player.Use("matches", "darkness");
            EXPECT_THAT(MessageLine(), HasSubstr("the lantern hanging from the ceiling wants the flame"));
            EXPECT_TRUE(player.Carries("matches"));
            player.TravelTo("study");
        }
        if (moment == "gems")
        {
            // In the vault too, a socket sends an unweighed gem to the scales.
            moves.Click("vault_door");
            player.Use("gem3", "gem3_quest");
            EXPECT_THAT(MessageLine(), HasSubstr("The scales will weigh the sapphire"));
            steerFromTheWheels(moment);
            moves.Click("exit");
        }
        if (moment == "weighed")
        {
            moves.Click("vault_door");
            player.Use("gem1_sign", "gem2_quest");
            EXPECT_THAT(MessageLine(), HasSubstr("its own stone"));
            EXPECT_TRUE(player.Carries("gem1_sign"));
            steerFromTheWheels(moment);
            moves.Click("exit");
        }
        if (moment == "vault")
            steerFromTheWheels(moment);
    });
    EXPECT_EQ(steered, std::ssize(kSteers) + std::ssize(kWheelSteers));
}

// The loom in the studio says that it wants cogs, a crank and cards only while it has none of them: with the crank
// fitted early, what else is carried to it is only sent on. So is the thread, carried to the open vault.
TEST_F(AnswersTest, TheLoomSaysWhatItLacksOnlyWhileItLacksAllOfIt)
{
    Start(1);
    constexpr ExpectedSteer kSteers[] = {
        {"gems", "studio", "palette", "loom", "studio", "Not the loom: the palette is for the canvas"},
        {"gems", "studio", "gem1", "loom", "studio", "Not the loom: the scales in the cellar will weigh the ruby"},
        {"gems", "studio", "gem2", "loom", "studio", "Not the loom: the scales in the cellar will weigh the emerald"},
        {"gems", "studio", "gem3", "loom", "studio", "Not the loom: the scales in the cellar will weigh the sapphire"},
        {"weighed", "studio", "gem1_sign", "loom", "studio", "Not the loom: the ruby goes into the vault"},
        {"weighed", "studio", "gem2_sign", "loom", "studio", "Not the loom: the emerald goes into the vault"},
        {"weighed", "studio", "gem3_sign", "loom", "studio", "Not the loom: the sapphire goes into the vault"},
        {"duster", "studio", "duster", "loom", "studio", "Not the loom: the duster is for the dusty picture"},
        {"loom", "cellar", "thread", "vault_door", "cellar", "Not the vault: the thread is for Odile’s likeness"},
    };
    size_t tried = 0;
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  const std::string from = player.Location();
                                  if (moment == "gems")
                                      FitOnTheLoom("crank", "socket");
                                  if (moment == "loom")
                                  {
                                      FitOnTheLoom("pattern", "card_slot");
                                      FitOnTheLoom("cogs", "pegs");
                                      moves.Click("loom");
                                      moves.Take("thread");
                                      moves.Click("exit");
                                  }
                                  for (const ExpectedSteer& steer : kSteers)
                                  {
                                      if (steer.moment != moment)
                                          continue;
                                      ExpectSteered(steer);
                                      EXPECT_THAT(MessageLine(), testing::Not(HasSubstr("wants"))) << steer.item;
                                      ++tried;
                                  }
                                  if (moment == "loom")
                                      throw WalkLeftOff();
                                  if (player.Location() != from)
                                      player.TravelTo(from);
                              }),
                 WalkLeftOff);
    EXPECT_EQ(tried, std::size(kSteers));
}

// The drawer key is still in hand when the crank can first be had, if the lantern is lit before the drawer is opened:
// with the crank fitted, the loom sends the key on alone.
TEST_F(AnswersTest, TheLoomWithItsCrankSendsTheDrawerKeyOn)
{
    Start(1);
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "reflected")
                                      return;
                                  moves.Take("matches");
                                  player.TravelTo("hall");
                                  moves.Click("cellar_door");
                                  moves.Use("matches", "lantern");
                                  moves.Search("shelves", "crank");
                                  FitOnTheLoom("crank", "socket");
                                  ExpectSteered({moment, "studio", "drawer_key", "loom", "studio",
                                                 "Not the loom: the key is for a drawer in the study"});
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

// The scales in the cellar weigh only the gems: what is carried to them in the room is sent where it belongs. Here the
// lantern is lit while the drawer key is still in hand, and the attic is played before the gems are weighed.
TEST_F(AnswersTest, TheScalesInTheCellarSendOnWhatIsNoGem)
{
    Start(1);
    constexpr ExpectedSteer kSteers[] = {
        {"reflected", "cellar", "drawer_key", "jewel_scales", "cellar", "weigh only the gems. The key is for a drawer"},
        {"duster", "cellar", "duster", "jewel_scales", "cellar", "weigh only the gems. The duster is for the dusty"},
        {"stencils", "cellar", "sign_1", "jewel_scales", "cellar", "weigh only the gems. The stencils go on the easel"},
        {"stencils", "cellar", "sign_2", "jewel_scales", "cellar", "weigh only the gems. The stencils go on the easel"},
        {"stencils", "cellar", "sign_3", "jewel_scales", "cellar", "weigh only the gems. The stencils go on the easel"},
        {"stencils", "cellar", "sign_4", "jewel_scales", "cellar", "weigh only the gems. The stencils go on the easel"},
        {"three cards", "cellar", "Symbol1", "jewel_scales", "cellar", "weigh only the gems. The cards go to the loom"},
        {"three cards", "cellar", "Symbol2", "jewel_scales", "cellar", "weigh only the gems. The cards go to the loom"},
        {"three cards", "cellar", "Symbol3", "jewel_scales", "cellar", "weigh only the gems. The cards go to the loom"},
        {"attic", "cellar", "pattern", "jewel_scales", "cellar",
         "weigh only the gems. The cards go in the loom’s slot"},
    };
    size_t tried = 0;
    const Pause steer = [&](std::string_view moment) {
        for (const ExpectedSteer& expected : kSteers)
        {
            if (expected.moment != moment)
                continue;
            ExpectSteered(expected);
            ++tried;
        }
    };
    // The fourth card painted makes the pattern, so only three are ever carried as cards. After the third the walk
    // stands in the easel's close-up: it steps out to the attic and back in, as a player would.
    const Moves attic(player, [&](std::string_view moment) {
        if (moment != "three cards")
            return steer(moment);
        moves.Click("exit");
        steer(moment);
        moves.Click("pattern_board");
    });
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "reflected")
                                      return;
                                  moves.Take("matches");
                                  player.TravelTo("hall");
                                  moves.Click("cellar_door");
                                  moves.Use("matches", "lantern");
                                  player.TravelTo("study");
                                  steer(moment);
                                  moves.Use("drawer_key", "drawer");
                                  moves.Take("palette");
                                  player.TravelTo("studio");
                                  moves.Use("palette", "canvas");
                                  moves.Take("painted_cog");
                                  PlayAttic(player, attic);
                                  steer("attic");
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
    EXPECT_EQ(tried, std::size(kSteers));
}

// What the loom lacks, used on the loom in the studio, is carried into its close-up still in hand, and goes on with a
// click on its place there.
TEST_F(AnswersTest, WhatTheLoomLacksIsCarriedInHeldAndFittedWithOneClick)
{
    Start(1);
    // Each is tried first on places of the loom that are not its own, and on what is already fitted there, which
    // keeps it in hand and sends it on.
    struct Wrong
    {
        std::string_view thing;
        std::string_view words;
    };
    struct Want
    {
        std::string_view item;
        std::string_view place;
        std::string_view fitted;
        Wrong wrong[3];
    };
    constexpr Want kWants[] = {
        {"cogs",
         "pegs",
         "wheel1",
         {{"card_slot", "Not the slot: the cogs go on the three bare pegs"},
          {"socket", "Not the socket: the cogs go on the three bare pegs"},
          {"tangle", "Not the thread: the cogs go on the three bare pegs"}}},
        {"crank",
         "socket",
         "handle",
         {{"card_slot", "Not the slot: the crank fits the square socket"},
          {"wheel1", "Not the cogs: the crank fits the square socket"},
          {"tangle", "Not the thread: the crank fits the square socket"}}},
        {"pattern",
         "card_slot",
         "cards",
         {{"tangle", "Not the thread: the cards go in the slot for the pattern"},
          {"wheel2", "Not the cogs: the cards go in the slot for the pattern"},
          {"handle", "Not the crank: the cards go in the slot for the pattern"}}},
    };
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "loom")
                                      return;
                                  for (const Want& want : kWants)
                                  {
                                      player.Use(want.item, "loom");
                                      EXPECT_EQ(player.Location(), "works") << want.item;
                                      EXPECT_TRUE(player.Holds(want.item)) << want.item << " was let go";
                                      for (const Wrong& wrong : want.wrong)
                                          ExpectSentOnInHand(want.item, wrong.thing, wrong.words);
                                      player.ClickAt(player.Aim(want.place));
                                      player.Settle();
                                      EXPECT_TRUE(player.Sees(want.fitted)) << want.item;
                                      moves.Click("exit");
                                  }
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

// The loom's own beams and posts, between its works, answer what is carried to them as the works do: what the loom
// lacks stays in hand and is sent to its place, anything else is sent where it belongs.
TEST_F(AnswersTest, TheLoomsFrameSendsOnWhatIsCarriedToIt)
{
    Start(1);
    struct AtTheFrame
    {
        std::string_view moment;
        const char* thing;
        std::string_view words;
        bool keptInHand;
    };
    constexpr AtTheFrame kUses[] = {
        {"matches", "palette", "Not the frame: the palette is for the sketched cog on the canvas", false},
        {"matches", "matches", "Not the frame: the matches are for the cellar’s lantern", false},
        {"duster", "duster", "Not the frame: the duster is for the dusty picture in the attic", false},
        {"loom", "cogs", "Not the frame: the cogs go on the three bare pegs", true},
        {"loom", "crank", "Not the frame: the crank fits the square socket", true},
        {"loom", "pattern", "Not the frame: the cards go in the slot for the pattern", true},
    };
    // The lower beam where a player clicked it, and a post beside the pegs.
    constexpr Engine::CPoint kFrame[] = {{598, 456}, {270, 300}};
    int tried = 0;
    PlayChapter3(player, [&](std::string_view moment) {
        const auto now = [&](const AtTheFrame& use) { return use.moment == moment; };
        if (std::ranges::none_of(kUses, now))
            return;
        const std::string from = player.Location();
        player.TravelTo("studio");
        moves.Click("loom");
        for (const AtTheFrame& use : kUses | std::views::filter(now))
            for (const Engine::CPoint point : kFrame)
            {
                SCOPED_TRACE(fmt::format("{} at {}, {}", use.thing, point.x, point.y));
                player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                player.Hold(use.thing);
                player.ClickAt(player.OnScreen(point));
                player.Settle();
                EXPECT_THAT(MessageLine(), HasSubstr(std::string(use.words)));
                EXPECT_EQ(player.Holds(use.thing), use.keptInHand);
                EXPECT_TRUE(player.Carries(use.thing));
                player.Chapter().GetInventoryPanel().DropSelection();
                ++tried;
            }
        moves.Click("exit");
        player.TravelTo(from);
    });
    EXPECT_EQ(tried, std::ssize(kUses) * std::ssize(kFrame));
}

// The study's chest has no lock: the key and the palette, which the study gives before the scissors are found, are
// sent to the cord that holds it.
TEST_F(AnswersTest, TheTiedChestSendsWhatTheStudyGivesFirstToItsCord)
{
    Start(1);
    constexpr ExpectedSteer kKey{.location = "study",
                                 .item = "drawer_key",
                                 .target = "chest",
                                 .ledTo = "study",
                                 .words = "tied, not locked. The key wants a drawer"};
    constexpr ExpectedSteer kPalette{.location = "study",
                                     .item = "palette",
                                     .target = "chest",
                                     .ledTo = "study",
                                     .words = "Only the cord holds it, and something sharp would cut it"};
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "hall")
                                      return;
                                  moves.Click("study_door");
                                  WinMiniGame(player, "letter", SolvePaper);
                                  moves.Listen();
                                  WinMiniGame(player, "floorboard", SolveHole);
                                  moves.Await("the key", [&] { return player.Carries("drawer_key"); });
                                  player.ReadOn();
                                  ExpectSteered(kKey);
                                  WinMiniGame(player, "shards", SolveMirror);
                                  WinMiniGame(player, "mirror", SolveDifferences);
                                  moves.Use("drawer_key", "drawer");
                                  moves.Take("palette");
                                  ExpectSteered(kPalette);
                                  EXPECT_TRUE(player.Sees("cord"));
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

// Every close-up that holds a lock says its rule on a band under its frame, its Skip right of the words or, without
// one, the words in the middle. The band stands while the close-up is played: through a drag, and long after a remark
// on the line above has gone. The close-up praises its win while it still stands, before it closes or is left; one
// that stays open to be left by the player then says on its band what is done.
TEST_F(AnswersTest, EveryCloseUpStandsItsRuleInItsBandWhileItIsPlayedAndPraisesItsWinBeforeItCloses)
{
    struct CloseUp
    {
        /// A moment of the walk that stands in the close-up, while its lock is played.
        std::string_view moment;
        std::string_view name;
        bool skip = true;
        /// Whether the story leaves it by itself once it is won, rather than the player.
        bool closes = false;
        /// What the player clicks next in a close-up that stays open, which its praise must leave in view.
        std::string_view next = {};
    };
    struct Chapter
    {
        int position;
        void (*play)(Player&, const Pause&);
        std::vector<CloseUp> closeUps;
    };
    const Chapter kChapters[] = {
        {1,
         PlayChapter3,
         {{"scales", "scales", true, true},
          {"vault", "vault", true, false, "cellar_cog"},
          {"dust", "picture", false},
          {"code", "box", true, true},
          {"painting", "board", true, true}}},
        {2, PlayChapter4, {{"dial", "lock", true, true}, {"slate", "slate", true, true}}},
        {3, PlayChapter2, {{"sluice", "gates", true, true}}},
        {5, PlayChapter5, {{"chart", "chart", true, true}, {"levers", "levers", true, true}}},
        {6,
         PlayChapter6,
         {{"volumes", "atlas", true, false, "skull3"},
          {"skulls", "ossuary", true, true},
          {"chest", "chest", true, false, "bobbin"}}},
    };
    // Longer than any remark of these close-ups stays up on the line.
    constexpr double kLongAfter = 10;
    // The band of the line, in the close-up's own coordinates; within its gilt edge only the words are near white, on
    // a dark ground.
    const Engine::CRectF band(232, 640, 968, 696);
    const Engine::CRect inside(244, 646, 956, 690);
    const auto isWord = [](uint32_t color) {
        return (color & 0xff) > 230 && ((color >> 8) & 0xff) > 230 && ((color >> 16) & 0xff) > 220;
    };
    const auto isDark = [](uint32_t color) { return Lightness(color) < 90; };
    struct Words
    {
        int left = 0;
        int right = 0;
        bool onDarkGround = false;
    };
    // The span of the band's words, left of the Skip where there is one.
    const auto readBand = [&](const std::optional<Engine::CRectF>& skip) {
        const GameRunner::Picture screen = game.Screenshot();
        Words words{inside.right, inside.left};
        int pixels = 0;
        int dark = 0;
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left; x < inside.right; ++x)
            {
                if (skip && skip->left <= float(x) && float(x) < skip->right)
                    continue;
                const Engine::CPoint pixel = game.App().GetGraphics().GameToScreen(player.OnScreen({x, y}));
                const uint32_t color = screen.At(pixel.x, pixel.y);
                ++pixels;
                dark += isDark(color);
                if (isWord(color))
                {
                    words.left = std::min(words.left, x);
                    words.right = std::max(words.right, x);
                }
            }
        words.onDarkGround = dark * 2 > pixels;
        return words;
    };
    const auto standsItsRule = [&](const CloseUp& closeUp, const std::optional<Engine::CRectF>& skip,
                                   std::string_view when) {
        const Words words = readBand(skip);
        EXPECT_TRUE(words.left < words.right && words.onDarkGround) << closeUp.name << ", " << when;
    };

    for (const Chapter& chapter : kChapters)
    {
        SCOPED_TRACE(chapter.position);
        Start(chapter.position);
        // How long the win was praised on its plate in each place, while nothing was leaving it, where the plate
        // reached beyond the close-up's frame, and where it lay over what is clicked next.
        std::map<std::string, double, std::less<>> praisedFor;
        std::set<std::string> spilled;
        std::set<std::string> covering;
        const Engine::CRect frame(250, 90, 950, 610);
        // The band as it reads while the rule is played, and as it last reads once the lock is won, where the close-up
        // stays open to be left by the player: by then it no longer asks for what is done.
        std::map<std::string, std::vector<uint32_t>, std::less<>> ruleBand;
        std::map<std::string, std::vector<uint32_t>, std::less<>> wonBand;
        std::string_view wonHere;
        // Where the rule's words stand, left of the Skip where there is one, for the Skip goes with the win.
        std::map<std::string, Engine::CRect, std::less<>> wordsOf;
        game.SetAfterTick([&] {
            if (!game.Shows<CPartGame>())
                return;
            const auto here = std::ranges::find(chapter.closeUps, player.Location(), &CloseUp::name);
            const CLocation* location = player.Chapter().GetCurrentLocation();
            const CQuestLogicObject* lock = location ? location->GetLogicObject() : nullptr;
            if (here == chapter.closeUps.end() || here->closes)
                wonHere = {};
            else if (lock && lock->IsWon())
                wonHere = here->name;
            // Some locks are let go as their praise begins, and the close-up may be left as the praise ends.
            if (const auto words = wordsOf.find(wonHere); words != wordsOf.end())
                wonBand[std::string(wonHere)] = player.PixelsOf(words->second);
            if (Praise() != "Beautifully done!" || player.Chapter().GetLocationChange().IsLocationTransitionRunning())
                return;
            praisedFor[player.Location()] += player.frame;
            const Engine::CRectF plate = player.Chapter().GetLockPraise().GetPlateRect();
            const Engine::CVector2 topLeft = player.OnScreen(frame.TopLeft()).ToVector2();
            const Engine::CVector2 bottomRight = player.OnScreen(frame.BottomRight()).ToVector2();
            if (plate.left < topLeft.x || plate.top < topLeft.y || plate.right > bottomRight.x ||
                plate.bottom > bottomRight.y)
                spilled.insert(player.Location());
            const auto closeUp = std::ranges::find(chapter.closeUps, player.Location(), &CloseUp::name);
            if (closeUp == chapter.closeUps.end() || closeUp->next.empty() || !player.Sees(closeUp->next))
                return;
            const Engine::CRect next = Engine::CRect::FromRectF(player.Object(closeUp->next).GetBounds());
            const Engine::CRectF onScreen = Engine::CRectF::FromPoints(player.OnScreen(next.TopLeft()).ToVector2(),
                                                                       player.OnScreen(next.BottomRight()).ToVector2());
            if (plate.Overlaps(onScreen))
                covering.insert(player.Location());
        });
        int seen = 0;
        chapter.play(player, [&](std::string_view moment) {
            const auto closeUp = std::ranges::find(chapter.closeUps, moment, &CloseUp::moment);
            if (closeUp == chapter.closeUps.end())
                return;
            ASSERT_EQ(player.Location(), closeUp->name);
            const std::optional<Engine::CRectF> skip =
                closeUp->skip ? std::optional(player.Object("skip").GetBounds()) : std::nullopt;
            const Words words = readBand(skip);
            ASSERT_LT(words.left, words.right) << closeUp->name << ": no words";
            const Engine::CRect& wordsHere = wordsOf[std::string(closeUp->name)] =
                skip ? Engine::CRect(inside.left, inside.top, int(skip->left), inside.bottom) : inside;
            ruleBand[std::string(closeUp->name)] = player.PixelsOf(wordsHere);
            if (skip)
            {
                EXPECT_TRUE(skip->left >= band.left && skip->right <= band.right && skip->top >= band.top &&
                            skip->bottom <= band.bottom)
                    << closeUp->name << ": " << skip->left << " " << skip->top << " " << skip->right << " "
                    << skip->bottom;
                EXPECT_LT(float(words.right), skip->left) << closeUp->name;
            }
            else
            {
                EXPECT_NEAR((words.left + words.right) / 2.0, band.Center().x, 6)
                    << closeUp->name << ": " << words.left << " " << words.right;
            }

            // A drag over the empty corner of the frame, which nothing takes.
            player.PointAt(player.OnScreen({262, 598}));
            player.PressButton();
            for (int x = 270; x <= 330; x += 20)
                player.PointAt(player.OnScreen({x, 598}));
            standsItsRule(*closeUp, skip, "during a drag");
            player.ReleaseButton();
            player.Wait(kLongAfter);
            EXPECT_FALSE(player.Chapter().GetHud().GetControl(HudControl::MessageLine).IsVisible()) << closeUp->name;
            standsItsRule(*closeUp, skip, "long after");
            if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
                game.SaveScreenshot(fmt::format("{}/close-up-{}.png", folder, closeUp->name));
            ++seen;
        });
        game.SetAfterTick({});
        EXPECT_EQ(seen, std::ssize(chapter.closeUps));
        // Where the story closes it, long enough to be seen first; elsewhere the walk moves on when it likes.
        for (const CloseUp& closeUp : chapter.closeUps)
        {
            const auto praised = praisedFor.find(closeUp.name);
            const double seconds = praised == praisedFor.end() ? 0.0 : praised->second;
            EXPECT_GT(seconds, 0.0) << closeUp.name << " was not praised while it stood";
            EXPECT_TRUE(!closeUp.closes || seconds >= 2.4)
                << closeUp.name << " was praised for " << seconds << " s, too short to be read";
            EXPECT_FALSE(spilled.contains(std::string(closeUp.name))) << closeUp.name << "'s plate leaves its frame";
            EXPECT_FALSE(covering.contains(std::string(closeUp.name)))
                << closeUp.name << "'s plate covers " << closeUp.next;
            if (closeUp.closes)
                continue;
            const auto rule = ruleBand.find(closeUp.name);
            const auto won = wonBand.find(closeUp.name);
            ASSERT_TRUE(rule != ruleBand.end() && won != wonBand.end()) << closeUp.name << " was not seen won";
            ASSERT_EQ(rule->second.size(), won->second.size());
            const auto changed = std::ranges::count_if(std::views::iota(size_t{0}, won->second.size()),
                                                       [&](size_t at) { return rule->second[at] != won->second[at]; });
            EXPECT_GT(changed * 20, std::ssize(won->second)) << closeUp.name << "'s band still asks for what is done";
        }
    }
}

// The band under the door's lock asks for the dial until the dial is on its spindle, and then for the turn alone.
TEST_F(AnswersTest, TheDoorsBandAsksForTheDialUntilItIsSet)
{
    Start(2);
    moves.Listen();
    // The words of the band, left of where the Skip comes, in the close-up's own coordinates.
    const Engine::CRect words(244, 646, 810, 690);
    const auto band = [&] { return player.PixelsOf(words); };
    moves.Click("door");
    player.Settle();
    const std::vector<uint32_t> askingForTheDial = band();
    moves.Click("exit");
    moves.Take("disc");
    moves.Click("door");
    moves.Use("disc", "spindle");
    player.Settle();
    const std::vector<uint32_t> askingForTheTurn = band();
    const auto changed = std::ranges::count_if(std::views::iota(size_t{0}, askingForTheDial.size()),
                                               [&](size_t at) { return askingForTheDial[at] != askingForTheTurn[at]; });
    EXPECT_GT(changed * 20, std::ssize(askingForTheDial)) << "The band reads as it did before the dial was set";
}

// What the Observatory's rooms and Idris say follows what is done; a remark leaves as a game opens.
TEST_F(AnswersTest, TheObservatorysRoomsAndTheLensAnswerAndARemarkLeavesWhenAGameOpens)
{
    Start(2);
    constexpr ExpectedRemark kRemarks[] = {
        {"charts", "charts", "window", "The telescope will show me where"},
        {"gallery", "charts", "window", "silver line runs down to the balcony"},
        {"dome", "dome", "telescope", "drainpipe"},
        // The chest is no task: it stands open on nothing that is wanted.
        {"dome", "dome", "chest", "left open"},
        {"dome", "dome", "chest", "nothing that is missing"},
        {"dome", "charts", "desk_done", "chalk was the only"},
        {"telescope", "dome", "telescope", "lens is back"},
        {"gallery", "gallery", "owl", "nothing to add"},
        {"gallery", "gallery", "vane", "Tuesday"},
        {"gallery", "gallery", "moon", "Now the star must keep watch"},
        {"star", "gallery", "moon", "the star keeps watch again"},
        {"star", "gallery", "evening_star", "keeping watch again"},
        {"star", "charts", "window", "keeps watch again, up over the balcony"},
        {"star", "summit", "figure", "Its sixth keeps watch again"},
    };
    const std::map<std::string_view, std::string_view> kIdris = {
        {"charts", "Now I have lost count again"},
        {"chalk found", "Now I have lost count again"},
        {"dome", "You have my lens!"},
        {"telescope", "My telescope is ready!"},
        {"gallery", "set her free, and bring that thread here to me"},
        {"star", "back in the sky, I saw her rise! Now bring that thread here to me"},
    };
    // Where the Hint points in his room meanwhile: on the way to the gallery, and then at Idris for the thread.
    const std::map<std::string_view, std::string_view> kHint = {
        {"gallery", "stairs"},
        {"star", "idris"},
    };
    // The slate close up, before the chalk is found and after: what it says as it is first entered, its face, and
    // the card beside it, blank until the slate is chalked, which says where the chalk is.
    struct SlateRemarks
    {
        std::string_view face;
        std::string_view card;
    };
    const std::map<std::string_view, SlateRemarks> kSlate = {
        {"charts", {"I need something to draw with", "it may lie in the clutter on his desk"}},
        {"chalk found", {"the chalk to draw on it is in my pocket", "and the chalk is in my pocket"}},
    };
    // The summit's dome, clicked where it stands over the door.
    const std::map<std::string_view, std::string_view> kDome = {
        {"dome", "dome, shut fast against the snow"},
        {"telescope", "shutter folded open to the night"},
        {"gallery", "shutter folded open to the night"},
    };
    int heard = 0;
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
        if (moment == "telescope")
        {
            // The shutter was folded before the lens went in: the eyepiece is what comes next.
            EXPECT_THAT(MessageLine(), HasSubstr("Now for the eyepiece"));
            EXPECT_THAT(RemarkAt("dome", {840, 200}), HasSubstr("night that the shutter kept out"));
        }
        heard += HearRemarksAt(moment, kRemarks);
        if (const auto idris = kIdris.find(moment); idris != kIdris.end())
        {
            EXPECT_THAT(AnswerIn("charts", "idris"), HasSubstr(std::string(idris->second))) << moment;
            ++heard;
        }
        if (const auto hint = kHint.find(moment); hint != kHint.end())
        {
            EXPECT_EQ(HintIn("charts"), hint->second) << moment;
            ++heard;
        }
        if (const auto dome = kDome.find(moment); dome != kDome.end())
        {
            EXPECT_THAT(RemarkAt("summit", {600, 280}), HasSubstr(std::string(dome->second))) << moment;
            ++heard;
        }
        if (const auto slate = kSlate.find(moment); slate != kSlate.end())
        {
            moves.Click("blackboard");
            if (moment == "charts")
            {
                EXPECT_THAT(MessageLine(), HasSubstr("Six signs to copy on the slate in chalk"));
            }
            EXPECT_THAT(Remark("slate", "bg"), HasSubstr(std::string(slate->second.face))) << moment;
            EXPECT_THAT(Remark("slate", "card"), HasSubstr(std::string(slate->second.card))) << moment;
            moves.Click("exit");
            ++heard;
        }
        if (moment != "gallery")
            return;
        player.Click("vane");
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
    EXPECT_EQ(heard,
              std::ssize(kRemarks) + std::ssize(kIdris) + std::ssize(kHint) + std::ssize(kDome) + std::ssize(kSlate));
}

// The chart room answers where its things are drawn: Idris's drawer from end to end, the instruments on the side table
// once they have been searched, the candle and the window.
TEST_F(AnswersTest, TheChartRoomAnswersWhereThePlayerClicks)
{
    Start(2);
    constexpr ExpectedRemarkAt kClicks[] = {
        // The drawer's knob, and either end of it.
        {"charts", "charts", {750, 558}, "Pencil stubs"},
        {"charts", "charts", {610, 550}, "Pencil stubs"},
        {"charts", "charts", {890, 565}, "Pencil stubs"},
        {"charts", "charts", {872, 498}, "Nothing in this room wants a flame"},
        {"charts", "charts", {208, 218}, "The telescope will show me where"},
        // The hourglass, the spyglass and the teapot.
        {"chalk found", "charts", {235, 440}, "chalk was the only"},
        {"chalk found", "charts", {301, 437}, "chalk was the only"},
        {"chalk found", "charts", {365, 442}, "chalk was the only"},
    };
    int heard = 0;
    PlayChapter4(player, [&](std::string_view moment) { heard += HearRemarksAt(moment, kClicks); });
    EXPECT_EQ(heard, std::ssize(kClicks));
}

// The lens fitted while the shutter is still shut says that the shutter is left, and so does Idris; the summit's dome
// says it is shut until the shutter is folded open.
TEST_F(AnswersTest, TheLensFittedBeforeTheShutterSaysThatTheShutterIsLeft)
{
    StartAtTheDomeWithTheLens();
    moves.Use("lens", "telescope");
    EXPECT_THAT(MessageLine(), HasSubstr("The lens is back in the telescope. Now the shutter must let the night in."));
    EXPECT_THAT(AnswerIn("charts", "idris"), HasSubstr("Then the shutter"));
    EXPECT_THAT(RemarkAt("summit", {600, 280}), HasSubstr("dome, shut fast against the snow"));
    WinMiniGame(player, "shutter", SolvePuzzle);
    EXPECT_THAT(RemarkAt("summit", {600, 280}), HasSubstr("shutter folded open to the night"));
}

// The slats sorted, the dome stands open to the night in the first frame that shows the room alone: the shutter and
// the sparkles that marked it have gone as the frame closed, not in a fade that begins only then.
TEST_F(AnswersTest, TheDomeStandsOpenToTheNightAsTheShuttersFrameCloses)
{
    StartAtTheDomeWithTheLens();
    // Slats, with their stars, and the middle of the sparkles.
    constexpr Engine::CPoint kShutter[] = {{720, 180}, {766, 300}, {815, 210}, {860, 340}, {906, 180}};
    const auto shutter = [&] {
        const GameRunner::Picture screen = game.Screenshot();
        std::vector<uint32_t> pixels;
        for (const Engine::CPoint point : kShutter)
        {
            const Engine::CPoint pixel = game.App().GetGraphics().GameToScreen(player.OnScreen(point));
            pixels.push_back(screen.At(pixel.x, pixel.y) & 0xffffff);
        }
        return pixels;
    };
    const std::vector<uint32_t> shut = shutter();
    const CPlaceGlimNode& sparkles = player.Object("shutter_sparkles").GetPlaceObject().AsGlimObject();
    ASSERT_GT(sparkles.GetParticleCount(), 0);

    MiniGamePlayer hand(game);
    player.Click("shutter");
    ASSERT_TRUE(player.WaitUntil([&] { return hand.IsRunning(); }));
    hand.WaitUntilOpen();
    SolvePuzzle(hand);
    ASSERT_TRUE(player.WaitUntil([&] { return !hand.IsRunning(); }, 10));
    EXPECT_FALSE(player.Sees("shutter"));
    EXPECT_EQ(sparkles.GetParticleCount(), 0);
    const std::vector<uint32_t> closing = shutter();
    player.Wait(3);
    const std::vector<uint32_t> open = shutter();
    EXPECT_NE(open, shut);
    EXPECT_EQ(closing, open);
}

// Whatever a game leaves in the room stands there, whole, in the first frame after its frame closes: a door that it
// opened, a thing that it cleared away. A walk goes on no further than its game, and each row has a game of its own.
TEST_F(AnswersTest, ARoomShowsWhatAGameLeftTheMomentItsFrameCloses)
{
    struct Case
    {
        int chapter;
        void (*play)(Player&, const Pause&);
        std::string_view moment;
        /// Brings the walk from its moment to the game.
        void (*reach)(Player&);
        std::string_view entrance;
        std::vector<std::string_view> shown;
        std::vector<std::string_view> gone = {};
    };
    const auto stay = [](Player&) {};
    const Case kCases[] = {
        {1, PlayChapter3, "hall", [](Player& walker) { walker.Click("study_door"); }, "letter", {"floorboard"}},
        {1, PlayChapter3, "glass", stay, "mirror", {"mirror_done", "drawer"}},
        {2, PlayChapter4, "telescope", stay, "eyepiece", {"gallery_door"}},
        {3, PlayChapter2, "lawn", stay, "border", {}, {"border_creatures"}},
        {3, PlayChapter2, "glasshouse", stay, "web", {"doorway"}, {"web"}},
        {3,
         PlayChapter2,
         "sluice",
         [](Player& walker) {
             MoveSlider(walker, "gate3", 4);
             MoveSlider(walker, "gate4", 2);
             walker.WaitUntil([&] { return walker.Location() == "bed"; }, 10);
             walker.Settle();
             walker.Use("tap", "barrel");
             walker.Wait(1);
         },
         "pipes",
         {"pipes_done"}},
        {4, PlayChapter1, "shop", stay, "board", {"board_done", "board_taken"}, {"board_reds"}},
        {4, PlayChapter1, "shop", stay, "box", {"box_solved"}},
        {4,
         PlayChapter1,
         "belfry",
         [](Player& walker) {
             walker.Use("oil", "pivot");
             walker.Use("crank", "socket");
         },
         "face",
         {"face_run"}},
        {5, PlayChapter5, "jetty", stay, "signals", {"signals_done", "signal_prism"}},
        {5, PlayChapter5, "matches", stay, "picture", {"picture_whole1", "wall_prism"}},
    };
    for (const Case& each : kCases)
    {
        SCOPED_TRACE(each.entrance);
        GameRunner runner;
        Player walker{runner};
        runner.Start(fmt::format("move_to_game='1' move_to_game_chapter='{}'", each.chapter));
        ASSERT_TRUE(runner.RunUntilScreen<CPartGame>());
        bool played = false;
        EXPECT_THROW(each.play(walker,
                               [&](std::string_view moment) {
                                   if (moment != each.moment)
                                       return;
                                   each.reach(walker);
                                   MiniGamePlayer hand(runner);
                                   walker.Click(each.entrance);
                                   ASSERT_TRUE(walker.WaitUntil([&] { return hand.IsRunning(); }));
                                   hand.WaitUntilOpen();
                                   hand.Wait(60);
                                   hand.ClickMenu(CMiniGameMenuDlg::kSkipID);
                                   ASSERT_TRUE(walker.WaitUntil([&] { return !hand.IsRunning(); }, 10));
                                   for (const std::string_view thing : each.shown)
                                   {
                                       EXPECT_TRUE(walker.Sees(thing)) << thing;
                                       EXPECT_FALSE(walker.Object(thing).fading) << thing << " still fades in";
                                   }
                                   for (const std::string_view thing : each.gone)
                                   {
                                       EXPECT_FALSE(walker.Sees(thing)) << thing;
                                       EXPECT_FALSE(walker.Object(thing).fading) << thing << " still fades out";
                                   }
                                   played = true;
                                   throw WalkLeftOff();
                               }),
                     WalkLeftOff);
        EXPECT_TRUE(played);
    }
}

// A game skipped, the room shows what the game leaves in the first frame after the frame closes: the pieces and their
// sparkles have gone with the frame, not in a fade that begins only then. A walk goes on no further than its skip, and
// each row has a game of its own.
TEST_F(AnswersTest, ARoomShowsItsSkippedPiecesWholeAsTheirFrameCloses)
{
    struct Case
    {
        int chapter;
        void (*play)(Player&, const Pause&);
        std::string_view moment;
        std::string_view entrance;
        std::string_view whole;
        // The sparkles of the game that the whole thing leads into, which begin as it shows.
        std::string_view next = {};
    };
    constexpr Case kCases[] = {
        {1, PlayChapter3, "shards", "shards", "mirror", "mirror_sparkles"},
        {5, PlayChapter5, "matches", "picture", "picture_whole2"},
        {6, PlayChapter6, "volume", "muddle", "shelved"},
        {6, PlayChapter6, "reading", "tome", "tome_read"},
    };
    for (const Case& each : kCases)
    {
        SCOPED_TRACE(each.entrance);
        GameRunner runner;
        Player walker{runner};
        runner.Start(fmt::format("move_to_game='1' move_to_game_chapter='{}'", each.chapter));
        ASSERT_TRUE(runner.RunUntilScreen<CPartGame>());
        bool skipped = false;
        EXPECT_THROW(
            each.play(walker,
                      [&](std::string_view moment) {
                          if (moment != each.moment)
                              return;
                          // On a grid over the picture in pieces.
                          const Engine::CRect area = walker.Object(each.entrance).GetPlaceObject().GetPixelRect();
                          const auto pictures = [&] {
                              const GameRunner::Picture screen = runner.Screenshot();
                              std::vector<uint32_t> pixels;
                              for (int y = 1; y < 8; ++y)
                                  for (int x = 1; x < 8; ++x)
                                  {
                                      const Engine::CPoint point(area.left + area.Width() * x / 8,
                                                                 area.top + area.Height() * y / 8);
                                      const Engine::CPoint pixel =
                                          runner.App().GetGraphics().GameToScreen(walker.OnScreen(point));
                                      pixels.push_back(screen.At(pixel.x, pixel.y) & 0xffffff);
                                  }
                              return pixels;
                          };
                          const CPlaceGlimNode& sparkles =
                              walker.Object(std::string(each.entrance) + "_sparkles").GetPlaceObject().AsGlimObject();
                          const std::vector<uint32_t> inPieces = pictures();

                          MiniGamePlayer hand(runner);
                          walker.Click(each.entrance);
                          ASSERT_TRUE(walker.WaitUntil([&] { return hand.IsRunning(); }));
                          hand.WaitUntilOpen();
                          hand.Wait(60);
                          hand.ClickMenu(CMiniGameMenuDlg::kSkipID);
                          ASSERT_TRUE(walker.WaitUntil([&] { return !hand.IsRunning(); }, 10));
                          EXPECT_TRUE(walker.Sees(each.whole));
                          EXPECT_EQ(sparkles.GetParticleCount(), 0);
                          if (!each.next.empty())
                              walker.Object(each.next).GetPlaceObject().SetHidden(true);
                          const std::vector<uint32_t> closed = pictures();
                          walker.Wait(3);
                          // The lamps of the room flicker, and its dust drifts: each point of the first frame must lie
                          // within what the room shows there by itself over two seconds, by a shade, but for one or
                          // two that a mote crossed. Pieces still fading miss at nearly all of them.
                          std::vector<std::vector<uint32_t>> looks;
                          for (int look = 0; look < 20; ++look, walker.Wait(0.1))
                              looks.push_back(pictures());
                          EXPECT_NE(looks.front(), inPieces);
                          std::vector<size_t> strange;
                          for (size_t at = 0; at < closed.size(); ++at)
                              for (const int shift : {0, 8, 16})
                              {
                                  const auto channel = [&](uint32_t color) { return int(color >> shift & 0xff); };
                                  const auto [least, most] =
                                      std::ranges::minmax(looks | std::views::transform([&](const auto& look) {
                                                              return channel(look[at]);
                                                          }));
                                  if (channel(closed[at]) < least - 4 || channel(closed[at]) > most + 4)
                                  {
                                      strange.push_back(at);
                                      break;
                                  }
                              }
                          EXPECT_LE(strange.size(), 2u) << testing::PrintToString(strange);
                          skipped = true;
                          throw WalkLeftOff();
                      }),
            WalkLeftOff);
        EXPECT_TRUE(skipped);
    }
}

// The dome's chest is wanted by nothing: each item of the chapter that may be carried there is sent where it belongs;
// so is the thread, used on the star that it held or on the moon, and what is carried to the dome and its stone from
// the summit outside.
TEST_F(AnswersTest, TheObservatorysDomeChestStarAndMoonSendEachItemWhereItBelongs)
{
    Start(2);
    constexpr ExpectedSteer kSteers[] = {
        {"chalk found", "summit", "chalk", "dome", "summit", "Not the dome: the chalk is for Idris’s slate"},
        {"chalk found", "summit", "chalk", "stone", "summit", "The verse is carved already"},
        {"dome", "summit", "lens", "dome", "summit", "up the stairs from the chart room"},
        {"dome", "charts", "lens", "desk_done", "charts", "Not among his instruments: the lens goes in the telescope"},
        {"chalk found", "dome", "chalk", "chest", "dome", "chalk is for his slate"},
        {"dome", "dome", "lens", "chest", "dome", "belongs in the telescope"},
        {"star", "dome", "thread", "chest", "dome", "for Idris himself"},
        {"star", "gallery", "thread", "evening_star", "gallery", "The star is free, and wants nothing more"},
        {"star", "gallery", "thread", "moon", "gallery", "The moon wants nothing of it"},
    };
    size_t tried = 0;
    PlayChapter4(player, [&](std::string_view moment) {
        for (const ExpectedSteer& steer : kSteers)
        {
            if (steer.moment != moment)
                continue;
            ++tried;
            if (moment != "chalk found" || steer.location != "dome")
            {
                ExpectSteered(steer);
                continue;
            }
            // The dome is not on the map before its first visit: the chalk is carried up the stairs.
            moves.Click("stairs");
            ASSERT_TRUE(player.WaitUntil([&] { return player.Location() == "dome"; }, 10));
            ExpectSteered(steer);
            player.Press(HudControl::Back);
            ASSERT_TRUE(player.WaitUntil([&] { return player.Location() == "charts"; }, 10));
        }
    });
    EXPECT_EQ(tried, std::size(kSteers));
}

// Praised in its close-up, the slate leads back to the chart room by itself, and says there, where it is seen open,
// that it gave up the lens.
TEST_F(AnswersTest, TheSlateSaysInTheChartRoomThatItGaveUpTheLens)
{
    Start(2);
    ReachCircleLock(moves);
    SolveCircleLock(player);
    ReachDrawingLock(moves);
    SolveDrawingLock(player);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Location() == "charts"; }, 10));
    EXPECT_TRUE(player.Carries("lens"));
    EXPECT_TRUE(player.Sees("slate_open"));
    player.Wait(3.5);
    EXPECT_TRUE(player.Chapter().GetHud().GetControl(HudControl::MessageLine).IsVisible());
    EXPECT_THAT(MessageLine(), HasSubstr("gives up Idris’s lens"));
}

// The dial used on the door in the room is set on its spindle close up at once, and the lock it makes works.
TEST_F(AnswersTest, TheDialUsedOnTheObservatoryDoorGoesOnItsSpindleAtOnce)
{
    Start(2);
    moves.Listen();
    moves.Take("disc");
    player.Use("disc", "door");
    ExpectGoneOnIn("lock", "disc", "spindle", "Drag the dial round");
    SolveCircleLock(player);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Location() == "summit"; }, 10));
}

// The chalk used on the slate in the room takes to the slate close up at once, and the signs can be drawn.
TEST_F(AnswersTest, TheChalkUsedOnTheSlateInTheRoomGoesOnItAtOnce)
{
    Start(2);
    EXPECT_THROW(PlayChapter4(player,
                              [&](std::string_view moment) {
                                  if (moment != "chalk found")
                                      return;
                                  player.Use("chalk", "blackboard");
                                  ExpectGoneOnIn("slate", "chalk", "bg", "Copy the sign on the card");
                                  SolveDrawingLock(player);
                                  EXPECT_TRUE(player.WaitUntil([&] { return player.Carries("lens"); }, 10));
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

// Praised in its close-up, the door says on the summit, where it is seen, that it is open; the chart room's lights
// answer a click.
TEST_F(AnswersTest, TheObservatoryDoorSaysOutsideThatItIsOpenAndTheChartRoomsLightsAnswer)
{
    Start(2);
    ReachCircleLock(moves);
    SolveCircleLock(player);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Location() == "summit"; }, 10));
    // Most of the time that a remark stays up is spent where it is seen.
    player.Wait(3.5);
    EXPECT_TRUE(player.Chapter().GetHud().GetControl(HudControl::MessageLine).IsVisible());
    EXPECT_THAT(MessageLine(), HasSubstr("The door swings open."));

    moves.Click("doorway");
    moves.Listen();
    constexpr std::pair<std::string_view, std::string_view> kRemarks[] = {
        {"window", "where a star ought to be"},
        {"left_sconce", "fixed to the wall"},
        {"right_sconce", "fixed to the wall"},
        {"candle", "star list by it"},
    };
    for (const auto& [thing, words] : kRemarks)
        EXPECT_THAT(Remark("charts", thing), HasSubstr(std::string(words))) << thing;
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

// What a chapter has done answers as done: the turning gear, the running pump, the plotted chart, the lit lamp. The
// lens that still lacks its prisms says that it takes both together, so that one of them alone is not tried on it.
TEST_F(AnswersTest, TheLighthouseAnswersForWhatIsDone)
{
    Start(5);
    constexpr ExpectedRemark kRemarks[] = {
        {"quarters", "quarters", "chart_done", "course is plotted"},
        {"pumps", "pumps", "running_wheel", "turns with the pump"},
        {"pumps", "pumps", "pump_done", "oil at three, air at five"},
        {"pumps", "quarters", "picture_whole2", "whole again"},
        {"pumps", "jetty", "signals_done", "Tilly has answered"},
        {"pumps", "jetty", "shed_done", "compass was the one thing"},
        {"lens", "gallery", "lens", "It takes them both at once"},
        {"aimed", "gallery", "set_prism1", "Both prisms are back"},
        {"aimed", "gallery", "ring_set", "north-east"},
        {"lamp", "gallery", "flame", "burns bright"},
        {"aimed", "gallery", "boat", "Once the lamp burns her way"},
        {"lamp", "gallery", "boat", "the beam has found her"},
    };
    int heard = 0;
    std::map<std::string, std::string> solved;
    PlayChapter5(player, [&](std::string_view moment) {
        if (moment == "pump")
        {
            // At rest both needles stand on the dial, at 3 x 2 - 2 x 1 and 4 x 1 - 3 x 0; a notch down on the "+3"
            // lever then takes the oil needle down by three.
            const auto* pump = dynamic_cast<const CQuestLogicObjectChapter5LeverLock*>(
                player.Chapter().GetCurrentLocation()->GetLogicObject());
            ASSERT_NE(pump, nullptr);
            // The dial's ends are not joined: a needle goes no further round than 8, nor wraps below 1.
            EXPECT_THAT(MessageLine(), HasSubstr("The needles stop at the dial's ends"));
            EXPECT_FLOAT_EQ(pump->GetNeedleValue(0), 4);
            EXPECT_FLOAT_EQ(pump->GetNeedleValue(1), 4);
            MoveLever(player, "lever1", 1);
            EXPECT_FLOAT_EQ(pump->GetNeedleValue(0), 1);
        }
        // The chart and the pump say that they are solved before their frames close.
        if (moment == "course" || moment == "pressure")
            solved[std::string(moment)] = player.Location() + ": " + Praise();
        heard += HearRemarksAt(moment, kRemarks);
    });
    EXPECT_EQ(heard, std::ssize(kRemarks));
    EXPECT_EQ(solved["course"], "chart: Beautifully done!");
    EXPECT_EQ(solved["pressure"], "levers: Beautifully done!");
}

// The prism that the signal lamps shake down lands on the dock, and the jetty says so as it lands there.
TEST_F(AnswersTest, TheSignalLampsSayThatTheirPrismCameDownOnTheDock)
{
    Start(5);
    bool told = false;
    game.SetAfterTick([&] {
        told = told || (player.Location() == "jetty" && player.Sees("signal_prism") &&
                        MessageLine().find("prism down onto the dock") != std::string::npos);
    });
    bool paused = false;
    PlayChapter5(player, [&](std::string_view moment) {
        if (moment != "matches" || std::exchange(paused, true))
            return;
        game.SetAfterTick({});
        EXPECT_TRUE(told);
    });
    EXPECT_TRUE(paused);
}

// The chart lights each right square of Tilly's course as it is clicked. Once the course is whole it stays lit, with
// the route drawn over it, while the win is praised and until the close-up closes; the Skip goes at once.
TEST_F(AnswersTest, TheChartShowsTheCourseAsItIsClickedAndWhileTheWinIsPraised)
{
    Start(5);
    const auto lockHere = [&] {
        const CLocation& location = *player.Chapter().GetCurrentLocation();
        return dynamic_cast<const CQuestLogicObjectChapter5MapLock*>(
            location.GetLogicObject() ? location.GetLogicObject() : location.GetKeptLogicObject());
    };
    std::vector<std::string> seen;
    PlayChapter5(player, [&](std::string_view moment) {
        if (moment != "first_square" && moment != "course_whole" && moment != "course")
            return;
        seen.emplace_back(moment);
        if (moment == "first_square")
            player.Wait(0.6);
        const CQuestLogicObjectChapter5MapLock* lock = lockHere();
        ASSERT_NE(lock, nullptr) << moment;
        const std::vector<int> lit = moment == "first_square" ? std::vector{6} : std::vector{6, 18, 30};
        for (const int cell : lit)
            EXPECT_EQ(lock->GetLight(cell), 1) << moment << ": cell " << cell;
        if (moment == "first_square")
            return;
        EXPECT_EQ(Praise(), "Beautifully done!") << moment;
        EXPECT_FALSE(player.Sees("skip")) << moment;
        // It fades in as the praise is said.
        if (moment == "course")
        {
            EXPECT_TRUE(player.Sees("route"));
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"first_square", "course_whole", "course"}));
}

// The pump's Skip, too, is gone by the time its win is praised.
TEST_F(AnswersTest, ThePumpsSkipIsGoneAsItsWinIsPraised)
{
    Start(5);
    bool praised = false;
    PlayChapter5(player, [&](std::string_view moment) {
        if (moment != "levers")
            return;
        MoveLever(player, "lever3", 0);
        DragLever(player, "lever4", 1);
        praised = player.WaitUntil([&] { return Praise() == "Beautifully done!"; }, 5);
        EXPECT_FALSE(player.Sees("skip"));
    });
    EXPECT_TRUE(praised);
}

// Taken up to the lamp before the chart is plotted, the compass is sent back down to the chart's mount.
TEST_F(AnswersTest, TheCompassUsedInTheLampGalleryIsSentToTheChartsMount)
{
    Start(5);
    bool tried = false;
    PlayChapter5(player, [&](std::string_view moment) {
        if (moment != "matches")
            return;
        moves.Click("stairs");
        ASSERT_EQ(player.Location(), "gallery");
        for (const char* target : {"ring", "lens"})
        {
            player.Use("compass", target);
            player.Settle();
            EXPECT_THAT(MessageLine(), HasSubstr("by Tilly’s chart, in Bram’s room")) << target;
            EXPECT_TRUE(player.Carries("compass")) << target;
        }
        moves.Back();
        tried = true;
    });
    EXPECT_TRUE(tried);
}

// A match, the compass, a volume or a skull used where it does not go says where it does, or leads into the
// close-up where it belongs, and is kept.
TEST_F(AnswersTest, TheLighthouseSteersWhatIsUsedInTheWrongPlace)
{
    Start(5);
    constexpr ExpectedSteer kSteers[] = {
        {"matches", "quarters", "compass", "chart_table", "chart", "mount beside the chart"},
        {"matches", "quarters", "matches", "chart_table", "quarters",
         "Not near Tilly’s chart! This match is for the wick"},
        {"matches", "jetty", "matches", "lantern", "jetty", "wick up the tower"},
        {"pumps", "pumps", "matches", "sconce", "pumps", "wick up the tower"},
        {"gallery", "gallery", "matches", "tangle", "gallery", "its oil, both prisms and Tilly"},
        {"gallery", "gallery", "bearing", "set_prism1", "gallery", "for the ring that turns the lamp"},
    };
    // The pump in the room sends on what its dials send on close up; the walk stands before it only in the close-up.
    constexpr ExpectedSteer kFromThePump[] = {
        {"pump", "pumps", "matches", "pump", "pumps", "Not near the oil! This match is for the wick"},
        {"pump", "pumps", "prisms", "pump", "pumps", "Not the pump: the prisms go in the lens"},
        {"pump", "pumps", "bearing", "pump", "pumps", "Not the pump: Tilly’s note is for the ring"},
    };
    size_t fromThePump = 0;
    ExpectSteeredWhilePlaying(PlayChapter5, kSteers, [&](std::string_view moment) {
        if (moment != "pump")
            return;
        moves.Click("exit");
        for (const ExpectedSteer& steer : kFromThePump)
        {
            ExpectSteered(steer);
            ++fromThePump;
        }
        moves.Click("pump");
    });
    EXPECT_EQ(fromThePump, std::size(kFromThePump));
}

// Until the compass is set, the chart's squares say what they wait for, and the compass held over them is sent to the
// mount beside them, still in hand. The close-up takes nothing else: a match, on the mount or the squares, is sent up
// the tower.
TEST_F(AnswersTest, TheChartsSquaresWaitForTheCompassInItsMount)
{
    Start(5);
    bool tried = false;
    PlayChapter5(player, [&](std::string_view moment) {
        if (moment != "matches")
            return;
        moves.Click("chart_table");
        ASSERT_EQ(player.Location(), "chart");
        ClickMapCell(player, 6);
        player.Settle();
        EXPECT_THAT(MessageLine(), HasSubstr("until the compass is in its mount"));
        player.Hold("compass");
        for (const int cell : {6, 20})
        {
            ClickMapCell(player, cell);
            player.Settle();
            EXPECT_THAT(MessageLine(), HasSubstr("the compass goes in the mount beside it")) << cell;
            EXPECT_TRUE(player.Holds("compass")) << cell;
        }
        player.Chapter().GetInventoryPanel().DropSelection();
        const auto matchOn = [&](const std::function<void()>& click) {
            player.Hold("matches");
            click();
            player.Settle();
            return MessageLine();
        };
        EXPECT_THAT(matchOn([&] { player.Click("mount"); }), HasSubstr("Not near Tilly’s chart! This match is for"));
        EXPECT_THAT(matchOn([&] { ClickMapCell(player, 6); }), HasSubstr("Not on the chart itself: this match is for"));
        player.Chapter().GetInventoryPanel().DropSelection();
        player.Click("exit");
        player.Settle();
        tried = true;
    });
    EXPECT_TRUE(tried);
}

// A close-up's Close leaves it whatever is held there: the held thing goes back to the panel, and no wrong use is
// said.
TEST_F(AnswersTest, CloseLeavesACloseUpWhateverIsHeld)
{
    struct Row
    {
        int position;
        void (*play)(Player&, const Pause&);
        std::string_view moment;
        std::string_view room;
        std::string_view entrance;
        std::string_view closeUp;
        std::string_view item;
    };
    const Row kRows[] = {
        {1, PlayChapter3, "gems", "cellar", "jewel_scales", "scales", "gem2"},
        {5, PlayChapter5, "matches", "quarters", "chart_table", "chart", "compass"},
    };
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.closeUp);
        Start(row.position);
        const auto leave = [&](std::string_view moment) {
            if (moment != row.moment)
                return;
            player.Click(row.entrance);
            player.Settle();
            EXPECT_EQ(player.Location(), row.closeUp);
            player.Hold(row.item);
            player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
            player.Click("exit");
            player.Settle();
            EXPECT_EQ(player.Location(), row.room);
            EXPECT_FALSE(player.Holds(row.item));
            EXPECT_TRUE(player.Carries(row.item));
            EXPECT_EQ(MessageLine(), "");
            throw WalkLeftOff();
        };
        EXPECT_THROW(row.play(player, leave), WalkLeftOff);
    }
}

// A thing lying in a room is taken at the first click whatever is held, and the held thing goes back to the panel:
// the skull by the bookcase, clicked with the first skull in hand. Where the story gives the held thing a use on it,
// that use is said and the thing stays: the drawer key over the matches in the open chest.
TEST_F(AnswersTest, AThingToTakeIsTakenWhateverIsHeld)
{
    struct Row
    {
        int position;
        void (*play)(Player&, const Pause&);
        std::string_view moment;
        std::string_view held;
        std::string_view thing;
        /// Empty where the thing is taken.
        std::string_view said;
    };
    const Row kRows[] = {
        {6, PlayChapter6, "reading", "skull1", "skull2", ""},
        {1, PlayChapter3, "reflected", "drawer_key", "matches", "The chest was never locked"},
    };
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.thing);
        Start(row.position);
        bool tried = false;
        const auto click = [&](std::string_view moment) {
            if (moment != row.moment)
                return;
            player.Hold(row.held);
            player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
            player.ClickAt(player.Aim(row.thing));
            player.Settle();
            const bool taken = row.said.empty();
            EXPECT_EQ(player.Carries(row.thing), taken);
            EXPECT_EQ(player.Sees(row.thing), !taken);
            EXPECT_FALSE(player.Holds(row.held));
            EXPECT_TRUE(player.Carries(row.held));
            if (taken)
                EXPECT_EQ(MessageLine(), "");
            else
                EXPECT_THAT(MessageLine(), HasSubstr(row.said));
            tried = true;
            throw WalkLeftOff();
        };
        EXPECT_THROW(row.play(player, click), WalkLeftOff);
        EXPECT_TRUE(tried);
    }
}

// A volume or a skull used on anything else in the room or the close-up where it belongs is sent on to its place there.
TEST_F(AnswersTest, TheLibrarySteersWhatIsUsedInTheWrongPlace)
{
    Start(6);
    constexpr ExpectedSteer kSteers[] = {
        {"volume", "stacks", "book_2", "atlas", "atlas", ""},
        {"volume", "stacks", "book_2", "muddle", "stacks", "the Night Atlas keeps its own shelf"},
        {"volume", "stacks", "book_2", "bookcase1", "stacks", "the Night Atlas keeps its own shelf"},
        {"volume", "stacks", "book_2", "owl", "stacks", "He has read it already, and it goes on the Night Atlas’s"},
        {"volume", "stacks", "book_2", "door", "stacks", "Not the door: the volume goes on the Night Atlas’s"},
        {"volume", "stacks", "book_2", "trolley", "stacks", "no lost property: the volume goes on the Night Atlas’s"},
        {"moths", "stacks", "book_4", "top_hat", "stacks", "no lost property: the volume goes on the Night Atlas’s"},
        {"moths", "stacks", "book_4", "left_sconce", "stacks", "Not the sconce: the volume goes on the Night Atlas’s"},
        {"reading", "reading", "skull1", "niche", "ossuary", ""},
        {"reading", "reading", "skull1", "fern", "reading", "the old fellows belong in the niche"},
        {"moths", "reading", "skull2", "tangle", "reading", "the old fellows belong in the niche"},
        {"moths", "reading", "skull2", "flame", "reading", "Not this candle: the old fellows belong in the niche"},
        {"volume", "stacks", "skull1", "owl", "stacks",
         "not care for the company: the old fellows belong in the niche"},
        {"volume", "stacks", "skull1", "atlas", "stacks", "Not among the books: the old fellows belong in the niche"},
        {"volume", "stacks", "skull1", "right_sconce", "stacks",
         "Not on a sconce: the old fellows belong on the candles"},
        {"atlas", "atlas", "skull1", "drawer", "atlas", "Not in the drawer: the old fellows belong in the niche"},
        // The shelf takes only its volumes, before all five stand on it and after.
        {"atlas", "atlas", "skull1", "shelf", "atlas", "He would only crowd the volumes: the old fellows belong in"},
        {"atlas", "atlas", "key", "shelf", "atlas", "The shelf has no keyhole: the key is for the locked door"},
        {"atlas", "atlas", "matches", "shelf", "atlas", "Not near the books! The matches are for the candle"},
        {"volumes", "atlas", "skull2", "shelf", "atlas", "He would only crowd the volumes: the old fellows belong in"},
        {"atlas", "atlas", "key", "drawer", "atlas", "The drawer has no keyhole: the key is for the locked door"},
        {"atlas", "atlas", "matches", "drawer", "atlas", "Not near the books! The matches are for the candle"},
        {"moths", "reading", "book_4", "tome_read", "reading",
         "Not the big book: the volume goes on the Night Atlas’s"},
        {"moths", "reading", "book_4", "fern", "reading", "Not the fern: the volume goes on the Night Atlas’s"},
        {"moths", "reading", "book_4", "bookcase", "reading", "the Night Atlas keeps its shelf out in the stacks"},
    };
    // Carried in from the room, the thing is sent from whatever else it meets there to its gap or its candle, still in
    // hand. What does not belong in the close-up at all is sent out of it, and goes back to the panel.
    struct InsideSteer
    {
        std::string_view moment;
        std::string_view item;
        std::string_view spot;
        std::string_view thing;
        std::string_view words;
        bool belongsThere = true;
        /// Where in the close-up the thing is clicked, when not at its middle.
        std::optional<Engine::CVector2> at = std::nullopt;
    };
    constexpr InsideSteer kInside[] = {
        {"volume", "book_2", "atlas", "drawer", "Not the drawer: the volume goes in its gap on the shelf above"},
        {"moths", "skull2", "niche", "plaque", "Not on the plaque: each skull stands on a candle of the niche"},
        // Between two candles.
        {"moths", "skull2", "niche", "candles", "Set him on a candle that has no skull yet"},
        // In the dark above the skulls.
        {"moths", "skull2", "niche", "candles", "Set him on a candle that has no skull yet", true, {{525, 300}}},
        // On the stones: beside either end of the ledge, in the arch beside the plaque, under the candles.
        {"moths", "skull2", "niche", "candles", "Set him on a candle that has no skull yet", true, {{265, 480}}},
        {"moths", "skull2", "niche", "candles", "Set him on a candle that has no skull yet", true, {{935, 480}}},
        {"moths", "skull2", "niche", "candles", "Set him on a candle that has no skull yet", true, {{330, 130}}},
        {"moths", "skull2", "niche", "candles", "Set him on a candle that has no skull yet", true, {{600, 600}}},
        {"moths", "book_4", "niche", "candles", "The old fellows keep no books: the volume goes on", false},
        {"moths", "book_4", "niche", "candles", "The old fellows keep no books", false, {{265, 480}}},
        {"moths", "book_4", "niche", "plaque", "Not the plaque: the volume goes on the Night Atlas’s shelf", false},
    };
    const auto aim = [&](const InsideSteer& steer) {
        return steer.at ? Engine::CPoint::FromVector2(player.Chapter().GetView().GetLocation().ToScreen(*steer.at))
                        : player.Aim(steer.thing);
    };
    size_t tried = 0;
    ExpectSteeredWhilePlaying(PlayChapter6, kSteers, [&](std::string_view moment) {
        for (const InsideSteer& steer : kInside)
        {
            if (steer.moment != moment)
                continue;
            SCOPED_TRACE(steer.at ? fmt::format("{} on {} at {}, {}", steer.item, steer.thing, steer.at->x, steer.at->y)
                                  : fmt::format("{} on {}", steer.item, steer.thing));
            if (steer.belongsThere)
            {
                player.Use(steer.item, steer.spot);
                player.Settle();
                if (steer.at)
                {
                    player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                    player.ClickAt(aim(steer));
                    player.Settle();
                    EXPECT_THAT(MessageLine(), HasSubstr(std::string(steer.words)));
                    EXPECT_TRUE(player.Holds(steer.item)) << "still in hand";
                }
                else
                    ExpectSentOnInHand(steer.item, steer.thing, steer.words);
            }
            else
            {
                player.Click(steer.spot);
                player.Settle();
                player.Hold(steer.item);
                player.ClickAt(aim(steer));
                player.Settle();
                EXPECT_THAT(MessageLine(), HasSubstr(std::string(steer.words)));
                EXPECT_TRUE(player.Carries(steer.item));
                EXPECT_FALSE(player.Holds(steer.item)) << "back in the panel";
            }
            moves.Click("exit");
            ++tried;
        }
    });
    EXPECT_EQ(tried, std::size(kInside));
}

// The stacks' bookcases speak of the muddled case only until it is sorted; the searched trolley, its drawer and
// its hat each answer for themselves where they are drawn over the bookcases, and the lit candle answers.
TEST_F(AnswersTest, TheLibraryAnswersWhereThePlayerClicks)
{
    Start(6);
    constexpr ExpectedRemarkAt kCases[] = {
        {"stacks", "stacks", {845, 300}, "muddled ones are next to the door"},
        {"reading", "stacks", {845, 300}, "the case by the door too"},
        {"reading", "stacks", {355, 300}, "the case by the door too"},
        {"reading", "stacks", {856, 495}, "top hat"},
        {"reading", "stacks", {940, 548}, "Lost gloves"},
        {"reading", "stacks", {1024, 500}, "trolley of lost property"},
        {"reading", "reading", {385, 420}, "Lit, and steady"},
        {"niche", "stacks", {135, 500}, "I to V"},
        {"niche", "reading", {490, 410}, "not a moth left"},
        {"niche", "reading", {450, 180}, "eight red eyes"},
        {"spool", "reading", {450, 285}, "open and empty"},
        // The plaque says plainly which skulls a click turns.
        {"skulls", "ossuary", {600, 190}, "a click turns a skull an eighth, and each skull from it to the third"},
    };
    int heard = 0;
    PlayChapter6(player, [&](std::string_view moment) { heard += HearRemarksAt(moment, kCases); });
    EXPECT_EQ(heard, std::ssize(kCases));
}

// The atlas's shelf says, each time that it is looked at or clicked, which volumes it still lacks and where they may
// be, and once all five stand on it, how they are sorted; a click then sorts them, and the shelf says nothing over it.
// What it asks for goes as the shelf takes the volume.
TEST_F(AnswersTest, TheAtlasSaysWhichVolumesItLacksAndWhereToLookForThem)
{
    Start(6);
    const auto shelfSays = [&] {
        const std::string from = player.Location();
        if (from != "stacks")
            player.TravelTo("stacks");
        player.Click("atlas");
        player.Settle();
        const std::string line = MessageLine();
        player.Click("exit");
        player.Settle();
        if (from != "stacks")
            player.TravelTo(from);
        return line;
    };
    std::map<std::string, std::string> lines;
    bool asked = false;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment == "stacks" || moment == "volume" || moment == "reading" || moment == "moths")
            lines[std::string(moment)] = shelfSays();
        if (moment == "reading")
        {
            // A volume on the shelf, clicked while IV is missing, is not lifted: the shelf says why.
            player.TravelTo("stacks");
            player.Click("atlas");
            player.Settle();
            player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
            player.Click("shelf");
            player.Settle();
            lines["clicked"] = MessageLine();
            player.Click("exit");
            player.Settle();
            player.TravelTo("reading");
        }
        if (moment == "sorted")
        {
            // Sorted, the atlas says so where the shelf stood.
            player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
            player.Click("atlas_done");
            player.Settle();
            lines["sorted"] = MessageLine();
        }
        if (moment == "volumes")
        {
            player.Wait(1.2);
            asked = player.Chapter().GetMessageLine().IsShowing(lines["moths"]);
            // All five shelved, a click on the shelf lifts a volume, and the line is left to the lock's answer.
            player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
            player.Click("shelf");
            player.Settle();
            lines["sorting"] = MessageLine();
            player.Click("exit");
            player.Settle();
            lines["all five"] = shelfSays();
            player.Click("atlas");
            player.Settle();
        }
    });
    EXPECT_THAT(lines["stacks"], HasSubstr("II and IV are missing. II must be here in the stacks"));
    EXPECT_THAT(lines["stacks"], HasSubstr("IV may be with Odile, in the reading room"));
    // The second volume carried, as when it was used on the atlas in the room, goes to its gap; shelved, it is done.
    EXPECT_THAT(lines["volume"], HasSubstr("Volume II goes in its gap: click the shelf with it"));
    EXPECT_THAT(lines["volume"], HasSubstr("IV may be with Odile, in the reading room"));
    EXPECT_THAT(lines["reading"], HasSubstr("Volume IV is still missing. It may be with Odile, in the reading room"));
    EXPECT_THAT(lines["clicked"], HasSubstr("Volume IV is still missing. It may be with Odile, in the reading room"));
    // The fourth found, and the second already on the shelf: the line asks for the fourth alone, and also says how they
    // are sorted, for the shelf may be filled within this visit; once it is, the line does not stay to ask for it.
    EXPECT_THAT(lines["moths"], HasSubstr("Volume IV goes in its gap: click the shelf with it"));
    EXPECT_THAT(lines["moths"], testing::Not(HasSubstr("set each")));
    EXPECT_THAT(lines["moths"], HasSubstr("click a volume, and another to swap the two"));
    EXPECT_FALSE(asked) << "The shelf still asks for a volume that it holds";
    EXPECT_THAT(lines["all five"], HasSubstr("A click lifts a volume"));
    EXPECT_EQ(lines["sorting"], "");
    EXPECT_THAT(lines["sorted"], HasSubstr("The Night Atlas, I to V, in its order at last"));
}

// The skulls' niche says, each time that it is looked at while a skull is missing, and when a skull is clicked then,
// that each candle wants one, for none turns until all four stand there; then how they are turned.
TEST_F(AnswersTest, TheNicheSaysThatItLacksSkullsUntilAllFourStandThere)
{
    Start(6);
    const auto nicheSays = [&] {
        player.Click("niche");
        player.Settle();
        const std::string line = MessageLine();
        player.Click("exit");
        player.Settle();
        return line;
    };
    std::map<std::string, std::string> lines;
    EXPECT_THROW(PlayChapter6(player,
                              [&](std::string_view moment) {
                                  if (moment == "reading")
                                      lines["none"] = nicheSays();
                                  if (moment != "a skull placed")
                                      return;
                                  lines["one"] = nicheSays();
                                  // The skull that stood there from the start, clicked before the others are in, does
                                  // not turn: the niche says why.
                                  player.Click("niche");
                                  player.Settle();
                                  player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                                  ClickSkull(player, 1);
                                  player.Settle();
                                  lines["clicked"] = MessageLine();
                                  player.Click("exit");
                                  player.Settle();
                                  // The last skull first, then the one between.
                                  for (const auto& [item, index] : {std::pair{"skull3", 3}, {"skull2", 2}})
                                  {
                                      player.Click("niche");
                                      player.Settle();
                                      PlaceSkull(player, item, index);
                                      player.Click("exit");
                                      player.Settle();
                                      lines[item] = nicheSays();
                                  }
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
    for (const char* placed : {"none", "one", "clicked", "skull3"})
        EXPECT_THAT(lines[placed],
                    HasSubstr("Each candle wants a skull, and the skulls will not turn until all four stand here"))
            << placed;
    EXPECT_THAT(lines["skull2"], HasSubstr("A click turns a skull an eighth clockwise. Turn them until all four lie"));
}

// Once all four stand, a click that the skulls leave to the candles, as one turns, says how they turn; from the winning
// turn on, with "Beautifully done!" over them, nothing more is said.
TEST_F(AnswersTest, TheNichesCandlesSayHowTheSkullsTurnUntilTheWinningTurn)
{
    Start(6);
    std::map<std::string, std::string> lines;
    const auto candlesSay = [&] {
        player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
        player.ClickAt(player.Aim("candles"));
        player.Wait(0.05);
        return MessageLine();
    };
    EXPECT_THROW(PlayChapter6(player,
                              [&](std::string_view moment) {
                                  if (moment == "skulls")
                                      lines["turning"] = candlesSay();
                                  if (moment != "eyes")
                                      return;
                                  lines["won"] = candlesSay();
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
    EXPECT_THAT(lines["turning"], HasSubstr("A click turns a skull an eighth clockwise"));
    EXPECT_EQ(lines["won"], "");
}

// "Each candle wants a skull": a skull held over the candle of an empty place goes in above it, as it would where the
// skull is to stand, and lights that candle.
TEST_F(AnswersTest, ASkullUsedOnACandleOfTheNicheStandsAboveIt)
{
    Start(6);
    struct Placed
    {
        std::string_view item;
        Engine::CVector2 candle;
        std::string_view flame;
    };
    constexpr Placed kPlaced[] = {
        {"skull2", {675, 540}, "flame3"},
        {"skull3", {825, 560}, "flame4"},
    };
    int placed = 0;
    EXPECT_THROW(PlayChapter6(player,
                              [&](std::string_view moment) {
                                  if (moment != "a skull placed")
                                      return;
                                  player.Click("niche");
                                  player.Settle();
                                  for (const Placed& skull : kPlaced)
                                  {
                                      EXPECT_FALSE(player.Sees(skull.flame)) << skull.item;
                                      player.Hold(skull.item);
                                      player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(skull.candle)));
                                      player.Wait(1.1);
                                      EXPECT_FALSE(player.Carries(skull.item)) << skull.item;
                                      EXPECT_TRUE(player.Sees(skull.flame)) << skull.item;
                                      ++placed;
                                  }
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
    EXPECT_EQ(placed, std::ssize(kPlaced));
}

// Until the candle is lit, the big book on Odile's desk says what it needs.
TEST_F(AnswersTest, TheBigBookInTheDarkAsksForTheCandle)
{
    Start(6);
    moves.Listen("arrival");
    moves.Take("skull1");
    WinMiniGame(player, "muddle", SolveBooks);
    moves.Use("key", "door");
    moves.Click("doorway");
    player.ReadOn();
    EXPECT_THAT(RemarkAt("reading", {490, 410}), HasSubstr("I need the candle lit to see"));
    // The skull found in the stacks cannot be set down in the dark niche either.
    player.Use("skull1", "niche_dark");
    player.Settle();
    EXPECT_THAT(MessageLine(), HasSubstr("The candle first"));
    EXPECT_TRUE(player.Carries("skull1"));
    EXPECT_FALSE(game.App().IsMiniGameRunning());
}

// The stacks' sconces and the cold candle go by the light that Wren has: none, the matches, then the candle lit.
TEST_F(AnswersTest, TheLibrarysLightsFollowTheFlameThatWrenHas)
{
    Start(6);
    moves.Listen("arrival");
    EXPECT_THAT(Remark("stacks", "left_sconce"), HasSubstr("something to strike"));
    WinMiniGame(player, "muddle", SolveBooks);
    moves.Search("trolley", "matches");
    EXPECT_THAT(Remark("stacks", "right_sconce"), HasSubstr("matches of my own"));
    // Lit already, the sconces send the matches on to the candle that wants them.
    for (const char* sconce : {"left_sconce", "right_sconce"})
        ExpectSteered(
            {"", "stacks", "matches", sconce, "stacks", "Lit already, and fixed to the wall. The matches are for"});
    moves.Use("key", "door");
    moves.Click("doorway");
    player.ReadOn();
    EXPECT_THAT(Remark("reading", "candle"), HasSubstr("matches from the lost property"));
    moves.Use("matches", "candle");
    player.Settle();
    EXPECT_THAT(Remark("stacks", "left_sconce"), HasSubstr("Odile’s candle burns now"));
}

TEST_F(AnswersTest, OdileSpeaksOfWhatIsStillToDo)
{
    Start(6);
    std::map<std::string, std::string> answers;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment == "reading" || moment == "niche" || moment == "wound")
            answers[std::string(moment)] = Answer("restorer");
        if (moment == "moths")
        {
            // Handed to her, her fourth volume is sent on to the atlas's shelf, and kept.
            player.Use("book_4", "restorer");
            answers["volume"] = SpokenLine();
            player.ReadOn();
            EXPECT_TRUE(player.Carries("book_4"));
        }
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
    EXPECT_THAT(answers["volume"], HasSubstr("My fourth volume! Not to me, dear: shelve it with the others"));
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
    EXPECT_THAT(line(), HasSubstr("for the candle on Odile’s desk, in the reading room"));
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

// The crank used on the sluice in the bed is fitted in the gates' socket at once, and the gates can be set; used on
// anything else there, it is sent to the gates.
TEST_F(AnswersTest, TheCrankUsedOnTheSluiceIsFittedInItsGatesAtOnce)
{
    const auto line = [&] {
        return std::string(player.Chapter().GetHud().GetControl(HudControl::MessageLine).GetText().c_str());
    };
    Start(3);
    EXPECT_THROW(PlayChapter2(player,
                              [&](std::string_view moment) {
                                  if (moment != "bed")
                                      return;
                                  // The bench, searched, still answers a click.
                                  EXPECT_THAT(Remark("glasshouse", "bench_done"), HasSubstr("the one thing on it"));
                                  // What a crank is likely to be tried on first in the bed sends it to the gates.
                                  for (const auto& [target, words] : {std::pair{"barrel", "Not the barrel"},
                                                                      {"pipework", "Not the pipes"},
                                                                      {"buds", "Not the flowers"},
                                                                      {"owl", "Not the owl"}})
                                  {
                                      player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                                      player.Use("crank", target);
                                      player.Settle();
                                      EXPECT_EQ(player.Location(), "bed") << target;
                                      EXPECT_THAT(line(), HasSubstr(std::string(words) +
                                                                    ": the crank fits the square socket by the gates"))
                                          << target;
                                      EXPECT_TRUE(player.Carries("crank")) << target;
                                  }
                                  // The spout from the gates to the barrel is the sluice's as well.
                                  player.ClickAt(player.OnScreen({330, 387}));
                                  player.Settle();
                                  EXPECT_EQ(player.Location(), "gates");
                                  player.TravelTo("bed");
                                  // The bushes above the spout are not the sluice.
                                  player.Hold("crank");
                                  player.ClickAt(player.OnScreen({330, 320}));
                                  player.Settle();
                                  EXPECT_EQ(player.Location(), "bed");
                                  player.Use("crank", "sluice");
                                  ExpectGoneOnIn("gates", "crank", "socket", "Slide each gate");
                                  MoveSlider(player, "gate1", 3);
                                  MoveSlider(player, "gate2", 1);
                                  MoveSlider(player, "gate3", 4);
                                  MoveSlider(player, "gate4", 2);
                                  EXPECT_TRUE(player.WaitUntil([&] { return player.Location() == "bed"; }, 10));
                                  player.Settle();
                                  EXPECT_THAT(Remark("bed", "sluice_done"), HasSubstr("just as the rota says"));
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

// While the tutorial waits to ask for the portrait, the strip above the panel does not lead out of the hall, as the
// Back button does not.
TEST_F(AnswersTest, TheTutorialKeepsThePlayerInTheHallUntilItAsksForThePortrait)
{
    Start(1);
    const Tutorial& tutorial = WalkIntoTheHallAsTheTutorialAsks();
    const auto awaitTip = [&](std::string_view text) { AwaitTip(tutorial, text); };
    ASSERT_EQ(player.Location(), "hall");
    ASSERT_EQ(tutorial.GetHintAlpha(), 0) << "the tip to talk to the portrait shows at once";

    const int panelTop = 768 - player.Chapter().GetInventoryPanel().GetPanelRect().Height();
    player.ClickAt({250, panelTop - 2});
    player.Settle();
    EXPECT_EQ(player.Location(), "hall");
    awaitTip("TUTORIAL_TALK");
    moves.Click("portrait");
    moves.Listen("talk");
    moves.Await("the tutorial's end", [&] { return tutorial.IsFinished(); });
}

// The remark that greets the player in the hall stays to be read when the portrait is clicked before the tutorial
// asks for it; the tip to talk to the portrait comes in its time, beside it.
TEST_F(AnswersTest, TheHallsFirstRemarkOutlastsAClickThatTheTutorialHoldsBack)
{
    Start(1);
    const Tutorial& tutorial = WalkIntoTheHallAsTheTutorialAsks();
    ASSERT_EQ(player.Location(), "hall");
    ASSERT_THAT(MessageLine(), HasSubstr("Something clinked behind me"));
    const auto remarkShows = [&] {
        const Engine::Controls::CBaseControl& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
        return line.IsVisible() && line.GetColor().a == 1.0f;
    };
    ASSERT_TRUE(remarkShows());

    player.ClickAt(player.Aim("portrait"));
    ASSERT_EQ(tutorial.GetHintAlpha(), 0) << "the tip to talk to the portrait shows at once";
    player.Wait(2);
    EXPECT_TRUE(remarkShows());
    AwaitTip(tutorial, "TUTORIAL_TALK");
    EXPECT_TRUE(player.WaitUntil([&] { return !remarkShows(); }, 6));
}

// The hall's greeting names the coin that clinked, and the coin on the clock is in plain sight: once the tip to talk to
// the portrait is up, they are taken as the click is made, and the tip still waits for the portrait. A player who
// walks out meanwhile finds no tip pointing into the garden, and the tip over the portrait again on coming back.
TEST_F(AnswersTest, TheHallsThingsAreTakenWhileTheTipAsksForThePortrait)
{
    Start(1);
    const Tutorial& tutorial = WalkIntoTheHallAsTheTutorialAsks();
    ASSERT_EQ(player.Location(), "hall");
    AwaitTip(tutorial, "TUTORIAL_TALK");

    // Out by Back, the pointer resting on the panel as the garden comes in: the tip waits unseen there.
    player.ClickAt(Engine::CPoint::FromVector2(
        player.Chapter().GetHud().GetControl(HudControl::Back).GetScreenRect().ToRectF().Center()));
    player.PointAt(Engine::CPoint::FromVector2(player.Chapter().GetInventoryPanel().GetPanelRect().ToRectF().Center()));
    ASSERT_TRUE(player.WaitUntil([&] { return player.Location() == "garden"; }));
    bool tipInTheGarden = false;
    for (int tenth = 0; tenth < 15; ++tenth)
    {
        player.Wait(0.1);
        tipInTheGarden = tipInTheGarden || player.Chapter().GetTutorialBalloon().GetBalloon();
    }
    EXPECT_FALSE(tipInTheGarden);
    moves.Click("doorway");
    ASSERT_EQ(player.Location(), "hall");
    EXPECT_TRUE(player.WaitUntil([&] { return player.Chapter().GetTutorialBalloon().GetBalloon() != nullptr; }));
    EXPECT_NO_THROW(moves.Take("coin"));
    EXPECT_EQ(tutorial.GetText(), "TUTORIAL_TALK");
    moves.Click("portrait");
    moves.Listen("talk");
    moves.Await("the tutorial's end", [&] { return tutorial.IsFinished(); });
}

// The tutorial lets only what its balloon points at be clicked. Anything else comes to nothing as a click beside
// everything does, with the ring of a miss, and the key in hand stays there.
TEST_F(AnswersTest, WhatTheTutorialDoesNotAskForYetComesToNothingAsAMiss)
{
    Start(1);
    const Tutorial& tutorial = *player.Chapter().GetTutorial();
    MissRings rings(game);
    const auto awaitTip = [&](std::string_view text) {
        moves.Await(text, [&] { return tutorial.GetText() == text && tutorial.GetHintAlpha() > 0; });
        rings.Forget();
    };
    const auto clickTheCoin = [&](std::string_view moment) {
        player.ClickAt(player.Aim("first_coin"));
        player.Settle();
        EXPECT_EQ(rings.Seen().size(), 1u) << moment;
        EXPECT_TRUE(player.Sees("first_coin")) << moment;
    };
    moves.Listen("arrival");
    awaitTip("TUTORIAL_TAKE");
    clickTheCoin("before the key is taken");
    player.ClickAt(player.Aim("key"));
    awaitTip("TUTORIAL_SELECT");
    clickTheCoin("with the key in the panel");
    player.Hold("key");
    awaitTip("TUTORIAL_USE");
    clickTheCoin("with the key in hand");
    EXPECT_TRUE(player.Holds("key"));

    player.ClickAt(player.Aim("door"));
    awaitTip("TUTORIAL_COIN");
    moves.Take("first_coin");
    EXPECT_THAT(rings.Seen(), testing::IsEmpty());
}

// The lawn's pond looks as if the flowers' water might come from it: the crank and the tap used on it, or the tap on
// the sluice, say where they go, and so do the other things of the lawn and the glasshouse that they are tried on.
TEST_F(AnswersTest, TheGardenSteersWhatIsUsedInTheWrongPlace)
{
    Start(3);
    constexpr ExpectedSteer kSteers[] = {
        {"glasshouse", "lawn", "crank", "pond", "lawn", "Not the pond: the crank fits the sluice"},
        {"glasshouse", "lawn", "crank", "frog", "lawn", "Not the frog: the crank fits the sluice"},
        {"glasshouse", "lawn", "crank", "summerhouse_lamp", "lawn", "Not the lantern: the crank fits the sluice"},
        {"glasshouse", "glasshouse", "crank", "rota", "glasshouse", "each gate its drops. The crank fits the sluice"},
        {"glasshouse", "glasshouse", "crank", "ferns", "glasshouse", "never ask for water. The crank fits the sluice"},
        {"bed", "lawn", "tap", "pond", "lawn", "Not the pond: the tap goes in the barrel"},
        {"bed", "lawn", "tap", "frog", "lawn", "Not the frog: the tap goes in the barrel"},
        {"bed", "glasshouse", "tap", "lantern", "glasshouse", "Not the lantern: the tap goes in the barrel"},
        {"bed", "bed", "tap", "sluice", "bed", "Not the sluice: the tap goes in the barrel"},
        {"bed", "bed", "tap", "buds", "bed", "Not the flowers: the tap goes in the barrel"},
        {"bed", "bed", "tap", "owl", "bed", "Not the owl: the tap goes in the barrel"},
    };
    ExpectSteeredWhilePlaying(PlayChapter2, kSteers);
}

// The crank used on the sluice before the gates were ever looked at still fits, and the gates show at their top stop,
// wherever the crank touched the sluice, and can be set.
TEST_F(AnswersTest, TheCrankUsedOnTheSluiceBeforeItsGatesWereSeenBringsTheGates)
{
    Start(3);
    EXPECT_THROW(PlayChapter2(player,
                              [&](std::string_view moment) {
                                  if (moment != "bed")
                                      return;
                                  player.Use("crank", "sluice");
                                  ExpectGoneOnIn("gates", "crank", "socket", "Slide each gate");
                                  for (const char* gate : {"gate1", "gate2", "gate3", "gate4"})
                                  {
                                      const auto& slider = dynamic_cast<const CQuestSliderObject&>(player.Object(gate));
                                      EXPECT_EQ(slider.GetStopIndex(), 0) << gate;
                                  }
                                  MoveSlider(player, "gate1", 3);
                                  MoveSlider(player, "gate2", 1);
                                  MoveSlider(player, "gate3", 4);
                                  MoveSlider(player, "gate4", 2);
                                  EXPECT_TRUE(player.WaitUntil([&] { return player.Location() == "bed"; }, 10));
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

// A gate moved to a wrong stop lights red, so that it looks neither like one not yet moved, whose lamp is dark, nor
// like one at its plant's share, whose lamp is green. A click that leaves a gate where it was does not count as a move.
TEST_F(AnswersTest, AGateMovedToAWrongStopLooksUnlikeOneNotYetMoved)
{
    Start(3);
    const auto lampOf = [&](std::string_view gate) -> std::string {
        const auto& slider = dynamic_cast<const CQuestSliderObject&>(player.Object(gate));
        const Engine::CPoint middle = Engine::CPoint::FromVector2(slider.GetStops().at(size_t(slider.GetStopIndex())));
        const Engine::CPoint pixel = game.App().GetGraphics().GameToScreen(player.OnScreen(middle));
        const uint32_t color = game.Screenshot().At(pixel.x, pixel.y);
        const int red = Engine::RedOf(color);
        const int green = Engine::GreenOf(color);
        const int blue = Engine::BlueOf(color);
        if (red > green + 80 && red > blue + 60)
            return "red";
        if (green > red + 60 && green > blue + 30)
            return "green";
        return Lightness(color) < 100 ? "dark" : "other";
    };
    // Off the handles, where the pointer would hide a lamp.
    const auto lookAway = [&] {
        player.PointAt(player.OnScreen({600, 570}));
        player.Wait(0.2);
    };
    struct Move
    {
        const char* gate;
        int stop;
        std::string_view lamp;
    };
    // The rota gives the first gate three drops and the second one.
    constexpr Move kMoves[] = {
        {"gate1", 0, "dark"}, {"gate1", 2, "red"}, {"gate1", 0, "red"}, {"gate1", 3, "green"}, {"gate2", 4, "red"},
    };
    EXPECT_THROW(PlayChapter2(player,
                              [&](std::string_view moment) {
                                  if (moment != "bed")
                                      return;
                                  player.Use("crank", "sluice");
                                  ExpectGoneOnIn("gates", "crank", "socket", "Slide each gate");
                                  for (const auto& [gate, stop, lamp] : kMoves)
                                  {
                                      MoveSlider(player, gate, stop);
                                      lookAway();
                                      EXPECT_EQ(lampOf(gate), lamp) << gate << " at " << stop;
                                      EXPECT_EQ(lampOf("gate4"), "dark") << "untouched";
                                  }
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);

    // Played on another day, the gates stand as they were left, and so do their lamps: one left below its top stop,
    // where every gate starts, has been moved.
    Start(3);
    player.Settle();
    ASSERT_EQ(player.Location(), "gates");
    lookAway();
    EXPECT_EQ(lampOf("gate1"), "green");
    EXPECT_EQ(lampOf("gate2"), "red");
    EXPECT_EQ(lampOf("gate3"), "dark");
    EXPECT_EQ(lampOf("gate4"), "dark");
}

namespace
{

struct CrankFitting
{
    const char* where;
    const char* room;
    Engine::CPoint point;
};

// The lowest points of the socket, above the tracks, and of the sluice, beside a gate's fourth stop.
const CrankFitting kCrankFittings[] = {{"the socket", "gates", {865, 208}}, {"the sluice", "bed", {190, 430}}};

void PrintTo(const CrankFitting& fitting, std::ostream* out)
{
    *out << fitting.where;
}

class GatesStartTest : public AnswersTest, public testing::WithParamInterface<CrankFitting>
{
};

} // namespace

// However the crank is fitted, and though the gates were looked at before, they show at their top stop, not at the one
// beside the point where the crank touched: that could stand at a gate's answer, green before it was moved, or read as
// moved after a save.
TEST_P(GatesStartTest, TheGatesStartAtTheirTopStopWhereverTheCrankIsFitted)
{
    const auto& [where, room, point] = GetParam();
    Start(3);
    EXPECT_THROW(PlayChapter2(player,
                              [&](std::string_view moment) {
                                  if (moment != "bed")
                                      return;
                                  player.Click("sluice");
                                  player.Settle();
                                  ASSERT_EQ(player.Location(), "gates");
                                  if (player.Location() != room)
                                      player.TravelTo(room);
                                  player.Hold("crank");
                                  player.ClickAt(player.OnScreen(point));
                                  ExpectGoneOnIn("gates", "crank", "socket", "Slide each gate");
                                  for (const char* gate : {"gate1", "gate2", "gate3", "gate4"})
                                  {
                                      const auto& slider = dynamic_cast<const CQuestSliderObject&>(player.Object(gate));
                                      EXPECT_EQ(slider.GetStopIndex(), 0) << gate;
                                  }
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

INSTANTIATE_TEST_SUITE_P(Fittings, GatesStartTest, testing::ValuesIn(kCrankFittings));

// Once the flowers are out, the bed says so, and its pipes show the water that the close-up led through them.
TEST_F(AnswersTest, TheBedSaysThatItsFlowersAreOut)
{
    Start(3);
    bool tried = false;
    PlayChapter2(player, [&](std::string_view moment) {
        if (moment != "blooms")
            return;
        EXPECT_THAT(Remark("bed", "sluice_done"), HasSubstr("just as the rota says"));
        EXPECT_THAT(Remark("bed", "blooms"), HasSubstr("Out, every one"));
        EXPECT_TRUE(player.Sees("pipes_done"));
        EXPECT_FALSE(player.Sees("pipes"));
        EXPECT_THAT(Remark("bed", "pipes_done"), HasSubstr("Water runs through every pipe"));
        tried = true;
    });
    EXPECT_TRUE(tried);
}

// The barrel, clicked where it is drawn, answers for its tap before the tap is in and after; the tap answers with it,
// and the bush and the pipe beside them do not: the pipe speaks of its water. The tap may go in before the water
// comes, or after.
TEST_F(AnswersTest, TheBarrelSaysWhetherItHasItsTap)
{
    Start(3);
    constexpr ExpectedRemarkAt kClicks[] = {
        // The barrel's middle, before the tap and after.
        {"bed", "bed", {400, 525}, "it has lost its tap"},
        {"blooms", "bed", {400, 525}, "The tap is in; whatever water reaches the barrel will go on to the pipes."},
        // The left of its bulge; the right of it, above the tap; the tap's spout.
        {"blooms", "bed", {341, 525}, "The tap is in"},
        {"blooms", "bed", {459, 495}, "The tap is in"},
        {"blooms", "bed", {482, 545}, "The tap is in"},
        // The bush above the tap, and the top of the pipe below it.
        {"blooms", "bed", {480, 470}, ""},
        {"blooms", "bed", {480, 590}, "Water runs through every pipe now"},
    };
    int heard = 0;
    PlayChapter2(player, [&](std::string_view moment) { heard += HearRemarksAt(moment, kClicks); });
    EXPECT_EQ(heard, std::ssize(kClicks));
}

// The lawn's pond answers out to its stone rim, all round, and not on the grass beyond it.
TEST_F(AnswersTest, ThePondAnswersToItsRim)
{
    Start(3);
    constexpr ExpectedRemarkAt kClicks[] = {
        {"lawn", "lawn", {800, 556}, "A painted pond"},
        {"lawn", "lawn", {930, 615}, "A painted pond"},
        {"lawn", "lawn", {600, 690}, "A painted pond"},
        {"lawn", "lawn", {400, 552}, "A painted pond"},
        {"lawn", "lawn", {800, 540}, ""},
    };
    int heard = 0;
    PlayChapter2(player, [&](std::string_view moment) { heard += HearRemarksAt(moment, kClicks); });
    EXPECT_EQ(heard, std::ssize(kClicks));
}

} // namespace

namespace
{

struct ScalesRound
{
    std::string_view gem;
    int mass;
};

/// How the three gems are weighed: in what order, and how the last one is brought to balance.
struct ScalesWay
{
    std::string_view name;
    std::array<ScalesRound, 3> rounds;
    void (*weighLast)(Player&, const ScalesRound&);
};

void LayThenLoad(Player& player, const ScalesRound& round)
{
    LayGemOnScales(player, round.gem);
    LoadScales(player, round.mass);
}

void LoadThenLay(Player& player, const ScalesRound& round)
{
    LoadScales(player, round.mass);
    player.Wait(1.1);
    LayGemOnScales(player, round.gem);
}

// After the emerald, weighed by 5, 10 and 15, lifting the 5 off balances the ruby; the 5 is still in hand.
void LiftFiveOff(Player& player, const ScalesRound& round)
{
    LayGemOnScales(player, round.gem);
    const auto& scales =
        dynamic_cast<const CQuestLogicObjectChapter3Scales&>(*player.Chapter().GetCurrentLocation()->GetLogicObject());
    const CScalesWeight& five = scales.GetWeights().front();
    EXPECT_EQ(five.GetMass(), 5);
    EXPECT_NE(five.plate, nullptr);
    player.Wait(1.1);
    player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(five.GetPosition() + Engine::CVector2(12, 20))));
    player.PointAt(player.OnScreen({300, 480}));
}

const ScalesWay kScalesWays[] = {
    {"in their order, weights put on last", {{{"gem1", 25}, {"gem2", 30}, {"gem3", 45}}}, LayThenLoad},
    {"the ruby last, a weight lifted off", {{{"gem3", 45}, {"gem2", 30}, {"gem1", 25}}}, LiftFiveOff},
    {"the emerald last, laid on weights that balance it", {{{"gem3", 45}, {"gem1", 25}, {"gem2", 30}}}, LoadThenLay},
};

void PrintTo(const ScalesWay& way, std::ostream* out)
{
    *out << way.name;
}

class ScalesWinTest : public AnswersTest, public testing::WithParamInterface<ScalesWay>
{
};

} // namespace

// However the gems are weighed, the win is praised on its plate soon after the last one balances under the lit lamp,
// stands there long enough to be read, and the rest is said in the cellar, where the scales lead.
TEST_P(ScalesWinTest, TheScalesPraiseTheirWinHoweverTheLastGemIsWeighed)
{
    const ScalesWay& way = GetParam();
    SCOPED_TRACE(way.name);
    // The weighed gem stands a second under the lamp before its labelled twin takes it, and the praise follows.
    constexpr double kPraisedWithin = 2;
    struct Weighed
    {
    };
    // The walk goes on after its pause: a failure there ends it all the same.
    const auto require = [](bool met, std::string_view what) {
        if (!met)
        {
            ADD_FAILURE() << what;
            throw Weighed{};
        }
    };
    Start(1);
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "gems")
                                      return;
                                  moves.Click("jewel_scales");
                                  const auto& scales = dynamic_cast<const CQuestLogicObjectChapter3Scales&>(
                                      *player.Chapter().GetCurrentLocation()->GetLogicObject());
                                  WeighGem(player, way.rounds[0].gem, way.rounds[0].mass);
                                  WeighGem(player, way.rounds[1].gem, way.rounds[1].mass);
                                  way.weighLast(player, way.rounds[2]);
                                  require(player.WaitUntil([&] { return scales.GetLightLevel() >= 1; }, 5),
                                          "the last gem does not balance");
                                  const auto praised = [&] { return Praise() == "Beautifully done!"; };
                                  require(player.WaitUntil(praised, kPraisedWithin), "not praised");
                                  EXPECT_EQ(player.Location(), "scales");
                                  double seconds = 0;
                                  while (praised() && player.Location() == "scales" && seconds < 10)
                                  {
                                      player.Wait(player.frame);
                                      seconds += player.frame;
                                  }
                                  EXPECT_GE(seconds, 2.4) << "praised too briefly to be read";
                                  require(player.WaitUntil([&] { return player.Location() == "cellar"; }, 5),
                                          "the scales stay open");
                                  player.Settle();
                                  EXPECT_THAT(MessageLine(), HasSubstr("All three are weighed and labelled"));
                                  for (const ScalesRound& round : way.rounds)
                                      EXPECT_TRUE(player.Carries(std::string(round.gem) + "_sign")) << round.gem;
                                  throw Weighed{};
                              }),
                 Weighed);
}

INSTANTIATE_TEST_SUITE_P(Ways, ScalesWinTest, testing::ValuesIn(kScalesWays));

// A gem that the scales cannot take says why: that the click missed a bare plate, where it stays in hand for another
// try; or, back to the panel, that another gem waits to be weighed, or that no plate is bare and a weight must come off
// first, from a click or as it is carried in from the cellar.
TEST_F(AnswersTest, AGemTheScalesCannotTakeSaysWhy)
{
    // Left of the scales' area, in the close-up's pixels.
    constexpr float kJustOff = 6;
    // The walk weighs the gems itself: it ends here.
    struct Refused
    {
    };
    Start(1);
    const auto bringTo = [&](std::string_view gem, const CScalesPlate& plate) {
        player.Hold(gem);
        player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(plate.GetPosition())));
        player.Settle();
    };
    EXPECT_THROW(
        PlayChapter3(player,
                     [&](std::string_view moment) {
                         if (moment != "gems")
                             return;
                         moves.Click("jewel_scales");
                         const auto& scales = dynamic_cast<const CQuestLogicObjectChapter3Scales&>(
                             *player.Chapter().GetCurrentLocation()->GetLogicObject());
                         const auto& [first, second] = scales.GetBalance().plates;

                         // Just under the bare left plate, the click only missed it.
                         const Engine::CRect reach = scales.GetBalance().GetReach(second);
                         player.Hold("gem2");
                         player.ClickAt(player.OnScreen({(reach.left + reach.right) / 2, reach.bottom + 20}));
                         player.Settle();
                         EXPECT_THAT(MessageLine(), HasSubstr("The emerald goes on a bare plate: click on "
                                                              "the plate itself."));
                         EXPECT_TRUE(player.Holds("gem2"));
                         EXPECT_FALSE(player.Object("gem2").inUse);
                         EXPECT_TRUE(second.weights.empty());

                         // A weight clicked with it in hand is lifted, and a click off the plates puts it back.
                         player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                         const CScalesWeight& lifted = scales.GetWeights().front();
                         const Engine::CVector2 home = lifted.GetPosition();
                         player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(home + Engine::CVector2(12, 20))));
                         player.Settle();
                         EXPECT_FALSE(player.Holds("gem2"));
                         EXPECT_TRUE(player.Carries("gem2"));
                         EXPECT_THAT(MessageLine(), Not(HasSubstr("goes on a bare plate")));
                         // Between the plates, above the stand's foot.
                         player.PointAt(player.OnScreen(Engine::CPoint(600, 470)));
                         player.Settle();
                         EXPECT_NE(lifted.GetPosition(), home) << "The weight follows the pointer";
                         player.ClickAt(player.OnScreen(Engine::CPoint(600, 560)));
                         player.Settle();
                         EXPECT_EQ(lifted.GetPosition(), home);
                         EXPECT_EQ(lifted.plate, nullptr);

                         // The ruby lies on a plate unweighed: the emerald brought to the bare one, or just
                         // under it, waits.
                         LayGemOnScales(player, "gem1");
                         ASSERT_TRUE(player.Object("gem1").inUse);
                         bringTo("gem2", first);
                         EXPECT_THAT(
                             MessageLine(),
                             HasSubstr("One gem at a time: weigh the one on the plate first, then the emerald."));
                         player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                         player.Hold("gem2");
                         player.ClickAt(player.OnScreen({(reach.left + reach.right) / 2, reach.bottom + 20}));
                         player.Settle();
                         EXPECT_THAT(MessageLine(), HasSubstr("One gem at a time: weigh the one on the plate first"));
                         EXPECT_FALSE(player.Object("gem2").inUse);
                         EXPECT_FALSE(player.Holds("gem2"));
                         EXPECT_TRUE(player.Carries("gem2"));

                         // Just off the scales' left edge, with the emerald's picture still over them, as the room
                         // finds what a carried thing is used on: it waits all the same.
                         player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                         const Engine::CRectF area = player.Object("pans_busy").GetPlaceObject().GetBounds();
                         const auto justOff = Engine::CPoint::FromVector2({area.left - kJustOff, area.Center().y});
                         player.Hold("gem2");
                         player.ClickAt(player.OnScreen(justOff));
                         player.Settle();
                         EXPECT_THAT(MessageLine(), HasSubstr("One gem at a time: weigh the one on the plate first"));

                         // Weights on both plates: the sapphire has no plate to go on.
                         moves.Click("exit");
                         moves.Click("jewel_scales");
                         LoadScales(player, 10);
                         const CScalesWeight& five = scales.GetWeights().front();
                         ASSERT_EQ(five.GetMass(), 5);
                         player.Wait(1.1);
                         player.ClickAt(player.OnScreen(
                             Engine::CPoint::FromVector2(five.GetPosition() + Engine::CVector2(12, 20))));
                         player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(second.GetPosition())));
                         ASSERT_FALSE(first.weights.empty());
                         ASSERT_FALSE(second.weights.empty());
                         // On the plate's rim, beside the weight, which a click would lift.
                         const Engine::CRect rim = second.GetRect();
                         player.Hold("gem3");
                         player.ClickAt(player.OnScreen({rim.left + 6, (rim.top + rim.bottom) / 2}));
                         player.Settle();
                         EXPECT_THAT(MessageLine(), HasSubstr("No plate is bare. Click a weight on a plate, then "
                                                              "the table to put it back, and lay the sapphire"));
                         EXPECT_FALSE(player.Object("gem3").inUse);
                         EXPECT_FALSE(player.Holds("gem3"));
                         EXPECT_TRUE(player.Carries("gem3"));

                         // Brought from the cellar to those plates, it is told how to make room as it comes
                         // in.
                         moves.Click("exit");
                         player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                         player.Use("gem3", "jewel_scales");
                         EXPECT_EQ(player.Location(), "scales");
                         EXPECT_THAT(MessageLine(), HasSubstr("then the table to put it back"));
                         EXPECT_FALSE(player.Holds("gem3")) << "carried in held, unanswered";
                         EXPECT_TRUE(player.Carries("gem3"));
                         throw Refused{};
                     }),
        Refused);
}

// A gem used on the scales in the cellar is carried in and laid on a plate, ready to be weighed there.
TEST_F(AnswersTest, AGemUsedOnTheScalesInTheCellarGoesOnAPlate)
{
    // The walk weighs the ruby itself: it ends here.
    struct Weighed
    {
    };
    Start(1);
    EXPECT_THROW(
        PlayChapter3(player,
                     [&](std::string_view moment) {
                         if (moment != "gems")
                             return;
                         player.Use("gem1", "jewel_scales");
                         player.Settle();
                         EXPECT_EQ(player.Location(), "scales");
                         const auto* scales = dynamic_cast<const CQuestLogicObjectChapter3Scales*>(
                             player.Chapter().GetCurrentLocation()->GetLogicObject());
                         if (!scales)
                             throw Weighed{};
                         EXPECT_TRUE(player.Object("gem1").inUse) << "the ruby is not on the scales";
                         EXPECT_FALSE(player.Holds("gem1"));
                         const auto& [first, second] = scales->GetBalance().plates;
                         EXPECT_EQ(first.GetMass() + second.GetMass(), 25);
                         EXPECT_THAT(MessageLine(), HasSubstr("a weight lifted and clicked on the table goes back"))
                             << "the close-up's own line, not lost under the beam's words";
                         // It is weighed there as though it had been laid by hand: 10 and 15 on the other plate.
                         const CScalesPlate& other = first.weights.empty() ? first : second;
                         for (const CScalesWeight& weight : scales->GetWeights())
                         {
                             if (weight.GetMass() != 10 && weight.GetMass() != 15)
                                 continue;
                             player.Wait(1.1);
                             player.ClickAt(player.OnScreen(
                                 Engine::CPoint::FromVector2(weight.GetPosition() + Engine::CVector2(12, 20))));
                             player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(
                                 other.GetPosition() + Engine::CVector2(weight.GetMass() == 10 ? -60.f : 20.f, 0))));
                         }
                         EXPECT_TRUE(player.WaitUntil([&] { return player.Carries("gem1_sign"); }, 5))
                             << "the ruby laid on from the cellar is not weighed";
                         throw Weighed{};
                     }),
        Weighed);
}

namespace
{

class TutorialBalloonTest : public AnswersTest, public testing::WithParamInterface<Engine::CPoint>
{
protected:
    /// The balloon points at the object from just above or just below it, and stands or hangs on that side of it.
    void ExpectInViewUnderTheBalloon(std::string_view name)
    {
        SCOPED_TRACE(name);
        // The balloon is aimed while the cursor is in the scene.
        player.PointAt({GetParam().x / 2, 40});
        player.Wait(0.1);
        const CPartGame& chapter = player.Chapter();
        const CQuestHintDlg* balloon = chapter.GetTutorialBalloon().GetBalloon();
        ASSERT_NE(balloon, nullptr);
        const Engine::CRectF bounds = player.Object(name).GetBounds();
        const ViewTransform& view = chapter.GetView().GetLocation();
        const Engine::CPoint topLeft = Engine::CPoint::FromVector2(view.ToScreen({bounds.left, bounds.top}));
        const Engine::CPoint bottomRight = Engine::CPoint::FromVector2(view.ToScreen({bounds.right, bounds.bottom}));
        const Engine::CRect drawn{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        const Engine::CPoint tip = chapter.GetStepState().tutorialTarget;

        EXPECT_TRUE(tip.x > drawn.left && tip.x < drawn.right)
            << tip.x << " beside " << drawn.left << ".." << drawn.right;
        const bool fromAbove = tip.y < drawn.top;
        EXPECT_TRUE(fromAbove || tip.y > drawn.bottom)
            << "The tip at " << tip.y << " reaches into " << drawn.top << ".." << drawn.bottom;
        EXPECT_LT(fromAbove ? drawn.top - tip.y : tip.y - drawn.bottom, 8) << "The tip stops short of it";
        const Engine::CRect around = balloon->GetScreenRect();
        EXPECT_TRUE(fromAbove ? around.bottom <= drawn.top : around.top >= drawn.bottom)
            << "The balloon " << around.top << ".." << around.bottom << " covers " << drawn.top << ".." << drawn.bottom;
    }
};

} // namespace

// Wherever the tutorial's balloon points in the scene, its tip and the balloon leave the whole of what it points at in
// view, however large the window.
TEST_P(TutorialBalloonTest, TheTutorialsBalloonPointsAtEachThingWithoutCoveringIt)
{
    const Engine::CPoint window = GetParam();
    Start(1, fmt::format("window_width='{}' window_height='{}'", window.x, window.y));
    const Tutorial& tutorial = *player.Chapter().GetTutorial();
    const auto awaitTip = [&](std::string_view text) {
        moves.Await(text, [&] {
            return tutorial.GetText() == text && tutorial.GetHintAlpha() > 0 &&
                   player.Chapter().GetTutorialBalloon().GetBalloon();
        });
    };
    moves.Listen("arrival");
    awaitTip("TUTORIAL_TAKE");
    ExpectInViewUnderTheBalloon("key");
    player.ClickAt(player.Aim("key"));
    awaitTip("TUTORIAL_SELECT");
    player.Hold("key");
    awaitTip("TUTORIAL_USE");
    ExpectInViewUnderTheBalloon("door");
    player.ClickAt(player.Aim("door"));
    awaitTip("TUTORIAL_COIN");
    ExpectInViewUnderTheBalloon("first_coin");
    moves.Take("first_coin");
    awaitTip("TUTORIAL_WALK");
    ExpectInViewUnderTheBalloon("doorway");
    moves.Click("doorway");
    awaitTip("TUTORIAL_TALK");
    ExpectInViewUnderTheBalloon("portrait");
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialBalloonTest,
                         testing::Values(Engine::CPoint(1024, 768), Engine::CPoint(1680, 1050)));

using SearchPraiseTest = TutorialBalloonTest;

// The studio's search is praised clear of its tilted painting: the gilt, the brightest thing there, would show through
// the plate as it fades in and out, and read as lying over the words.
TEST_P(SearchPraiseTest, TheStudiosSearchIsPraisedClearOfItsTiltedPainting)
{
    const Engine::CPoint window = GetParam();
    Start(1, fmt::format("window_width='{}' window_height='{}'", window.x, window.y));
    int praised = 0;
    int covering = 0;
    game.SetAfterTick([&] {
        if (!game.Shows<CPartGame>() || player.Location() != "bench" || Praise() != "Beautifully done!")
            return;
        ++praised;
        const CPlaceObjectNode* painting =
            player.Chapter().GetCurrentLocation()->GetPlace().FindObject("street_painting");
        ASSERT_NE(painting, nullptr);
        const Engine::CRectF bounds = painting->GetWorldBounds();
        const ViewTransform& view = player.Chapter().GetView().GetLocation();
        covering += player.Chapter().GetLockPraise().GetPlateRect().Overlaps(
            Engine::CRectF::FromPoints(view.ToScreen(bounds.TopLeft()), view.ToScreen(bounds.BottomRight())));
    });
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment == "scissors")
                                      throw WalkLeftOff();
                              }),
                 WalkLeftOff);
    game.SetAfterTick({});
    EXPECT_GT(praised, 0);
    EXPECT_EQ(covering, 0) << "of " << praised << " frames";
}

INSTANTIATE_TEST_SUITE_P(Windows, SearchPraiseTest,
                         testing::Values(Engine::CPoint(1024, 768), Engine::CPoint(1680, 1050)));

// The frame drawn as a mini-game's frame has gone shows the room again, though no step of the room has run under it
// when the game ended on a tick's last step: a click made over it, before the next frame, is the room's.
TEST_F(AnswersTest, AClickOverTheFirstFrameAfterAMiniGameClosesIsTheRooms)
{
    Start(6);
    moves.Listen("arrival");
    const Engine::CPoint muddle = player.Aim("muddle");
    MiniGamePlayer hand(game);
    player.ClickAt(muddle);
    ASSERT_TRUE(player.WaitUntil([&] { return hand.IsRunning(); }, 5));
    hand.WaitUntilOpen();
    hand.ClickMenu(CMiniGameMenuDlg::kCloseID);
    ASSERT_TRUE(player.WaitUntil([&] { return !hand.IsRunning(); }, 10));

    const Engine::CPoint client = game.App().GetGraphics().GameToScreen(muddle);
    game.Events().MoveMouse(client.x, client.y);
    game.Events().PressButton();
    game.Events().ReleaseButton();
    EXPECT_TRUE(player.WaitUntil([&] { return hand.IsRunning(); }, 3)) << "the click on the muddle was lost";
}

namespace
{

/// A window's size, and whether the panel shows all of the stores' twelve pictures at once in it.
struct PictureSearchScreen
{
    int width;
    int height;
    bool showsAllAtOnce;
};

class PictureSearchTest : public AnswersTest, public testing::WithParamInterface<PictureSearchScreen>
{
};

} // namespace

// The search by pictures says that new pictures come as things are found only where the panel cannot show them all at
// once; and once its last picture has gone, the find is named without a long wait on an empty row.
TEST_P(PictureSearchTest, SaysWhetherNewPicturesComeAndNamesTheFindSoonAfterTheRowEmpties)
{
    // The walk searches the stores itself: it ends here.
    struct Searched
    {
    };
    constexpr std::string_view kRefill = "As you find them, new pictures take their places.";
    const PictureSearchScreen screen = GetParam();
    game.Start("move_to_game='1' move_to_game_chapter='1'",
               fmt::format("window_width='{}' window_height='{}'", screen.width, screen.height));
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    EXPECT_THROW(
        PlayChapter3(player,
                     [&](std::string_view moment) {
                         if (moment != "cellar")
                             return;
                         moves.Click("shelves");
                         const CPuzzleDlg* balloon = player.Chapter().GetNotices().GetMessageBalloon();
                         ASSERT_NE(balloon, nullptr);
                         const std::string tip = balloon->GetChildByID(CQuestHintDlg::kTextID).GetText().c_str();
                         EXPECT_THAT(tip, HasSubstr("Find each thing whose picture is shown below"));
                         EXPECT_EQ(tip.find(kRefill) == std::string::npos, screen.showsAllAtOnce) << tip;
                         player.ReadOn();

                         const CHiddenObjectList& list = player.Chapter().GetCurrentLocation()->GetHiddenObjectList();
                         const std::vector<CQuestObject*> objects = list.GetObjects();
                         ASSERT_EQ(objects.size(), 12u);
                         for (const CQuestObject* object : objects | std::views::take(objects.size() - 1))
                             player.Click(std::string(object->GetPlaceObject().GetName().AsView()));
                         player.ClickAt(player.Aim(std::string(objects.back()->GetPlaceObject().GetName().AsView())));
                         // On the game's clock: from the step in which the row shows no picture any more.
                         const auto rowIsEmpty = [&] {
                             return std::ranges::all_of(list.GetEntries(), [](const auto& entry) {
                                 return entry.objects.front()->listEntry.alpha == 0;
                             });
                         };
                         ASSERT_TRUE(player.WaitUntil(rowIsEmpty, 5));
                         double empty = 0;
                         while (!player.Chapter().GetNotices().GetHiddenResultDialog() && empty < 5)
                         {
                             player.Wait(player.frame);
                             empty += player.frame;
                         }
                         EXPECT_NE(player.Chapter().GetNotices().GetHiddenResultDialog(), nullptr);
                         EXPECT_LT(empty, 1.0) << "the row stands empty before the find is named";
                         throw Searched{};
                     }),
        Searched);
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureSearchTest,
                         testing::Values(PictureSearchScreen{1024, 768, false}, PictureSearchScreen{1680, 1050, true}));

namespace
{

/// The first search of each kind in the House: the moment of the walk in its room, what is clicked to open it, and
/// words of its tip.
struct FirstSearch
{
    std::string_view moment;
    std::string_view searched;
    std::string_view tip;
};

constexpr FirstSearch kFirstSearches[] = {
    {"studio", "workbench", "Find everything on the list below"},
    {"cellar", "shelves", "Find each thing whose picture is shown below"},
};

void PrintTo(const FirstSearch& search, std::ostream* out)
{
    *out << search.searched;
}

class FirstSearchTipTest : public AnswersTest,
                           public testing::WithParamInterface<std::tuple<FirstSearch, Engine::CPoint>>
{
};

} // namespace

// The tip of the first search by list, and that of the first by pictures, stand clear of the things that they send the
// player to find, and of the panel that names or shows them, however large the window.
TEST_P(FirstSearchTipTest, HidesNothingToBeFound)
{
    const auto& [search, window] = GetParam();
    Start(1, fmt::format("window_width='{}' window_height='{}'", window.x, window.y));
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != search.moment)
                                      return;
                                  moves.Click(search.searched);
                                  const CPartGame& chapter = player.Chapter();
                                  const CPuzzleDlg* balloon = chapter.GetNotices().GetMessageBalloon();
                                  ASSERT_NE(balloon, nullptr);
                                  ASSERT_THAT(balloon->GetChildByID(CQuestHintDlg::kTextID).GetText().c_str(),
                                              HasSubstr(std::string(search.tip)));
                                  const Engine::CRectF around = balloon->GetScreenRect().ToRectF();
                                  const ViewTransform& panel = chapter.GetView().GetInterface();
                                  const Engine::CVector2 list =
                                      chapter.GetInventoryPanel().GetPanelRect().TopLeft().ToVector2();
                                  EXPECT_LE(around.bottom, panel.ToScreen(list).y)
                                      << "the balloon reaches over the panel";
                                  const ViewTransform& room = chapter.GetView().GetLocation();
                                  const Engine::CRectF inRoom = Engine::CRectF::FromPoints(
                                      room.FromScreen(around.TopLeft()), room.FromScreen(around.BottomRight()));
                                  const std::vector<CQuestObject*> objects =
                                      chapter.GetCurrentLocation()->GetHiddenObjectList().GetObjects();
                                  ASSERT_FALSE(objects.empty());
                                  for (const CQuestObject* object : objects)
                                      EXPECT_FALSE(object->HitTestRect(inRoom))
                                          << "the balloon, over " << inRoom.left << ", " << inRoom.top << " to "
                                          << inRoom.right << ", " << inRoom.bottom << " of the room, hides "
                                          << object->GetPlaceObject().GetName().c_str();
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

INSTANTIATE_TEST_SUITE_P(Searches, FirstSearchTipTest,
                         testing::Combine(testing::ValuesIn(kFirstSearches),
                                          testing::Values(Engine::CPoint(1024, 768), Engine::CPoint(1680, 1050))),
                         [](const testing::TestParamInfo<FirstSearchTipTest::ParamType>& info) {
                             const Engine::CPoint window = std::get<Engine::CPoint>(info.param);
                             return fmt::format("{}At{}x{}", std::get<FirstSearch>(info.param).searched, window.x,
                                                window.y);
                         });

// A weighed gem used on the vault in the cellar comes into the close-up in hand, and on a wrong socket it is told that
// each socket takes its own stone.
TEST_F(AnswersTest, AWeighedGemAtTheWrongSocketOfTheVaultSaysSo)
{
    // The walk opens the vault itself: it ends here.
    struct Steered
    {
    };
    struct Case
    {
        std::string_view gem;
        std::string_view target;
        std::string_view words;
    };
    constexpr Case kCases[] = {
        {"gem2_sign", "gem3_quest", "Not this row: each socket is cut for its own stone."},
        {"gem2_sign", "gem1_quest", "Not this row: each socket is cut for its own stone."},
        {"gem3_sign", "gem2_quest", "Not this row: each socket is cut for its own stone."},
    };
    Start(1);
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "weighed")
                                      return;
                                  player.Use("gem2_sign", "vault_door");
                                  EXPECT_EQ(player.Location(), "vault");
                                  EXPECT_TRUE(player.Holds("gem2_sign")) << "carried in, not in hand";
                                  player.ClickAt(player.Aim("gem3_quest"));
                                  player.Settle();
                                  EXPECT_THAT(MessageLine(), HasSubstr("Not this row"));
                                  for (const Case& each : kCases)
                                  {
                                      player.Chapter().GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                                      player.Use(each.gem, each.target);
                                      EXPECT_EQ(MessageLine(), each.words) << each.gem << " on " << each.target;
                                      EXPECT_TRUE(player.Carries(each.gem)) << each.gem << " on " << each.target;
                                  }
                                  throw Steered{};
                              }),
                 Steered);
}

// A press on the cogs while the first of them still flies in says nothing yet: its count would be one behind the cell.
TEST_F(AnswersTest, APressOnThingsOfPartsWhileOneFliesInWaitsForItsCount)
{
    Start(1);
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "hall")
                                      return;
                                  player.TravelTo("garden");
                                  const CQuestObject& cogs = player.Object("cogs");
                                  player.ClickAt(player.Aim("garden_cog"));
                                  player.ClickAt(player.AimAtCell(cogs));
                                  EXPECT_THAT(MessageLine(), Not(HasSubstr("of 3 so far")));
                                  player.Settle();
                                  ASSERT_EQ(cogs.counter.value, 1);
                                  player.ClickAt(player.AimAtCell(cogs));
                                  EXPECT_THAT(MessageLine(), HasSubstr("Loom cogs: 1 of 3 so far."));
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

// The loom's cogs are held only all three at once: a press on them before says how many are found.
TEST_F(AnswersTest, APressOnThingsOfPartsNotAllFoundSaysHowManyAre)
{
    Start(1);
    std::string said;
    PlayChapter3(player, [&](std::string_view) {
        const CQuestObject& cogs = player.Object("cogs");
        if (!said.empty() || !player.Chapter().GetInventoryPanel().Contains(cogs) || cogs.IsCounterComplete())
            return;
        player.ClickAt(player.AimAtCell(cogs));
        said = MessageLine();
        EXPECT_FALSE(player.Chapter().GetInventoryPanel().GetSelected());
    });
    EXPECT_THAT(said, HasSubstr("Loom cogs: 1 of 3 so far."));
}

// The cogs, pressed before all are found, are not held: the loom opened then says why they were not carried in, once
// its first opening has said what goes where.
TEST_F(AnswersTest, TheLoomOpenedWithSomeOfItsCogsSaysThatItTakesAllThree)
{
    Start(1);
    std::vector<std::string> said;
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view) {
                                  const CQuestObject& cogs = player.Object("cogs");
                                  if (!player.Chapter().GetInventoryPanel().Contains(cogs) || cogs.IsCounterComplete())
                                      return;
                                  player.TravelTo("studio");
                                  for (int opening = 0; opening < 2; ++opening)
                                  {
                                      player.ClickAt(player.AimAtCell(cogs));
                                      moves.Click("loom");
                                      EXPECT_EQ(player.Location(), "works");
                                      EXPECT_FALSE(player.Chapter().GetInventoryPanel().GetSelected());
                                      said.push_back(MessageLine());
                                      player.TravelTo("studio");
                                  }
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
    EXPECT_THAT(said, testing::ElementsAre(HasSubstr("Three bare pegs for cogs"),
                                           HasSubstr("only all three at once, and I have not found them all yet")));
}

// Once the last part of a thing has landed, its cell reads all of them found, and goes on reading so while it is held.
struct WholeOfParts
{
    int chapter;
    void (*play)(Player&, const Pause&);
    std::string_view moment;
    std::string_view whole;
};

void PrintTo(const WholeOfParts& parts, std::ostream* out)
{
    *out << parts.whole;
}

class WholeOfPartsTest : public AnswersTest, public testing::WithParamInterface<WholeOfParts>
{
};

TEST_P(WholeOfPartsTest, TheCellOfTheLastPartReadsAllFound)
{
    const WholeOfParts& parts = GetParam();
    Start(parts.chapter);
    EXPECT_THROW(parts.play(player,
                            [&](std::string_view moment) {
                                if (moment != parts.moment)
                                    return;
                                const CQuestObject& whole = player.Object(parts.whole);
                                ASSERT_TRUE(player.Chapter().GetInventoryPanel().Contains(whole));
                                EXPECT_EQ(whole.counter.value, std::ssize(whole.countedUnits));
                                player.Wait(3);
                                EXPECT_EQ(whole.counter.alpha, 1.0f);
                                throw WalkLeftOff();
                            }),
                 WalkLeftOff);
}

INSTANTIATE_TEST_SUITE_P(Chapters, WholeOfPartsTest,
                         testing::Values(WholeOfParts{1, PlayChapter3, "loom", "cogs"},
                                         WholeOfParts{5, PlayChapter5, "quarters", "prisms"}),
                         [](const testing::TestParamInfo<WholeOfParts>& info) {
                             return std::string(info.param.whole);
                         });

// The tap says, as it goes in, what the barrel still waits for: the sluice's water, or nothing more.
class TapAnswersTest : public AnswersTest, public testing::WithParamInterface<bool>
{
};

TEST_P(TapAnswersTest, TheTapSaysWhatTheBarrelStillWaitsFor)
{
    const bool sluiceFirst = GetParam();
    Start(3);
    EXPECT_THROW(PlayChapter2(player,
                              [&](std::string_view moment) {
                                  if (moment != (sluiceFirst ? "sluice" : "bed"))
                                      return;
                                  if (sluiceFirst)
                                  {
                                      MoveSlider(player, "gate3", 4);
                                      MoveSlider(player, "gate4", 2);
                                      player.WaitUntil([&] { return player.Location() == "bed"; });
                                      player.Settle();
                                  }
                                  player.Use("tap", "barrel");
                                  player.Settle();
                                  EXPECT_THAT(MessageLine(), HasSubstr(sluiceFirst ? "The pipes are next."
                                                                                   : "the water that the sluice"));
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

INSTANTIATE_TEST_SUITE_P(Orders, TapAnswersTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "AfterTheSluice" : "BeforeTheSluice");
});

// The compass used on Bram's table leads into the chart's close-up still in hand, as the remark there says.
TEST_F(AnswersTest, TheCompassUsedOnTheChartTableIsStillHeldInTheChart)
{
    Start(5);
    bool tried = false;
    PlayChapter5(player, [&](std::string_view moment) {
        if (moment != "matches")
            return;
        const std::string from = player.Location();
        player.TravelTo("quarters");
        player.Use("compass", "chart_table");
        player.Settle();
        EXPECT_EQ(player.Location(), "chart");
        EXPECT_TRUE(player.Holds("compass"));
        EXPECT_THAT(MessageLine(), HasSubstr("mount beside the chart"));
        player.Chapter().GetInventoryPanel().DropSelection();
        player.TravelTo(from);
        tried = true;
    });
    EXPECT_TRUE(tried);
}

// A vault row whose wheels show its gem's weight lights round them as it opens, and stays lit, while a row still to set
// stands as it did: each row answers, not only the whole vault.
TEST_F(AnswersTest, AVaultRowSetRightLightsRoundItsWheels)
{
    // The left edge of each row's plate, where its light runs, and the plate's middle, for the rows from the top.
    constexpr int kLightX = 457;
    constexpr int kRowY[] = {200, 326, 452};
    Start(1);
    bool seen = false;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment != "vault")
            return;
        // The first row is open, the second's gem just in.
        player.Wait(1.5);
        const GameRunner::Picture screen = game.Screenshot();
        const auto lightness = [&](int row) {
            const Engine::CPoint pixel = game.App().GetGraphics().GameToScreen(player.OnScreen({kLightX, kRowY[row]}));
            return Lightness(screen.At(pixel.x, pixel.y));
        };
        EXPECT_GT(lightness(0), 200) << "The open row is not lit";
        EXPECT_LT(lightness(1), 150) << "A row still to set is lit";
        EXPECT_LT(lightness(2), 150) << "A row still to set is lit";
        seen = true;
    });
    EXPECT_TRUE(seen);
}

namespace
{

/// A chapter in the order played, and its walk.
struct PlayedChapter
{
    int played;
    void (*play)(Player&, const Pause&);
};

void PrintTo(const PlayedChapter& chapter, std::ostream* out)
{
    *out << "chapter " << chapter.played;
}

/// True when the story gives the thing a use for something carried, more than a remark on what is tried there: a
/// place that takes a thing.
bool TakesAThing(const CQuestObject& object)
{
    using namespace LogicSDK;
    const auto onlySays = [](const CLogicBlock& action) {
        return std::ranges::all_of(action.Pin(ActionPin::Consequences).GetOutgoing(), [](const CLogicConnector* to) {
            return to->GetTargetBlock().GetKind() == BlockKind::Message;
        });
    };
    return std::ranges::any_of(object.GetBlock().Pin(ObjectPin::Actions).GetIncoming(),
                               [&](const CLogicConnector* connection) {
                                   const CLogicBlock& action = connection->GetSourceBlock();
                                   return action.GetKind() == BlockKind::Action &&
                                          !action.Pin(ActionPin::Item).GetIncoming().empty() && !onlySays(action);
                               });
}

class WrongUseTest : public AnswersTest, public testing::WithParamInterface<PlayedChapter>
{
};

} // namespace

// Wherever the walk brings the player with something carried, at every step, each thing carried, used on a thing of
// the room where the story gives it no use, says something; and on a thing that takes something else it says where
// it belongs, not a line that would do for anything.
TEST_P(WrongUseTest, AThingUsedWhereItHasNoUseSaysWhereItBelongs)
{
    Start(GetParam().played);
    std::vector<std::string> uselessHere;
    for (int index = 1; game.App().GetLocaleManager().HasString(fmt::format("INCORRECT_USE_MESSAGE_{}", index));
         ++index)
        uselessHere.emplace_back(player.Chapter().GetText(fmt::format("INCORRECT_USE_MESSAGE_{}", index)).c_str());
    std::set<std::string> tried;
    std::vector<std::string> unanswered;
    std::string lastMoment = "the start";
    player.onSettled = [&] {
        if (!game.App().FindScreen<CPartGame>() || game.App().IsMiniGameRunning())
            return;
        CPartGame& chapter = player.Chapter();
        CInventoryPanel& panel = chapter.GetInventoryPanel();
        const CLocation& room = *chapter.GetCurrentLocation();
        const Tutorial* tutorial = chapter.GetTutorial();
        // Only where the player stands free, nothing in hand: the walk may hold a thing that it carries on. A lock's
        // close-up is looked round too, while its lock still waits for what is carried there.
        if (chapter.IsDialogOpen() || chapter.IsBusy() || chapter.GetMapScreen().IsOpen() || panel.GetSelected() ||
            room.HasHiddenObjects() || (tutorial && !tutorial->IsFinished()))
            return;
        std::vector<CQuestObject*> carried;
        for (const CInventoryItem& item : panel.GetItems())
        {
            if (item.object && item.object->IsCounterComplete() && !item.object->inUse)
                carried.push_back(item.object);
        }
        std::vector<CQuestObject*> things;
        for (CQuestObject* object : chapter.GetQuestObjects().GetAll())
        {
            if (object->location == &room && object->IsActive() && object->IsVisible() && !panel.Contains(*object) &&
                !object->settings.hasInventoryPosition && !object->GetBlockProperties().Has("Class"))
                things.push_back(object);
        }
        // A close-up is one place: where any of its things takes something, each of them says where the rest goes.
        const bool closeUpTakesAThing = room.GetParent() && std::ranges::any_of(things, [](const CQuestObject* thing) {
                                            return TakesAThing(*thing);
                                        });
        for (CQuestObject* item : carried)
        {
            for (CQuestObject* thing : things)
            {
                const std::string pair = fmt::format("{}: {} on {}", player.Location(), item->GetBlockName().c_str(),
                                                     thing->GetBlockName().c_str());
                if (tried.contains(pair))
                    continue;
                panel.Select(*item);
                const CLogicRunner& runner = chapter.GetLogicRunner();
                const bool hasUse = runner.CanApplySelectionToHovered(*thing) || runner.TakesWhateverIsHeld(*thing);
                panel.DropSelection();
                if (hasUse || !thing->IsActive() || !thing->IsVisible())
                    continue;
                tried.insert(pair);
                // Straight to the thing, as a click that reaches it: where things overlap, the pointer would find
                // another, and the walk would go astray.
                chapter.GetHud().GetControl(HudControl::MessageLine).SetControlText("");
                panel.Select(*item);
                thing->OnClick(chapter.GetClock().GetLogicTime(), player.frame);
                player.Settle();
                const std::string words = MessageLine();
                // A thing that the story keeps quiet leaves its answers to its lock, which takes what it is given.
                if (words.empty() && !thing->settings.disableMessages)
                    unanswered.push_back(fmt::format("{} (after {}): silence", pair, lastMoment));
                else if ((closeUpTakesAThing || TakesAThing(*thing)) &&
                         std::ranges::find(uselessHere, words) != uselessHere.end())
                    unanswered.push_back(fmt::format("{} (after {}): \"{}\"", pair, lastMoment, words));
                panel.DropSelection();
            }
        }
    };
    GetParam().play(player, [&](std::string_view moment) { lastMoment = moment; });
    player.onSettled = {};
    EXPECT_THAT(unanswered, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Chapters, WrongUseTest,
                         testing::Values(PlayedChapter{1, PlayChapter3}, PlayedChapter{2, PlayChapter4},
                                         PlayedChapter{3, PlayChapter2}, PlayedChapter{4, PlayChapter1},
                                         PlayedChapter{5, PlayChapter5}, PlayedChapter{6, PlayChapter6}));
