#include "sdk/place/place_node.h"

#include "engine/core/exception.h"
#include "sdk/place/place_object.h"

CPlaceObjectNode& PlaceNodeList::Iterator::operator*() const
{
    return *(*m_position)->GetNode();
}

CPlaceObjectNode& PlaceNodeList::operator[](int index) const
{
    if (index < 0 || index >= GetCount())
        throw Engine::CException("No object with index %d among %d", index, GetCount());
    return *(*m_objects)[index]->GetNode();
}

CPlaceObjectNode* PlaceNodeList::Find(std::string_view name) const
{
    for (const PlaceSDK::CPlaceObject* object : *m_objects)
    {
        if (Engine::EqualsNoCase(object->GetName(), name))
            return object->GetNode();
    }
    return nullptr;
}
