#include "engine/scene/compound_controllers.h"

#include "engine/geometry/quaternion.h"
#include "engine/reflection/property.h"

#include <algorithm>
#include <bit>

namespace Engine::Scene
{
using Reflection::CValue;

namespace
{
template <typename Vector>
using Components = std::array<float, sizeof(Vector) / sizeof(float)>;

/// Calls `change(index, name, amount)` for the components that scaling and offsetting reach.
template <typename Vector, typename Change>
void ForEachAxis(const CVector3& amounts, Change change)
{
    change(0, "X", amounts.x);
    change(1, "Y", amounts.y);
    if constexpr (!std::is_same_v<Vector, CVector2>)
        change(2, "Z", amounts.z);
}
} // namespace

template <typename Value>
bool CCompoundController<Value>::IsConstant() const
{
    for (int i = 0; i < GetPropertyCount(); ++i)
        if (const CController* component = GetController(i); component && !component->IsConstant())
            return false;
    return true;
}

template <typename Value>
void CCompoundController<Value>::GetValueAt(double time, CValue& value)
{
    NotificationHold hold(*this);
    Animate(time);
    value = CValue(GetCurrentValue());
    hold.Finish();
}

template <typename Value>
void CCompoundController<Value>::SetValueAt(double time, const CValue& value)
{
    NotificationHold hold(*this);
    SetCurrentValue(Reflection::GetValue<Value>(value));
    for (int i = 0; i < GetPropertyCount(); ++i)
        if (CController* component = GetController(i))
            component->SetValueAt(time, GetPropertyDescriptor(i)->GetValue(GetReflectionInstance()));
    hold.Finish();
}

template <typename Value>
Value CVectorController<Value>::GetCurrentValue() const
{
    Components<Value> components;
    std::copy_n(this->m_components.begin(), components.size(), components.begin());
    return std::bit_cast<Value>(components);
}

template <typename Value>
void CVectorController<Value>::SetCurrentValue(const Value& value)
{
    std::ranges::copy(std::bit_cast<Components<Value>>(value), this->m_components.begin());
}

template <typename Value>
void CVectorController<Value>::OffsetKeyValues(const CValue& offset, bool selectedOnly)
{
    const auto amounts = std::bit_cast<Components<Value>>(Reflection::GetValue<Value>(offset));
    const Value cached = GetCurrentValue();
    for (int i = 0; i < std::ssize(amounts); ++i)
        if (CController* component = this->GetController(i))
            component->OffsetKeyValues(CValue(amounts[i]), selectedOnly);
    SetCurrentValue(cached);
}

template <typename Value>
void CVectorController<Value>::ScaleValues(VisitedSet& visited, const CVector3& factors)
{
    if (!visited.insert(this).second)
        return;
    ForEachAxis<Value>(factors, [&](int index, std::string_view name, float factor) {
        this->m_components[index] *= factor;
        this->ScaleControllerValues(visited, name, {factor, factor, factor});
    });
}

template <typename Value>
void CVectorController<Value>::OffsetValues(VisitedSet& visited, const CVector3& offsets)
{
    if (!visited.insert(this).second)
        return;
    ForEachAxis<Value>(offsets, [&](int index, std::string_view name, float offset) {
        this->m_components[index] += offset;
        this->OffsetControllerValues(visited, name, {offset, offset, offset});
    });
}

template class CCompoundController<CVector2>;
template class CCompoundController<CVector3>;
template class CCompoundController<CVector4>;
template class CCompoundController<CAXYZ>;
template class CVectorController<CVector2>;
template class CVectorController<CVector3>;
template class CVectorController<CVector4>;

CVector2Controller::CVector2Controller()
{
    SetReflectionInstance(CValue(this));
    CreateDefaultControllers();
}

CVector3Controller::CVector3Controller()
{
    SetReflectionInstance(CValue(this));
    CreateDefaultControllers();
}

CVector4Controller::CVector4Controller()
{
    SetReflectionInstance(CValue(this));
    CreateDefaultControllers();
}

CString CRGBAController::GetSubAnimName(int index) const
{
    constexpr std::array kChannels = {"r", "g", "b", "a"};
    return index >= 0 && index < std::ssize(kChannels) ? kChannels[index] : "";
}

CEuler3Controller::CEuler3Controller()
{
    SetReflectionInstance(CValue(this));
    CreateDefaultControllers();
}

CAXYZ CEuler3Controller::GetCurrentValue() const
{
    // A little short of pi / 180, and stored animations are made for it.
    constexpr double kRadiansPerEulerDegree = 0.01745329;
    const auto radians = [&](int axis) { return static_cast<float>(m_components[axis] * kRadiansPerEulerDegree); };
    return Geometry::CQuaternion::FromEuler(radians(0), radians(1), radians(2)).ToAxisAngle();
}
} // namespace Engine::Scene
