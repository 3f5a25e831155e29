#include "engine/core/number_reader.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

TEST(NumberReader, ReadsTheNumberAtThePositionAndStopsBehindIt)
{
    struct Case
    {
        const char* text;
        bool found;
        double value;
        size_t end;
    };
    constexpr double kUntouched = 99.0;
    const Case cases[] = {
        {"=-12.5e3", true, -12.5, 6},  {"=16777217.", true, 16777217.0, 10}, {"=x", true, 0.0, 1},
        {"=-.", false, kUntouched, 1}, {"=", false, kUntouched, 1},
    };
    for (const Case& expected : cases)
    {
        size_t position = 1;
        double value = kUntouched;
        EXPECT_EQ(ParseDoubleToken(expected.text, position, value), expected.found) << expected.text;
        EXPECT_NEAR(value, expected.value, 1e-7) << expected.text;
        EXPECT_EQ(position, expected.end) << expected.text;
    }
}

} // namespace
} // namespace Engine
