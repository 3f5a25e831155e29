#pragma once

#include "engine/core/string.h"

#include <fmt/printf.h>

#include <initializer_list>
#include <type_traits>
#include <variant>

namespace Engine
{
namespace Detail
{

template <class T>
auto ToPrintfArgument(const T& value)
{
    if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        return fmt::string_view(value ? value : "");
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
    {
        // Up to the first NUL, as a C string prints: a name read from a file may hold one, and the message must not.
        const std::string_view text(value);
        return fmt::string_view(text.substr(0, text.find('\0')));
    }
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::underlying_type_t<T>>(value);
    else
        return value;
}

} // namespace Detail

CString FormatStringV(const char* format, fmt::printf_args arguments);

/// printf without the hazards: "%s" takes any kind of string (null prints as ""; a string prints up to its first NUL),
/// "%d" any integer or enumeration.
/// The format is the program's own; a text from content goes through FillText.
template <class... Arguments>
CString FormatString(const char* format, const Arguments&... arguments)
{
    return FormatStringV(format, fmt::make_printf_args(Detail::ToPrintfArgument(arguments)...));
}

using TextArgument = std::variant<int, std::string_view>;

/// Fills the placeholders of a text from content, in order: "%s" where the next argument is a string, "%d" or "%i"
/// where it is a number. "%%" gives "%"; anything else stays as it stands.
CString FillText(std::string_view text, std::initializer_list<TextArgument> arguments);

} // namespace Engine
