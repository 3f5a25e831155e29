#include "engine/core/path.h"

#include <algorithm>
#include <vector>

namespace Engine
{
namespace
{

constexpr std::string_view kSeparators = "/\\";
constexpr std::string_view kParent = "..";

bool IsRooted(std::string_view path)
{
    return !path.empty() && IsPathSeparator(path.front());
}

/// Walks on along a path. A ".." that has nothing to cancel is kept.
void Follow(std::string_view path, std::vector<std::string_view>& segments)
{
    while (!path.empty())
    {
        const std::string_view segment = path.substr(0, path.find_first_of(kSeparators));
        path.remove_prefix(std::min(segment.size() + 1, path.size()));
        if (segment == kParent && !segments.empty() && segments.back() != kParent)
            segments.pop_back();
        else if (!segment.empty() && segment != ".")
            segments.push_back(segment);
    }
}

} // namespace

CString ToForwardSlashes(std::string_view path)
{
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

CString CombinePath(std::string_view name, std::string_view folder)
{
    if (folder.empty())
        return name;
    if (IsRooted(name))
        folder = {};

    std::vector<std::string_view> segments;
    Follow(folder, segments);
    Follow(name, segments);

    std::string result = folder.starts_with('/') ? "/" : "";
    for (const std::string_view segment : segments)
    {
        if (!result.empty() && result.back() != '/')
            result += '/';
        result += segment;
    }
    return result;
}

bool StaysInsideFolder(std::string_view name)
{
    const bool hasDrive = name.size() > 1 && name[1] == ':';
    std::vector<std::string_view> segments;
    Follow(name, segments);
    return !IsRooted(name) && !hasDrive && (segments.empty() || segments.front() != kParent);
}

CString AddNameSuffix(std::string_view name, std::string_view suffix)
{
    if (name.empty() || suffix.empty())
        return name;
    return CString(RemoveExtension(name)) + "_" + suffix + GetExtension(name);
}

std::string_view GetFolderPart(std::string_view path)
{
    const size_t separator = path.find_last_of(kSeparators);
    return separator == path.npos ? std::string_view() : path.substr(0, separator + 1);
}

std::string_view GetFileName(std::string_view path)
{
    return path.substr(GetFolderPart(path).size());
}

std::string_view GetBaseName(std::string_view path)
{
    const std::string_view name = GetFileName(path);
    return name.substr(0, name.rfind('.'));
}

std::string_view GetExtension(std::string_view path)
{
    return GetFileName(path).substr(GetBaseName(path).size());
}

std::string_view RemoveExtension(std::string_view path)
{
    return path.substr(0, path.size() - GetExtension(path).size());
}

} // namespace Engine
