#include "engine/scene/point_list.h"

#include "engine/core/archive.h"

#include <algorithm>

namespace Engine::Scene
{
namespace
{
template <class Operation>
PointList Combine(const PointList& a, const PointList& b, Operation operation)
{
    const auto combine = [&](CVector2& left, const CVector2& right) {
        left = {operation(left.x, right.x), operation(left.y, right.y)};
    };
    PointList result = a;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    {
        combine(result[i].position, b[i].position);
        for (size_t handle = 0; handle < b[i].handles.size(); ++handle)
            combine(result[i].handles[handle], b[i].handles[handle]);
    }
    return result;
}
} // namespace

void PointWithControls::Serialize(CArchive& archive)
{
    archive.Serialize(position, handles);
}

void CVector2PointWithControlsKey::SerializeValue(CArchive& archive)
{
    archive.SerializeVector(value, PointWithControls::kStoredSize);
}

PointList AddPoints(const PointList& a, const PointList& b)
{
    return Combine(a, b, std::plus<float>());
}

PointList SubtractPoints(const PointList& a, const PointList& b)
{
    return Combine(a, b, std::minus<float>());
}

PointList BlendPoints(const PointList& a, const PointList& b, float fraction)
{
    return Combine(a, b, [&](double from, double to) { return static_cast<float>(from + (to - from) * fraction); });
}
} // namespace Engine::Scene
