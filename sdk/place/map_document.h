#pragma once

#include "sdk/place/sprite_lib.h"

#include <array>

struct MapCell
{
    /// Null for an empty cell.
    SprSDK::CFileChunk* tile = nullptr;
    /// Editor state, kept and written back.
    std::uint8_t valueA = 0;
    std::uint8_t valueB = 0;
};

/// A grid of tiles.
class MapLayer
{
public:
    Engine::CString name;
    /// Pixels.
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
    /// Editor state, kept and written back.
    std::array<float, 4> factors{1, 1, 1, 1};
    bool flag = true;

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    /// Empties every cell.
    void Resize(int columns, int rows);
    /// Throws Engine::CException outside the grid.
    const MapCell& GetCell(int column, int row) const { return m_cells[IndexOf(column, row)]; }
    MapCell& GetCell(int column, int row) { return m_cells[IndexOf(column, row)]; }

    void EnumSpriteRefs(const PlaceSDK::SpriteRefVisitor& visitor);
    void Serialize(Engine::CArchive& archive, const SprSDK::CSprSpriteLib& sprites, int mapVersion);

private:
    std::size_t IndexOf(int column, int row) const;

    std::int32_t m_columns = 0;
    std::int32_t m_rows = 0;
    std::vector<MapCell> m_cells;
};

/// The content of a ".map" file: layers of cells that name sprites.
class MapDocument final : public SprSDK::ISpriteLibOwner
{
public:
    /// The library must outlive the document.
    explicit MapDocument(SprSDK::CSprSpriteLib& sprites);
    ~MapDocument();
    MapDocument(const MapDocument&) = delete;
    MapDocument& operator=(const MapDocument&) = delete;

    const std::vector<std::unique_ptr<MapLayer>>& GetLayers() const { return m_layers; }
    /// The first layer of exactly that name, or null.
    MapLayer* FindLayer(std::string_view name) const;
    MapLayer& AddLayer();

    /// The whole file. Throws PlaceSDK::CPlaceException for another kind of file or a newer version.
    void Serialize(Engine::CArchive& archive);

    void EnumerateReferences(const PlaceSDK::SpriteRefVisitor& visitor) override;
    std::string DescribeUses(const SprSDK::CFileChunk&) override { return {}; }

private:
    /// How the editor showed the map, kept and written back.
    struct View
    {
        float scale = 1;
        bool flag = true;
        std::array<std::uint32_t, 2> colors{0xC0C0C0, 0x808080};
        bool gridFlag = true;
        std::array<std::uint32_t, 3> gridColors{0xC0C0C0, 0x808080, 0x00FF00};
        std::uint32_t gridValue = 0;

        void Serialize(Engine::CArchive& archive, int mapVersion);
    };

    SprSDK::CSprSpriteLib& m_sprites;
    View m_view;
    std::vector<std::unique_ptr<MapLayer>> m_layers;
};
