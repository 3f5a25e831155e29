#pragma once

#include "engine/reflection/class_descriptor.h"

namespace Engine::Reflection
{

/// The name of a constructor parameter, with its flags where it has any: `"pApp"` or `{"pBlock", 1}`.
struct ParameterName
{
    ParameterName(const char* parameterName, int parameterFlags = 0) : name(parameterName), flags(parameterFlags) {}

    const char* name;
    int flags;
};

/// The part of a registration that does not depend on the type, kept out of the templates so that they compile
/// quickly. Use it through Class, ValueType and Enum.
class CClassRegistrar
{
public:
    const CClassDescriptor& GetDescriptor() const { return m_descriptor; }

protected:
    /// Names the type, makes its two pointer types and enters it in the name table, unless the name is empty.
    CClassRegistrar(std::string_view name, TypeId& type, TypeId& pointer, TypeId& constPointer);

    void SetAbstract();
    void SetPolymorphic(const std::type_info& type, TypeId::Identity (*identify)(void*));
    void ListBase(TypeId& base);
    /// `identifyBase` is null for a base that is not polymorphic.
    void LinkBase(const TypeId::BaseLink& link, TypeId::Identity (*identifyBase)(void*));
    void AddAttribute(std::unique_ptr<CAttribute> attribute);
    void AddCreator(std::initializer_list<ParameterName> names, std::initializer_list<const TypeId*> types,
                    std::size_t objectSize, CCreator::Construct construct);
    /// Names the two methods after the property. One that equals a method already listed gives way to that.
    CProperty& AddProperty(std::string_view name, std::unique_ptr<CMethod> getter, std::unique_ptr<CMethod> setter);
    void AddEnumerator(std::string_view qualifiedName, int value);

    CFormatter& Formatter();
    CParser& Parser();
    CComparator& Comparator();
    CCalculator& Calculator();

private:
    CClassDescriptor& RegisterPointerType(TypeId& pointer);
    const CMethod& AddMethod(std::string_view name, std::unique_ptr<CMethod> method);

    CClassDescriptor& m_descriptor;
};

} // namespace Engine::Reflection
