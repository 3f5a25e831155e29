#include "tests/support/walkthrough/map_lock.h"

#include "engine/core/exception.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/puzzles/map_lock.h"

namespace Testing
{

namespace
{
const CQuestLogicObjectChapter5MapLock& OpenMapLock(Player& player)
{
    const auto* lock =
        dynamic_cast<const CQuestLogicObjectChapter5MapLock*>(player.Chapter().GetCurrentLocation()->GetLogicObject());
    if (!lock)
        throw Engine::CException("No map lock is open in '%s'", player.Location());
    return *lock;
}
} // namespace

void ClickMapCell(Player& player, int cell)
{
    const CQuestLogicObjectChapter5MapLock& lock = OpenMapLock(player);
    player.ClickAt(player.OnScreen(Engine::CPoint::FromVector2(lock.GetCellRect(cell).ToRectF().Center())));
}

bool IsMapCellLit(Player& player, int cell)
{
    return OpenMapLock(player).GetLight(cell) > 0;
}

} // namespace Testing
