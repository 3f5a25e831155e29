#pragma once

#include "engine/scene/objects/ani_mesh_base_modifier.h"
#include "sdk/place/modifiers/morph_modifier.h"
#include "sdk/place/modifiers/ripple_modifier.h"
#include "sdk/place/modifiers/spline_highlight_modifier.h"
#include "sdk/place/modifiers/spline_ray_modifier.h"
#include "sdk/place/modifiers/wrap_modifier.h"

/// The face of one class of target, whose fields it gives in percent.
template <class Target>
class CAniModifierOf : public CAniMeshBaseModifier
{
protected:
    bool Accepts(const PlaceSDK::CPlaceAnimLink& target) const override { return dynamic_cast<const Target*>(&target); }

    Target* GetModifier() const { return GetTargetAs<Target>(); }

    template <class Value>
    Value GetPercent(Value Target::*field) const
    {
        return GetModifier() ? GetModifier()->*field * kToPercent : Value{};
    }

    template <class Value>
    void SetPercent(Value Target::*field, Value percent) const
    {
        if (GetModifier())
            GetModifier()->*field = percent * kFromPercent;
    }
};

class CAniMeshRippleModifier final : public CAniModifierOf<PlaceSDK::CPlaceMeshRippleModifier>
{
    using Ripple = PlaceSDK::CPlaceMeshRippleModifier;

public:
    explicit CAniMeshRippleModifier(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }

    float GetWaveAmp() { return GetPercent(&Ripple::waveAmp); }
    void SetWaveAmp(float value) { SetPercent(&Ripple::waveAmp, value); }
    float GetLength() { return GetPercent(&Ripple::length); }
    void SetLength(float value) { SetPercent(&Ripple::length, value); }
    float GetPhase() { return GetPercent(&Ripple::phase); }
    void SetPhase(float value) { SetPercent(&Ripple::phase, value); }
    Engine::CVector2 GetPosition() { return GetPercent(&Ripple::position); }
    void SetPosition(Engine::CVector2 value) { SetPercent(&Ripple::position, value); }
};

class CAniMeshSplineRayModifier final : public CAniModifierOf<PlaceSDK::CPlaceMeshSplineRayModifier>
{
    using Ray = PlaceSDK::CPlaceMeshSplineRayModifier;

public:
    explicit CAniMeshSplineRayModifier(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }

    float GetLength() { return GetPercent(&Ray::length); }
    void SetLength(float value) { SetPercent(&Ray::length, value); }
    float GetOffset() { return GetPercent(&Ray::offset); }
    void SetOffset(float value) { SetPercent(&Ray::offset, value); }
    float GetWidth() { return GetPercent(&Ray::width); }
    void SetWidth(float value) { SetPercent(&Ray::width, value); }
};

class CAniMeshSplineHighlightModifier final : public CAniModifierOf<PlaceSDK::CPlaceMeshSplineHighlightModifier>
{
    using Highlight = PlaceSDK::CPlaceMeshSplineHighlightModifier;

public:
    explicit CAniMeshSplineHighlightModifier(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }

    float GetLength() { return GetPercent(&Highlight::length); }
    void SetLength(float value) { SetPercent(&Highlight::length, value); }
    float GetOffset() { return GetPercent(&Highlight::offset); }
    void SetOffset(float value) { SetPercent(&Highlight::offset, value); }
};

class CAniMeshMorphModifierTarget final : public CAniModifierOf<PlaceSDK::CPlaceMeshMorphModifierTarget>
{
    using MorphTarget = PlaceSDK::CPlaceMeshMorphModifierTarget;

public:
    explicit CAniMeshMorphModifierTarget(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }

    float GetWeight() { return GetPercent(&MorphTarget::weight); }
    void SetWeight(float value) { SetPercent(&MorphTarget::weight, value); }
};

/// Unlike the others it starts with a controller, which holds the lattice as it is.
class CAniMeshWrapModifier final : public CAniModifierOf<PlaceSDK::CPlaceMeshWrapModifier>
{
public:
    explicit CAniMeshWrapModifier(PlaceSDK::CPlaceAnimLink* target);

    Engine::Scene::PointList GetPoints();
    void SetPoints(Engine::Scene::PointList value);
};

/// Has no properties, but one child for each morph target: that target's animated object, or null.
class CAniMeshMorphModifier final : public CAniModifierOf<PlaceSDK::CPlaceMeshMorphModifier>
{
public:
    explicit CAniMeshMorphModifier(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }

    bool Serialize(Engine::CArchive& archive, int version) override;
    int GetSubAnimCount() const override;
    Engine::Scene::CAnimatable* GetSubAnim(int index) const override;
    Engine::CString GetSubAnimName(int index) const override;
    const Engine::Reflection::CClassDescriptor* GetSubAnimValueType(int index) const override;
};

// These three animate nothing.

class CAniMeshSplineNoiseModifier final : public CAniMeshBaseModifier
{
public:
    explicit CAniMeshSplineNoiseModifier(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }
};

class CAniMeshEditableMeshModifier final : public CAniMeshBaseModifier
{
public:
    explicit CAniMeshEditableMeshModifier(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }
};

class CAniMeshWavingFlagModifier final : public CAniMeshBaseModifier
{
public:
    explicit CAniMeshWavingFlagModifier(PlaceSDK::CPlaceAnimLink* target) { Initialize(this, target); }
};

/// RegisterAnimatedObjects calls this.
void RegisterAnimatedModifiers();
