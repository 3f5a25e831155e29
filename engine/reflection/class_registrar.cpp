#include "engine/reflection/class_registrar.h"

#include "engine/core/exception.h"
#include "engine/reflection/polymorphic_types.h"
#include "engine/reflection/registry.h"
#include "engine/reflection/services.h"

namespace Engine::Reflection
{
namespace
{

CValue ConstructNullPointer(TypeId& pointerType, ArgumentFrame, void*)
{
    return CValue::FromPointer(pointerType, nullptr);
}

CComparator MakePointerComparator(const TypeId& pointerType)
{
    const auto read = [&pointerType](const CValue& value) {
        return &value.GetType() == &pointerType ? value.GetPointer() : value.ConvertTo(*pointerType.pointee);
    };
    return {[read](const CValue& a, const CValue& b) { return read(a) == read(b); },
            [read](const CValue& a, const CValue& b) { return std::less_equal<>()(read(a), read(b)); }};
}

template <class Service>
Service& Provide(std::unique_ptr<Service>& service)
{
    if (!service)
        service = std::make_unique<Service>();
    return *service;
}

} // namespace

CClassRegistrar::CClassRegistrar(std::string_view name, TypeId& type, TypeId& pointer, TypeId& constPointer)
    : m_descriptor(CReflectionRegistry::Instance().GetOrCreateClass(type))
{
    if (m_descriptor.m_shortName.IsEmpty())
        m_descriptor.SetNames(name);

    m_descriptor.m_pointerType = &RegisterPointerType(pointer);
    CClassDescriptor& constPointerType = RegisterPointerType(constPointer);
    Provide(constPointerType.m_comparator) = MakePointerComparator(constPointer);
    m_descriptor.m_constPointerType = &constPointerType;
    m_descriptor.m_isComplete = true;

    if (!name.empty())
        CReflectionRegistry::Instance().RegisterClassName(m_descriptor);
}

CClassDescriptor& CClassRegistrar::RegisterPointerType(TypeId& pointer)
{
    CClassDescriptor& descriptor = CReflectionRegistry::Instance().GetOrCreateClass(pointer);
    descriptor.CopyNames(m_descriptor);
    descriptor.m_isComplete = true;
    descriptor.m_constructors.push_back(
        std::make_unique<CCreator>(descriptor, ParameterList(), 0, &ConstructNullPointer));
    return descriptor;
}

void CClassRegistrar::SetAbstract()
{
    m_descriptor.m_isAbstract = true;
}

void CClassRegistrar::SetPolymorphic(const std::type_info& type, TypeId::Identity (*identify)(void*))
{
    m_descriptor.m_type.identify = identify;
    CPolymorphicTypes::Instance().Add(type, m_descriptor.m_type);
}

void CClassRegistrar::ListBase(TypeId& base)
{
    m_descriptor.m_bases.push_back(&GetClass(base));
}

void CClassRegistrar::LinkBase(const TypeId::BaseLink& link, TypeId::Identity (*identifyBase)(void*))
{
    link.base->identify = identifyBase;
    for (TypeId::BaseLink& slot : m_descriptor.m_type.bases)
    {
        if (!slot.base || slot.base == link.base)
        {
            slot = link;
            return;
        }
    }
    throw CReflectionException("Too many bases for type '%s'", m_descriptor.GetTypeName());
}

void CClassRegistrar::AddAttribute(std::unique_ptr<CAttribute> attribute)
{
    m_descriptor.AddAttribute(std::move(attribute));
}

void CClassRegistrar::AddCreator(std::initializer_list<ParameterName> names, std::initializer_list<const TypeId*> types,
                                 std::size_t objectSize, CCreator::Construct construct)
{
    ParameterList parameters;
    const auto* type = types.begin();
    for (const ParameterName& name : names)
        parameters.push_back({CString(name.name), *type++, name.flags});
    m_descriptor.m_constructors.push_back(
        std::make_unique<CCreator>(m_descriptor, std::move(parameters), objectSize, construct));
}

CProperty& CClassRegistrar::AddProperty(std::string_view name, std::unique_ptr<CMethod> getter,
                                        std::unique_ptr<CMethod> setter)
{
    setter->m_parameters.push_back({CString("value"), &getter->m_result, 0});
    const CMethod& listedSetter = AddMethod(FormatString("Set%s", name), std::move(setter));
    const CMethod& listedGetter = AddMethod(FormatString("Get%s", name), std::move(getter));
    return *m_descriptor.m_properties.emplace_back(std::make_unique<CProperty>(name, listedGetter, listedSetter));
}

const CMethod& CClassRegistrar::AddMethod(std::string_view name, std::unique_ptr<CMethod> method)
{
    method->m_name = CString(name);
    method->m_owner = &m_descriptor;
    for (const auto& listed : m_descriptor.m_methods)
    {
        if (listed->Equals(*method))
            return *listed;
    }
    return *m_descriptor.m_methods.emplace_back(std::move(method));
}

void CClassRegistrar::AddEnumerator(std::string_view qualifiedName, int value)
{
    constexpr std::string_view kSeparator = "::";
    if (const std::size_t separator = qualifiedName.rfind(kSeparator); separator != std::string_view::npos)
        qualifiedName.remove_prefix(separator + kSeparator.size());
    m_descriptor.m_enumerators.emplace(value, CString(qualifiedName));
}

CFormatter& CClassRegistrar::Formatter()
{
    return Provide(m_descriptor.m_formatter);
}

CParser& CClassRegistrar::Parser()
{
    return Provide(m_descriptor.m_parser);
}

CComparator& CClassRegistrar::Comparator()
{
    return Provide(m_descriptor.m_comparator);
}

CCalculator& CClassRegistrar::Calculator()
{
    return Provide(m_descriptor.m_calculator);
}

} // namespace Engine::Reflection
