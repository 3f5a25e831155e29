#pragma once

#include "engine/reflection/parameter.h"
#include "engine/reflection/reflected_item.h"
#include "engine/reflection/value.h"

#include <string_view>

namespace Engine::Reflection
{

/// A member function that can be called with boxed values.
class CMethod : public CReflectedItem
{
public:
    const CString& GetName() const { return m_name; }
    const CClassDescriptor& GetOwner() const { return *m_owner; }
    /// The class of `void` for a method without a result.
    const CClassDescriptor& GetResultClass() const;
    const ParameterList& GetParameters() const { return m_parameters; }
    bool IsConst() const { return m_isConst; }

    /// Same owner, name, constness, result and parameter types; parameter names and flags do not count.
    bool Equals(const CMethod& other) const;

    /// Calls the method on `object`, a boxed pointer to the owner class or to a class related to it. A wrong or null
    /// object and a wrong argument throw "Unable to convert"; a modifying method refuses a pointer to const with
    /// `CInvokeNotImplementedException`. The arguments are read first, so a wrong argument is what a call with both
    /// wrong reports.
    CValue Invoke(const CValue& object, ArgumentFrame arguments = {}) const;

    void CollectRelated(std::vector<const CReflectedItem*>& items) const override;

protected:
    CMethod(TypeId& result, bool isConst) : m_result(result), m_isConst(isConst) {}

    /// The object to call the method on; throws as `Invoke` says.
    void* GetTarget(const CValue& object) const;

private:
    friend class CClassRegistrar;

    /// Reads the arguments, then the object through `GetTarget`.
    virtual CValue Call(const CValue& object, ArgumentFrame arguments) const = 0;

    CString m_name;
    const CClassDescriptor* m_owner = nullptr;
    TypeId& m_result;
    ParameterList m_parameters;
    bool m_isConst;
};

} // namespace Engine::Reflection
