#include "engine/graphics/line_break_classes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace
{
using namespace Engine::Graphics::LineBreakClasses;

constexpr ClassRange kMadeUpRows[] = {
#include "made_up_line_break_classes.inc"
};

BreakClass ClassOf(char16_t character)
{
    BreakClass found = XX;
    for (const ClassRange& row : kMadeUpRows)
        if (row.first <= character && character <= row.last)
            found = row.breakClass;
    return found;
}

TEST(LineBreakClassesTest, TheRowsThatLayoutReliesOnDoNotFollowTheUnicodeFile)
{
    // Numbers, as surrogates are no characters.
    const std::pair<char16_t, BreakClass> cases[] = {
        {0x0028, OP}, {0x2014, XX}, {0x20BF, PR}, {0x20C1, XX}, {0x20CF, XX}, {0x20D0, CM},
        {0x3000, ID}, {0x3041, NS}, {0x4E00, ID}, {0xAC00, XX}, {0xAC1B, XX}, {0xD800, XX},
        {0xDFFF, XX}, {0xE000, XX}, {0xFA6E, XX}, {0xFE30, AL}, {0x1F00, XX}, {0xF8FF, XX},
    };
    for (const auto& [character, expected] : cases)
        EXPECT_EQ(+ClassOf(character), +expected) << std::hex << static_cast<int>(character);
}
} // namespace
