#include "engine/core/number_reader.h"

#include <charconv>
#include <cstdint>
#include <limits>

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

bool IsHexDigitAt(std::string_view text, std::size_t position)
{
    if (position >= text.size())
        return false;
    const char character = text[position];
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

/// What a number that parses but does not fit a double becomes.
double OutOfRange(std::string_view number, std::chars_format format)
{
    long double wide = 0.0L;
    if (std::from_chars(number.data(), number.data() + number.size(), wide, format).ec == std::errc())
        return static_cast<double>(wide);
    const std::size_t exponent = number.find_last_of(format == std::chars_format::hex ? "pP" : "eE");
    const bool tiny = exponent != number.npos && number.substr(exponent + 1).starts_with('-');
    return tiny ? 0.0 : std::numeric_limits<double>::infinity();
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

bool ParseCNumber(std::string_view text, std::size_t& position, double& result)
{
    std::size_t cursor = position;
    while (cursor < text.size() && (IsBlank(text[cursor]) || text[cursor] == '\v' || text[cursor] == '\f'))
        ++cursor;
    const bool negative = MatchToken(text, cursor, "-");
    if (!negative)
        MatchToken(text, cursor, "+");

    // "0x" counts only with a digit behind it; otherwise the "0" is the number.
    const bool hexadecimal =
        cursor + 2 < text.size() && text[cursor] == '0' && (text[cursor + 1] == 'x' || text[cursor + 1] == 'X') &&
        (IsHexDigitAt(text, cursor + 2) || (text[cursor + 2] == '.' && IsHexDigitAt(text, cursor + 3)));
    if (hexadecimal)
        cursor += 2;
    if (cursor >= text.size() || text[cursor] == '-' || text[cursor] == '+')
        return false;

    const std::chars_format format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
    const char* const first = text.data() + cursor;
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), magnitude, format);
    if (end == first)
        return false;
    if (error == std::errc::result_out_of_range)
        magnitude = OutOfRange({first, static_cast<std::size_t>(end - first)}, format);

    result = negative ? -magnitude : magnitude;
    position = static_cast<std::size_t>(end - text.data());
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
