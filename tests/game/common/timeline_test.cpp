#include "game/common/timeline.h"

#include <gtest/gtest.h>

using Engine::MakeRef;

TEST(Timeline, ATweenCountsFromItsParentsTimeAndHoldsItsEnds)
{
    const auto root = MakeRef<CTimeline>(nullptr, 10.0);
    root->Update(10, 0);
    const TweenRef tween = MakeTween(root, 2, 6, 0.5, 2, 0, 0);

    const std::tuple<double, float, bool> moments[] = {
        {10.4, 2, false}, {11.5, 4, false}, {12.5, 6, false}, {12.6, 6, true}};
    for (const auto& [time, value, finished] : moments)
    {
        root->Update(time, 0.1);
        EXPECT_FLOAT_EQ(tween->GetValue(), value) << time;
        EXPECT_EQ(tween->IsFinished(), finished) << time;
    }
}

TEST(Timeline, EasingSharesTheSpan)
{
    const std::array<double, 4> cases[] = {{0.5, 0.5, 0.25, 0.125}, {0.8, 0.8, 0.75, 0.875},       {1, 0, 0.5, 0.25},
                                           {0, 1, 0.5, 0.75},       {0.25, 0.25, 0.4, 0.55 / 1.5}, {1, 0, 1, 1}};
    for (const auto& [in, out, t, expected] : cases)
        EXPECT_NEAR(MakeTween(nullptr, 0, 1, 0, 1, in, out)->Ease(t), expected, 1e-6) << in << ' ' << out << ' ' << t;
}

TEST(Timeline, AGroupCoversItsTweensAndNamesTheCurrentOne)
{
    const auto group = MakeRef<CTimeGroup>(nullptr, 0.0);
    EXPECT_EQ(group->GetCurrentTween(), nullptr);
    std::vector<TweenRef> tweens;
    for (const double start : {0, 1, 2})
        tweens.push_back(MakeTween(group, 0, 1, start, 1, 0, 0));

    for (const auto& [time, index] : {std::pair{-1.0, 0}, {1.5, 1}, {3.5, 2}})
    {
        group->Update(time, 0);
        EXPECT_EQ(group->GetCurrentTween(), tweens[index].Get()) << time;
    }
    tweens.pop_back();
    EXPECT_EQ(group->GetChildren().size(), 2u);
    EXPECT_EQ(group->GetDuration(), 3);
}

TEST(Timeline, ARelativeClockIgnoresJumps)
{
    const auto root = MakeRef<CTimeline>(nullptr, 0.0);
    const TweenRef tween = MakeTween(root, 0, 1, 0, 1, 0, 0);
    root->SetRelativeClock(true);
    root->Update(500, 0.25);
    EXPECT_EQ(tween->GetValue(), 0.25f);
}
