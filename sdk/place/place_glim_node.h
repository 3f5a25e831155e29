#pragma once

#include "sdk/place/place_glim_object.h"
#include "sdk/place/place_object_node.h"

class CPlaceGlimEmitter;

/// The node of an emitter object: it runs the object's emissions and draws their particles.
class CPlaceGlimNode final : public CPlaceObjectNode
{
public:
    CPlaceGlimNode(CPlaceFile& file, PlaceSDK::CPlaceGlimObject& object) : CPlaceObjectNode(file, object) {}

    PlaceSDK::CPlaceGlimObject& GetGlimObject() const { return static_cast<PlaceSDK::CPlaceGlimObject&>(GetObject()); }
    /// Null when the object names no emitter. Declared in glim_emissions.h.
    CPlaceGlimEmitter* GetEmitter() const;

    // Shorthands that do nothing, or give nothing, without an emitter.
    void SetEmitting(bool emit);
    bool IsAnyActive() const;
    int GetParticleCount() const;
    void ResetEmissions();

    /// The translation of the world transform under a transform parent, else the centre.
    Engine::CVector2 GetEmitterPosition() const;
    /// False only for an object that asks for the test and whose particles cannot reach the view.
    bool IsOnScreen(float x, float y) const;

    void Update(bool ignoreHidden, float x, float y, bool skipInvisible, double step);
    void DrawDirect(float x, float y, bool ignoreHidden, float alpha) override;
};
