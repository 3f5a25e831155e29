#include "game/chapter/empty_space.h"

#include "engine/controls/controls_manager.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/lock_uses.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/step_state.h"
#include "game/chapter/way_back.h"
#include "game/common/game_cursor.h"
#include "game/common/game_services.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "sdk/place/place_file.h"

bool IsOutsideCloseUp(const CLocation& location, const Engine::CVector2& point)
{
    const CPlaceLayerNode* layer = location.GetPlace().FindLayer("bg");
    if (!layer)
        return false;
    if (const CPlaceObjectNode* circle = layer->FindObject("circle"))
        return Engine::CVector2::Distance(point, circle->GetCenter()) >= circle->GetTransform().GetScaledWidth() / 2;
    const std::optional<Engine::CRectF> frame = location.FindFrame();
    return frame && !frame->Contains(point);
}

namespace
{

void GoBack(CPartGame& game, StepState& state)
{
    game.GetWayBack().GoBack(true, state.logicTime, state.logicStep);
    state.leftPress = false;
}

// The strip above the panel leads where the Back button does, and a tutorial that holds the button holds it too: a
// player who left the room that the tutorial points into could not come back.
bool IsBackAllowed(const CPartGame& game)
{
    const Tutorial* tutorial = game.GetTutorial();
    return !tutorial || tutorial->IsClickAllowed("", static_cast<int32_t>(HudControl::Back));
}

void CountMiss(CPartGame& game, const CLocation& location)
{
    if (location.HasHiddenObjects())
    {
        ++game.GetStatistics().emptyClicksInSearches;
        ++location.GetHiddenObjectList().emptyClicks;
    }
    else
        ++game.GetStatistics().emptyClicksInLocations;
}

void Miss(CPartGame& game, StepState& state)
{
    const CLocation& location = *game.GetCurrentLocation();
    const bool changing = game.GetLocationChange().IsLocationTransitionRunning();
    CountMiss(game, location);
    // A click beside things is no moving on, nor one that the tutorial holds back: a remark just said stays until it
    // has been read.
    game.GetMessageLine().DismissOnceRead();
    if (game.GetApplication().GetControlsManager().GetCursor() == GameCursor::Arrow)
        game.PlayGameSound("miss_click");

    if (!game.IsFullAuto() && location.settings.exitOnEmptyClick && IsOutsideCloseUp(location, state.locationCursor) &&
        IsBackAllowed(game))
        GoBack(game, state);
    else if (!changing && !state.refusedByTutorial)
        game.GetInventoryPanel().Deselect(true);
}

bool IsInBackArea(const CPartGame& game, const StepState& state)
{
    const CChapterBooks& books = game.GetBooks();
    if (!IsBackAllowed(game) || state.overPanel || game.GetNotices().GetLocationCompleteDialog() ||
        game.GetCurrentLocation()->HasHiddenObjects() || game.GetLocationChange().IsLocationTransitionRunning() ||
        !game.GetHud().GetControl(HudControl::Back).IsVisible() || game.GetPauseMenu().IsVisible() ||
        books.GetNotebookDialog() || books.GetGuideDialog())
        return false;

    const Engine::CVector2 corner = game.GetInventoryPanel().GetPanelRect().TopLeft().ToVector2();
    const float panelTop = game.GetView().GetInterface().ToScreen(corner).y;
    return state.screenCursor.y >=
           panelTop - static_cast<float>(game.GetSettings().GetInt("back_area_above_inventory"));
}

} // namespace

void PointAtEmptySpace(CPartGame& game, StepState& state)
{
    // A press shows in every step of its frame but is one click. One that a lock answered is no miss, though no quest
    // object took it, and neither is one on a thing that is drawn but still fading, if the tutorial lets it be clicked.
    // A thing from the panel pressed anywhere in the close-up of a lock that still runs, on its empty space too, is no
    // miss either: it was aimed at the lock, and is answered as a wrong use of it.
    const auto clicksInScene = [&] {
        return state.isLastStep && state.RoomPress() && !state.pressAnswered && !state.overPanel && !state.overHud &&
               !state.overFadingObject && !IsUseLeftToTheLock(game, state);
    };

    if (clicksInScene())
        Miss(game, state);
    if (IsInBackArea(game, state))
    {
        state.cursorKind = CursorKind::Back;
        if (state.isLastStep && state.RoomPress())
            GoBack(game, state);
    }
    if (clicksInScene())
        game.GetEffects().SpawnClickEffect(state.screenCursor);
}
