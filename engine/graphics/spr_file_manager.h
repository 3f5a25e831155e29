#pragma once

#include "engine/core/loading_task.h"
#include "engine/core/resource_map.h"
#include "engine/graphics/spr_file.h"

#include <vector>

namespace Engine::Graphics
{

/// The graphics object's cache of sprite files. Load through a `SprResourceHolder`, which gives its files back.
class SprFileManager : public CReferenced
{
public:
    explicit SprFileManager(CGraphics& graphics) : m_graphics(graphics) {}

    /// Counts one more use of the file, reading it if need be. A deferred file gets its textures from the loading
    /// task. Throws when the file is missing or damaged.
    CRefPointer<CSprFile> Open(std::string_view path, bool deferred);
    void Insert(CSprFile& file);
    /// Gives one use back.
    void Unload(const CSprFile& file);

    const ResourceMap<CSprFile>& GetCache() const { return m_cache; }

    /// The task that brings the pixels and textures of the cached files in line with their pages' used flags.
    CRefPointer<ILoadingTask> CreateTaskSource(LoadingMode mode);

private:
    CGraphics& m_graphics;
    ResourceMap<CSprFile> m_cache;
};

/// Keeps the sprite files that were loaded through it cached until it is cleared or destroyed.
class SprResourceHolder : public CReferenced
{
public:
    explicit SprResourceHolder(CGraphics& graphics);
    ~SprResourceHolder() override { Clear(); }

    CRefPointer<CSprFile> LoadSprFile(std::string_view path, bool deferred);
    /// With its textures.
    CRefPointer<CSprFile> Load(std::string_view path) { return LoadSprFile(path, false); }
    /// The textures are left to the loading task.
    CRefPointer<CSprFile> LoadSprites(std::string_view path) { return LoadSprFile(path, true); }
    /// Enters a file that was built in memory into the cache and holds it like a loaded one.
    void Adopt(CSprFile& file);

    /// Gives one use of the file back to the cache, and one of this holder's loads of it when it has one.
    void Unload(const CSprFile& file);
    void Clear();

    /// Each file once, in the order of first load.
    const std::vector<CRefPointer<CSprFile>>& GetFiles() const { return m_distinctFiles; }

private:
    SprFileManager& GetManager() const;
    void Attach(CSprFile& file);

    CWeakPointer<SprFileManager> m_manager;
    std::vector<CRefPointer<CSprFile>> m_loads;
    std::vector<CRefPointer<CSprFile>> m_distinctFiles;
};

} // namespace Engine::Graphics
