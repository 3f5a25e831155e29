#include "engine/core/color.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Color, PacksRedLowestAndSaturates)
{
    EXPECT_EQ((CColor{2.0f, -1.0f, 0.5f, 0.999f}.ToRGBA()), 0xFF7F00FFu);
    EXPECT_EQ(ModulateColor(0x80FF8000, 0x8012FF77), 0x40128000u);
    for (uint32_t grey = 0; grey < 256; ++grey)
        EXPECT_EQ(CColor::FromRGBA(grey * 0x01010101).ToRGBA(), grey * 0x01010101);
}

TEST(FloatToInt, IsDefinedForEveryValue)
{
    EXPECT_EQ(FloatToInt(-1.9f), -1);
    EXPECT_EQ(FloatToInt(3e9f), INT32_MAX);
    EXPECT_EQ(FloatToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(FloatToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(-1.5f), -1);
}
