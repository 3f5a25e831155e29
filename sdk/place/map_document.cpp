#include "sdk/place/map_document.h"

#include "sdk/place/place_format.h"

using namespace Engine;
using PlaceSDK::CPlaceException;

namespace
{

constexpr uint32_t kMapID = FourCC("map\0");
constexpr int kVersionWithWideIDs = 0x1011;
/// From this version on the view has a grid value, and the version of the sprite list is not stored.
constexpr int kVersionWithFixedList = 0x1012;
constexpr int kMapVersion = 0x1015;
constexpr int32_t kListVersion = 0x1004;

constexpr size_t kMinLayerBytes = 41;
constexpr size_t kMinCellBytes = 4;

} // namespace

void MapLayer::Resize(int columns, int rows)
{
    if (columns < 0 || rows < 0)
        throw CPlaceException("Invalid map layer size %d x %d", columns, rows);
    m_columns = columns;
    m_rows = rows;
    m_cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), {});
}

size_t MapLayer::IndexOf(int column, int row) const
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        throw CException("No cell %d, %d in map layer '%s'", column, row, name);
    return static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column);
}

void MapLayer::EnumSpriteRefs(const PlaceSDK::SpriteRefVisitor& visitor)
{
    for (MapCell& cell : m_cells)
    {
        if (cell.tile)
            visitor(cell.tile);
    }
}

void MapLayer::Serialize(CArchive& archive, const SprSDK::CSprSpriteLib& sprites, int mapVersion)
{
    int32_t columns = m_columns;
    int32_t rows = m_rows;
    archive.Serialize(name, columns, rows, cellWidth, cellHeight, factors);
    PlaceSDK::SerializeReserved(archive);
    archive.SerializeBool32(flag);
    if (archive.IsReading())
    {
        archive.CheckCount<CPlaceException>(int64_t{columns} * rows, kMinCellBytes);
        Resize(columns, rows);
    }

    for (MapCell& cell : m_cells)
    {
        if (mapVersion >= kVersionWithWideIDs)
            sprites.SerializeReference(archive, cell.tile);
        else
            cell.tile = sprites.FindById(archive.ReadWord());
        archive.Serialize(cell.valueA, cell.valueB);
    }
}

void MapDocument::View::Serialize(CArchive& archive, int mapVersion)
{
    archive.Serialize(scale);
    archive.SerializeBool32(flag);
    archive.Serialize(colors);
    archive.SerializeBool32(gridFlag);
    archive.Serialize(gridColors);
    if (mapVersion >= kVersionWithFixedList)
    {
        PlaceSDK::SerializeReserved(archive);
        archive.Serialize(gridValue);
    }
}

MapDocument::MapDocument(SprSDK::CSprSpriteLib& sprites) : m_sprites(sprites)
{
    m_sprites.SetOwner(this);
}

MapDocument::~MapDocument()
{
    m_sprites.SetOwner(nullptr);
}

MapLayer* MapDocument::FindLayer(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_layers, [&](const auto& layer) { return layer->name == name; });
    return found != m_layers.end() ? found->get() : nullptr;
}

MapLayer& MapDocument::AddLayer()
{
    return *m_layers.emplace_back(std::make_unique<MapLayer>());
}

void MapDocument::Serialize(CArchive& archive)
{
    uint32_t magic = kMapID;
    uint32_t storedVersion = kMapVersion;
    archive.Serialize(magic, storedVersion);
    if (magic != kMapID || storedVersion > kMapVersion)
        throw CPlaceException();

    const int version = static_cast<int>(storedVersion);
    m_view.Serialize(archive, version);
    m_sprites.SerializeEmbedded(archive, version >= kVersionWithFixedList ? kListVersion : archive.ReadInt32());

    if (archive.IsReading())
        m_layers.clear();
    const size_t count = archive.SerializeCount<CPlaceException>(m_layers.size(), kMinLayerBytes);
    for (size_t index = 0; index < count; ++index)
    {
        MapLayer& layer = archive.IsReading() ? AddLayer() : *m_layers[index];
        layer.Serialize(archive, m_sprites, version);
    }
}

void MapDocument::EnumerateReferences(const PlaceSDK::SpriteRefVisitor& visitor)
{
    for (const auto& layer : m_layers)
        layer->EnumSpriteRefs(visitor);
}
