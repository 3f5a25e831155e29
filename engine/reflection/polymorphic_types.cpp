#include "engine/reflection/polymorphic_types.h"

namespace Engine::Reflection
{

CPolymorphicTypes& CPolymorphicTypes::Instance()
{
    static CPolymorphicTypes instance;
    return instance;
}

void CPolymorphicTypes::Add(const std::type_info& info, TypeId& type)
{
    if (m_byInfo.emplace(info, &type).second)
        m_inOrder.push_back(&type);
}

TypeId* CPolymorphicTypes::Find(const std::type_info& info) const
{
    const auto found = m_byInfo.find(info);
    return found == m_byInfo.end() ? nullptr : found->second;
}

TypedObject CPolymorphicTypes::FindNearest(TypedObject known) const
{
    for (TypeId* type : m_inOrder)
    {
        for (const TypeId::BaseLink& link : type->bases)
        {
            if (link.base != known.type)
                continue;
            if (void* derived = link.downcast(known.object))
                return FindNearest({type, derived});
        }
    }
    return known;
}

} // namespace Engine::Reflection
