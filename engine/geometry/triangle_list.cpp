#include "engine/geometry/triangle_list.h"

#include "engine/geometry/random.h"
#include "engine/geometry/tessellator.h"

#include <cmath>

namespace Engine::Geometry
{

CVector3 RandomPointInTriangle(CRandom& random, const CTriangle& triangle)
{
    float first = random.NextUnit();
    float second = random.NextUnit();
    // The two draws cover a parallelogram; its far half is folded back onto the triangle.
    if (first + second > 1.0f)
    {
        first = 1.0f - first;
        second = 1.0f - second;
    }
    return triangle.corners[0] * first + triangle.corners[1] * second + triangle.corners[2] * (1.0f - first - second);
}

void CTriangleList::BuildFromPolygon(const CPolygon& polygon)
{
    CTessellator tessellator;
    tessellator.FillPolygon(polygon);

    const std::vector<uint16_t>& indices = tessellator.GetIndices();
    const auto corner = [&](size_t position) {
        const CTessVertex& vertex = tessellator.GetVertices()[indices[position]];
        return CVector3(vertex.x, vertex.y, vertex.z);
    };
    m_triangles.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        m_triangles.push_back({{corner(i), corner(i + 1), corner(i + 2)}});

    UpdateAreas();
    UpdateTotalArea();
}

void CTriangleList::UpdateAreas()
{
    for (CTriangle& triangle : m_triangles)
    {
        const auto& [a, b, c] = triangle.corners;
        triangle.area = std::abs(CVector2::Cross((b - a).XY(), (c - a).XY())) * 0.5f;
    }
}

void CTriangleList::UpdateTotalArea()
{
    m_totalArea = 0.0f;
    for (const CTriangle& triangle : m_triangles)
        m_totalArea += triangle.area;
}

CVector3 CTriangleList::RandomPoint(CRandom& random) const
{
    if (m_triangles.empty())
        return {};

    float remaining = random.NextUnit() * m_totalArea;
    auto triangle = m_triangles.begin();
    for (; triangle + 1 != m_triangles.end() && triangle->area <= remaining; ++triangle)
        remaining -= triangle->area;
    return RandomPointInTriangle(random, *triangle);
}

} // namespace Engine::Geometry
