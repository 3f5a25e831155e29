#pragma once

#include <cstdint>

/// The rows of a line-break class table as the build generates them, for the line breaker and its tests.
namespace Engine::Graphics::LineBreakClasses
{
// The classes up to JT index the line breaker's pair table.
// clang-format off
enum BreakClass : std::uint8_t
{
    OP, CL, CP, QU, GL, NS, EX, SY, IS, PR, PO, NU, AL, ID, IN, HY, BA, BB, B2, ZW, CM, WJ, H2, H3, JL, JV, JT,
    XX, AI, NL, BK, SP, SA, LF, CR, CB
};
// clang-format on

/// A run of code points of one class; a later row overrides an earlier one, and a code point that no row names is XX.
struct ClassRange
{
    char16_t first;
    char16_t last;
    BreakClass breakClass;
};
} // namespace Engine::Graphics::LineBreakClasses
