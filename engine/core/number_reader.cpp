#include "engine/core/number_reader.h"

#include <cstdint>

namespace Engine
{
namespace
{

bool IsBlank(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

bool IsDigitAt(std::string_view text, std::size_t position)
{
    return position < text.size() && text[position] >= '0' && text[position] <= '9';
}

template <class Number>
Number ReadDigits(std::string_view text, std::size_t& position)
{
    Number value = 0;
    for (; IsDigitAt(text, position); ++position)
        value = value * 10 + static_cast<Number>(text[position] - '0');
    return value;
}

template <class Working, class Result>
bool ParseDecimal(std::string_view text, std::size_t& position, Result& result)
{
    if (position >= text.size())
        return false;

    std::size_t cursor = position;
    const bool negative = MatchToken(text, cursor, "-");
    const bool hasWholePart = IsDigitAt(text, cursor);
    Working value = ReadDigits<Working>(text, cursor);
    if (MatchToken(text, cursor, "."))
    {
        if (!hasWholePart && !IsDigitAt(text, cursor))
            return false;
        // The weight is single precision for doubles too; tuned values depend on the last digits.
        for (float weight = 0.1f; IsDigitAt(text, cursor); ++cursor, weight *= 0.1f)
            value += static_cast<Working>(text[cursor] - '0') * static_cast<Working>(weight);
    }

    result = static_cast<Result>(negative ? -value : value);
    position = cursor;
    return true;
}

} // namespace

std::size_t SkipBlanks(std::string_view text, std::size_t& position)
{
    const std::size_t start = position;
    while (position < text.size() && IsBlank(text[position]))
        ++position;
    return position - start;
}

bool MatchToken(std::string_view text, std::size_t& position, std::string_view token)
{
    if (position > text.size() || !text.substr(position).starts_with(token))
        return false;
    position += token.size();
    return true;
}

bool ParseSignedInt(std::string_view text, std::size_t& position, int& result)
{
    std::size_t cursor = position;
    const bool negative = MatchToken(text, cursor, "-");
    if (!IsDigitAt(text, cursor))
        return false;

    const auto magnitude = ReadDigits<std::uint32_t>(text, cursor);
    result = static_cast<int>(negative ? 0u - magnitude : magnitude);
    position = cursor;
    return true;
}

bool ParseFloatToken(std::string_view text, std::size_t& position, float& result)
{
    return ParseDecimal<float>(text, position, result);
}

bool ParseDoubleToken(std::string_view text, std::size_t& position, double& result)
{
    return ParseDecimal<long double>(text, position, result);
}

} // namespace Engine
