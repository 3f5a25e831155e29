#include "engine/controls/control_text.h"
#include "engine/geometry/random.h"
#include "game/common/puzzle_static.h"
#include "game/minigames/dice.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/dice.h"

#include <fmt/format.h>

#include <ranges>

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGameDice", .placeFile = "place/chapter1/puzzle-dice.place"};

/// The frame's line: the rule it opens with, and Mr Pell's turn and what wins, told in its place.
const std::string kOpening = "You are blue: clear the reds. Mr Pell replies.";
const std::string kTurns = "Mr Pell then takes your blues the same way.\nClear his reds before he clears your blues.";

class DiceTest : public MiniGameTest
{
protected:
    /// Opens the game in its frame, whose line says the rule.
    void OpenInItsFrame(MiniGameSetup setup = kSetup)
    {
        setup.menuPlaceFile = "place/chapter1/menu-dice.place";
        Open(setup);
        m_line = player.Game().GetMenuDialog().FindGoalLine();
        ASSERT_NE(m_line, nullptr);
    }

    std::string Shown() const { return m_line->GetText().c_str(); }

private:
    const CPuzzleStatic* m_line = nullptr;
};

/// Puts a spline object, which has a size but no pictures, in the place of the layer's object at `index`.
void ReplaceWithSpline(Authoring::CPlaceWriter& place, std::string_view layer, int index)
{
    PlaceSDK::CPlaceObject& old = *place.Layer(layer).Get().GetObjects()[index];
    PlaceSDK::CPlaceObject& point =
        place.Layer("spare").Spline(old.GetName(), Authoring::MakePolyline({{100, 100}, {160, 140}}, false)).Get();
    old.Detach();
    place.Layer(layer).Get().AddObject(point, index);
}

/// Red in the lowest byte.
int Channel(uint32_t pixel, int index)
{
    return static_cast<int>((pixel >> (8 * index)) & 0xff);
}

bool IsDark(uint32_t pixel)
{
    return Channel(pixel, 0) < 90 && Channel(pixel, 1) < 90 && Channel(pixel, 2) < 90;
}

/// The cross on a refused cell.
bool IsCrossRed(uint32_t pixel)
{
    return Channel(pixel, 0) > 170 && Channel(pixel, 1) < 110 && Channel(pixel, 2) < 100;
}

/// Of the cross on a refused cell, the pixels along one arm, through the cursor's glow.
int RedOnArm(const GameRunner::Picture& picture, CPoint onArm)
{
    int red = 0;
    for (int along = -3; along <= 3; ++along)
        red += IsCrossRed(picture.At(onArm.x + along, onArm.y + along));
    return red;
}

/// The capture line's pale gold, which the board has nowhere.
bool IsLineColoured(uint32_t pixel)
{
    return Channel(pixel, 0) > 235 && Channel(pixel, 1) > 215 && Channel(pixel, 2) < 200;
}

/// The letters in a rectangle of the place: pixels nearly white.
int CountLetterPixels(const GameRunner::Picture& picture, CPoint origin, const CRect& area)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            const uint32_t pixel = picture.At(origin.x + x, origin.y + y);
            count += Channel(pixel, 0) > 225 && Channel(pixel, 1) > 225 && Channel(pixel, 2) > 210;
        }
    return count;
}

int IndexOf(Authoring::CPlaceWriter& place, std::string_view layer, std::string_view name)
{
    const auto& objects = place.Layer(layer).Get().GetObjects();
    return static_cast<int>(
        std::ranges::find_if(objects, [&](const PlaceSDK::CPlaceObject* object) { return object->GetName() == name; }) -
        objects.begin());
}

/// On the screen, the middle of a capture line that the cell under the cursor draws to a piece two cells away or
/// more, which is clear of the cursor's glow; none when the cell takes nothing so far off.
std::optional<CPoint> FarLineMiddle(const CMiniGameDice& dice, CPoint cursor)
{
    const DiceBoard& board = dice.GetBoard();
    const int side = dice.GetCellCenter(1).x - dice.GetCellCenter(0).x;
    const CPoint corner = dice.GetCellCenter(0) - CPoint(side / 2, side / 2);
    const CPoint cell((cursor.x - corner.x) / side, (cursor.y - corner.y) / side);
    if (cursor.x < corner.x || cursor.y < corner.y || !board.Contains(cell))
        return std::nullopt;
    for (const int piece : board.CollectCaptures(cell, DiceBoard::Side::Player))
    {
        const CPoint to = dice.GetCellCenter(piece);
        const CPoint gap = to - cursor;
        if (std::max(std::abs(gap.x), std::abs(gap.y)) >= 150)
            return dice.GetOrigin() + CPoint((cursor.x + to.x) / 2, (cursor.y + to.y) / 2);
    }
    return std::nullopt;
}

/// The cell that takes the fewest pieces, but some.
int WeakestMove(const DiceBoard& board)
{
    return std::ranges::min(std::views::iota(0, board.GetCellCount()), {}, [&](int cell) {
        const size_t count = board.CollectCaptures(board.GetPosition(cell), DiceBoard::Side::Player).size();
        return count > 0 ? count : SIZE_MAX;
    });
}

