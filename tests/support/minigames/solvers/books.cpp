#include "tests/support/minigames/solvers/books.h"

#include "game/minigames/books.h"
#include "tests/support/minigames/mini_game_player.h"

using namespace Engine;

namespace Testing
{

namespace
{

void Solve(MiniGamePlayer& player, MiniGamePlayer::Carrying way)
{
    // The cells of each book in the full case, which is filled from the bottom.
    const CRect packing[] = {{0, 5, 5, 6}, {5, 2, 6, 6}, {0, 3, 4, 5}, {4, 2, 5, 5},
                             {0, 0, 2, 3}, {2, 0, 3, 3}, {3, 0, 4, 3}, {4, 0, 6, 2}};
    const CVector2 origin = player.Place().GetLayer("left").GetObject("start_rect").GetBounds().TopLeft();
    const auto cellSize = static_cast<float>(player.Place().GetProperties().GetInt("cellsize"));

    int book = 0;
    for (const CRect& cells : packing)
    {
        const CPoint from = CPoint::FromVector2(player.Game<CMiniGameBooks>().GetBookRect(book++).ToRectF().Center());
        const CPoint to = CPoint::FromVector2(origin + cells.ToRectF().Center() * cellSize);
        const bool turned = cells.Width() > cells.Height();
        if (way == MiniGamePlayer::Carrying::ByDrag)
        {
            player.MoveTo(from);
            player.Press();
            if (turned)
            {
                player.Press(MiniGamePlayer::Button::Right);
                player.Release(MiniGamePlayer::Button::Right);
            }
            player.MoveTo(to);
            player.Release();
            player.EndGesture();
            continue;
        }
        player.Click(from);
        if (turned)
            player.Click(from, MiniGamePlayer::Button::Right);
        player.Click(to);
    }
}

} // namespace

void SolveBooks(MiniGamePlayer& player)
{
    Solve(player, MiniGamePlayer::Carrying::ByClicks);
}

void SolveBooksByDrags(MiniGamePlayer& player)
{
    Solve(player, MiniGamePlayer::Carrying::ByDrag);
}

} // namespace Testing
