#pragma once

#include "engine/scene/key_table.h"
#include "engine/scene/point_list.h"

namespace Engine::Scene
{
/// Blends the point lists of the two keys around a time, easing in and out. Starts without keys.
class CVector2PointWithControlsListCtrl final : public CKeyTable<CVector2PointWithControlsKey>
{
public:
    /// The plain value, without easing or out-of-range rules; empty without keys.
    PointList GetValue(double time) const;
    void SetKeyPoints(int index, PointList points) { m_keys.at(index).value = std::move(points); }

    bool Serialize(CArchive& archive, int version) override;
    void EvaluateAt(double time, Reflection::CValue& value) const override;
    void StoreValueAt(double time, const Reflection::CValue& value) override;
    void OffsetKeyValues(const Reflection::CValue& offset, bool selectedOnly) override;
};
} // namespace Engine::Scene