/// Plays the weakest moves until the board is lost and its caption comes.
void LoseTheBoard(MiniGamePlayer& player)
{
    const auto& dice = player.Game<CMiniGameDice>();
    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    for (int move = 0; move < 12 && dice.IsPlaying(); ++move)
    {
        player.Click(dice.GetCellCenter(WeakestMove(dice.GetBoard())));
        player.WaitUntil([&] { return dice.IsWaitingForPlayer() || !dice.IsPlaying(); });
    }
    EXPECT_EQ(dice.GetCaptionText(), "Mr Pell took your last blue: a new board!");
}

/// Loses a board with the pointer then moved to `pointer`, and waits in short frames until the loss's caption, having
/// stood, begins to fade.
void LoseTheBoardUntilItsCaptionFades(MiniGamePlayer& player, CPoint pointer)
{
    const auto& dice = player.Game<CMiniGameDice>();
    player.tick = 0.1;
    LoseTheBoard(player);
    player.MoveTo(pointer);
    player.tick = MiniGamePlayer::kShortTick;
    bool held = false;
    player.WaitUntil([&] {
        held = held || dice.GetCaptionAlpha() >= 1;
        return held && dice.GetCaptionAlpha() < 1;
    });
}

/// The cell in the middle of the board, and its centre.
struct MiddleCell
{
    explicit MiddleCell(const CMiniGameDice& dice)
        : cell(dice.GetBoard().GetColumns() / 2, dice.GetBoard().GetRows() / 2),
          center(dice.GetCellCenter(cell.x + cell.y * dice.GetBoard().GetColumns()))
    {
    }

    CPoint cell;
    CPoint center;
};

} // namespace

