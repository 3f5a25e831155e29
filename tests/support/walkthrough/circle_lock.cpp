#include "tests/support/walkthrough/circle_lock.h"

#include "engine/geometry/angle.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"

namespace Testing
{

void TurnDial(Player& player, int hour)
{
    constexpr float kHourAngle = Engine::Geometry::kTwoPi / 8;
    constexpr float kShortOfTheHour = 0.15f;
    const CPlaceObjectNode& dial = player.Object("dial").GetPlaceObject();
    const auto pointAt = [&](float angle) {
        const Engine::CVector2 point = dial.GetBounds().Center() + Engine::CVector2(120, 0).Rotated(angle);
        player.PointAt(player.OnScreen(Engine::CPoint::FromVector2(point)));
    };

    pointAt(dial.GetTransform().angle);
    player.PressButton();
    pointAt(static_cast<float>(hour) * kHourAngle - kShortOfTheHour);
    player.ReleaseButton();
}

void SetDial(Player& player, int hour)
{
    TurnDial(player, hour);
    player.Wait(0.3);
    player.Settle();
}

void SolveCircleLock(Player& player)
{
    for (const int hour : {3, 6, 1})
        SetDial(player, hour);
}

} // namespace Testing
