#include "engine/scene/float_key_table.h"

namespace Engine::Scene
{
using Reflection::CValue;

namespace
{
constexpr uint32_t kLinearChunk = 0x1111;
constexpr uint32_t kLinearVersion = 0x101;
constexpr float kOnThreshold = 0.5f;
} // namespace

template class CFloatKeyTable<FloatKey>;

float StepKeyTable::GetStepValue(double time) const
{
    const FloatKey* key = FindNeighbourKey(time, KeyDirection::Backward);
    return key ? key->value : 0.0f;
}

void CStepBoolCtrl::EvaluateAt(double time, CValue& value) const
{
    value = CValue(GetStepValue(time) > kOnThreshold);
}

void CStepBoolCtrl::EvaluateOutOfRangeAt(double time, CValue& value) const
{
    value = CValue(GetOutOfRangeValue(time) != 0.0f);
}

void CStepBoolCtrl::StoreValueAt(double time, const CValue& value)
{
    StoreKey(time, Reflection::GetValue<bool>(value) ? 1.0f : 0.0f);
}

void CStepBoolCtrl::OffsetKeyValues(const CValue& offset, bool selectedOnly)
{
    if (const bool* on = offset.TryGet<bool>())
        ForEachKey(selectedOnly, [&](FloatKey& key) { key.value += *on ? 1.0f : 0.0f; });
    else if (const float* amount = offset.TryGet<float>())
        ForEachKey(selectedOnly, [&](FloatKey& key) { key.value = std::clamp(key.value + *amount, 0.0f, 1.0f); });
}

void CStepBoolCtrl::SnapKeyValues(bool selectedOnly)
{
    ForEachKey(selectedOnly, [](FloatKey& key) { key.value = key.value >= kOnThreshold ? 1.0f : 0.0f; });
}

CLinearFloatCtrl::CLinearFloatCtrl()
{
    m_keys.emplace_back();
}

float CLinearFloatCtrl::GetValue(double time) const
{
    const FloatKey* before = FindNeighbourKey(time, KeyDirection::Backward);
    const FloatKey* after = FindNeighbourKey(time, KeyDirection::Forward);
    if (!before || !after)
        return 0.0f;
    const double fraction = before->time == after->time ? 0.0 : (time - after->time) / (before->time - after->time);
    return static_cast<float>(after->value + fraction * (static_cast<double>(before->value) - after->value));
}

bool CLinearFloatCtrl::Serialize(CArchive& archive, int version)
{
    if (!CFloatKeyTable::Serialize(archive, version))
        return false;
    const SceneChunk empty(archive, kLinearChunk, kLinearVersion);
    return true;
}

void CConstFloatController::GetValueAt(double, CValue& value)
{
    value = CValue(m_keys.empty() ? 0.0f : m_keys.front().value);
}

void CConstFloatController::ScaleValues(VisitedSet& visited, const CVector3& factors)
{
    if (visited.insert(this).second && !m_keys.empty())
        m_keys.front().value *= factors.x;
}

void CConstFloatController::OffsetValues(VisitedSet& visited, const CVector3& offsets)
{
    if (visited.insert(this).second && !m_keys.empty())
        m_keys.front().value += offsets.x;
}
} // namespace Engine::Scene
