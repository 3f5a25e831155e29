#include "tests/support/walkthrough/lever_lock.h"

#include "game/puzzles/quest_lever_object.h"
#include "tests/support/game/game_runner.h"

namespace Testing
{

void DragLever(Player& player, std::string_view name, int stop)
{
    const auto& lever = dynamic_cast<const CQuestLeverObject&>(player.Object(name));
    const auto pointAt = [&](int index) {
        player.PointAt(player.OnScreen(Engine::CPoint::FromVector2(lever.GetStops().at(static_cast<size_t>(index)))));
    };

    pointAt(lever.GetStopIndex());
    player.PressButton();
    pointAt(stop);
    player.ReleaseButton();
}

void MoveLever(Player& player, std::string_view name, int stop)
{
    DragLever(player, name, stop);
    const auto& lever = dynamic_cast<const CQuestLeverObject&>(player.Object(name));
    player.WaitUntil([&] { return !lever.IsGliding(); });
    player.Settle();
}

void SolveLevers(Player& player)
{
    for (const auto& [name, stop] : {std::pair{"lever1", 1}, {"lever2", 2}, {"lever3", 0}, {"lever4", 1}})
        MoveLever(player, name, stop);
}

} // namespace Testing
