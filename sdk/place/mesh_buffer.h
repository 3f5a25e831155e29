#pragma once

#include "engine/geometry/vector.h"

#include <cstdint>
#include <vector>

namespace Engine::Graphics::SprFile
{
class CImage;
}

namespace PlaceSDK
{

/// x and y lie in the mesh object's unit square.
struct MeshVertex
{
    float x = 0;
    float y = 0;
    float z = 0;
    std::uint32_t color = 0xFFFFFFFF;
    float u = 0;
    float v = 0;

    static constexpr size_t kStoredBytes = 24;

    /// Opaque white.
    static MeshVertex At(const Engine::CVector3& point, float u, float v)
    {
        return {.x = point.x, .y = point.y, .z = point.z, .u = u, .v = v};
    }
    Engine::CVector3 GetPosition() const { return {x, y, z}; }
    void SetPosition(const Engine::CVector3& point) { *this = {point.x, point.y, point.z, color, u, v}; }
    void Serialize(Engine::CArchive& archive);
};

struct MeshUVRect
{
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    /// From fractions of the rectangle to texture coordinates.
    float MapU(float fraction) const { return left + (right - left) * fraction; }
    float MapV(float fraction) const { return top + (bottom - top) * fraction; }
};

/// The triangles that the modifiers write for their mesh object.
struct CMeshBuffer
{
    /// What 16-bit indices can reach.
    static constexpr int kMaxVertices = 0x10000;

    std::vector<MeshVertex> vertices;
    /// Three for each triangle.
    std::vector<std::uint16_t> indices;

    void Clear();
    int GetTriangleCount() const { return static_cast<int>(indices.size() / 3); }

    /// Replaces the contents by a regular grid with its top-left corner at (x0, y0). Negative counts, and grids too
    /// large for 16-bit indices, leave the buffer empty.
    void BuildGrid(float width, float height, int columns, int rows, float x0, float y0, const MeshUVRect& uv);
};

/// Draws the next so many triangles of the buffer with one texture.
struct MeshDrawRange
{
    int triangleCount = 0;
    /// The sprite page rather than its device texture, which may come and go between updates. Null for none.
    const Engine::Graphics::SprFile::CImage* texture = nullptr;
};

using MeshDrawRangeList = std::vector<MeshDrawRange>;

} // namespace PlaceSDK
