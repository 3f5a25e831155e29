#pragma once

#include "engine/core/string.h"
#include "game/chapter/chapter_component.h"

#include <vector>

/// Remembers the scenes that changed a location, so that a loaded game shows their ends.
class CPlayedScenes : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// The key is the place file's name, a colon and the scene's name.
    void RegisterPlayedScene(std::string_view key, bool forward, std::string_view interval);
    void Serialize(Engine::CArchive& archive);

private:
    struct Entry
    {
        Engine::CString key;
        bool forward = true;
        Engine::CString interval;
    };

    std::vector<Entry> m_entries;
};
