#include "engine/geometry/spline.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/core/float_to_int.h"
#include "engine/geometry/curves.h"

#include <algorithm>
#include <cmath>

namespace Engine::Geometry
{
namespace
{

constexpr int32_t kSamplesPerSegment = 16;
constexpr float kSampleStep = 1.0f / kSamplesPerSegment;

constexpr int kMaxNearestRounds = 10;
constexpr int kNearestIntervals = 5;
constexpr float kNearestPrecision = 0.0001f;

// Far more than any drawn curve needs. It ends the search when the tolerance is out of reach.
constexpr int kMaxChordsPerSegment = 512;

constexpr uint32_t kSplineChunk = 0xCACA;
constexpr uint32_t kSplineVersion = 0x102;
constexpr uint32_t kVersionWithZ = 0x102;
constexpr uint32_t kReservedChunk = 0x100;
constexpr uint32_t kReservedVersion = 1;
constexpr size_t kSmallestStoredPoint = 32;

using CurveFunction = float(float, float, float, float, float);

CVector3 Evaluate(CurveFunction curve, const std::vector<CSplinePoint>& points, int32_t segment, float t)
{
    const auto index = std::min(static_cast<size_t>(std::max(segment, 0)), points.size() - 1);
    const CSplinePoint& a = points[index];
    const CSplinePoint& b = points[(index + 1) % points.size()];
    return {curve(a.position.x, a.outHandle.x, b.inHandle.x, b.position.x, t),
            curve(a.position.y, a.outHandle.y, b.inHandle.y, b.position.y, t),
            curve(a.position.z, a.outHandle.z, b.inHandle.z, b.position.z, t)};
}

float Ratio(int numerator, int denominator)
{
    return static_cast<float>(numerator) / static_cast<float>(denominator);
}

/// Samples the segment, then samples again round the best sample, until that stops paying.
float NearestParameter(const CSpline& spline, int32_t segment, const CVector3& point)
{
    float low = 0.0f;
    float high = 1.0f;
    float best = 0.0f;
    float bestDistance = 0.0f;
    for (int round = 0; round < kMaxNearestRounds; ++round)
    {
        const float previousDistance = bestDistance;
        const float step = (high - low) * (1.0f / kNearestIntervals);
        for (int sample = 0; sample <= kNearestIntervals; ++sample)
        {
            const float t = low + static_cast<float>(sample) * step;
            const float distance = (spline.GetSegmentPoint(segment, t) - point).LengthSquared();
            if (sample == 0 || distance < bestDistance)
            {
                best = t;
                bestDistance = distance;
            }
        }
        if (std::abs(bestDistance - previousDistance) <= kNearestPrecision)
            break;
        low = std::max(best - step, 0.0f);
        high = std::min(best + step, 1.0f);
    }
    return best;
}

/// How far the middles of the chords lie from the curve, squared and summed.
float ChordError(const CSpline& spline, int32_t segment, int chords)
{
    float error = 0.0f;
    CVector3 start = spline.GetPoint(segment).position;
    for (int chord = 0; chord < chords; ++chord)
    {
        const CVector3 end = spline.GetSegmentPoint(segment, Ratio(chord + 1, chords));
        error +=
            ((start + end) * 0.5f - spline.GetSegmentPoint(segment, Ratio(2 * chord + 1, 2 * chords))).LengthSquared();
        start = end;
    }
    return error;
}

void SerializePoint(CArchive& archive, CSplinePoint& point, uint32_t version)
{
    for (CVector3* vector : {&point.inHandle, &point.outHandle, &point.position})
    {
        archive.Serialize(vector->x, vector->y);
        // Stored splines are flat: z is written, but ignored on reading.
        float z = vector->z;
        if (version >= kVersionWithZ)
            archive.Serialize(z);
    }
    archive.Serialize(point.inType, point.outType);
}

void WriteSpline(CArchive& archive, CSpline& spline)
{
    archive.BeginChunk(kSplineChunk, kSplineVersion);
    archive.WriteInt32(spline.GetPointCount());
    archive.WriteBool32(spline.IsClosed());
    archive.BeginChunk(kReservedChunk, kReservedVersion);
    archive.EndChunk();
    for (CSplinePoint& point : spline.GetPoints())
        SerializePoint(archive, point, kSplineVersion);
    archive.EndChunk();
}

void ReadSpline(CArchive& archive, CSpline& spline)
{
    const ChunkHeader header = archive.ReadChunkHeader();
    if (header.id != kSplineChunk)
        throw PlaceSDK::CPlaceException();

    const int32_t storedCount = archive.ReadInt32();
    const bool closed = archive.ReadBool32();
    archive.SkipChunk(archive.ReadChunkHeader());
    const size_t count = archive.CheckCount(storedCount, kSmallestStoredPoint);
    for (size_t i = 0; i < count; ++i)
    {
        CSplinePoint point;
        SerializePoint(archive, point, header.version);
        spline.AddPoint(point);
        spline.SetClosed(closed);
    }
    spline.UpdateTangents();
}

} // namespace

int32_t CSpline::GetSegmentCount() const
{
    return m_closed ? GetPointCount() : std::max(GetPointCount() - 1, 0);
}

void CSpline::UpdateTangents()
{
    for (size_t i = 0; i < m_points.size(); ++i)
    {
        CSplinePoint& point = m_points[i];
        const size_t beforeFirst = m_closed ? m_points.size() - 1 : 0;
        if (point.inType == HandleType::Linear)
            StraightenSegment(i > 0 ? i - 1 : beforeFirst);
        if (point.outType == HandleType::Linear)
            StraightenSegment(i);
        if (point.inType == HandleType::Smooth || point.outType == HandleType::Smooth)
            point.outHandle = point.position * 2.0f - point.inHandle;
    }
}

void CSpline::StraightenSegment(size_t segment)
{
    const size_t afterLast = m_closed ? 0 : segment;
    CSplinePoint& a = m_points[segment];
    CSplinePoint& b = m_points[segment + 1 < m_points.size() ? segment + 1 : afterLast];
    if (b.inType == HandleType::Linear)
        b.inHandle = (a.position + b.position * 2.0f) / 3.0f;
    if (a.outType == HandleType::Linear)
        a.outHandle = (b.position + a.position * 2.0f) / 3.0f;
}

void CSpline::Transform(const CMatrix34& matrix)
{
    for (CSplinePoint& point : m_points)
        for (CVector3* vector : {&point.position, &point.inHandle, &point.outHandle})
            *vector = matrix.TransformPoint(*vector);
}

CVector3 CSpline::GetSegmentPoint(int32_t segment, float t) const
{
    if (GetSegmentCount() == 0)
        return m_points.empty() ? CVector3() : m_points.front().position;
    return Evaluate(BezierValue, m_points, segment, t);
}

CVector3 CSpline::GetSegmentTangent(int32_t segment, float t) const
{
    return GetSegmentCount() == 0 ? CVector3() : Evaluate(BezierDerivative, m_points, segment, t);
}

CSplineLocation CSpline::LocateParameter(float parameter) const
{
    const int32_t count = GetSegmentCount();
    if (count == 0)
        return {};
    const float scaled = parameter * static_cast<float>(count);
    const int32_t segment = std::min(FloatToInt(std::floor(scaled)), count - 1);
    return {segment, scaled - static_cast<float>(segment)};
}

void CSpline::BuildLengthTable()
{
    m_lengthTable.clear();
    m_length = 0.0f;
    for (int32_t segment = 0; segment < GetSegmentCount(); ++segment)
    {
        CVector3 previous = GetPoint(segment).position;
        for (int32_t sample = 1; sample <= kSamplesPerSegment; ++sample)
        {
            const CVector3 current = GetSegmentPoint(segment, Ratio(sample, kSamplesPerSegment));
            m_length += CVector3::Distance(previous, current);
            m_lengthTable.push_back(m_length);
            previous = current;
        }
    }

    if (!HasLengthTable())
        return;
    const float factor = 1.0f / m_length;
    for (float& entry : m_lengthTable)
        entry *= factor;
}

bool CSpline::HasLengthTable() const
{
    return std::isnormal(m_length);
}

CSplineLocation CSpline::LocateDistance(float distance) const
{
    if (!HasLengthTable())
        return {};

    distance = m_closed ? std::fmod(distance, 1.0f) : std::clamp(distance, 0.0f, 1.0f);
    if (distance < 0.0f)
        distance += 1.0f;

    const auto entry = std::lower_bound(m_lengthTable.begin(), m_lengthTable.end() - 1, distance);
    const auto index = static_cast<int32_t>(entry - m_lengthTable.begin());
    const float previous = index > 0 ? entry[-1] : 0.0f;
    const float fraction = *entry > previous ? (distance - previous) / (*entry - previous) : 0.0f;
    return {index / kSamplesPerSegment, fraction * kSampleStep + Ratio(index % kSamplesPerSegment, kSamplesPerSegment)};
}

float CSpline::GetDistanceAt(int32_t segment, float t) const
{
    if (!HasLengthTable() || segment < 0)
        return 0.0f;

    const float samples = std::max(t, 0.0f) * kSamplesPerSegment;
    const int32_t sample = std::clamp(FloatToInt(samples), 0, kSamplesPerSegment - 1);
    const size_t index = std::min(static_cast<size_t>(segment) * kSamplesPerSegment + static_cast<size_t>(sample),
                                  m_lengthTable.size() - 1);
    if (t >= 1.0f)
        return m_lengthTable[index];
    const float previous = index > 0 ? m_lengthTable[index - 1] : 0.0f;
    return previous + (m_lengthTable[index] - previous) * (samples - static_cast<float>(sample));
}

CSplineLocation CSpline::NearestPoint(const CVector3& point) const
{
    CSplineLocation best{-1, 0.0f};
    float bestDistance = 0.0f;
    for (int32_t segment = 0; segment < GetSegmentCount(); ++segment)
    {
        const CSplineLocation candidate{segment, NearestParameter(*this, segment, point)};
        const float distance = (GetSegmentPoint(candidate) - point).LengthSquared();
        if (segment == 0 || distance < bestDistance)
        {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

CPolygon CSpline::Flatten(float tolerance) const
{
    CPolygon polyline;
    for (int32_t segment = 0; segment < GetSegmentCount(); ++segment)
    {
        int chords = 1;
        while (chords < kMaxChordsPerSegment && ChordError(*this, segment, chords) > tolerance * tolerance)
            ++chords;

        polyline.push_back(GetPoint(segment).position);
        for (int chord = 1; chord < chords; ++chord)
            polyline.push_back(GetSegmentPoint(segment, Ratio(chord, chords)));
    }
    if (!m_closed && !m_points.empty())
        polyline.push_back(m_points.back().position);
    return polyline;
}

CMatrix23 CSpline::FitToPoints(const CVector2& last, const CVector2& middle, const CVector2& first) const
{
    if (m_points.size() <= 2)
        return GetPlacementTransform(last, first);
    const CVector3& middlePoint = m_points[(m_points.size() - 1) / 2].position;
    return CMatrix23::FromTriangles({m_points.front().position.XY(), middlePoint.XY(), m_points.back().position.XY()},
                                    {first, middle, last});
}

CMatrix23 CSpline::GetPlacementTransform(const CVector2& last, const CVector2& first) const
{
    if (m_points.empty())
        return CMatrix23::Translation(first);

    const CVector2 start = m_points.front().position.XY();
    const CVector2 span = m_points.back().position.XY() - start;
    const CVector2 target = last - first;
    // Ends that coincide give neither a direction nor a size; such a spline is only moved.
    if (span.Length() == 0.0f)
        return CMatrix23::Translation(first - start);

    const float scale = target.Length() / span.Length();
    CMatrix23 placement = CMatrix23::Rotation(std::atan2(target.y, target.x) - std::atan2(span.y, span.x));
    placement.Scale(scale, scale);
    placement.Translate(first);
    placement.ApplyPivot(start);
    return placement;
}

void CSpline::Serialize(CArchive& archive)
{
    if (archive.IsWriting())
        WriteSpline(archive, *this);
    else
        ReadSpline(archive, *this);
}

} // namespace Engine::Geometry
