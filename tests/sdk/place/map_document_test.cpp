#include "tests/sdk/place/file_bytes.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"
#include "tools/authoring/place/map_writer.h"

using namespace Authoring;
using namespace Testing;

namespace
{

constexpr uint32_t kMapID = 0x70616D;

/// One layer of 2 x 1 cells: the sprite "bend" with the values 3 and 4, then the identifier `second`.
FileBytes MapBytes(int version, int listVersion, uint8_t second, int rows = 1)
{
    const FileBytes reference = FileBytes::Of(1, "bend", 0, 0, -1, -1, 0, 0);
    const FileBytes list = listVersion >= 0x1003
                               ? Chunk(0x9090, 0x1003, 1, 1, "pipes.spr", 1, Chunk(0x2020, 0x101, reference))
                               : FileBytes::Of(1, "pipes.spr", 1, reference);
    const auto cell = [&](uint8_t id, uint8_t a, uint8_t b) {
        return version > 0x1010 ? FileBytes::Of(int{id}, a, b) : FileBytes::Of(id, uint8_t{0}, a, b);
    };
    return FileBytes::Of(kMapID, version, 1.0, 1, 0xC0C0C0, 0x808080, 1, 0xC0C0C0, 0x808080, 0xFF00,
                         version > 0x1011 ? FileBytes::Of(0, 0) : FileBytes::Of(listVersion), list, 1, "pipemap", 2,
                         rows, 64, 48, 1.0, 1.0, 1.0, 1.0, 0, 1, cell(1, 3, 4), cell(second, 0, 0));
}

} // namespace

TEST(MapDocumentTest, ReadsEveryVersionAndWritesTheCurrentOne)
{
    for (const auto& [version, listVersion] : {std::pair{0x1010, 0x1002}, {0x1011, 0x1003}, {0x1012, 0x1004}})
    {
        SCOPED_TRACE(version);
        CMapWriter map(MapBytes(version, listVersion, 9));
        const MapLayer& layer = *map.GetDocument().FindLayer("pipemap");
        EXPECT_EQ(layer.cellHeight, 48);
        EXPECT_EQ(layer.GetCell(0, 0).tile->GetName(), "bend");
        EXPECT_EQ(layer.GetCell(1, 0).tile, nullptr);
        EXPECT_EQ(map.ToBytes(), MapBytes(0x1015, 0x1004, 0));
    }
}

TEST(MapDocumentTest, BuildsAMapFromNothing)
{
    CMapWriter map;
    MapCell& cell = map.SetTile(map.AddLayer("pipemap", 2, 1, 64, 48), 0, 0, "pipes.spr", "bend");
    cell.valueA = 3;
    cell.valueB = 4;
    EXPECT_EQ(map.ToBytes(), MapBytes(0x1015, 0x1004, 0));
}

TEST(MapDocumentTest, RefusesDamagedMaps)
{
    for (const FileBytes& bytes : {MapBytes(0x1016, 0x1004, 0), MapBytes(0x1015, 0x1004, 0, 1 << 30)})
        EXPECT_THROW(CMapWriter{bytes}, PlaceSDK::CPlaceException);
    ExpectSurvivesDamage(MapBytes(0x1015, 0x1004, 1), [](std::span<const uint8_t> bytes) { CMapWriter map(bytes); });
}
