#pragma once

#include "engine/scene/objects/ani_place_object.h"

namespace PlaceSDK
{
struct EmissionSettings;
struct EmitterValues;
} // namespace PlaceSDK

/// Animates a particle emitter object.
class CAniGlimObject final : public CAniPlaceBaseObject
{
public:
    explicit CAniGlimObject(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }

    bool Serialize(Engine::CArchive& archive, int version) override;

    // These three belong to the object's emitter; without one they do nothing and give zero.
    float GetTime();
    void SetTime(float value);
    bool GetIsEmitting();
    void SetIsEmitting(bool value);
    /// Channels of 0..1, unlike "Color".
    Engine::CVector4 GetTintColor();
    void SetTintColor(Engine::CVector4 value);

    /// Percent of the spline's length.
    float GetEmitterShapeOffset();
    void SetEmitterShapeOffset(float value);
    float GetEmitterShapeSpread();
    void SetEmitterShapeSpread(float value);
    float GetNumMultipleEmitters();
    void SetNumMultipleEmitters(float value);

private:
    bool Accepts(const PlaceSDK::CPlaceAnimLink& target) const override;
    PlaceSDK::EmissionSettings* GetSettings() const;
    PlaceSDK::EmitterValues* GetEmitterValues() const;
};
