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

Engine::CPoint MapCellOnScreen(Player& player, int cell)
{
    return player.OnScreen(Engine::CPoint::FromVector2(OpenMapLock(player).GetCellRect(cell).ToRectF().Center()));
}
} // namespace

void ClickMapCell(Player& player, int cell)
{
    player.ClickAt(MapCellOnScreen(player, cell));
}

void PointAtMapCell(Player& player, int cell)
{
    player.PointAt(MapCellOnScreen(player, cell));
}

bool IsMapCellOutlined(Player& player, int cell)
{
    return OpenMapLock(player).GetOutline(cell) > 0;
}

bool IsMapCellLit(Player& player, int cell)
{
    return OpenMapLock(player).GetLight(cell) > 0;
}

} // namespace Testing
