#pragma once

#include <cstddef>
#include <string_view>

// Readers that take one token from a text at `position` and move the position behind it. They ignore the user's
// locale. When one answers false, the position and the result are left as they were.

namespace Engine
{

/// Passes spaces, tabs and line breaks; returns how many.
std::size_t SkipBlanks(std::string_view text, std::size_t& position);

/// Passes `token` when it stands exactly at the position.
bool MatchToken(std::string_view text, std::size_t& position, std::string_view token);

/// An optional "-" and at least one decimal digit. Too many digits wrap around.
bool ParseSignedInt(std::string_view text, std::size_t& position, int& result);

/// An optional "-", digits, and optionally "." with more digits; no exponent. Computed in single precision.
/// Only the end of the text and a point without any digit fail: where no number stands, the result is 0.
bool ParseFloatToken(std::string_view text, std::size_t& position, float& result);

/// As ParseFloatToken, computed in extended precision.
bool ParseDoubleToken(std::string_view text, std::size_t& position, double& result);

/// A number as the C library's strtod reads one in the "C" locale: blanks, a sign, then a decimal number with an
/// optional exponent, a hexadecimal one ("0x1.8p1"), infinity or NaN. A value beyond a double's range gives infinity,
/// one too small for it 0 or the nearest subnormal.
bool ParseCNumber(std::string_view text, std::size_t& position, double& result);

} // namespace Engine
