#pragma once

#include "sdk/place/modifiers/planar_mesh.h"

namespace PlaceSDK
{

/// One step of the mesher. It answers whether it changed anything, and never takes the mesh past 16-bit indices.
using MeshOperation = bool (*)(PlanarMesh& mesh);

/// Splits every triangle at its centroid.
bool CentroidSplitOperation(PlanarMesh& mesh);
/// Adds up to some 300 vertices, on the boundary and inside, to be rid of angles below 20 degrees.
bool RefineOperation(PlanarMesh& mesh);
/// Up to four passes of Delaunay edge swaps.
bool SwapOperation(PlanarMesh& mesh);
/// Moves every vertex but the outline's corners to the middle of its neighbours.
bool SmoothOperation(PlanarMesh& mesh);

/// Whether the two angles that face an inner edge make more than half a turn.
bool NeedsSwap(const PlanarMesh& mesh, PlanarMesh::Corner corner);

/// Operations that run in turn, so many times or until they no longer change anything.
struct MeshStage
{
    std::vector<MeshOperation> operations;
    int repetitions = 1;
};

/// Improves a triangulation in the x-y plane; texture coordinates are carried along. For triangles that do not make
/// one surface it writes the reason to the log, leaves the mesh as it is and returns false.
bool BuildPlanarMesh(CMeshBuffer& mesh, std::initializer_list<MeshStage> stages);

} // namespace PlaceSDK
