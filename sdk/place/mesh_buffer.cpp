#include "sdk/place/mesh_buffer.h"

#include "engine/core/archive.h"

namespace PlaceSDK
{
namespace
{

float StepOf(float length, int cells)
{
    return cells > 0 ? length / static_cast<float>(cells) : 0;
}

void AppendGridIndices(std::vector<std::uint16_t>& indices, int columns, int rows)
{
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            const int topLeft = row * (columns + 1) + column;
            const int bottomLeft = topLeft + columns + 1;
            for (const int index : {topLeft, bottomLeft + 1, bottomLeft, topLeft, topLeft + 1, bottomLeft + 1})
                indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
}

} // namespace

void MeshVertex::Serialize(Engine::CArchive& archive)
{
    archive.Serialize(x, y, z, color, u, v);
}

void CMeshBuffer::Clear()
{
    vertices.clear();
    indices.clear();
}

void CMeshBuffer::BuildGrid(float width, float height, int columns, int rows, float x0, float y0, const MeshUVRect& uv)
{
    Clear();
    if (columns < 0 || rows < 0 || (std::int64_t{columns} + 1) * (std::int64_t{rows} + 1) > kMaxVertices)
        return;

    AppendGridIndices(indices, columns, rows);
    MeshVertex vertex{.y = y0, .v = uv.top};
    for (int row = 0; row <= rows; ++row)
    {
        vertex.x = x0;
        vertex.u = uv.left;
        for (int column = 0; column <= columns; ++column)
        {
            vertices.push_back(vertex);
            vertex.x += StepOf(width, columns);
            vertex.u += StepOf(uv.right - uv.left, columns);
        }
        vertex.y += StepOf(height, rows);
        vertex.v += StepOf(uv.bottom - uv.top, rows);
    }
}

} // namespace PlaceSDK
