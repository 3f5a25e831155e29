#include "sdk/place/map_file.h"

#include "engine/core/archive.h"
#include "engine/core/file_manager.h"
#include "engine/graphics/graphics.h"
#include "sdk/place/engine_sprite_lib.h"

using namespace Engine;

MapFile::MapFile(Graphics::CGraphics& graphics, std::string_view path)
    : m_name(NormalizeResourcePath(path)), m_sprites(std::make_unique<CEngineSpriteLib>(graphics)),
      m_document(*m_sprites)
{
}

MapFile::~MapFile() = default;

CRefPointer<MapFile> MapFile::Get(MapResourceHolder& holder)
{
    return holder.Load("map/minigame-pipes.map");
}

void MapFile::LoadSpriteFiles(bool deferred)
{
    m_sprites->LoadFiles(deferred);
}

CRefPointer<MapFile> CMapFileManager::LoadMapFile(std::string_view path, bool deferred)
{
    CRefPointer<MapFile> map = GetCache().Find(path);
    if (!map)
    {
        map = ReadFile(path);
        map->LoadSpriteFiles(deferred);
    }
    GetCache().Insert(path, map);
    return map;
}

CRefPointer<MapFile> CMapFileManager::ReadFile(std::string_view path) const
{
    CFileManager::CFile file;
    if (!file.Open(path))
        throw CException("CMapFileManager::LoadMapFile() : Unable to open file '%s'", path);

    auto map = MakeRef<MapFile>(GetGraphics(), path);
    CArchive archive(file, CArchive::Mode::Read);
    map->GetDocument().Serialize(archive);
    if (file.Tell() != file.Size())
        throw CException("CMapFileManager::LoadMapFile() : File corrupted '%s'", path);
    return map;
}

void CMapFileManager::Release(const MapFile& map)
{
    GetCache().Release(map.GetName());
}

MapResourceHolder::MapResourceHolder(Graphics::CGraphics& graphics)
    : m_manager(&graphics.GetFileManager<CMapFileManager>())
{
}

CRefPointer<MapFile> MapResourceHolder::Load(std::string_view path, bool deferred)
{
    return m_loads.emplace_back(m_manager->LoadMapFile(path, deferred));
}

void MapResourceHolder::ReleaseAll()
{
    for (const auto& map : std::exchange(m_loads, {}))
        m_manager->Release(*map);
}
