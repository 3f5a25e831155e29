#include "tools/authoring/place/map_writer.h"

#include "engine/core/archive.h"
#include "tools/authoring/output_file.h"

using namespace Engine;

namespace Authoring
{

CMapWriter::CMapWriter(std::span<const uint8_t> bytes)
{
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::Mode::Read);
    m_document.Serialize(archive);
    if (stream.BytesLeft() > 0)
        throw CException("%d bytes follow the end of the map", stream.BytesLeft());
}

MapLayer& CMapWriter::AddLayer(std::string_view name, int columns, int rows, int cellWidth, int cellHeight)
{
    MapLayer& layer = m_document.AddLayer();
    layer.name = name;
    layer.cellWidth = cellWidth;
    layer.cellHeight = cellHeight;
    layer.Resize(columns, rows);
    return layer;
}

MapCell& CMapWriter::SetTile(MapLayer& layer, int column, int row, std::string_view spriteFile,
                             std::string_view spriteName)
{
    MapCell& cell = layer.GetCell(column, row);
    cell.tile = &m_sprites.GetOrAddReference(spriteFile, spriteName);
    return cell;
}

std::vector<uint8_t> CMapWriter::ToBytes()
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    m_document.Serialize(archive);
    return stream.CopyBytes();
}

void CMapWriter::Save(const std::filesystem::path& path)
{
    SaveFile(path, ToBytes());
}

} // namespace Authoring
