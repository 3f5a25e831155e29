#include "sdk/place/modifiers/planar_mesher.h"

#include "engine/core/log.h"

using Corner = PlaceSDK::PlanarMesh::Corner;

namespace PlaceSDK
{
namespace
{

constexpr int kSwapPasses = 4;
constexpr double kSwapTolerance = 2.2e-15;

/// Fractions of the mesh's scale.
constexpr double kShortestSmoothedRun = 0.001;
constexpr double kNoticeableMove = 1e-7;
/// Twice the area that smoothing must leave each triangle.
constexpr double kLeastDoubleArea = 0.0001;

// Counts come from files, and smoothing need never settle completely.
constexpr int kMostRepetitions = 256;

std::optional<PlanarPoint> FindSmoothedPoint(const PlanarMesh& mesh, const std::vector<Corner>& fan)
{
    if (mesh.IsBoundary(fan.front().Previous()))
    {
        const PlanarPoint next = mesh.PointAt(fan.front().Next());
        const PlanarPoint previous = mesh.PointAt(fan.back().Previous());
        const double shortest = kShortestSmoothedRun * mesh.GetScale();
        if ((next - previous).SquaredLength() < shortest * shortest)
            return std::nullopt;
        return (next + previous) * 0.5;
    }

    PlanarPoint sum;
    double weightSum = 0;
    for (const Corner corner : fan)
    {
        const PlanarPoint point = mesh.PointAt(corner), a = mesh.PointAt(corner.Next()),
                          b = mesh.PointAt(corner.Previous());
        const double weight = (b - a).Cross(point - a);
        sum = sum + (a + b + point) * weight;
        weightSum += weight;
    }
    return weightSum == 0 ? std::nullopt : std::optional(sum * (1 / (3 * weightSum)));
}

bool KeepsFanOpen(const PlanarMesh& mesh, const std::vector<Corner>& fan, PlanarPoint point)
{
    return fan.size() == 1 || std::ranges::all_of(fan, [&](Corner corner) {
               const PlanarPoint a = mesh.PointAt(corner.Next());
               return (mesh.PointAt(corner.Previous()) - a).Cross(point - a) >= kLeastDoubleArea;
           });
}

bool HasExtent(const CMeshBuffer& mesh)
{
    const auto [left, right] = std::ranges::minmax(mesh.vertices, {}, &MeshVertex::x);
    const auto [top, bottom] = std::ranges::minmax(mesh.vertices, {}, &MeshVertex::y);
    return left.x < right.x && top.y < bottom.y;
}

void Run(const MeshStage& stage, PlanarMesh& mesh)
{
    bool changed = true;
    for (int left = std::min(stage.repetitions, kMostRepetitions); left > 0 && changed; --left)
    {
        changed = false;
        for (const MeshOperation operation : stage.operations)
            changed |= operation(mesh);
    }
}

} // namespace

bool NeedsSwap(const PlanarMesh& mesh, Corner corner)
{
    const Corner opposite = mesh.Opposite(corner);
    if (!opposite.Exists())
        return false;

    const PlanarPoint a = mesh.PointAt(corner.Next()), b = mesh.PointAt(corner.Previous());
    const PlanarPoint c = mesh.PointAt(corner), d = mesh.PointAt(opposite);
    const double cosineC = (a - c).Dot(b - c);
    const double cosineD = (a - d).Dot(b - d);
    if ((cosineC < 0) == (cosineD < 0))
        return cosineC < 0;
    return cosineC * (b - d).Cross(a - d) + (a - c).Cross(b - c) * cosineD < -kSwapTolerance;
}

bool SwapOperation(PlanarMesh& mesh)
{
    for (int pass = 0; pass < kSwapPasses; ++pass)
    {
        bool swapped = false;
        for (int edge = 0; edge < mesh.GetEdgeCount(); ++edge)
            swapped |= NeedsSwap(mesh, mesh.CornerAcross(edge)) && mesh.Swap(edge);
        if (!swapped)
            return pass > 0;
    }
    return true;
}

bool CentroidSplitOperation(PlanarMesh& mesh)
{
    const int triangles = mesh.GetTriangleCount();
    if (mesh.GetVertexCount() + triangles >= CMeshBuffer::kMaxVertices)
        return false;
    for (int triangle = 0; triangle < triangles; ++triangle)
        mesh.InsertInTriangle(triangle, {1.0 / 3, 1.0 / 3, 1.0 / 3});
    return true;
}

bool SmoothOperation(PlanarMesh& mesh)
{
    const double noticeable = kNoticeableMove * mesh.GetScale();
    bool moved = false;
    for (int vertex = 0; vertex < mesh.GetVertexCount(); ++vertex)
    {
        if (mesh.IsFixed(vertex))
            continue;
        const std::vector<Corner> fan = mesh.GetFan(vertex);
        const std::optional<PlanarPoint> point = FindSmoothedPoint(mesh, fan);
        if (!point || !KeepsFanOpen(mesh, fan, *point))
            continue;
        moved |= (*point - mesh.PointOf(vertex)).SquaredLength() > noticeable * noticeable;
        mesh.Move(vertex, *point);
    }
    return moved;
}

bool BuildPlanarMesh(CMeshBuffer& mesh, std::initializer_list<MeshStage> stages)
{
    if (mesh.GetTriangleCount() == 0)
    {
        mesh.Clear();
        return true;
    }

    try
    {
        PlanarMesh working(mesh);
        if (HasExtent(mesh))
            for (const MeshStage& stage : stages)
                Run(stage, working);
        mesh = working.ToBuffer();
        return true;
    }
    catch (const Engine::CException& error)
    {
        Engine::CLog::Instance().WriteLine("%s", error.GetMessage());
        return false;
    }
}

} // namespace PlaceSDK
