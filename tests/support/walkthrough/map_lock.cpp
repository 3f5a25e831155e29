#include "tests/support/walkthrough/map_lock.h"

#include "engine/core/exception.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/puzzles/map_lock.h"

namespace Testing
{

void ClickMapCell(Player& player, int cell)
{
    const auto* lock =
        dynamic_cast<const CQuestLogicObjectChapter5MapLock*>(player.Chapter().GetCurrentLocation()->GetLogicObject());
    if (!lock)
        throw Engine::CException("No map lock is open in '%s'", player.Location());
    player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(lock->GetCellRect(cell).ToRectF().Center())));
}

void SolveMap(Player& player)
{
    const CLocation& location = *player.Chapter().GetCurrentLocation();
    for (const int cell : {6, 18, 30})
        ClickMapCell(player, cell);
    if (!player.WaitUntil([&] { return !location.GetLogicObject(); }, 3))
        throw Engine::CException("The map lock has not opened");
    player.Settle();
}

} // namespace Testing
