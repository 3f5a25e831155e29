// A press on a button of the frame is the button's alone: neither a piece carried from one click to the next, nor one
// that a held button drags, answers it. A drag of the game's own is the game's alone: no button lights under it.

#include "engine/controls/controls_manager.h"
#include "game/common/game_cursor.h"
#include "game/common/puzzle_button.h"
#include "game/common/quest_hint_dlg.h"
#include "game/minigames/books.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/mirror.h"
#include "game/minigames/paper.h"
#include "game/minigames/puzzle.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/paper.h"

using namespace Engine;
using namespace Testing;

namespace
{

struct CarryingGame
{
    std::string_view name;
    MiniGameSetup setup;
    /// Takes a piece into the hand.
    std::function<void(MiniGamePlayer&)> take;
    std::function<bool(MiniGamePlayer&)> holding;
    /// The piece in the hand shows a refused put-down.
    std::function<bool(MiniGamePlayer&)> refused;
};

void TakeTopShard(MiniGamePlayer& player)
{
    const auto& mirror = player.Game<CMiniGameMirror>();
    const CMirrorPiece& shard = mirror.GetPieces().back();
    const int top = static_cast<int>(mirror.GetPieces().size()) - 1;
    for (int y = shard.position.y; y < shard.position.y + shard.GetSize().y; y += 2)
        for (int x = shard.position.x; x < shard.position.x + shard.GetSize().x; x += 2)
            if (mirror.FindPieceAt({x, y}) == top)
                return player.Click({x, y});
    throw CException("The top shard cannot be taken");
}

const CarryingGame kCarryingGames[] = {
    {"mirror shards",
     {.className = "CMiniGameMirror", .placeFile = "place/chapter3/puzzle-mirror.place"},
     TakeTopShard,
     [](MiniGamePlayer& player) { return player.Game<CMiniGameMirror>().IsHoldingShard(); },
     [](MiniGamePlayer& player) { return player.Game<CMiniGameMirror>().GetPieces().back().IsBlushing(); }},
    {"book case",
     {.className = "CMiniGameBooks", .placeFile = "place/chapter6/puzzle-books.place"},
     [](MiniGamePlayer& player) {
         player.Click({500, 400});
     },
     [](MiniGamePlayer& player) { return player.Game<CMiniGameBooks>().IsHoldingBook(); },
     [](MiniGamePlayer& player) { return player.Game<CMiniGameBooks>().IsShowingRefusal(); }},
    {"slats",
     {.className = "CMiniGamePuzzle", .placeFile = "place/chapter4/puzzle-puzzle.place"},
     [](MiniGamePlayer& player) {
         player.Click({98, 278});
     },
     [](MiniGamePlayer& player) { return player.Game<CMiniGamePuzzle>().IsHolding(); },
     {}},
};

class FrameButtonsTest : public MiniGameTest
{
};

} // namespace

TEST_F(FrameButtonsTest, HintPressedWithAPieceInTheHandShowsTheHintAndTheHandKeepsThePiece)
{
    for (const CarryingGame& carrying : kCarryingGames)
    {
        SCOPED_TRACE(carrying.name);
        Open(carrying.setup);
        carrying.take(player);
        player.Wait(0.1);
        ASSERT_TRUE(carrying.holding(player));

        player.ClickMenu(CMiniGameMenuDlg::kHintID);
        EXPECT_TRUE(player.Game().GetHintBalloon().IsShowing());
        EXPECT_TRUE(carrying.holding(player));
        if (carrying.refused)
        {
            EXPECT_FALSE(carrying.refused(player));
        }
        player.Wait(1.5);
        EXPECT_TRUE(carrying.holding(player));
    }
}

// The press went down on Hint; the button held and slid over a scrap drags nothing.
TEST_F(FrameButtonsTest, APressThatWentDownOnHintDragsNoScrapWhenItSlidesOverOne)
{
    Open({.className = "CMiniGamePaper", .placeFile = "place/chapter3/puzzle-paper.place"});
    const auto& pieces = player.Game<CMiniGamePaper>().GetPieces();
    const CPoint grip = FindScrap(player, 0).value();
    std::vector<CPoint> before;
    for (const CPaperPiece& piece : pieces)
        before.push_back(piece.position);

    player.MoveTo(CPoint::FromVector2(
        player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kHintID).GetRect().ToRectF().Center()));
    player.Press();
    player.MoveTo(grip);
    player.MoveTo(grip + CPoint(120, 60));
    player.Release();
    player.Wait(0.2);
    for (size_t index = 0; index < pieces.size(); ++index)
        EXPECT_EQ(pieces[index].position, before[index]) << index;
}

// A scrap dragged over a button of the frame and let go there is laid down; the button, which would not take that
// release, does not light under the drag either, nor show the finger, and lights again once the mouse button is up.
TEST_F(FrameButtonsTest, AScrapDraggedOverAButtonLightsItNotAndItsReleaseLeavesThePuzzleOpen)
{
    for (const int32_t id : {CMiniGameMenuDlg::kCloseID, CMiniGameMenuDlg::kHintID})
    {
        SCOPED_TRACE(id);
        Open({.className = "CMiniGamePaper", .placeFile = "place/chapter3/puzzle-paper.place"});
        const auto& button = dynamic_cast<const CPuzzleButton&>(player.Game().GetMenuDialog().GetChildByID(id));
        const CPoint over = CPoint::FromVector2(button.GetRect().ToRectF().Center());
        player.MoveTo(FindScrap(player, 0).value());
        player.Press();
        player.MoveTo(over);
        player.Wait(0.5);
        EXPECT_FALSE(button.IsHovered());
        EXPECT_EQ(button.GetGlow(), 0.0f);
        EXPECT_NE(game.App().GetControlsManager().GetCursor(), GameCursor::Finger);

        player.Release();
        player.Wait(0.5);
        EXPECT_TRUE(player.Game().IsPlaying());
        EXPECT_FALSE(player.Game().GetHintBalloon().IsShowing());
        EXPECT_TRUE(button.IsHovered());
        if (id == CMiniGameMenuDlg::kCloseID)
        {
            EXPECT_EQ(game.App().GetControlsManager().GetCursor(), GameCursor::Finger);
        }
    }
}
