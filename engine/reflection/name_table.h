#pragma once

#include "engine/core/exception.h"

#include <algorithm>
#include <string_view>
#include <vector>

// Operations on a vector of entries that is kept sorted by their member `name`, in byte order.

namespace Engine::Reflection
{

struct NameOfEntry
{
    std::string_view operator()(const auto& entry) const { return entry.name; }
};

/// Null when the name is missing.
auto* FindByName(auto& entries, std::string_view name)
{
    const auto found = std::ranges::lower_bound(entries, name, {}, NameOfEntry());
    return found != entries.end() && found->name == name ? &*found : nullptr;
}

auto& GetSettingByName(auto& entries, std::string_view name)
{
    auto* found = FindByName(entries, name);
    if (!found)
        throw CException("Can't find setting named '%s'", name);
    return *found;
}

template <class Entry>
Entry& InsertSetting(std::vector<Entry>& entries, Entry entry)
{
    const auto place = std::ranges::lower_bound(entries, NameOfEntry()(entry), {}, NameOfEntry());
    if (place != entries.end() && place->name == entry.name)
        throw CException("Setting named '%s' has been already added", entry.name);
    return *entries.insert(place, std::move(entry));
}

} // namespace Engine::Reflection
