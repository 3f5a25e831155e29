#include "game/chapter/map_reveal.h"

#include "engine/reflection/settings.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/location_tasks.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/common/timeline.h"
#include "game/interface/chapter_map.h"
#include "sdk/logic/logic_block.h"

#include <algorithm>

namespace
{

constexpr double kRevealSeconds = 1.75;
/// Close enough that every new place has its name by the time the player has looked the map over: a chapter's first
/// map brings in all its places at once, the one the player stands in among them.
constexpr double kSecondsBetweenReveals = 0.5;

/// Location 0 is never on the map.
std::vector<CLocation*> InOrderOfAppearance(const CLocationList& locations)
{
    std::vector<CLocation*> order(locations.GetAll().begin() + 1, locations.GetAll().end());
    // Of the new locations that say, the last decides.
    bool reversed = false;
    for (const CLocation* location : order)
    {
        if (location->activated && location->GetLocationBlock())
            reversed = location->GetLocationBlock()->GetProperties().GetOr("SwapLocationAppearOrder", reversed);
    }
    if (reversed)
        std::ranges::reverse(order);
    return order;
}

} // namespace

void RevealNewMapLocations(CPartGame& game)
{
    CChapterMap& map = game.GetMapScreen().GetMap();
    map.Reset();

    double delay = 0;
    for (CLocation* location : InOrderOfAppearance(game.GetLocations()))
    {
        CChapterMapLocation* entry = map.FindLocation(location->settings.mapEntry);
        if (!entry)
            continue;
        entry->enabled = location->active;
        entry->count = CountLocationTasks(game, *location);
        if (std::exchange(location->activated, false))
        {
            entry->StartReveal(&game.GetClock().GetInterfaceTimeline(), kRevealSeconds, delay,
                               game.GetLocations().GetLocationIndex(location));
            delay += kSecondsBetweenReveals;
        }
    }
    map.Open();
}
