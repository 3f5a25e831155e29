#include "engine/reflection/value.h"

#include "engine/core/exception.h"
#include "engine/reflection/class_descriptor.h"
#include "engine/reflection/services.h"

namespace Engine::Reflection
{

CValue CValue::FromPointer(TypeId& pointerType, void* object)
{
    CValue value;
    value.m_type = &pointerType;
    value.StorePointer(object);
    return value;
}

CValue::CValue(const CValue& other) : m_type(other.m_type), m_lifetime(other.m_lifetime)
{
    if (m_lifetime)
        m_lifetime->copy(m_storage, other.m_storage);
    else
        std::memcpy(m_storage, other.m_storage, kInlineSize);
}

CValue::CValue(CValue&& other) noexcept
{
    TakeFrom(other);
}

CValue& CValue::operator=(const CValue& other)
{
    return *this = CValue(other);
}

CValue& CValue::operator=(CValue&& other) noexcept
{
    if (this == &other)
        return *this;
    if (m_lifetime)
        m_lifetime->destroy(m_storage);
    TakeFrom(other);
    return *this;
}

void CValue::TakeFrom(CValue& other) noexcept
{
    m_type = std::exchange(other.m_type, &TypeIdOf<void>());
    m_lifetime = std::exchange(other.m_lifetime, nullptr);
    if (m_lifetime)
        m_lifetime->relocate(m_storage, other.m_storage);
    else
        std::memcpy(m_storage, other.m_storage, kInlineSize);
}

CClassDescriptor& CValue::GetClass() const
{
    return Reflection::GetClass(*m_type);
}

CClassDescriptor& CValue::GetObjectClass() const
{
    TypeId* pointee = m_type->pointee;
    if (!pointee)
        return Reflection::GetClass<void>();
    if (!pointee->identify)
        return GetClass();
    return Reflection::GetClass(*FindDynamicType(LoadPointer(), *pointee).type);
}

void* CValue::ConvertTo(const TypeId& target) const
{
    TypeId* pointee = m_type->pointee;
    if (IsEmpty() || (pointee && pointee->isValueType))
        ThrowUnableToConvert();
    return pointee ? CheckedCast(LoadPointer(), *pointee, target) : nullptr;
}

bool Compare(const CValue& a, const CValue& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() && b.IsEmpty();

    const CComparator* comparator = b.GetClass().GetComparator();
    if (!comparator)
        comparator = a.GetClass().GetComparator();
    if (!comparator)
        throw CComparisonNotPermittedException();
    return comparator->Equal(b, a);
}

CValue Subtract(const CValue& a, const CValue& b)
{
    const CCalculator* calculator = a.GetClass().GetCalculator();
    if (!calculator)
        calculator = b.GetClass().GetCalculator();
    if (!calculator)
        throw CCalculationNotPermittedException();
    return calculator->Subtract(a, b);
}

} // namespace Engine::Reflection
