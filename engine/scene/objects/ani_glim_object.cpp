#include "engine/scene/objects/ani_glim_object.h"

#include "engine/core/archive.h"
#include "sdk/place/place_glim_object.h"

using namespace Engine;
using PlaceSDK::CPlaceGlimObject;
using PlaceSDK::EmissionSettings;
using PlaceSDK::EmitterValues;

namespace
{
constexpr uint32_t kEmitterChunk = 0xACDC;
constexpr uint32_t kEmitterVersion = 0x101;
} // namespace

bool CAniGlimObject::Accepts(const PlaceSDK::CPlaceAnimLink& target) const
{
    return dynamic_cast<const CPlaceGlimObject*>(&target) != nullptr;
}

EmissionSettings* CAniGlimObject::GetSettings() const
{
    auto* object = GetTargetAs<CPlaceGlimObject>();
    return object ? &object->GetSettings() : nullptr;
}

EmitterValues* CAniGlimObject::GetEmitterValues() const
{
    const auto* object = GetTargetAs<CPlaceGlimObject>();
    return object && object->GetEmitter() ? &object->GetEmitter()->GetValues() : nullptr;
}

bool CAniGlimObject::Serialize(CArchive& archive, int version)
{
    if (!CAniPlaceBaseObject::Serialize(archive, version))
        return false;
    const ScopedChunk empty(archive, kEmitterChunk, kEmitterVersion);
    if (!empty.HasExpectedId())
        throw CException("Invalid chunk");
    return true;
}

float CAniGlimObject::GetTime()
{
    const EmitterValues* values = GetEmitterValues();
    return values ? values->time : 0.0f;
}

void CAniGlimObject::SetTime(float value)
{
    if (EmitterValues* values = GetEmitterValues())
        values->time = value;
}

bool CAniGlimObject::GetIsEmitting()
{
    const EmitterValues* values = GetEmitterValues();
    return values && values->emit;
}

void CAniGlimObject::SetIsEmitting(bool value)
{
    if (EmitterValues* values = GetEmitterValues())
        values->emit = value;
}

CVector4 CAniGlimObject::GetTintColor()
{
    const EmitterValues* values = GetEmitterValues();
    const CColor tint = values ? values->color : CColor();
    return {tint.r, tint.g, tint.b, tint.a};
}

void CAniGlimObject::SetTintColor(CVector4 value)
{
    if (EmitterValues* values = GetEmitterValues())
    {
        values->color = {value.x, value.y, value.z, value.w};
        values->color.Clamp();
    }
}

float CAniGlimObject::GetEmitterShapeOffset()
{
    const EmissionSettings* settings = GetSettings();
    return settings ? settings->pathStart * kToPercent : 0.0f;
}

void CAniGlimObject::SetEmitterShapeOffset(float value)
{
    if (EmissionSettings* settings = GetSettings())
        settings->pathStart = value * kFromPercent;
}

float CAniGlimObject::GetEmitterShapeSpread()
{
    const EmissionSettings* settings = GetSettings();
    return settings ? settings->pathRange * kToPercent : 0.0f;
}

void CAniGlimObject::SetEmitterShapeSpread(float value)
{
    if (EmissionSettings* settings = GetSettings())
        settings->pathRange = value * kFromPercent;
}

float CAniGlimObject::GetNumMultipleEmitters()
{
    const EmissionSettings* settings = GetSettings();
    return settings ? settings->rate : 0.0f;
}

void CAniGlimObject::SetNumMultipleEmitters(float value)
{
    if (EmissionSettings* settings = GetSettings())
        settings->rate = value;
}
