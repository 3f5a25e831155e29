#include "engine/reflection/reflected_item.h"

namespace Engine::Reflection
{

CReflectedItem::~CReflectedItem() = default;

void CReflectedItem::AddAttribute(std::unique_ptr<CAttribute> attribute)
{
    m_attributes.push_back(std::move(attribute));
}

const CAttribute* CReflectedItem::FindAttribute(const std::type_info& type) const
{
    for (const std::unique_ptr<CAttribute>& owned : m_attributes)
    {
        const CAttribute& attribute = *owned;
        if (typeid(attribute) == type)
            return &attribute;
    }

    std::vector<const CReflectedItem*> related;
    CollectRelated(related);
    for (const CReflectedItem* item : related)
    {
        if (const CAttribute* attribute = item->FindAttribute(type))
            return attribute;
    }
    return nullptr;
}

} // namespace Engine::Reflection
