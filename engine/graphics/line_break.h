#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Graphics
{

/// What may happen after a character.
enum class LineBreak : std::uint8_t
{
    Mandatory = 1,
    Allowed,
    Prohibited
};

/// Finds the break opportunities of a text by the pair table of the Unicode line breaking algorithm (UAX #14).
/// `breaks` gets one entry per code unit; the last one is always mandatory.
void ClassifyLineBreaks(std::u16string_view text, std::vector<LineBreak>& breaks);

} // namespace Engine::Graphics
