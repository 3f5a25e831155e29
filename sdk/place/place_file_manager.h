#pragma once

#include "engine/core/loading_task.h"
#include "engine/graphics/resource_file_manager.h"
#include "sdk/place/place_file.h"

/// A graphics object's cache of place files: `graphics.GetFileManager<PlaceFileManager>()`.
/// Load through a PlaceResourceHolder, which gives its files back.
class PlaceFileManager final : public Engine::Graphics::CCachingFileManager<CPlaceFile>
{
public:
    using CCachingFileManager::CCachingFileManager;

    /// Counts one more use of the file, reading it if need be. Throws Engine::CException and then caches nothing.
    Engine::CRefPointer<CPlaceFile> Load(std::string_view path, PlaceLoadMode mode);
    Engine::CRefPointer<CPlaceFile> LoadImmediate(std::string_view path)
    {
        return Load(path, PlaceLoadMode::Immediate);
    }
    Engine::CRefPointer<CPlaceFile> LoadDeferred(std::string_view path) { return Load(path, PlaceLoadMode::Deferred); }
    /// A cached file; logs and throws Engine::CException for any other.
    Engine::CRefPointer<CPlaceFile> Find(std::string_view path) const;
    [[noreturn]] static void ThrowNotFound(std::string_view path);
    /// Gives one use back.
    void Release(const CPlaceFile& file);

    /// On by default: documents forget the stored IDs of their objects once they are loaded.
    void SetDropObjectIDs(bool drop) { m_dropObjectIDs = drop; }

    /// The task that prepares the meshes of the files that were loaded deferred, one file a step.
    Engine::CRefPointer<Engine::ILoadingTask> CreatePrepareTask(Engine::LoadingMode mode);

private:
    Engine::CRefPointer<CPlaceFile> ReadFile(std::string_view path, PlaceLoadMode mode) const;

    bool m_dropObjectIDs = true;
};
