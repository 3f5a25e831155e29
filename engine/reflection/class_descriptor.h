#pragma once

#include "engine/reflection/creator.h"
#include "engine/reflection/property.h"

#include <array>
#include <map>

namespace Engine::Reflection
{

struct CCalculator;
struct CComparator;
struct CFormatter;
struct CParser;

/// What creation by name throws, as a plain int, for an abstract class, for arguments that no creator accepts and for
/// a class that lacks the required base.
inline constexpr int kCreationFailed = 1;

/// Everything the registry knows about one type. Owned by the registry and filled by registration; a type that is
/// mentioned before it is registered has a nameless descriptor, which the registration then completes.
class CClassDescriptor final : public CReflectedItem
{
public:
    explicit CClassDescriptor(TypeId& type);
    ~CClassDescriptor() override;

    TypeId& GetTypeId() const { return m_type; }
    template <class T>
    bool Is() const
    {
        return &m_type == &TypeIdOf<T>();
    }

    /// "CButton" and "Engine::Controls" of "Engine::Controls::CButton". Pointer types have their pointee's names.
    const CString& GetShortName() const { return m_shortName; }
    const CString& GetScope() const { return m_scope; }
    /// The name under which files store the class: scope and short name, decorated for pointer types.
    CString GetTypeName() const;

    bool IsAbstract() const { return m_isAbstract; }
    /// Whether registration has run for this type or for its pointee.
    bool IsComplete() const { return m_isComplete; }
    bool IsConst() const { return m_type.pointsToConst; }
    /// Null unless this is a pointer type.
    const CClassDescriptor* GetPointee() const;
    /// Null until the class is registered.
    const CClassDescriptor* GetPointerType() const { return m_pointerType; }
    const CClassDescriptor* GetConstPointerType() const { return m_constPointerType; }

    /// The bases that the registration lists, which need not be all the bases of the C++ class.
    const std::vector<const CClassDescriptor*>& GetBases() const { return m_bases; }
    /// Searches the listed bases. A class does not derive from itself.
    bool IsDerivedFrom(const CClassDescriptor& target) const;
    /// The class itself or one derived from it.
    bool IsKindOf(const CClassDescriptor& target) const;

    const std::vector<std::unique_ptr<CCreator>>& GetConstructors() const { return m_constructors; }
    /// The first creator that accepts the arguments, or null.
    const CCreator* FindConstructor(ArgumentFrame arguments) const;
    /// A boxed pointer to a new object that nobody owns yet, or the default of a value type. See kCreationFailed.
    CValue CreateInstance(ArgumentFrame arguments = {}, IAllocator* allocator = nullptr) const;
    /// CreateInstance for a required base; returns the address of that part of the object.
    void* CreateInstanceAs(TypeId& base, ArgumentFrame arguments, IAllocator* allocator) const;

    const std::vector<std::unique_ptr<CProperty>>& GetProperties() const { return m_properties; }
    const CMethod* FindMethod(std::string_view name, const ParameterList& parameters, bool searchBases) const;
    /// Appends the properties of the bases, then the class's own.
    void CollectProperties(std::vector<const CProperty*>& properties) const;
    /// The first of that name in the order of CollectProperties, or null.
    const CProperty* FindProperty(std::string_view name) const;

    /// Throw `CReflectionException` when the type has none.
    const CFormatter& GetFormatter() const;
    const CParser& GetParser() const;
    /// Null when the type has none.
    const CComparator* GetComparator() const { return m_comparator.get(); }
    const CCalculator* GetCalculator() const { return m_calculator.get(); }

    /// The names of an enumeration's values.
    const std::map<int, CString>& GetEnumerators() const { return m_enumerators; }

    void CollectRelated(std::vector<const CReflectedItem*>& items) const override;

private:
    friend class CClassRegistrar;
    friend class CReflectionRegistry;

    void SetNames(std::string_view registeredName);
    void CopyNames(const CClassDescriptor& other);

    TypeId& m_type;
    CString m_shortName;
    CString m_scope;
    bool m_isAbstract = false;
    bool m_isComplete = false;
    const CClassDescriptor* m_pointerType = nullptr;
    const CClassDescriptor* m_constPointerType = nullptr;
    std::vector<const CClassDescriptor*> m_bases;
    std::vector<std::unique_ptr<CCreator>> m_constructors;
    std::vector<std::unique_ptr<CMethod>> m_methods;
    std::vector<std::unique_ptr<CProperty>> m_properties;
    std::unique_ptr<CFormatter> m_formatter;
    std::unique_ptr<CParser> m_parser;
    std::unique_ptr<CComparator> m_comparator;
    std::unique_ptr<CCalculator> m_calculator;
    std::map<int, CString> m_enumerators;
};

/// The descriptor of a type, made blank when it has none yet.
CClassDescriptor& GetClass(TypeId& type);

template <class T>
CClassDescriptor& GetClass()
{
    return GetClass(TypeIdOf<T>());
}

/// A pointer to the object, boxed as the class that it really is (see FindDynamicType). `T` must be registered.
CValue BoxObject(void* object, TypeId& declared);

template <class T>
CValue BoxObject(T& object)
{
    return BoxObject(&object, TypeIdOf<T>());
}

/// The class that the object really is (see FindDynamicType). `T` must be registered.
template <class T>
CClassDescriptor& GetObjectClass(const T& object)
{
    return GetClass(*FindDynamicType(const_cast<T*>(&object), TypeIdOf<T>()).type);
}

/// Creates an object of a class that must be, or list, `Base`; the caller takes it over. See kCreationFailed.
template <class Base>
Base* CreateInstanceAs(const CClassDescriptor& descriptor, ArgumentFrame arguments = {},
                       IAllocator* allocator = nullptr)
{
    return static_cast<Base*>(descriptor.CreateInstanceAs(TypeIdOf<Base>(), arguments, allocator));
}

/// Boxes arguments: `CreateInstanceAs<CQuestObject>(descriptor, Arguments(partGame))`. Each must have exactly the
/// type of its parameter, so cast a derived or a null pointer first.
template <class... Values>
std::array<CValue, sizeof...(Values)> Arguments(Values... values)
{
    return {CValue(std::move(values))...};
}

} // namespace Engine::Reflection
