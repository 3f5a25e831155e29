#pragma once

#include "engine/core/referenced.h"
#include "engine/core/resource_path.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine
{
/// The cache of a file manager: loaded files by path, each with the number of loads that have not been released.
/// Paths ignore case and take either slash. Iteration gives (normalised path, entry) pairs in byte order of the paths.
template <class File>
class ResourceMap
{
public:
    struct Entry
    {
        int count = 0;
        CRefPointer<File> file;
    };

    /// Null when the path is not cached. Does not count as a load.
    CRefPointer<File> Find(std::string_view path) const
    {
        const auto found = m_entries.find(NormalizeResourcePath(path));
        return found != m_entries.end() ? found->second.file : CRefPointer<File>();
    }

    /// Counts one more load of the path, which from now on stands for this file.
    void Insert(std::string_view path, CRefPointer<File> file)
    {
        Entry& entry = m_entries[NormalizeResourcePath(path)];
        ++entry.count;
        entry.file = std::move(file);
    }

    /// Counts one load less, and forgets the file with the last. An unknown path changes nothing.
    void Release(std::string_view path)
    {
        const auto found = m_entries.find(NormalizeResourcePath(path));
        // Taken out before it dies: a dying file may release others.
        if (found != m_entries.end() && --found->second.count <= 0)
            m_entries.extract(found);
    }

    int GetLoadCount(std::string_view path) const
    {
        const auto found = m_entries.find(NormalizeResourcePath(path));
        return found != m_entries.end() ? found->second.count : 0;
    }

    void Clear()
    {
        while (!m_entries.empty())
            m_entries.extract(m_entries.begin());
    }

    bool IsEmpty() const { return m_entries.empty(); }
    size_t GetSize() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::map<std::string, Entry> m_entries;
};
} // namespace Engine
