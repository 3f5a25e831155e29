#include "engine/scene/objects/ani_mesh_modifiers.h"

#include "engine/reflection/registration.h"
#include "engine/scene/point_list_ctrl.h"

using namespace Engine;
using PlaceSDK::CPlaceAnimLink;
using Reflection::Class;

namespace
{

constexpr int kPointsProperty = 0;

template <class T>
Class<T> ModifierFace(std::string_view name)
{
    return Class<T>(name).template Base<CAniMeshBaseModifier>().template Constructor<CPlaceAnimLink*>("pTarget");
}

} // namespace

CAniMeshWrapModifier::CAniMeshWrapModifier(CPlaceAnimLink* target)
{
    const ConstructionGuard guard(*this);
    Initialize(this, target);
    SetController(kPointsProperty, MakeRef<Scene::CVector2PointWithControlsListCtrl>());
    CaptureValues(0, true);
}

Scene::PointList CAniMeshWrapModifier::GetPoints()
{
    return GetModifier() ? GetModifier()->lattice : Scene::PointList();
}

void CAniMeshWrapModifier::SetPoints(Scene::PointList value)
{
    if (GetModifier())
        GetModifier()->lattice = std::move(value);
}

bool CAniMeshMorphModifier::Serialize(CArchive& archive, int version)
{
    if (!CAniMeshBaseModifier::Serialize(archive, version))
        return false;

    std::vector<CPlaceAnimLink*> links;
    for (int index = 0; index < GetSubAnimCount(); ++index)
        links.push_back(GetModifier()->GetTargets()[index].get());
    SerializeLinkedChildren(archive, version, *this, links);
    return true;
}

int CAniMeshMorphModifier::GetSubAnimCount() const
{
    return GetModifier() ? static_cast<int>(GetModifier()->GetTargets().size()) : 0;
}

Scene::CAnimatable* CAniMeshMorphModifier::GetSubAnim(int index) const
{
    return index >= 0 && index < GetSubAnimCount() ? GetModifier()->GetTargets()[index]->GetAnimObject() : nullptr;
}

CString CAniMeshMorphModifier::GetSubAnimName(int index) const
{
    return FormatString("Target %d", index);
}

const Reflection::CClassDescriptor* CAniMeshMorphModifier::GetSubAnimValueType(int) const
{
    return &Reflection::GetClass<float>();
}

// Scene classes address properties by number, so the order of the properties below is fixed.
void RegisterAnimatedModifiers()
{
    using Ripple = CAniMeshRippleModifier;
    ModifierFace<Ripple>("CAniMeshRippleModifier")
        .Property("WaveAmp", &Ripple::GetWaveAmp, &Ripple::SetWaveAmp)
        .Property("Length", &Ripple::GetLength, &Ripple::SetLength)
        .Property("Phase", &Ripple::GetPhase, &Ripple::SetPhase)
        .Property("Position", &Ripple::GetPosition, &Ripple::SetPosition);

    using Ray = CAniMeshSplineRayModifier;
    ModifierFace<Ray>("CAniMeshSplineRayModifier")
        .Property("Length", &Ray::GetLength, &Ray::SetLength)
        .Property("Offset", &Ray::GetOffset, &Ray::SetOffset)
        .Property("Width", &Ray::GetWidth, &Ray::SetWidth);

    using Highlight = CAniMeshSplineHighlightModifier;
    ModifierFace<Highlight>("CAniMeshSplineHighlightModifier")
        .Property("Length", &Highlight::GetLength, &Highlight::SetLength)
        .Property("Offset", &Highlight::GetOffset, &Highlight::SetOffset);

    using MorphTarget = CAniMeshMorphModifierTarget;
    ModifierFace<MorphTarget>("CAniMeshMorphModifierTarget")
        .Property("Weight", &MorphTarget::GetWeight, &MorphTarget::SetWeight);

    using Wrap = CAniMeshWrapModifier;
    ModifierFace<Wrap>("CAniMeshWrapModifier").Property("Points", &Wrap::GetPoints, &Wrap::SetPoints);

    ModifierFace<CAniMeshMorphModifier>("CAniMeshMorphModifier");
    ModifierFace<CAniMeshSplineNoiseModifier>("CAniMeshSplineNoiseModifier");
    ModifierFace<CAniMeshEditableMeshModifier>("CAniMeshEditableMeshModifier");
    ModifierFace<CAniMeshWavingFlagModifier>("CAniMeshWavingFlagModifier");
}
