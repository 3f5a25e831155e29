#pragma once

#include "engine/geometry/spline.h"

namespace PlaceSDK
{

class CPlaceMeshObject;

/// Lays a band of even width along the spline mask of a mesh object. Positions along it run from 0 to 1.
class SplineBand
{
public:
    struct Edge
    {
        Engine::CVector3 left;
        Engine::CVector3 right;
    };

    /// `byLength` spreads the positions over the spline's length instead of over its segments.
    SplineBand(const CPlaceMeshObject& mesh, bool byLength);

    /// Has the mask's length table made anew, if there is a mask.
    static void Measure(const CPlaceMeshObject& mesh);

    /// Nothing else may be asked without a spline of two points or more.
    bool HasSpline() const { return m_spline && m_spline->GetPointCount() >= 2; }
    bool HasArea() const;
    bool IsClosed() const { return m_spline->IsClosed(); }
    /// What a height in the unit square must be multiplied by to look as long as the same width.
    float GetAspect() const;

    /// Brings a position on a closed spline into 0..1.
    float Wrap(float position) const;
    /// The object's flips, which undo themselves.
    Engine::CVector3 Mirror(Engine::CVector3 point) const;
    Engine::CVector3 GetPoint(float position) const;
    Edge GetStripEdge(float position, float halfWidth) const;

private:
    Engine::Geometry::CSplineLocation Locate(float position) const;

    const CPlaceMeshObject& m_mesh;
    const Engine::CSpline* m_spline;
    bool m_byLength;
};

} // namespace PlaceSDK
