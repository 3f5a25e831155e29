#include "game/chapter/chapter_animation.h"

#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_list.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/chapter/person_view.h"
#include "game/common/game_services.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/place_file.h"

namespace
{

/// Only the places that a scene has posed are refreshed, each once, on the clock of its own location.
void AnimateLocations(const CPartGame& game, double step)
{
    PlaceList posed;
    const auto animate = [&](CLocation* location) {
        if (location)
            location->UpdateScenes(&posed, location->GetTime(), step);
    };
    CLocation* const current = game.GetCurrentLocation();
    CLocation* const previous = game.GetLocationChange().GetPrevious();
    animate(current);
    animate(previous ? previous : current->GetParent());

    for (const auto& weak : posed)
    {
        CPlaceFile& place = *weak.Get();
        const CLocation* owner = game.GetLocations().FindLocationByPlace(&place);
        const double time = owner ? owner->GetTime() : 0;
        place.UpdateSpriteAnimations(time);
        place.UpdateMeshObjects(false, 0, 0, true, time, step);
        if (game.GetApplication().IsLastStep())
            place.UpdateObjects(false, 0, 0, true, time, step);
    }
}

void AnimatePersons(CPlaceFile& place, double time, double step)
{
    place.AnimateScene(CPlaceFile::kAllSubScenes, time);
    // The persons are drawn far from where they stand in their file, so nothing of it counts as off screen.
    place.UpdateMeshObjects(false, 0, 0, false, time, step);
    place.UpdateObjects(false, 0, 0, false, time, step);
    place.UpdateSpriteAnimations(time);
}

} // namespace

void AnimateChapter(CPartGame& game, double step)
{
    const CChapterClock& clock = game.GetClock();
    if (clock.HasStarted())
    {
        const ChapterResources& resources = game.GetResources();
        CMapScreen& map = game.GetMapScreen();
        if (game.IsStoryRunning())
            AnimateLocations(game, step);
        resources.logicParticles->Update(static_cast<float>(clock.GetLogicTime()), static_cast<float>(step));
        resources.interfaceParticles->Update(static_cast<float>(clock.GetInterfaceTime()), static_cast<float>(step));
        if (game.GetPersonView().GetFade() != 0)
            AnimatePersons(*resources.places.characterFront, clock.GetInterfaceTime(), step);
        if (map.IsOpen())
            map.UpdateScenes(step);
    }

    CScenePlayer& player = game.GetScenePlayer();
    if (player.IsAnyScenePlaying(true))
        player.Update(nullptr, game.GetApplication().IsLastStep(), clock.GetLogicTime(), step);
}
