#include "game/common/place_object_name.h"

#include "engine/core/exception.h"

namespace
{

/// Cuts off what stands before the next colon, and the colon; nothing when there is none.
std::optional<std::string_view> TakePart(std::string_view& rest)
{
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view part = rest.substr(0, colon);
    rest.remove_prefix(colon + 1);
    return part;
}

} // namespace

PlaceObjectName ParsePlaceObjectName(std::string_view path)
{
    std::string_view rest = path;
    const auto file = TakePart(rest);
    const auto layer = TakePart(rest);
    const auto group = TakePart(rest);
    if (!layer || rest.empty())
        throw Engine::CException("Incorrect place object name '%s'", path);

    PlaceObjectName name;
    name.file = *file;
    name.layer = *layer;
    name.object = group.value_or(rest);
    if (group)
        name.child.emplace(rest);
    return name;
}
