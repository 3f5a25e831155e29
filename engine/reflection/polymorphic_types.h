#pragma once

#include "engine/reflection/cast.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::Reflection
{

/// Leads from the language's run-time type information to the type records, so that a reflected class need not
/// report its record itself.
class CPolymorphicTypes
{
public:
    static CPolymorphicTypes& Instance();

    void Add(const std::type_info& info, TypeId& type);
    /// Null for a class that is not registered.
    TypeId* Find(const std::type_info& info) const;
    /// For an object of an unregistered class: the most derived registered class that it belongs to.
    TypedObject FindNearest(TypedObject known) const;

private:
    std::unordered_map<std::type_index, TypeId*> m_byInfo;
    std::vector<TypeId*> m_inOrder;
};

} // namespace Engine::Reflection
