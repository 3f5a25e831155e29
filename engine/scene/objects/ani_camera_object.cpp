#include "engine/scene/objects/ani_camera_object.h"

#include "sdk/place/place_camera_object.h"

using PlaceSDK::CPlaceCameraObject;

bool CAniCameraObject::Accepts(const PlaceSDK::CPlaceAnimLink& target) const
{
    return dynamic_cast<const CPlaceCameraObject*>(&target) != nullptr;
}

float CAniCameraObject::GetFOV() const
{
    const auto* camera = GetTargetAs<CPlaceCameraObject>();
    return camera ? camera->GetSettings().fieldOfView * kToDegrees : 0.0f;
}

void CAniCameraObject::SetFOV(float value)
{
    if (auto* camera = GetTargetAs<CPlaceCameraObject>())
        camera->GetSettings().fieldOfView = value * kFromDegrees;
}
