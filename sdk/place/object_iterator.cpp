#include "sdk/place/object_iterator.h"

#include "sdk/place/place_document.h"
#include "sdk/place/place_group_object.h"

namespace PlaceSDK
{
namespace
{

int IndexInGroup(const CPlaceObject& object)
{
    if (!object.GetParentGroup())
        return -1;
    const auto& siblings = object.GetParentGroup()->GetChildren();
    return static_cast<int>(std::ranges::find(siblings, &object) - siblings.begin());
}

} // namespace

CPlaceObjectIterator::CPlaceObjectIterator(const CPlaceLayer& layer)
    : m_document(&layer.GetDocument()), m_layerIndex(m_document->LayerIndex(&layer)), m_stayInLayer(true)
{
}

bool CPlaceObjectIterator::Next()
{
    m_finished = m_finished || !(EnterCurrent() || NextSibling());
    return !m_finished;
}

bool CPlaceObjectIterator::EnterCurrent()
{
    if (!m_descend || !m_current || m_current->GetKind() != ObjectKind::Group)
        return false;
    const auto& children = static_cast<const CPlaceGroupObject*>(m_current)->GetChildren();
    if (children.empty() || !(m_enterClosedGroups || m_current->GetFlags().groupOpen))
        return false;
    m_childIndex = 0;
    m_current = children.front();
    return true;
}

bool CPlaceObjectIterator::NextSibling()
{
    while (m_current)
    {
        if (m_current == m_stopObject)
            return false;
        CPlaceGroupObject* group = m_current->GetParentGroup();
        if (!group)
            break;
        if (++m_childIndex < std::ssize(group->GetChildren()))
        {
            m_current = group->GetChildren()[m_childIndex];
            return true;
        }
        m_current = group;
        m_childIndex = IndexInGroup(*group);
    }
    return NextInLayers();
}

bool CPlaceObjectIterator::NextInLayers()
{
    const auto& layers = m_document->GetLayers();
    for (++m_objectIndex; m_layerIndex < std::ssize(layers); ++m_layerIndex, m_objectIndex = 0)
    {
        const auto& objects = layers[m_layerIndex]->GetObjects();
        if (m_objectIndex < std::ssize(objects))
        {
            m_current = objects[m_objectIndex];
            return true;
        }
        if (m_stayInLayer)
            break;
    }
    return false;
}

} // namespace PlaceSDK
