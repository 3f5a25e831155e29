#pragma once

#include "engine/geometry/vector.h"

#include <vector>

namespace Engine::Geometry
{

struct CTriangle
{
    CVector3 corners[3];
    float area = 0.0f;
};

/// Draws two values from the generator.
CVector3 RandomPointInTriangle(CRandom& random, const CTriangle& triangle);

/// A shape as triangles, for scattering points evenly over it.
class CTriangleList
{
public:
    /// Replaces the triangles with those that fill the polygon by the non-zero winding rule.
    void BuildFromPolygon(const CPolygon& polygon);

    std::vector<CTriangle>& GetTriangles() { return m_triangles; }
    const std::vector<CTriangle>& GetTriangles() const { return m_triangles; }

    /// Call these two, in this order, after changing the triangles.
    void UpdateAreas();
    void UpdateTotalArea();

    /// The origin when the list is empty.
    CVector3 RandomPoint(CRandom& random) const;

private:
    std::vector<CTriangle> m_triangles;
    float m_totalArea = 0.0f;
};

} // namespace Engine::Geometry
