#pragma once

#include "engine/reflection/method.h"

namespace Engine::Reflection
{

/// A named value of an object, reached through a getter and a setter. Failures are those of CMethod::Invoke.
class CProperty final : public CReflectedItem
{
public:
    CProperty(std::string_view name, const CMethod& getter, const CMethod& setter);

    const CString& GetName() const { return m_name; }
    const CClassDescriptor& GetOwner() const { return m_getter.GetOwner(); }
    const CClassDescriptor& GetValueClass() const { return m_getter.GetResultClass(); }
    const CMethod& GetSetter() const { return m_setter; }

    /// `object` is a boxed pointer: `property.GetValue(CValue(&sprite))`.
    CValue GetValue(const CValue& object) const { return m_getter.Invoke(object); }
    void SetValue(const CValue& object, const CValue& value) const { m_setter.Invoke(object, {&value, 1}); }

    void CollectRelated(std::vector<const CReflectedItem*>& items) const override;

private:
    CString m_name;
    const CMethod& m_getter;
    const CMethod& m_setter;
};

} // namespace Engine::Reflection
