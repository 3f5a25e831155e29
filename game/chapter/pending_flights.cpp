#include "game/chapter/pending_flights.h"

#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"

void FinishPendingFlights(CPartGame& game, double time, double step)
{
    game.GetInventoryPanel().LandPendingUnits(time, step);
    for (CQuestObject* object : game.GetQuestObjects().GetAll())
        object->FinishFlight(true, time, step);
}
