#include "tools/authoring/place/map_writer.h"
#include "tools/content/stages.h"

#include <map>

namespace Content
{
namespace
{

constexpr std::string_view kEmptyCell = ".";

void AddLayer(Authoring::CMapWriter& writer, const Element& source)
{
    std::map<std::string, std::string> tiles;
    std::vector<std::vector<std::string>> rows;
    for (const Element& child : source.children)
    {
        if (child.tag == "tile")
            for (const std::string& sign : Split(child.Text("signs")))
                tiles[sign] = child.Text("id");
        else if (child.tag == "row")
            rows.push_back(Split(child.Text("cells")));
    }
    if (rows.empty() || !std::ranges::all_of(rows, [&](const auto& row) { return row.size() == rows[0].size(); }))
        source.Fail("it needs rows of one length");

    const int size = source.Integer("cell");
    MapLayer& layer = writer.AddLayer(source.Text("id"), int(rows[0].size()), int(rows.size()), size, size);
    for (int row = 0; row < layer.GetRows(); ++row)
        for (int column = 0; column < layer.GetColumns(); ++column)
        {
            const std::string& sign = rows[row][column];
            if (tiles.contains(sign))
                writer.SetTile(layer, column, row, source.Text("src"), tiles[sign]);
            else if (sign != kEmptyCell)
                source.Fail("no tile has the sign '%s'", sign);
        }
}

Products CompileMap(const Document& document, const std::string& stem)
{
    Authoring::CMapWriter writer;
    for (const Element& layer : document.root.children)
        if (layer.tag == "layer")
            AddLayer(writer, layer);
    return {{stem + ".map", writer.ToBytes()}};
}

} // namespace

Jobs PlanMaps(const Sources& sources)
{
    return sources.JobPerDocument("map", ".xml", CompileMap);
}

} // namespace Content
