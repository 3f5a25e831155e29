#include "engine/reflection/method.h"

#include "engine/core/exception.h"
#include "engine/reflection/class_descriptor.h"

#include <algorithm>

namespace Engine::Reflection
{

const CClassDescriptor& CMethod::GetResultClass() const
{
    return GetClass(m_result);
}

bool CMethod::Equals(const CMethod& other) const
{
    return m_isConst == other.m_isConst && &m_owner->GetTypeId() == &other.m_owner->GetTypeId() &&
           &m_result == &other.m_result && m_name == other.m_name &&
           std::ranges::equal(m_parameters, other.m_parameters, {}, &CParameter::type, &CParameter::type);
}

CValue CMethod::Invoke(const CValue& object, ArgumentFrame arguments) const
{
    if (arguments.size() < m_parameters.size())
        ThrowUnableToConvert();
    return Call(object, arguments);
}

void* CMethod::GetTarget(const CValue& object) const
{
    void* target = object.ConvertTo(m_owner->GetTypeId());
    if (!target)
        ThrowUnableToConvert();
    if (object.GetType().pointsToConst && !m_isConst)
        throw CInvokeNotImplementedException();
    return target;
}

void CMethod::CollectRelated(std::vector<const CReflectedItem*>& items) const
{
    for (const CClassDescriptor* base : m_owner->GetBases())
    {
        if (const CMethod* method = base->FindMethod(m_name, m_parameters, false))
            items.push_back(method);
    }
}

} // namespace Engine::Reflection
