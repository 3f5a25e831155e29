#pragma once

#include "engine/scene/key_table.h"

#include <cmath>

namespace Engine::Scene
{
struct FloatKey : Key
{
    static constexpr size_t kStoredSize = 16;

    float value = 0.0f;

    void SerializeValue(CArchive& archive) { archive.Serialize(value); }
    bool LiesIn(const KeyBox& box) const { return box.HoldsTime(time) && box.HoldsValue(value); }
};

/// A key table whose keys carry one float. It supports all seven out-of-range types.
template <typename Record>
class CFloatKeyTable : public CKeyTable<Record>
{
public:
    /// The plain value, without easing or out-of-range rules; 0 without keys.
    virtual float GetValue(double time) const = 0;

    /// The value with the out-of-range rules, without easing.
    float GetOutOfRangeValue(double time) const
    {
        const TimeRange range = this->GetTimeRange();
        if (range.start == range.end)
            return GetValue(time);

        const OutOfRangeType type = this->GetOutOfRangeTypeAt(range, time);
        if (time <= range.start || time >= range.end)
        {
            const double edge = time <= range.start ? range.start : range.end;
            if (type == OutOfRangeType::OrtConstant || type == OutOfRangeType::OrtLinear)
                return GetValue(edge);
            if (type == OutOfRangeType::OrtIdentity)
                return static_cast<float>(GetValue(edge) - edge + time);
        }
        return type == OutOfRangeType::OrtConstant ? GetValue(time) : GetRepeatedValue(time, range, type);
    }

    void EvaluateAt(double time, Reflection::CValue& value) const override
    {
        value = Reflection::CValue(GetValue(time));
    }

    void EvaluateOutOfRangeAt(double time, Reflection::CValue& value) const override
    {
        value = Reflection::CValue(GetOutOfRangeValue(time));
    }

    void StoreValueAt(double time, const Reflection::CValue& value) override
    {
        this->StoreKey(time, Reflection::GetValue<float>(value));
    }

    void SetKeyValue(int index, float value) final { this->m_keys.at(index).value = value; }

    void OffsetKeyValues(const Reflection::CValue& offset, bool selectedOnly) override
    {
        const float amount = Reflection::GetValue<float>(offset);
        this->ForEachKey(selectedOnly, [&](Record& key) { key.value += amount; });
    }

    void ScaleValues(VisitedSet& visited, const CVector3& factors) override
    {
        if (visited.insert(this).second)
            this->ForEachKey(false, [&](Record& key) { key.value *= factors.x; });
    }

    void OffsetValues(VisitedSet& visited, const CVector3& offsets) override
    {
        if (visited.insert(this).second)
            this->ForEachKey(false, [&](Record& key) { key.value += offsets.x; });
    }

private:
    float GetRepeatedValue(double time, const TimeRange& range, OutOfRangeType type) const
    {
        const double length = range.end - range.start;
        const double elapsed = time - range.start;
        if (type == OutOfRangeType::OrtPingPong)
        {
            const double period = 2.0 * length;
            const double rest = elapsed - std::floor(elapsed / period) * period;
            return GetValue(range.start + (rest >= length ? period - rest : rest));
        }

        const double rangesPassed = std::floor(elapsed / length);
        const float value = GetValue(range.start + elapsed - rangesPassed * length);
        if (type != OutOfRangeType::OrtRelativeRepeat)
            return value;
        const double change = static_cast<double>(GetValue(range.end)) - GetValue(range.start);
        return value + static_cast<float>(change * rangesPassed);
    }
};

extern template class CFloatKeyTable<FloatKey>;

/// Holds the value of the last key at or before the time. Starts without keys.
class StepKeyTable : public CFloatKeyTable<FloatKey>
{
public:
    float GetValue(double time) const final { return GetStepValue(time); }
    float GetStepValue(double time) const;
};

class CStepFloatCtrl final : public StepKeyTable
{
};

/// On and off, kept as 1 and 0. The default controller of bool properties.
class CStepBoolCtrl final : public StepKeyTable
{
public:
    /// True above 0.5.
    void EvaluateAt(double time, Reflection::CValue& value) const override;
    /// True for anything but 0.
    void EvaluateOutOfRangeAt(double time, Reflection::CValue& value) const override;
    void StoreValueAt(double time, const Reflection::CValue& value) override;
    /// Takes a bool or a float; any other value changes nothing.
    void OffsetKeyValues(const Reflection::CValue& offset, bool selectedOnly) override;
    void SnapKeyValues(bool selectedOnly) override;
    void ScaleValues(VisitedSet&, const CVector3&) override {}
    void OffsetValues(VisitedSet&, const CVector3&) override {}
};

/// Straight lines between the keys. Starts with the key 0 at time 0. The default controller of float properties.
class CLinearFloatCtrl : public CFloatKeyTable<FloatKey>
{
public:
    CLinearFloatCtrl();

    float GetValue(double time) const final;
    bool Serialize(CArchive& archive, int version) override;
};

/// One value, kept in the first key.
class CConstFloatController final : public CLinearFloatCtrl
{
public:
    void GetValueAt(double time, Reflection::CValue& value) override;
    void AddKey(const FloatKey&) override {}
    void RemapKeyTimes(const TimeMapping&, int) override {}
    void ScaleValues(VisitedSet& visited, const CVector3& factors) override;
    void OffsetValues(VisitedSet& visited, const CVector3& offsets) override;
};
} // namespace Engine::Scene
