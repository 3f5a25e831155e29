#include "engine/scene/objects/ani_object_base.h"

#include "engine/core/exception.h"

void CAniObjectBase::Bind(PlaceSDK::CPlaceAnimLink* target)
{
    if (target == m_target)
        return;
    if (target && !Accepts(*target))
        throw PlaceSDK::CPlaceException("Animated object '%s' does not fit its target", GetClassName());

    PlaceSDK::CPlaceAnimLink* previous = std::exchange(m_target, target);
    if (target)
        target->SetAnimObject(this);
    if (previous)
        previous->SetAnimObject(nullptr);
}

void CAniObjectBase::OnUnlinked(const PlaceSDK::CPlaceAnimLink& link)
{
    if (&link == m_target)
        ForgetTarget();
}
