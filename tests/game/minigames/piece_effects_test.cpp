#include "game/minigames/piece_effects.h"

#include <gtest/gtest.h>

TEST(JoinFlash, RisesAndFallsOnce)
{
    const Engine::CRefPointer<CTimeNode> timeline = Engine::MakeRef<CTimeline>(nullptr, 0.0);
    JoinFlash flash;
    flash.Start();
    const std::pair<double, float> levels[] = {{0, 0},   {0.25, 0.25f}, {0.75, 1}, {1, 0.25f},
                                               {1.5, 0}, {1.75, 0},     {2, 0}};
    for (const auto& [time, level] : levels)
    {
        timeline->Update(time, 0);
        flash.Step(timeline);
        EXPECT_EQ(flash.GetLevel(), level) << time;
    }
}
