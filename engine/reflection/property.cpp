#include "engine/reflection/property.h"

#include "engine/reflection/class_descriptor.h"

#include <algorithm>

namespace Engine::Reflection
{

CProperty::CProperty(std::string_view name, const CMethod& getter, const CMethod& setter)
    : m_name(name), m_getter(getter), m_setter(setter)
{
}

void CProperty::CollectRelated(std::vector<const CReflectedItem*>& items) const
{
    for (const CClassDescriptor* base : GetOwner().GetBases())
    {
        const auto& properties = base->GetProperties();
        const auto same = std::ranges::find_if(properties, [&](const auto& property) {
            return property->m_name == m_name && &property->GetValueClass() == &GetValueClass();
        });
        if (same != properties.end())
            items.push_back(same->get());
    }
}

} // namespace Engine::Reflection
