#include "engine/scene/place_anim_link.h"

#include "engine/scene/object_record.h"

namespace PlaceSDK
{
using Engine::CRefPointer;
using Engine::Scene::CAnimatable;

CPlaceAnimLink::CPlaceAnimLink() = default;

CPlaceAnimLink::~CPlaceAnimLink()
{
    ReleaseAnimObject();
}

CRefPointer<CAnimatable> CPlaceAnimLink::CreateAnimObject()
{
    return Engine::Scene::CreateAnimatable(Engine::Scene::FindStoredClass(GetAnimClassName()), this);
}

void CPlaceAnimLink::RefreshAnimObject()
{
    SetAnimObject(CreateAnimObject().Get());
}

CAnimatable* CPlaceAnimLink::GetAnimObject() const
{
    return m_animObject.Get();
}

void CPlaceAnimLink::SetAnimObject(CAnimatable* object)
{
    const CRefPointer<CAnimatable> previous = std::exchange(m_animObject, object);
    if (previous && previous != object)
        previous->OnUnlinked(*this);
}

void CPlaceAnimLink::ReleaseAnimObject()
{
    if (m_animObject)
        m_animObject->OnNoDependents();
    SetAnimObject(nullptr);
}
} // namespace PlaceSDK
