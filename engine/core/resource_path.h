#pragma once

#include <string>
#include <string_view>

namespace Engine
{
/// The name under which a file is cached: lower case, with forward slashes.
inline std::string NormalizeResourcePath(std::string_view path)
{
    std::string normalized(path);
    for (char& character : normalized)
    {
        if (character == '\\')
            character = '/';
        else if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
    return normalized;
}
} // namespace Engine
