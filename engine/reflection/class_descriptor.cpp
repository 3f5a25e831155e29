#include "engine/reflection/class_descriptor.h"

#include "engine/core/exception.h"
#include "engine/reflection/registry.h"
#include "engine/reflection/services.h"

#include <algorithm>
#include <string>

namespace Engine::Reflection
{
namespace
{

constexpr std::string_view kScopeSeparator = "::";

std::string WithCommas(std::string_view registeredName)
{
    constexpr std::string_view kSpeltComma = " COMMA ";
    std::string name(registeredName);
    for (auto found = name.find(kSpeltComma); found != std::string::npos; found = name.find(kSpeltComma))
        name.replace(found, kSpeltComma.size(), ", ");
    return name;
}

/// The last "::" outside angle brackets.
std::size_t FindScopeEnd(std::string_view name)
{
    std::size_t scopeEnd = std::string_view::npos;
    int depth = 0;
    for (std::size_t position = 0; position < name.size(); ++position)
    {
        depth += (name[position] == '<') - (name[position] == '>');
        if (depth == 0 && name.substr(position).starts_with(kScopeSeparator))
            scopeEnd = position;
    }
    return scopeEnd;
}

} // namespace

CClassDescriptor::CClassDescriptor(TypeId& type) : m_type(type) {}

CClassDescriptor::~CClassDescriptor() = default;

void CClassDescriptor::SetNames(std::string_view registeredName)
{
    const std::string normalised = WithCommas(registeredName);
    const std::string_view name = normalised;
    const std::size_t scopeEnd = FindScopeEnd(name);
    const bool hasScope = scopeEnd != std::string_view::npos;
    m_scope = CString(hasScope ? name.substr(0, scopeEnd) : std::string_view());
    m_shortName = CString(hasScope ? name.substr(scopeEnd + kScopeSeparator.size()) : name);
}

void CClassDescriptor::CopyNames(const CClassDescriptor& other)
{
    m_shortName = other.m_shortName;
    m_scope = other.m_scope;
}

CString CClassDescriptor::GetTypeName() const
{
    return FormatString("%s%s%s%s%s", IsConst() ? "const " : "", m_scope, m_scope.IsEmpty() ? "" : "::", m_shortName,
                        m_type.pointee ? " *" : "");
}

const CClassDescriptor* CClassDescriptor::GetPointee() const
{
    return m_type.pointee ? &GetClass(*m_type.pointee) : nullptr;
}

bool CClassDescriptor::IsDerivedFrom(const CClassDescriptor& target) const
{
    return std::ranges::any_of(m_bases, [&](const CClassDescriptor* base) { return base->IsKindOf(target); });
}

bool CClassDescriptor::IsKindOf(const CClassDescriptor& target) const
{
    return &m_type == &target.m_type || IsDerivedFrom(target);
}

const CCreator* CClassDescriptor::FindConstructor(ArgumentFrame arguments) const
{
    for (const auto& creator : m_constructors)
    {
        if (creator->Accepts(arguments))
            return creator.get();
    }
    return nullptr;
}

CValue CClassDescriptor::CreateInstance(ArgumentFrame arguments, IAllocator* allocator) const
{
    const CCreator* creator = m_isAbstract ? nullptr : FindConstructor(arguments);
    if (!creator)
        throw kCreationFailed;
    return creator->Invoke(arguments, allocator);
}

void* CClassDescriptor::CreateInstanceAs(TypeId& base, ArgumentFrame arguments, IAllocator* allocator) const
{
    // A listed base may be a mere mark, so the type records must agree before an object is made.
    if (!IsKindOf(GetClass(base)) || !Reflection::IsDerivedFrom(m_type, base))
        throw kCreationFailed;
    return CreateInstance(arguments, allocator).ConvertTo(base);
}

const CMethod* CClassDescriptor::FindMethod(std::string_view name, const ParameterList& parameters,
                                            bool searchBases) const
{
    for (const auto& method : m_methods)
    {
        if (method->GetName() == name && HaveSameSignature(method->GetParameters(), parameters))
            return method.get();
    }
    if (!searchBases)
        return nullptr;

    for (const CClassDescriptor* base : m_bases)
    {
        if (const CMethod* method = base->FindMethod(name, parameters, true))
            return method;
    }
    return nullptr;
}

void CClassDescriptor::CollectProperties(std::vector<const CProperty*>& properties) const
{
    for (const CClassDescriptor* base : m_bases)
        base->CollectProperties(properties);
    for (const auto& property : m_properties)
        properties.push_back(property.get());
}

const CProperty* CClassDescriptor::FindProperty(std::string_view name) const
{
    std::vector<const CProperty*> properties;
    CollectProperties(properties);
    const auto found =
        std::ranges::find_if(properties, [&](const CProperty* property) { return property->GetName() == name; });
    return found == properties.end() ? nullptr : *found;
}

const CFormatter& CClassDescriptor::GetFormatter() const
{
    if (!m_formatter)
        throw CReflectionException("Can't find formatter for type '%s'", GetTypeName());
    return *m_formatter;
}

const CParser& CClassDescriptor::GetParser() const
{
    if (!m_parser)
        throw CReflectionException("Can't find parser for type '%s'", GetTypeName());
    return *m_parser;
}

void CClassDescriptor::CollectRelated(std::vector<const CReflectedItem*>& items) const
{
    items.insert(items.end(), m_bases.begin(), m_bases.end());
}

CClassDescriptor& GetClass(TypeId& type)
{
    return type.descriptor ? *type.descriptor : CReflectionRegistry::Instance().CreateClassDescriptor(type);
}

CValue BoxObject(void* object, TypeId& declared)
{
    const TypedObject actual = FindDynamicType(object, declared);
    const CClassDescriptor* pointerType = GetClass(*actual.type).GetPointerType();
    if (!pointerType)
        ThrowUnableToConvert();
    return CValue::FromPointer(pointerType->GetTypeId(), actual.object);
}

} // namespace Engine::Reflection
