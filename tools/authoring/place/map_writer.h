#pragma once

#include "sdk/place/map_document.h"

#include <filesystem>
#include <span>

namespace Authoring
{

/// Makes a whole ".map" file. Failures are thrown as Engine::CException.
///
///     CMapWriter map;
///     MapLayer& pipes = map.AddLayer("pipemap", 8, 6, 64, 64);
///     map.SetTile(pipes, 0, 2, "spr/pipes.spr", "corner");
///     map.Save(folder / "minigame-pipes.map");
class CMapWriter
{
public:
    CMapWriter() = default;
    /// Starts from an existing file.
    explicit CMapWriter(std::span<const std::uint8_t> bytes);

    /// A layer of empty cells.
    MapLayer& AddLayer(std::string_view name, int columns, int rows, int cellWidth, int cellHeight);
    MapCell& SetTile(MapLayer& layer, int column, int row, std::string_view spriteFile, std::string_view spriteName);

    MapDocument& GetDocument() { return m_document; }

    std::vector<std::uint8_t> ToBytes();
    /// Creates missing folders.
    void Save(const std::filesystem::path& path);

private:
    SprSDK::CSprSpriteLib m_sprites;
    MapDocument m_document{m_sprites};
};

} // namespace Authoring
