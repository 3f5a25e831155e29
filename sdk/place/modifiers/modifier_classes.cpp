#include "sdk/place/modifiers/modifier_classes.h"

#include "engine/reflection/registration.h"
#include "sdk/place/modifiers/editable_mesh_modifier.h"
#include "sdk/place/modifiers/morph_modifier.h"
#include "sdk/place/modifiers/ripple_modifier.h"
#include "sdk/place/modifiers/spline_highlight_modifier.h"
#include "sdk/place/modifiers/spline_noise_modifier.h"
#include "sdk/place/modifiers/spline_ray_modifier.h"
#include "sdk/place/modifiers/waving_flag_modifier.h"
#include "sdk/place/modifiers/wrap_modifier.h"
#include "sdk/place/place_classes.h"
#include "sdk/place/sprite_lib.h"

using Engine::Reflection::Class;

namespace PlaceSDK
{
namespace
{

using Value = CPlacePropValueTag;

/// Registers a modifier. Every property of one is editable in a property grid.
template <class T>
class ModifierClass
{
public:
    explicit ModifierClass(std::string_view name) : m_class(name)
    {
        m_class.template Base<CPlaceBaseMeshModifier>().template Constructor<CPlaceMeshObject*>("pMeshObject");
    }

    template <class... Tags>
    ModifierClass& Property(std::string_view name, auto getter, auto setter)
    {
        m_class.template Property<CPlacePropGridEditable, Tags...>(name, getter, setter);
        return *this;
    }

    template <class... Tags, class Type>
    ModifierClass& Field(std::string_view name, Type T::*field)
    {
        return Property<Tags...>(
            name, [field](const T& modifier) { return modifier.*field; },
            [field](T& modifier, Type value) { modifier.*field = value; });
    }

    ModifierClass& Sprite() { return Property<CPlacePropSpriteTag>("Sprite", &T::GetSprite, &T::SetSprite); }

private:
    Class<T> m_class;
};

void RegisterSplineHighlight()
{
    using T = CPlaceMeshSplineHighlightModifier;
    ModifierClass<T>("PlaceSDK::CPlaceMeshSplineHighlightModifier")
        .Property("Sprite", &T::GetSprite, &T::SetSprite)
        .Property("Segments", &T::GetSegments, &T::SetSegments)
        .Field<Value>("Offset", &T::offset)
        .Field<Value>("Length", &T::length)
        .Property<Value>("Width", &T::GetWidth, &T::SetWidth)
        .Field("NormalizeSpline", &T::normalizeSpline)
        .Field("BothDirections", &T::bothDirections);
}

void RegisterSplineNoise()
{
    using T = CPlaceMeshSplineNoiseModifier;
    ModifierClass<T>("PlaceSDK::CPlaceMeshSplineNoiseModifier")
        .Sprite()
        .Property("VertexWeights", &T::GetVertexWeights, &T::SetVertexWeights)
        .Field("Frequency", &T::frequency)
        .Field("Speed", &T::speed)
        .Field("StrenghtX", &T::strenghtX)
        .Field("StrenghtY", &T::strenghtY)
        .Field("MeshRefinements", &T::meshRefinements)
        .Field("MeshOptimizations", &T::meshOptimizations)
        .Field("SplineSubdivideDistance", &T::splineSubdivideDistance)
        .Field("3DNoise", &T::noise3D);
}

void RegisterRipple()
{
    using T = CPlaceMeshRippleModifier;
    ModifierClass<T>("PlaceSDK::CPlaceMeshRippleModifier")
        .Sprite()
        .Field("Segments", &T::segments)
        .Field<Value>("Position", &T::position)
        .Field<Value>("WaveAmp", &T::waveAmp)
        .Field<Value>("Length", &T::length)
        .Field<Value>("Phase", &T::phase)
        .Field("Decay", &T::decay)
        .Field("Texture", &T::texture);
}

void RegisterWavingFlag()
{
    using T = CPlaceMeshWavingFlagModifier;
    ModifierClass<T>("PlaceSDK::CPlaceMeshWavingFlagModifier")
        .Sprite()
        .Field("FixTop", &T::fixTop)
        .Field("FixLeft", &T::fixLeft)
        .Field("FixRight", &T::fixRight)
        .Field("FixBottom", &T::fixBottom)
        .Field("Speed", &T::speed)
        .Field("WaveAmp", &T::waveAmp)
        .Field<Value>("XAngle", &T::xAngle)
        .Field<Value>("YAngle", &T::yAngle)
        .Field("WaveDir", &T::waveDir)
        .Field("Segments", &T::segments)
        .Field("Size", &T::size)
        .Field("Start", &T::start);
}

void RegisterSplineRay()
{
    using T = CPlaceMeshSplineRayModifier;
    ModifierClass<T>("PlaceSDK::CPlaceMeshSplineRayModifier")
        .Field("Segments", &T::segments)
        .Sprite()
        .Field<Value>("Length", &T::length)
        .Field<Value>("Offset", &T::offset)
        .Field<Value>("Width", &T::width)
        .Field("ShowParticle", &T::showParticle)
        .Field<CPlacePropSpriteTag>("ParticleSprite", &T::particleSprite)
        .Field<Value>("ParticleOffset", &T::particleOffset)
        .Field<Value>("ParticleSize", &T::particleSize)
        .Field("NormalizeSpline", &T::normalizeSpline);
}

void RegisterWrap()
{
    using T = CPlaceMeshWrapModifier;
    ModifierClass<T>("PlaceSDK::CPlaceMeshWrapModifier")
        .Sprite()
        .Field("SegmentSplitX", &T::segmentSplitX)
        .Field("SegmentSplitY", &T::segmentSplitY)
        .Property("SegmentsX", &T::GetSegmentsX, &T::SetSegmentsX)
        .Property("SegmentsY", &T::GetSegmentsY, &T::SetSegmentsY);
}

} // namespace

void RegisterMeshModifiers()
{
    Class<SprSDK::CFileChunk>();
    Class<CPlaceMeshVertexWeights>();

    ModifierClass<CPlaceMeshMorphModifier>("PlaceSDK::CPlaceMeshMorphModifier").Sprite();
    RegisterSplineHighlight();
    RegisterSplineNoise();
    RegisterRipple();
    RegisterWavingFlag();
    ModifierClass<CPlaceEditableMeshModifier>("PlaceSDK::CPlaceEditableMeshModifier").Sprite();
    RegisterSplineRay();
    RegisterWrap();
}

} // namespace PlaceSDK
