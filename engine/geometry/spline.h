#pragma once

#include "engine/geometry/matrix.h"
#include "engine/geometry/polygon.h"

#include <vector>

namespace Engine::Geometry
{

/// How `CSpline::UpdateTangents` treats a handle. Files may hold other values, which count as `Free`.
enum class HandleType : int32_t
{
    Free = 0,
    /// A third of the way to the neighbouring point.
    Linear = 1,
    /// The out handle mirrors the in handle.
    Smooth = 2,
};

/// Handles are absolute positions, not offsets from the point.
struct CSplinePoint
{
    CVector3 position{};
    CVector3 inHandle{};
    CVector3 outHandle{};
    HandleType inType = HandleType::Linear;
    HandleType outType = HandleType::Linear;

    bool operator==(const CSplinePoint&) const = default;
};

/// A place on a spline: a segment and the parameter in it, from 0 to 1.
struct CSplineLocation
{
    int32_t segment = 0;
    float t = 0.0f;
};

/// A chain of cubic Bezier segments, closed unless told otherwise. Segment i runs from point i to the next one.
/// A "distance" is a fraction of the whole length and needs `BuildLengthTable` after every change of shape.
/// A spline without segments stands still at its first point, or at the origin when it has none.
class CSpline
{
public:
    std::vector<CSplinePoint>& GetPoints() { return m_points; }
    const std::vector<CSplinePoint>& GetPoints() const { return m_points; }
    const CSplinePoint& GetPoint(int32_t index) const { return m_points[static_cast<size_t>(index)]; }
    int32_t GetPointCount() const { return static_cast<int32_t>(m_points.size()); }
    int32_t GetSegmentCount() const;

    void AddPoint(const CSplinePoint& point) { m_points.push_back(point); }

    /// Appends a point with linear handles; `UpdateTangents` then puts them in place.
    void AddCorner(const CVector3& position) { AddPoint({position, position, position}); }

    bool IsClosed() const { return m_closed; }
    void SetClosed(bool closed) { m_closed = closed; }

    /// Recomputes the linear and the smooth handles.
    void UpdateTangents();

    /// Moves all points and handles. The length table stays as it was.
    void Transform(const CMatrix34& matrix);

    CVector3 GetSegmentPoint(int32_t segment, float t) const;
    CVector3 GetSegmentPoint(const CSplineLocation& at) const { return GetSegmentPoint(at.segment, at.t); }

    /// The derivative; not normalised.
    CVector3 GetSegmentTangent(int32_t segment, float t) const;
    CVector3 GetSegmentTangent(const CSplineLocation& at) const { return GetSegmentTangent(at.segment, at.t); }

    /// Spreads 0..1 evenly over the segments, whatever their lengths.
    CSplineLocation LocateParameter(float parameter) const;

    void BuildLengthTable();

    /// As measured by the last `BuildLengthTable`.
    float GetLength() const { return m_length; }

    /// A closed spline wraps the distance into 0..1, an open one clamps it.
    CSplineLocation LocateDistance(float distance) const;
    CVector3 GetPointAtDistance(float distance) const { return GetSegmentPoint(LocateDistance(distance)); }
    float GetDistanceAt(int32_t segment, float t) const;
    float GetDistanceAt(const CSplineLocation& at) const { return GetDistanceAt(at.segment, at.t); }

    /// The segment is -1 when the spline has none.
    CSplineLocation NearestPoint(const CVector3& point) const;

    /// Chords that follow the curve within the tolerance, whose sign does not matter.
    /// The first point of a closed spline is not repeated.
    CPolygon Flatten(float tolerance) const;

    /// The transform that takes the last, the middle and the first point to the given places.
    /// With fewer than three points it is `GetPlacementTransform`.
    CMatrix23 FitToPoints(const CVector2& last, const CVector2& middle, const CVector2& first) const;

    /// The rotation, uniform scale and translation that take the last and the first point to the given places.
    CMatrix23 GetPlacementTransform(const CVector2& last, const CVector2& first) const;

    /// Reading appends to the points, drops their z and updates the tangents, but builds no length table.
    /// Throws `PlaceSDK::CPlaceException` when the chunk is not a spline's.
    void Serialize(CArchive& archive);

private:
    void StraightenSegment(size_t segment);
    bool HasLengthTable() const;

    std::vector<CSplinePoint> m_points;
    /// The distance at the end of each sixteenth of each segment.
    std::vector<float> m_lengthTable;
    float m_length = 0.0f;
    bool m_closed = true;
};

} // namespace Engine::Geometry
