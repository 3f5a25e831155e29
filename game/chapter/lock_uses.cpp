#include "game/chapter/lock_uses.h"

#include "game/chapter/empty_space.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_logic_object.h"
#include "sdk/logic/logic_block.h"

namespace
{

// A lock that takes the press for a part of its own leaves the step's press cleared, and says so.
bool IsRoomPressOfTheFrame(const StepState& state)
{
    return state.isLastStep && state.leftPressRead && !state.pressBeforeRoom && !state.pressSpent &&
           (state.leftPress || state.pressAnswered) && !state.overPanel && !state.overHud && !state.locationSceneRuns &&
           !state.refusedByTutorial;
}

} // namespace

bool IsUseLeftToTheLock(const CPartGame& game, const StepState& state)
{
    const CQuestObject* carried = state.carriedAtPress;
    if (!carried || state.useAnswered || state.clicked || game.GetInventoryPanel().GetSelected() != carried ||
        !IsRoomPressOfTheFrame(state))
        return false;

    const CLocation& location = *game.GetCurrentLocation();
    const CQuestLogicObject* lock = location.GetLogicObject();
    // A press beside a close-up that leaves on an empty click still leaves it.
    return lock && !lock->IsSolved() && location.GetBackgroundPlace() && !location.IsBlockingSceneRunning() &&
           !(location.settings.exitOnEmptyClick && IsOutsideCloseUp(location, state.locationCursor)) &&
           !game.GetLocationChange().IsLocationTransitionRunning() && !game.IsDialogInTheWay();
}

void AnswerUseLeftToTheLock(const CPartGame& game)
{
    const StepState& state = game.GetStepState();
    const CQuestLogicObject& lock = *game.GetCurrentLocation()->GetLogicObject();
    game.GetLogicRunner().OnIncorrectUse(*state.carriedAtPress, lock.GetBlock().GetName());
}
