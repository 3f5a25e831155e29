#include "tests/support/walkthrough/slider_lock.h"

#include "game/puzzles/quest_slider_object.h"
#include "tests/support/game/game_runner.h"

namespace Testing
{

void MoveSlider(Player& player, std::string_view name, int stop)
{
    const auto& slider = dynamic_cast<const CQuestSliderObject&>(player.Object(name));
    const auto pointAt = [&](int index) {
        player.PointAt(player.OnScreen(Engine::CPoint::FromVector2(slider.GetStops().at(static_cast<size_t>(index)))));
    };

    pointAt(slider.GetStopIndex());
    player.PressButton();
    pointAt(stop);
    player.ReleaseButton();
    player.Settle();
    player.WaitUntil([&] { return !slider.IsGliding(); });
    player.Settle();
}

} // namespace Testing
