#include "tests/support/minigames/solvers/clock.h"

#include "engine/geometry/angle.h"
#include "game/minigames/clock.h"
#include "tests/support/minigames/mini_game_player.h"

using namespace Engine;

namespace Testing
{

void SolveClock(MiniGamePlayer& player)
{
    // A quarter past nine, and the moon.
    const int32_t answers[] = {3, 9, 5};
    const PlaceNodeList hands = player.Place().GetLayer("clock").GetObjects();
    for (int hand = 0; hand < hands.GetCount(); ++hand)
    {
        // Near its tip no shorter hand can be in the way.
        const CVector2 tip(0, -0.45f * hands[hand].GetBounds().Width());
        const auto at = [&](int32_t notch) {
            return CPoint::FromVector2(hands[0].GetCenter() + tip.Rotated(Geometry::kTwoPi * float(notch) / 12));
        };
        player.Drag(at(player.Game<CMiniGameClock>().GetNotch(hand)), at(answers[hand]));
    }
}

} // namespace Testing
