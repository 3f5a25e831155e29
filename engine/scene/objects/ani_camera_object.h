#pragma once

#include "engine/scene/objects/ani_place_object.h"

class CAniCameraObject final : public CAniPlaceBaseObject
{
public:
    explicit CAniCameraObject(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }

    /// The field of view in degrees.
    float GetFOV() const;
    void SetFOV(float value);

private:
    bool Accepts(const PlaceSDK::CPlaceAnimLink& target) const override;
};
