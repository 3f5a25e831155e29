#pragma once

#include "engine/core/referenced.h"
#include "engine/core/resource_map.h"

namespace Engine::Graphics
{
class CGraphics;

/// A cache of one kind of file that belongs to a graphics object; see CGraphics::GetFileManager.
class CResourceFileManager : public CReferenced
{
public:
    explicit CResourceFileManager(CGraphics& graphics) : m_graphics(graphics) {}

    CGraphics& GetGraphics() const { return m_graphics; }

    /// Forgets every file. The graphics object calls it on all its managers before it drops any of them.
    virtual void Clear() = 0;

private:
    CGraphics& m_graphics;
};

/// The usual shape of such a manager.
template <class File>
class CCachingFileManager : public CResourceFileManager
{
public:
    using CResourceFileManager::CResourceFileManager;

    ResourceMap<File>& GetCache() { return m_cache; }
    const ResourceMap<File>& GetCache() const { return m_cache; }
    void Clear() override { m_cache.Clear(); }

private:
    ResourceMap<File> m_cache;
};
} // namespace Engine::Graphics
