#include "engine/graphics/device_object.h"

#include "engine/core/log.h"
#include "engine/graphics/graphics.h"

#include <algorithm>

namespace Engine::Graphics
{
CDeviceObject::CDeviceObject(CGraphics& owner) : m_owner(&owner)
{
    owner.GetDeviceObjects().Add(*this);
}

CDeviceObject::~CDeviceObject()
{
    if (m_owner)
        m_owner->GetDeviceObjects().Remove(*this);
}

CDeviceObjectManager::~CDeviceObjectManager()
{
    if (!m_objects.empty())
        CLog::Instance().WriteLine("Engine::Graphics::CDeviceObjectManager() : Undeleted device objects found!");
    for (CDeviceObject* object : m_objects)
        object->m_owner = nullptr;
}

void CDeviceObjectManager::Add(CDeviceObject& object)
{
    m_objects.push_back(&object);
}

void CDeviceObjectManager::Remove(CDeviceObject& object)
{
    const auto found = std::ranges::find(m_objects, &object);
    if (found == m_objects.end())
        return;

    // The objects behind it move down, and a walk must not step over one of them.
    const auto index = static_cast<size_t>(found - m_objects.begin());
    for (size_t& next : m_walks)
    {
        if (next > index)
            --next;
    }
    m_objects.erase(found);
}

template <class Visit>
void CDeviceObjectManager::Walk(Visit visit)
{
    struct WalkScope
    {
        std::vector<size_t>& walks;
        ~WalkScope() { walks.pop_back(); }
    };

    m_walks.push_back(0);
    const WalkScope scope{m_walks};
    while (m_walks.back() < m_objects.size())
    {
        const CRefPointer<CDeviceObject> held = m_objects[m_walks.back()++];
        visit(*held);
    }
}

void CDeviceObjectManager::InvalidateAll()
{
    Walk([](CDeviceObject& object) { object.Invalidate(false); });
}

void CDeviceObjectManager::RestoreAll(RestorePass pass)
{
    Walk([pass](CDeviceObject& object) {
        if (object.GetRestorePass() == pass)
            object.Restore();
    });
}
} // namespace Engine::Graphics
