#include "game/chapter/played_scenes.h"

#include "engine/core/archive.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"

#include <algorithm>

void CPlayedScenes::RegisterPlayedScene(std::string_view key, bool forward, std::string_view interval)
{
    const auto opposite = std::ranges::find_if(m_entries, [&](const Entry& entry) {
        return entry.key.AsView() == key && entry.interval.AsView() == interval && entry.forward != forward;
    });
    if (opposite != m_entries.end())
        m_entries.erase(opposite);
    else
        m_entries.push_back({key, forward, interval});
}

void CPlayedScenes::Serialize(Engine::CArchive& archive)
{
    constexpr size_t kLeastEntryBytes = 3;
    m_entries.resize(archive.SerializeCount(m_entries.size(), kLeastEntryBytes));
    for (Entry& entry : m_entries)
        archive.Serialize(entry.key, entry.forward, entry.interval);
    if (archive.IsWriting())
        return;

    for (const Entry& entry : m_entries)
    {
        const std::string_view key = entry.key;
        const size_t colon = key.find(':');
        CLocation* location = colon != key.npos ? m_game.GetLogic().FindLocationOfFile(key.substr(0, colon)) : nullptr;
        if (location)
            location->ApplySceneEnd(key.substr(colon + 1), entry.interval, entry.forward);
    }
}
