#include "engine/geometry/block_hash.h"
#include "engine/geometry/curves.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/random.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Geometry;

// Recorded demos and authored scenes depend on these sequences. The values were worked out apart from the engine.

TEST(Random, GivesTheSameSequenceEverywhere)
{
    CRandom random(12345);
    std::vector<uint32_t> drawn(1000);
    std::ranges::generate(drawn, [&] { return random.Next(); });
    EXPECT_EQ(drawn[0], 1606992877u);
    EXPECT_EQ(drawn[1], 1029996137u);
    EXPECT_EQ(drawn[999], 1832972354u);

    random.Seed(12345);
    EXPECT_EQ(random.NextRange(5, 5), 5.0f);
    EXPECT_FLOAT_EQ(random.NextRange(10, 20), 13.741572f);
    EXPECT_EQ(random.GetDrawCount(), 1001);
}

TEST(Random, HashesABlock)
{
    std::array<std::byte, kHashedBlockSize> record;
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::byte>(i);
    EXPECT_EQ(HashBlock(record), 715409102u);
}

TEST(Noise, IsTheSameInEveryRun)
{
    EXPECT_EQ(Noise1D(17), 0.0f);
    EXPECT_FLOAT_EQ(Noise1D(0.25f), 0.0265960693f);
    EXPECT_FLOAT_EQ(Noise1D(-3.5f), 0.115722656f);
    EXPECT_NEAR(Noise3D(0.25f, 1.5f, -2.75f), -0.3010717f, 1e-6f);

    // The last cell of the lattice, whose far side is the first point again.
    EXPECT_FLOAT_EQ(Noise1D(239.75f), 0.0245361328f);
    EXPECT_NEAR(Noise3D(239.5f, 239.25f, 239.75f), -0.0379088f, 1e-6f);
}

TEST(Noise, IntegralMatchesASum)
{
    constexpr float kStep = 1.0f / 256;
    for (const auto& [from, to] : {std::pair(0.25f, 0.75f), {0.5f, 1.25f}, {-3.5f, 9.75f}})
    {
        float sum = 0.0f;
        for (float x = from + kStep / 2; x < to; x += kStep)
            sum += Noise1D(x) * kStep;
        EXPECT_NEAR(NoiseIntegral1D(to, from), sum, 1e-4f) << from;
    }
}

TEST(Curves, GiveHandWorkedValues)
{
    EXPECT_EQ(BezierValue(1, 2, 4, 8, 0.5f), 3.375f);
    EXPECT_EQ(BezierDerivative(1, 2, 4, 8, 0.5f), 6.75f);
    EXPECT_EQ(EaseInOutQuad(0.25f), 0.125f);
    EXPECT_EQ(EaseInOutQuad(0.75f), 0.875f);
}
