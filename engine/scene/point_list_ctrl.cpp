#include "engine/scene/point_list_ctrl.h"

#include "engine/geometry/curves.h"

namespace Engine::Scene
{
namespace
{
constexpr uint32_t kPointListChunk = 0x1112;
constexpr uint32_t kPointListVersion = 0x101;
} // namespace

PointList CVector2PointWithControlsListCtrl::GetValue(double time) const
{
    const auto* before = FindNeighbourKey(time, KeyDirection::Backward);
    const auto* after = FindNeighbourKey(time, KeyDirection::Forward);
    if (!before || !after)
        return {};
    const double fraction = before->time == after->time ? 0.0 : (time - before->time) / (after->time - before->time);
    return BlendPoints(before->value, after->value, Geometry::EaseInOutQuad(static_cast<float>(fraction)));
}

bool CVector2PointWithControlsListCtrl::Serialize(CArchive& archive, int version)
{
    if (!CKeyTable::Serialize(archive, version))
        return false;
    const SceneChunk empty(archive, kPointListChunk, kPointListVersion);
    return true;
}

void CVector2PointWithControlsListCtrl::EvaluateAt(double time, Reflection::CValue& value) const
{
    value = Reflection::CValue(GetValue(time));
}

void CVector2PointWithControlsListCtrl::StoreValueAt(double time, const Reflection::CValue& value)
{
    StoreKey(time, Reflection::GetValue<PointList>(value));
}

void CVector2PointWithControlsListCtrl::OffsetKeyValues(const Reflection::CValue& offset, bool selectedOnly)
{
    const PointList& amounts = Reflection::GetValue<PointList>(offset);
    ForEachKey(selectedOnly, [&](CVector2PointWithControlsKey& key) { key.value = AddPoints(key.value, amounts); });
}
} // namespace Engine::Scene
