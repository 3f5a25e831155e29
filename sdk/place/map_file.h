#pragma once

#include "engine/graphics/resource_file_manager.h"
#include "sdk/place/map_document.h"

class CEngineSpriteLib;
class MapResourceHolder;

/// A loaded ".map" file. The tiles of its cells have draw parameters.
class MapFile final : public Engine::CReferenced
{
public:
    MapFile(Engine::Graphics::CGraphics& graphics, std::string_view path);
    ~MapFile() override;

    /// The map of the pipes mini-game, with its textures.
    static Engine::CRefPointer<MapFile> Get(MapResourceHolder& holder);

    /// The path in lower case with forward slashes.
    const Engine::CString& GetName() const { return m_name; }
    MapDocument& GetDocument() { return m_document; }

    /// Loads the files of the sprite list that are not loaded yet.
    void LoadSpriteFiles(bool deferred);

private:
    Engine::CString m_name;
    std::unique_ptr<CEngineSpriteLib> m_sprites;
    MapDocument m_document;
};

/// A graphics object's cache of tile maps: `graphics.GetFileManager<CMapFileManager>()`.
class CMapFileManager final : public Engine::Graphics::CCachingFileManager<MapFile>
{
public:
    using CCachingFileManager::CCachingFileManager;

    /// Counts one more use of the map, reading it if need be. Throws Engine::CException and then caches nothing.
    Engine::CRefPointer<MapFile> LoadMapFile(std::string_view path, bool deferred);
    /// Gives one use back.
    void Release(const MapFile& map);

private:
    Engine::CRefPointer<MapFile> ReadFile(std::string_view path) const;
};

/// Keeps the maps loaded through it in the cache until it goes.
class MapResourceHolder final : public Engine::CReferenced
{
public:
    explicit MapResourceHolder(Engine::Graphics::CGraphics& graphics);
    ~MapResourceHolder() override { ReleaseAll(); }

    Engine::CRefPointer<MapFile> Load(std::string_view path, bool deferred = false);
    void ReleaseAll();

private:
    Engine::CRefPointer<CMapFileManager> m_manager;
    std::vector<Engine::CRefPointer<MapFile>> m_loads;
};
