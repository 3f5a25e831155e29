#include "engine/core/format.h"

namespace Engine
{
namespace
{

bool Fits(const TextArgument& argument, char conversion)
{
    return std::holds_alternative<int>(argument) ? conversion == 'd' || conversion == 'i' : conversion == 's';
}

} // namespace

CString FormatStringV(const char* format, fmt::printf_args arguments)
{
    return format ? CString(fmt::vsprintf(fmt::string_view(format), arguments)) : CString();
}

CString FillText(std::string_view text, std::initializer_list<TextArgument> arguments)
{
    CString result;
    const TextArgument* next = arguments.begin();
    for (size_t index = 0; index < text.size(); ++index)
    {
        const char conversion = text[index] == '%' && index + 1 < text.size() ? text[index + 1] : '\0';
        if (conversion == '%')
        {
            result += text[++index];
        }
        else if (next != arguments.end() && Fits(*next, conversion))
        {
            // A text prints up to its first NUL, as it would through "%s" of the program's own formats.
            if (const auto* words = std::get_if<std::string_view>(next))
                result += words->substr(0, words->find('\0'));
            else
                result += fmt::to_string(std::get<int>(*next));
            ++next;
            ++index;
        }
        else
        {
            result += text[index];
        }
    }
    return result;
}

} // namespace Engine
