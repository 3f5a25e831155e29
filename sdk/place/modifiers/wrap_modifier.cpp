#include "sdk/place/modifiers/wrap_modifier.h"

using namespace Engine;
using Scene::PointWithControls;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kChunk = 0x2193;
constexpr uint32_t kVersion = 0x100;
constexpr float kThird = 0.33333334f;

CVector2 Bezier(float t, const std::array<CVector2, 4>& points)
{
    const float s = 1 - t;
    return points[0] * (s * s * s) + points[1] * (3 * t * s * s) + points[2] * (3 * t * t * s) +
           points[3] * (t * t * t);
}

/// A product that no grid can have becomes -1, which gives an empty one.
int CountGridCells(int segments, int split)
{
    const int64_t cells = int64_t{segments} * split;
    return segments < 0 || split < 0 || cells > CMeshBuffer::kMaxVertices ? -1 : static_cast<int>(cells);
}

} // namespace

void CPlaceMeshWrapModifier::SetOnce(int& stored, int count)
{
    if (stored != 0 || count == 0)
        return;
    stored = count;
    if (m_segments.x != 0 && m_segments.y != 0)
        ResetGrid();
}

void CPlaceMeshWrapModifier::ResetGrid()
{
    lattice.clear();
    if (m_segments.x < 1 || m_segments.y < 1 || CountLatticePoints() > CMeshBuffer::kMaxVertices)
        return;

    const CVector2 cell = {1 / float(m_segments.x), 1 / float(m_segments.y)};
    const CVector2 reach = cell * kThird;
    for (int row = 0; row <= m_segments.y; ++row)
        for (int column = 0; column <= m_segments.x; ++column)
            lattice.push_back({{float(column) * cell.x, float(row) * cell.y},
                               {{{-reach.x, 0}, {0, -reach.y}, {reach.x, 0}, {0, reach.y}}}});
}

void CPlaceMeshWrapModifier::Serialize(CArchive& archive, int)
{
    const ScopedChunk chunk(archive, kChunk, kVersion);
    BeginRecord<CPlaceException>(archive, chunk, "Unable to deserialize wrap modifier");
    archive.Serialize(m_segments, segmentSplitX, segmentSplitY);
    archive.SerializeVector<CPlaceException>(lattice, PointWithControls::kStoredSize);
}

void CPlaceMeshWrapModifier::RefreshAnimObject()
{
    if (m_segments.x != 0 && m_segments.y != 0)
        CSpriteMeshModifier::RefreshAnimObject();
}

void CPlaceMeshWrapModifier::Apply(double, double)
{
    const MeshUVRect uv = BeginSingleRange();
    GetBuffer().BuildGrid(1, 1, CountGridCells(m_segments.x, segmentSplitX),
                          CountGridCells(m_segments.y, segmentSplitY), 0, 0, uv);
    EndSingleRange();
    if (GetBuffer().indices.empty() || std::ssize(lattice) != CountLatticePoints())
        return;

    for (int row = 0; row < m_segments.y; ++row)
        for (int column = 0; column < m_segments.x; ++column)
            WarpCell(column, row);
}

CPlaceMeshWrapModifier::Patch CPlaceMeshWrapModifier::BuildPatch(int column, int row) const
{
    // Each corner gives its own point of the patch, and by its handles the two next to it along the edges.
    Patch patch{};
    for (const int down : {0, 1})
        for (const int across : {0, 1})
        {
            const PointWithControls& corner = lattice[(row + down) * (m_segments.x + 1) + column + across];
            patch[3 * down][3 * across] = corner.position;
            patch[3 * down][1 + across] = corner.position + corner.handles[across ? kLeft : kRight];
            patch[1 + down][3 * across] = corner.position + corner.handles[down ? kTop : kBottom];
        }

    for (int patchRow = 1; patchRow <= 3; ++patchRow)
        for (int patchColumn = 1; patchColumn <= 3; ++patchColumn)
            patch[patchRow][patchColumn] = CoonsInteriorPoint(patchColumn, patchRow, patch);
    return patch;
}

CVector2 CPlaceMeshWrapModifier::CoonsInteriorPoint(int column, int row, const Patch& patch)
{
    const float s = float(column) * kThird;
    const float t = float(row) * kThird;
    const auto across = [&](int patchRow) { return patch[patchRow][0] * (1 - s) + patch[patchRow][3] * s; };
    return across(row) + patch[0][column] * (1 - t) + patch[3][column] * t - (across(0) * (1 - t) + across(3) * t);
}

void CPlaceMeshWrapModifier::WarpCell(int column, int row) const
{
    const Patch patch = BuildPatch(column, row);
    const int verticesPerRow = m_segments.x * segmentSplitX + 1;

    // A cell leaves its right and bottom edges to its neighbours, where it has any.
    const int sampleRows = segmentSplitY + (row == m_segments.y - 1);
    const int sampleColumns = segmentSplitX + (column == m_segments.x - 1);
    for (int down = 0; down < sampleRows; ++down)
    {
        std::array<CVector2, 4> rowCurve;
        for (size_t at = 0; at < rowCurve.size(); ++at)
            rowCurve[at] =
                Bezier(float(down) / float(segmentSplitY), {patch[0][at], patch[1][at], patch[2][at], patch[3][at]});

        MeshVertex* vertex =
            &GetBuffer().vertices[(row * segmentSplitY + down) * verticesPerRow + column * segmentSplitX];
        for (int across = 0; across < sampleColumns; ++across)
            vertex[across].SetPosition(CVector3(Bezier(float(across) / float(segmentSplitX), rowCurve)));
    }
}

} // namespace PlaceSDK
