#include "game/common/move_answer.h"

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

// A piece shows one answer at a time, that of the last move that moved it: a piece put in its place and taken away at
// once is red only, and one taken away and put back is lit only. A step on the way leaves what shows.
TEST(PieceAnswer, TheLaterAnswerReplacesTheEarlier)
{
    struct Row
    {
        const char* moves;
        MoveAnswer first, second;
        bool lit, red;
    };
    const Row kRows[] = {
        {"put in its place, then taken from it", MoveAnswer::Right, MoveAnswer::Wrong, false, true},
        {"taken from its place, then put back", MoveAnswer::Wrong, MoveAnswer::Right, true, false},
        {"put in its place, then moved on its way", MoveAnswer::Right, MoveAnswer::None, true, false},
        {"taken from its place, then moved on its way", MoveAnswer::Wrong, MoveAnswer::None, false, true},
    };
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.moves);
        const Engine::CRefPointer<CTimeNode> timeline = Engine::MakeRef<CTimeline>(nullptr, 0.0);
        PieceAnswer answer;
        answer.Show(row.first);
        for (double time = 0.05; time <= 0.3; time += 0.05)
        {
            timeline->Update(time, 0);
            answer.Step(timeline, 0.05);
        }
        answer.Show(row.second);
        for (double time = 0.35; time <= 0.45; time += 0.05)
        {
            timeline->Update(time, 0);
            answer.Step(timeline, 0.05);
        }
        EXPECT_EQ(answer.GetLight().GetLevel() > 0, row.lit);
        EXPECT_EQ(answer.GetMiss().IsShowing(), row.red);
        const uint32_t outline = answer.GetOutlineColor(0);
        EXPECT_EQ(Engine::GreenOf(outline) > Engine::RedOf(outline), row.lit);
    }
}
