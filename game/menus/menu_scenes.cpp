#include "game/menus/menu_scenes.h"

#include "engine/core/exception.h"
#include "engine/scene/scene.h"

void MenuScenes::PlayScene(CPlaceFile& place, std::string_view name)
{
    m_entries.push_back({name, CreateSceneInterval(place, name)});
}

void MenuScenes::PlayInterval(CPlaceFile& place, std::string_view name, size_t interval)
{
    SceneIntervalRecord span = CreateSceneInterval(place, name);
    const auto& intervals = span.subScene->GetIntervals();
    if (interval >= intervals.size())
    {
        throw Engine::CException("Can't find interval %d of subscene '%s' in place file '%s'", interval, name,
                                 place.GetName());
    }

    const double rate = place.GetScene().GetTimeValue().rate;
    span.start = intervals[interval].start / rate;
    span.end = intervals[interval].end / rate;
    m_entries.push_back({name, std::move(span)});
}

const MenuScenes::Entry* MenuScenes::Find(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_entries, [&](const Entry& entry) { return entry.name == name; });
    return found == m_entries.end() ? nullptr : &*found;
}

float MenuScenes::GetSceneProgress(std::string_view name) const
{
    const Entry* entry = Find(name);
    return entry && entry->elapsed > 0.0 ? static_cast<float>(entry->elapsed / entry->span.GetLength()) : 0.0f;
}

void MenuScenes::Update(double time)
{
    for (Entry& entry : m_entries)
    {
        if (!entry.startTime)
            entry.startTime = time;
        entry.elapsed = time - *entry.startTime;
        // However long the last frame took, a scene is left showing its end.
        entry.span.file->AnimateSubScene(entry.name, std::min(entry.span.start + entry.elapsed, entry.span.end));
    }
    std::erase_if(m_entries, [](const Entry& entry) { return entry.span.GetLength() <= entry.elapsed; });
}

void MenuScenes::Reset()
{
    for (const Entry& entry : m_entries)
        entry.span.file->AnimateSubScene(entry.name, 0.0);
    m_entries.clear();
}

void MenuScenes::JumpSubSceneToEnd(CPlaceFile& place, std::string_view name)
{
    place.AnimateSubScene(name, CreateSceneInterval(place, name).end);
}
