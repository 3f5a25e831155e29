#include "sdk/place/modifiers/spline_band.h"

#include "sdk/place/place_mesh_object.h"

using namespace Engine;

namespace PlaceSDK
{

SplineBand::SplineBand(const CPlaceMeshObject& mesh, bool byLength)
    : m_mesh(mesh), m_spline(mesh.GetSpline()), m_byLength(byLength)
{
}

void SplineBand::Measure(const CPlaceMeshObject& mesh)
{
    if (CSpline* spline = mesh.GetSpline())
        spline->BuildLengthTable();
}

bool SplineBand::HasArea() const
{
    return std::isnormal(GetAspect());
}

float SplineBand::GetAspect() const
{
    return m_mesh.GetTransform().GetScaledWidth() / m_mesh.GetTransform().GetScaledHeight();
}

float SplineBand::Wrap(float position) const
{
    if (!IsClosed())
        return position;
    position = std::fmod(position, 1.0f);
    return position < 0 ? position + 1 : position;
}

CVector3 SplineBand::Mirror(CVector3 point) const
{
    return {m_mesh.GetFlags().flipX ? 1 - point.x : point.x, m_mesh.GetFlags().flipY ? 1 - point.y : point.y, point.z};
}

Geometry::CSplineLocation SplineBand::Locate(float position) const
{
    return m_byLength ? m_spline->LocateDistance(position) : m_spline->LocateParameter(position);
}

CVector3 SplineBand::GetPoint(float position) const
{
    return Mirror(m_spline->GetSegmentPoint(Locate(position)));
}

SplineBand::Edge SplineBand::GetStripEdge(float position, float halfWidth) const
{
    const Geometry::CSplineLocation location = Locate(position);
    const CVector3 point = Mirror(m_spline->GetSegmentPoint(location));
    const CVector3 tangent =
        m_mesh.GetMirrorMatrix().TransformDirection(m_spline->GetSegmentTangent(location)).Normalized();
    const CVector3 side = CVector3{-tangent.y, tangent.x * GetAspect(), tangent.z} * halfWidth;
    return {point - side, point + side};
}

} // namespace PlaceSDK