TEST_F(DiceTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        Look("dice");
        player.tick = tick;
        SolveDice(player);
        Look("dice-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(DiceTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

TEST_F(DiceTest, ALossDealsAgain)
{
    Open(kSetup);
    const auto& dice = player.Game<CMiniGameDice>();
    const DiceBoard& board = dice.GetBoard();
    player.MoveTo(dice.GetCellCenter(WeakestMove(board)));
    Look("dice-preview");
    player.tick = 0.1;
    LoseTheBoard(player);

    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    EXPECT_FALSE(dice.IsCompleted());
    EXPECT_EQ(board.CountPieces(DiceBoard::Side::Player), 12);

    // The new board says, under Mr Pell's score, why the last was lost and what wins, until the first move on it.
    const CPoint origin = player.Game().GetOrigin();
    const CRect note(690, 466, 838, 530);
    player.Wait(0.6);
    EXPECT_GT(CountLetterPixels(Look("dice-after-loss"), origin, note), 40);
    player.Click(dice.GetCellCenter(WeakestMove(board)));
    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    player.Wait(1.5);
    EXPECT_LT(CountLetterPixels(Look("dice-moved-after-loss"), origin, note), 5);
}

// A Skip ends the game on the board that stands: the word on why the last was lost goes with it, for no move follows,
// and so does the word on a click just before that took nothing.
TEST_F(DiceTest, ASkipTakesDownTheWordOnTheLastLossAndOnARefusedClick)
{
    Open(kSetup);
    const auto& dice = player.Game<CMiniGameDice>();
    player.tick = 0.1;
    LoseTheBoard(player);
    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    const CPoint origin = player.Game().GetOrigin();
    const CRect note(690, 466, 838, 530);
    player.Wait(0.6);
    ASSERT_GT(CountLetterPixels(Look("dice-loss-before-skip"), origin, note), 40);
    const auto& skip = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
    ASSERT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    player.Wait(0.3);
    EXPECT_LT(CountLetterPixels(Look("dice-skipped-after-loss"), origin, note), 5);
    EXPECT_EQ(Finish(), Outcome::Skipped);

    Reopen();
    const auto& again = player.Game<CMiniGameDice>();
    player.WaitUntil([&] { return again.IsWaitingForPlayer(); });
    const auto& skipAgain = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
    ASSERT_TRUE(game.RunUntil([&] { return skipAgain.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
    const DiceBoard& board = again.GetBoard();
    // A blue piece, whose cross shows red on it.
    const auto piece = std::ranges::find_if(std::views::iota(0, board.GetCellCount()),
                                            [&](int cell) { return board.GetOwner(cell) == DiceBoard::Side::Player; });
    ASSERT_NE(piece, std::views::iota(0, board.GetCellCount()).end());
    const CPoint onArm = again.GetOrigin() + again.GetCellCenter(*piece) + CPoint(16, 16);
    player.Click(again.GetCellCenter(*piece));
    const GameRunner::Picture refused = Look("dice-refused-before-skip");
    ASSERT_GT(CountLetterPixels(refused, origin, note), 40);
    ASSERT_GE(RedOnArm(refused, onArm), 4);
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    player.Wait(0.3);
    const GameRunner::Picture skipped = Look("dice-skipped-after-refusal");
    EXPECT_LT(CountLetterPixels(skipped, origin, note), 5);
    EXPECT_EQ(RedOnArm(skipped, onArm), 0);
}

// The line opens with the player's colour, what wins and what a click takes; while no move is made, what Mr Pell does
// in turn and what wins are told in its place for a while, now and again. Once a move has shown it, the line goes on
// to those, and says so on every board after, a board dealt after a loss too.
TEST_F(DiceTest, TheLineGoesOnFromWhatAClickTakesToMrPellsTurnAndWhatWinsAtTheFirstMove)
{
    ASSERT_NO_FATAL_FAILURE(OpenInItsFrame());
    const auto& dice = player.Game<CMiniGameDice>();
    EXPECT_THAT(Shown(), testing::HasSubstr(kOpening));

    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    // Each stands for as long as it takes to read: the opening's nineteen words more than eight seconds.
    for (int told = 0; told < 2; ++told)
    {
        player.Wait(8);
        EXPECT_THAT(Shown(), testing::HasSubstr(kOpening)) << "told " << told;
        player.WaitUntil([&] { return Shown() == kTurns; }, 3);
        player.Wait(7);
        EXPECT_EQ(Shown(), kTurns) << "told " << told;
        player.WaitUntil([&] { return Shown() != kTurns; }, 3);
        EXPECT_THAT(Shown(), testing::HasSubstr(kOpening)) << "told " << told;
    }
    player.Click(dice.GetCellCenter(WeakestMove(dice.GetBoard())));
    EXPECT_EQ(Shown(), kTurns);
    player.tick = 0.1;
    LoseTheBoard(player);
    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    EXPECT_EQ(Shown(), kTurns);
}

// A remark in the opening's place, here the Skip's words while it fills, does not eat into the opening's time: once
// the remark has gone, the opening stands whole again before Mr Pell's turn is told.
TEST_F(DiceTest, AfterARemarkTheOpeningStandsWholeAgainBeforeMrPellsTurnIsTold)
{
    Tune("skip_charge_in_minigame_time", "60.0");
    ASSERT_NO_FATAL_FAILURE(OpenInItsFrame());
    const auto& dice = player.Game<CMiniGameDice>();

    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    // Five of the opening's more than eight seconds, then the Skip's nine words for nearly five.
    player.Wait(5);
    ASSERT_THAT(Shown(), testing::HasSubstr(kOpening));
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    EXPECT_THAT(Shown(), testing::HasSubstr("The Skip is still filling"));
    player.WaitUntil([&] { return Shown().find(kOpening) != std::string::npos; }, 6);
    player.Wait(8);
    EXPECT_THAT(Shown(), testing::HasSubstr(kOpening)) << "The opening stood only what was left of its time";
    player.WaitUntil([&] { return Shown() == kTurns; }, 3);
    EXPECT_EQ(Shown(), kTurns);
}

// Where no gap of the player's takes a red, the turn passes and Mr Pell moves unasked: the line says why as he does,
// on the first board, before the player has made a move, and on every board after, when the line already says his
// turn. Three cells deal a red, a blue and a gap, which takes nothing when the blue stands between; Mr Pell then takes
// the blue, and the next board is dealt. On two rows of three his move may open a gap of the player's, and the
// player's move then takes the word down at once, though it has not stood for as long as it takes to read.
TEST_F(DiceTest, EveryPassOfTheTurnToMrPellSaysWhy)
{
    Tune("place_chapter1_puzzle-dice_place_num_x", "3");
    Tune("place_chapter1_puzzle-dice_place_num_y", "1");
    MiniGameSetup setup = kSetup;
    setup.menuPlaceFile = "place/chapter1/menu-dice.place";
    const auto blueGone = [&] {
        return player.Game<CMiniGameDice>().GetBoard().CountPieces(DiceBoard::Side::Player) == 0;
    };
    const std::string pass =
        "No gap of yours takes a red: Mr Pell’s turn.\nHe takes your blues the same way; then you.";
    int passes = 0;
    for (uint32_t seed = 1; seed < 80 && passes < 2; ++seed)
    {
        setup.seed = seed;
        Open(setup);
        const CPuzzleStatic* line = player.Game().GetMenuDialog().FindGoalLine();
        ASSERT_NE(line, nullptr);
        // Board after board while each is passed: Mr Pell takes the blue at once, or the game waits for the player.
        for (passes = 0; passes < 2; ++passes)
        {
            player.WaitUntil([&] { return !blueGone(); });
            player.WaitUntil([&] { return player.Game<CMiniGameDice>().IsWaitingForPlayer() || blueGone(); });
            if (!blueGone())
                break;
            EXPECT_EQ(std::string(line->GetText().c_str()), pass) << "seed " << seed << ", board " << passes + 1;
        }
    }
    ASSERT_EQ(passes, 2) << "No deal passed twice running";

    Tune("place_chapter1_puzzle-dice_place_num_y", "2");
    // Cells are square, as tall as half the field, so that the third column lies beyond the field and takes no click.
    const auto reachableMove = [&](const CMiniGameDice& dice) -> std::optional<int> {
        const DiceBoard& board = dice.GetBoard();
        const CRect field = player.Place().GetLayer("field").GetObjects()[0].GetPixelRect();
        for (int cell = 0; cell < board.GetCellCount(); ++cell)
        {
            if (PointInRect(field, dice.GetCellCenter(cell)) &&
                !board.CollectCaptures(board.GetPosition(cell), DiceBoard::Side::Player).empty())
                return cell;
        }
        return std::nullopt;
    };
    bool moved = false;
    for (uint32_t seed = 1; seed < 40 && !moved; ++seed)
    {
        setup.seed = seed;
        Open(setup);
        const auto& dice = player.Game<CMiniGameDice>();
        const CPuzzleStatic* line = player.Game().GetMenuDialog().FindGoalLine();
        ASSERT_NE(line, nullptr);
        const auto shown = [&] { return std::string(line->GetText().c_str()); };
        const auto canMove = [&] { return dice.IsWaitingForPlayer() && reachableMove(dice); };
        player.WaitUntil([&] { return shown() == pass || dice.IsWaitingForPlayer(); });
        // Mr Pell may take the last blue instead, or neither side have a move and the turn pass to and fro.
        if (shown() != pass || !game.RunUntil(canMove, 5, player.tick) || shown() != pass)
            continue;
        player.Click(dice.GetCellCenter(*reachableMove(dice)));
        EXPECT_EQ(shown(), kTurns) << "seed " << seed;
        moved = true;
    }
    ASSERT_TRUE(moved) << "No pass left the player a move while its word stood";
}

// A click on a gap none of whose lines meets a red first is no move, nor is a click on a piece, red or blue, and Mr
// Pell does not answer it; but it does not pass unseen: the place is crossed out in red for a moment, and a word under
// his score says why, in long frames too. A real move clears both at once.
TEST_F(DiceTest, AClickThatTakesNothingIsCrossedOutAndSaysWhyWhileMrPellWaits)
{
    // The cross's red, which the board has nowhere.
    using Side = DiceBoard::Side;
    struct Row
    {
        /// What the clicked cell holds: a gap that takes nothing, or a piece.
        std::optional<Side> owner;
        double tick;
    };
    const Row rows[] = {
        {std::nullopt, MiniGamePlayer::kShortTick},
        {std::nullopt, MiniGamePlayer::kLongTick},
        {Side::Opponent, MiniGamePlayer::kShortTick},
        {Side::Player, MiniGamePlayer::kLongTick},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << (!row.owner                    ? "a gap"
                                            : row.owner == Side::Opponent ? "a red"
                                                                          : "a blue")
                                        << ", " << row.tick << " s frames");
        std::optional<int> clickedCell;
        for (uint32_t seed = 1; seed < 20 && !clickedCell; ++seed)
        {
            MiniGameSetup setup = kSetup;
            setup.seed = seed;
            Open(setup);
            const DiceBoard& board = player.Game<CMiniGameDice>().GetBoard();
            for (int cell = 0; cell < board.GetCellCount() && !clickedCell; ++cell)
                if (board.GetOwner(cell) == row.owner &&
                    board.CollectCaptures(board.GetPosition(cell), Side::Player).empty())
                    clickedCell = cell;
        }
        ASSERT_TRUE(clickedCell) << "none on the boards";
        const auto& dice = player.Game<CMiniGameDice>();
        const DiceBoard before = dice.GetBoard();
        player.tick = row.tick;
        player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
        const CPoint origin = dice.GetOrigin();
        const CPoint middle = dice.GetCellCenter(*clickedCell);
        // On an arm of the cross, through the cursor's glow.
        const CPoint onArm = origin + middle + CPoint(16, 16);
        const CRect note(690, 466, 838, 530);
        const auto redOnArm = [&](const GameRunner::Picture& picture) { return RedOnArm(picture, onArm); };
        ASSERT_EQ(redOnArm(Look("dice-refusal-before")), 0);
        ASSERT_LT(CountLetterPixels(Look("dice-refusal-before"), origin, note), 5);

        double clicked = dice.GetElapsedTime();
        player.Click(middle);
        // The click itself takes a few frames; in game time, as it lands and a second later.
        for (const double seconds : {0.0, 1.0})
        {
            player.WaitUntil([&] { return dice.GetElapsedTime() >= clicked + seconds; });
            const GameRunner::Picture picture = Look(seconds == 0 ? "dice-refused" : "dice-refused-later");
            EXPECT_GE(redOnArm(picture), 4) << seconds << " s after the click";
            EXPECT_GT(CountLetterPixels(picture, origin, note), 40) << seconds << " s after the click";
        }
        // Mr Pell waits for a move, and the board is as it was.
        player.Wait(1.5);
        EXPECT_TRUE(dice.IsWaitingForPlayer());
        for (int cell = 0; cell < before.GetCellCount(); ++cell)
            EXPECT_EQ(dice.GetBoard().GetOwner(cell), before.GetOwner(cell)) << "cell " << cell;
        player.Wait(1.5);
        const GameRunner::Picture later = Look("dice-refusal-later");
        EXPECT_EQ(redOnArm(later), 0);
        EXPECT_LT(CountLetterPixels(later, origin, note), 5);

        // Refused again, and a move straight after: the cross and the word go with the move, before their time.
        player.tick = MiniGamePlayer::kShortTick;
        clicked = dice.GetElapsedTime();
        player.Click(middle);
        player.Click(dice.GetCellCenter(WeakestMove(dice.GetBoard())));
        ASSERT_FALSE(dice.IsWaitingForPlayer()) << "no move";
        ASSERT_LT(dice.GetElapsedTime(), clicked + 1) << "the cross would be going anyway";
        const GameRunner::Picture moved = Look("dice-refusal-moved");
        EXPECT_EQ(redOnArm(moved), 0);
        EXPECT_LT(CountLetterPixels(moved, origin, note), 5);
    }
}

// Mr Pell's portrait, lit for his turn, stays lit under the caption that says he won, until the next board is dealt.
TEST_F(DiceTest, ALossLightsTheWinnersPortraitWhileItsCaptionStands)
{
    Open(kSetup);
    const auto& dice = player.Game<CMiniGameDice>();
    const CPoint origin = player.Game().GetOrigin();
    // The upper corners of Wren's and Mr Pell's portraits, away from the board's bursts and the gains.
    const CPoint portraits[] = {origin + CPoint(60, 140), origin + CPoint(808, 140)};
    player.tick = 0.1;
    player.Click(dice.GetCellCenter(WeakestMove(dice.GetBoard())));
    player.Wait(0.6);
    ASSERT_FALSE(dice.IsWaitingForPlayer());
    const auto pellsTurn = Look("dice-pells-turn");

    LoseTheBoard(player);
    for (int look = 0; !dice.IsWaitingForPlayer(); ++look)
    {
        const auto caption = Look("dice-lost");
        for (const CPoint at : portraits)
            EXPECT_EQ(caption.At(at.x, at.y), pellsTurn.At(at.x, at.y)) << at.x << " at look " << look;
        player.Wait(0.4);
    }
    // The new board is the player's turn again.
    player.Wait(0.6);
    const auto dealt = Look("dice-dealt-after-loss");
    EXPECT_NE(dealt.At(portraits[0].x, portraits[0].y), pellsTurn.At(portraits[0].x, portraits[0].y));
    EXPECT_NE(dealt.At(portraits[1].x, portraits[1].y), pellsTurn.At(portraits[1].x, portraits[1].y));
}

// A player who clicks the caption of a loss to close it has not seen the board dealt as it ends: the press is no move
// on that board. A press reaches the game with the frame after the one during which it was made, so those of the
// frame that deals the board and of the next came while the caption stood; and where the frame of the deal has not
// drawn the board yet, those of one frame more came over a board still blank. A click made once it shows is a move.
TEST_F(DiceTest, APressUnderTheLossCaptionIsNoMoveOnTheBoardDealtAfterIt)
{
    using enum DiceBoard::Side;
    struct Case
    {
        const char* name;
        double frame;
        /// After the one that deals the board.
        int framesBeforePress;
    };
    // A long frame is longer than what is left of the caption once it fades, and a few steps long: the board is dealt
    // in one of its first steps. A short one is one step, so the frame that deals the board draws it at no alpha.
    const Case cases[] = {
        {"in a long frame that deals the board", 1, 0},
        {"in the long frame after it", 1, 1},
        {"in the second short frame after it", MiniGamePlayer::kShortTick, 2},
    };
    Open(kSetup);
    const auto& dice = player.Game<CMiniGameDice>();
    const DiceBoard& board = dice.GetBoard();
    const auto [middle, middleCenter] = MiddleCell(dice);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Only a board that lets the middle take something would have been played on.
        bool tried = false;
        for (int loss = 0; loss < 12 && !tried; ++loss)
        {
            LoseTheBoardUntilItsCaptionFades(player, middleCenter);
            ASSERT_FALSE(dice.IsPlaying()) << "The caption still stands";

            player.tick = each.frame;
            if (each.framesBeforePress > 0)
            {
                player.WaitUntil([&] { return board.CountPieces(Opponent) > 0; });
                player.Wait((each.framesBeforePress - 1) * each.frame);
            }
            player.Press();
            ASSERT_EQ(board.CountPieces(Opponent), board.GetPiecesPerSide()) << "The board is dealt by the press";
            tried = !board.CollectCaptures(middle, Player).empty();
            player.tick = MiniGamePlayer::kShortTick;
            player.Release();
            player.Wait(1.5);
            EXPECT_EQ(board.CountPieces(Opponent), board.GetPiecesPerSide()) << "after loss " << loss;
            EXPECT_TRUE(dice.IsWaitingForPlayer()) << "after loss " << loss;
        }
        ASSERT_TRUE(tried) << "No board dealt after a loss let the middle take anything";

        player.Click(middleCenter);
        EXPECT_LT(board.CountPieces(Opponent), board.GetPiecesPerSide());
    }
}

// A burst of clicks on the caption of a loss, as it fades, reaches the game one change a frame, and in slow frames the
// last of them are read only once the next board shows. They were all made before it was dealt: none is a move on it.
TEST_F(DiceTest, ABurstOfClicksOnTheLossCaptionIsNoMoveOnTheBoardDealtAfterIt)
{
    using enum DiceBoard::Side;
    Open(kSetup);
    const auto& dice = player.Game<CMiniGameDice>();
    const DiceBoard& board = dice.GetBoard();
    const auto [middle, middleCenter] = MiddleCell(dice);
    // Only a board that lets the middle take something would have been played on.
    bool tried = false;
    for (int loss = 0; loss < 12 && !tried; ++loss)
    {
        LoseTheBoardUntilItsCaptionFades(player, middleCenter);

        player.tick = MiniGamePlayer::kLongTick;
        player.atOnce = true;
        for (int click = 0; click < 3; ++click)
        {
            player.Press();
            player.Release();
        }
        player.EndGesture();
        player.atOnce = false;
        player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
        tried = !board.CollectCaptures(middle, Player).empty();
        player.Wait(2);
        EXPECT_EQ(board.CountPieces(Opponent), board.GetPiecesPerSide()) << "after loss " << loss;
        EXPECT_TRUE(dice.IsWaitingForPlayer()) << "after loss " << loss;
    }
    ASSERT_TRUE(tried) << "No board dealt after a loss let the middle take anything";

    player.Click(middleCenter);
    EXPECT_LT(board.CountPieces(Opponent), board.GetPiecesPerSide());
}

// The glow under the pointer marks where a click would play: none on the board cleared by a loss, while its caption
// stands, and again on the board dealt after it.
TEST_F(DiceTest, TheCursorGlowLeavesTheClearedBoardUntilTheNextIsDealt)
{
    // Beside the field, clear of the pieces' bursts; the arrow is drawn below and right of its tip.
    const CPoint spot(120, 470);
    const CPoint elsewhere(800, 470);
    Open(kSetup);
    const auto& dice = player.Game<CMiniGameDice>();
    const CPoint at = player.Game().GetOrigin() + spot - CPoint(12, 12);
    player.tick = 0.1;
    LoseTheBoard(player);
    ASSERT_FALSE(dice.IsWaitingForPlayer());
    player.MoveTo(elsewhere);
    const uint32_t away = Look("dice-lost-pointer-away").At(at.x, at.y);
    player.MoveTo(spot);
    EXPECT_EQ(Look("dice-lost-pointer-here").At(at.x, at.y), away);
    ASSERT_FALSE(dice.IsWaitingForPlayer()) << "The caption still stands";

    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    player.Wait(0.6);
    player.MoveTo(elsewhere);
    const uint32_t dealtAway = Look("dice-dealt-pointer-away").At(at.x, at.y);
    player.MoveTo(spot);
    EXPECT_NE(Look("dice-dealt-pointer-here").At(at.x, at.y), dealtAway);
}

// A mouse that rests where it clicked leaves no capture lines over the next turn; once it moves, they show again.
TEST_F(DiceTest, TheCaptureLinesWaitForTheMouseToMoveAfterAMove)
{
    Open(kSetup);
    const auto& dice = player.Game<CMiniGameDice>();
    const auto findSpot = [&]() -> std::optional<CPoint> {
        for (int cell = 0; cell < dice.GetBoard().GetCellCount(); ++cell)
            if (FarLineMiddle(dice, dice.GetCellCenter(cell)))
                return dice.GetCellCenter(cell);
        return std::nullopt;
    };

    bool checked = false;
    for (int move = 0; move < 12 && !checked && dice.IsPlaying(); ++move)
    {
        const std::optional<CPoint> spot = findSpot();
        ASSERT_TRUE(spot);
        player.Click(*spot);
        player.WaitUntil([&] { return dice.IsWaitingForPlayer() || !dice.IsPlaying(); });
        const std::optional<CPoint> middle = FarLineMiddle(dice, *spot);
        if (!dice.IsWaitingForPlayer() || !middle)
            continue;
        player.Wait(0.2);
        EXPECT_FALSE(IsLineColoured(Look("dice-resting").At(middle->x, middle->y)));
        player.MoveTo(*spot + CPoint(1, 0));
        player.MoveTo(*spot);
        EXPECT_TRUE(IsLineColoured(Look("dice-moved").At(middle->x, middle->y)));
        checked = true;
    }
    EXPECT_TRUE(checked) << "No move left a piece to take from the same cell";
}

// A board is dealt under a resting pointer twice: the one that clicked to open the game, and the one that rested
// through a loss's caption. Its capture lines wait for the mouse to move, as after a move.
TEST_F(DiceTest, TheCaptureLinesOfADealtBoardWaitForTheMouseToMove)
{
    const auto pointer = [&] { return game.App().GetMouse().GetPosition() - player.Game().GetOrigin(); };
    const auto expectLinesOnceMoved = [&](CPoint middle, const std::string& name) {
        const CPoint resting = pointer();
        player.Wait(0.6);
        EXPECT_FALSE(IsLineColoured(Look(name).At(middle.x, middle.y))) << name;
        player.MoveTo(resting + CPoint(1, 0));
        player.MoveTo(resting);
        EXPECT_TRUE(IsLineColoured(Look(name + "-moved").At(middle.x, middle.y))) << name;
    };

    // Dealt as it opens, until the pointer that opened it stands where a piece can be taken far off.
    Open(kSetup);
    std::optional<CPoint> middle;
    for (uint32_t seed = 2; seed < 60 && !(middle = FarLineMiddle(player.Game<CMiniGameDice>(), pointer())); ++seed)
    {
        player.ClickMenu(CMiniGameMenuDlg::kCloseID);
        ASSERT_EQ(Finish(), Outcome::Closed);
        Reopen(seed);
    }
    ASSERT_TRUE(middle) << "No deal put a far capture under the pointer";
    expectLinesOnceMoved(*middle, "dice-opened");

    // Dealt after a loss, with the pointer where the last move left it.
    const auto& dice = player.Game<CMiniGameDice>();
    player.tick = 0.1;
    middle.reset();
    for (int loss = 0; loss < 12 && !middle; ++loss)
    {
        LoseTheBoard(player);
        player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
        middle = FarLineMiddle(dice, pointer());
    }
    ASSERT_TRUE(middle) << "No new board put a far capture under the pointer";
    expectLinesOnceMoved(*middle, "dice-dealt-again");
}

// Won, the player's portrait is the lit one, and the caption stands on its dark plate over the light board.
TEST_F(DiceTest, AWinLightsTheWinnersPortraitAndItsCaptionStandsOnAPlate)
{
    Open(kSetup);
    const CPoint origin = player.Game().GetOrigin();
    const CPoint portraits[] = {origin + CPoint(60, 140), origin + CPoint(708, 140)};
    const auto opening = Look("dice");
    SolveDice(player);
    player.Wait(0.6);
    const auto won = Look("dice-won");
    for (const CPoint at : portraits)
        EXPECT_EQ(won.At(at.x, at.y), opening.At(at.x, at.y)) << at.x;
    // Above the letters, within the plate: over a light cell of the board, or a blue counter, without it.
    EXPECT_TRUE(IsDark(won.At(origin.x + 440, origin.y + 267)));
}

/// How far the letters in a rectangle of the place reach across it, in pixels.
int LetterSpan(const GameRunner::Picture& picture, CPoint origin, const CRect& area)
{
    int left = area.right;
    int right = area.left;
    for (int x = area.left; x < area.right; ++x)
        if (CountLetterPixels(picture, origin, {x, area.top, x + 1, area.bottom}) > 0)
        {
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    return std::max(right - left, 0);
}

// A bare score framed in a side's colour was read as the colour that side takes, "Reds: 2" under the player as the
// reds left, and "Took 2" framed red under the blue player as being red: each plate names the colour that it counts
// and says that its side took them, framed in the colour taken, from the first board on, and its letters stand clear
// of its frame, as do those of the most that a side can take, every piece of the other's.
TEST_F(DiceTest, EachScoreSaysWhatItCounts)
{
    Open(kSetup);
    const auto& dice = player.Game<CMiniGameDice>();
    const CPoint origin = player.Game().GetOrigin();
    const auto opening = Look("dice");
    const auto font = game.App().CreateFont("small-white");
    constexpr int kClear = 10;
    ASSERT_EQ(dice.GetBoard().GetPiecesPerSide(), 12) << "A board of 6 by 6 deals 12 a side";
    struct Plate
    {
        DiceBoard::Side side;
        std::string_view words;
        std::string_view most;
        const char* area;
        CRect box;
    };
    for (const auto& [side, words, most, area, box] :
         {Plate{DiceBoard::Side::Player, "Reds taken: 0", "Reds taken: 12", "PlayerScore", {40, 326, 192, 370}},
          Plate{DiceBoard::Side::Opponent, "Blues taken: 0", "Blues taken: 12", "AIScore", {688, 326, 840, 370}}})
    {
        EXPECT_EQ(dice.GetScoreText(side), words);
        EXPECT_GT(LetterSpan(opening, origin, box), 40) << words;
        EXPECT_EQ(LetterSpan(opening, origin, {box.left, box.top, box.left + kClear, box.bottom}), 0) << words;
        EXPECT_EQ(LetterSpan(opening, origin, {box.right - kClear, box.top, box.right, box.bottom}), 0) << words;
        const int room = player.Game().GetPlaceFile().GetLayer("dlg").GetObject(area).GetPixelRect().Width();
        EXPECT_LE(Controls::MeasureLine(font.Get(), ToWide(most).AsView()).x, room - 2 * kClear) << most;
    }

    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    player.Click(dice.GetCellCenter(WeakestMove(dice.GetBoard())));
    player.WaitUntil([&] { return dice.IsWaitingForPlayer(); });
    // What each has taken is what is gone of the other's colour.
    const DiceBoard& board = dice.GetBoard();
    const int dealt = board.GetPiecesPerSide();
    ASSERT_LT(board.CountPieces(DiceBoard::Side::Opponent), dealt);
    EXPECT_EQ(std::string(dice.GetScoreText(DiceBoard::Side::Player).AsView()),
              fmt::format("Reds taken: {}", dealt - board.CountPieces(DiceBoard::Side::Opponent)));
    EXPECT_EQ(std::string(dice.GetScoreText(DiceBoard::Side::Opponent).AsView()),
              fmt::format("Blues taken: {}", dealt - board.CountPieces(DiceBoard::Side::Player)));
}

TEST_F(DiceTest, ABoardTooSmallForAPieceIsWonOnceItIsShown)
{
    Tune("place_chapter1_puzzle-dice_place_num_x", "1");
    Tune("place_chapter1_puzzle-dice_place_num_y", "2");
    // Opening waits until the game plays, which a win inside the opening would never let it do.
    Open(kSetup);
    Look("dice-empty");
    EXPECT_EQ(player.Game<CMiniGameDice>().GetBoard().CountPieces(DiceBoard::Side::Opponent), 0);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(DiceTest, PlaysWithPiecesAndPortraitsOfOtherKindsAndAnEmptyClip)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        ReplaceWithSpline(place, "sprites", 0);
        ReplaceWithSpline(place, "sprites", 1);
        ReplaceWithSpline(place, "sprites", IndexOf(place, "sprites", "housewife"));
        ReplaceWithSpline(place, "sprites", IndexOf(place, "sprites", "opponent"));
        place.Object("clip").Box(0, 0, 0, 0);
    });
    Open(kSetup);
    Look("dice-other-kinds");
    SolveDice(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(DiceTest, AnEmptyFieldOpensAndCanBeSkipped)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        Authoring::PlainBuilder(*place.Layer("field").Get().GetObjects().front()).Box(200, 200, 0, 0);
    });
    Open(kSetup);
    player.Click({200, 200});
    Look("dice-no-field");
    EXPECT_FALSE(player.Game<CMiniGameDice>().IsCompleted());
    ExpectCloseAndSkipToWork();
}

TEST_F(DiceTest, ABoardMayBeManyCellsAcrossOrNoneButNotFewer)
{
    Tune("place_chapter1_puzzle-dice_place_num_x", "150");
    Tune("place_chapter1_puzzle-dice_place_num_y", "1");
    Open(kSetup);
    EXPECT_EQ(player.Game<CMiniGameDice>().GetBoard().GetColumns(), 150);
    ExpectCloseAndSkipToWork();

    // A board of no cells leaves the opponent without a piece.
    for (const auto& [columns, rows] : {std::pair("0", "6"), {"5", "0"}})
    {
        SCOPED_TRACE(testing::Message() << columns << " x " << rows);
        Tune("place_chapter1_puzzle-dice_place_num_x", columns);
        Tune("place_chapter1_puzzle-dice_place_num_y", rows);
        Open(kSetup);
        EXPECT_EQ(player.Game<CMiniGameDice>().GetBoard().GetCellCount(), 0);
        EXPECT_EQ(Finish(), Outcome::Won);
    }

    Tune("place_chapter1_puzzle-dice_place_num_x", "-1");
    EXPECT_THAT([&] { Open(kSetup); }, ThrowsWith("must be from 0 to 1000"));
}

TEST_F(DiceTest, TheHighlightFollowsTheCursorOnlyInsideTheClip)
{
    // Beside the field, where the cursor previews no captures; the arrow is drawn below and right of its tip.
    const CPoint spot(120, 470);
    const CPoint elsewhere(800, 470);
    const CPoint probe = spot - CPoint(12, 12);
    const auto intact = package.files;
    for (const bool emptyClip : {false, true})
    {
        SCOPED_TRACE(emptyClip ? "empty clip" : "clip");
        package.files = intact;
        if (emptyClip)
            EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("clip").Box(0, 0, 0, 0); });
        Open(kSetup);
        const CPoint at = player.Game().GetOrigin() + probe;
        player.MoveTo(elsewhere);
        const uint32_t without = Look("dice-highlight-away").At(at.x, at.y);
        player.MoveTo(spot);
        const uint32_t with = Look("dice-highlight").At(at.x, at.y);
        EXPECT_EQ(with != without, !emptyClip);
    }
}

TEST_F(DiceTest, RefusesAShortLayer)
{
    ShortenLayer(kSetup.placeFile, "dlg", 2);
    EXPECT_THAT([&] { Open(kSetup); }, testing::ThrowsMessage<CException>(testing::HasSubstr("dlg")));
}

TEST(DiceBoard, ALineEndsAtItsFirstPiece)
{
    using enum DiceBoard::Side;
    DiceBoard board(7, 1);
    board.SetOwner(0, Opponent);
    board.SetOwner(1, Player);
    board.SetOwner(5, Opponent);
    board.SetOwner(6, Opponent);
    EXPECT_THAT(board.CollectCaptures({2, 0}, Player), testing::ElementsAre(5));
    EXPECT_THAT(board.CollectCaptures({4, 0}, Opponent), testing::ElementsAre(1));
    EXPECT_THAT(board.CollectCaptures({1, 0}, Player), testing::IsEmpty());
}

TEST(DiceBoard, TheOpponentPlaysLegalMovesUntilItHasWon)
{
    using enum DiceBoard::Side;
    for (uint32_t seed = 0; seed < 200; ++seed)
    {
        SCOPED_TRACE(seed);
        CRandom random(seed);
        DiceBoard board(5, 5);
        board.Deal(random);
        ASSERT_EQ(std::pair(board.CountPieces(Player), board.CountPieces(Opponent)), std::pair(8, 8));

        for (int turn = 0; turn < 100 && board.CanCapture(Opponent); ++turn)
        {
            std::vector<DiceBoard::Captures> legal;
            for (int cell = 0; cell < board.GetCellCount(); ++cell)
                legal.push_back(board.CollectCaptures(board.GetPosition(cell), Opponent));

            const bool best = turn % 3 == 0;
            const auto move = board.ChooseOpponentMove(random, best);
            if (best)
            {
                ASSERT_EQ(move.value().size(), std::ranges::max(legal, {}, std::ranges::size).size());
            }
            ASSERT_THAT(legal, testing::Contains(move.value_or(DiceBoard::Captures())));
            for (const int cell : move.value_or(DiceBoard::Captures()))
                board.SetOwner(cell, std::nullopt);
        }
        // What is left of the player is walled in, and then the player has a move.
        EXPECT_FALSE(board.CanCapture(Opponent));
        EXPECT_TRUE(board.CanCapture(Player));
    }
}
