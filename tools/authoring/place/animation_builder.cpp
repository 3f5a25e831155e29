#include "tools/authoring/place/animation_builder.h"

#include "engine/scene/object_record.h"
#include "engine/scene/point_list_ctrl.h"
#include "engine/scene/scene_object_registry.h"

namespace Authoring
{

using namespace Engine;
using namespace Engine::Scene;
using Reflection::CValue;

namespace
{

constexpr float kPercent = 100;

int GetChildIndex(const CAnimatable& owner, std::string_view name)
{
    const int index = owner.FindSubAnimIndex(name);
    if (!owner.GetPropertyDescriptor(index))
        throw CException("'%s' (%s) has no property '%s'", owner.GetName(), owner.GetClassName(), name);
    return index;
}

CValue ReadProperty(CAnimatable& owner, int index)
{
    return owner.GetPropertyDescriptor(index)->GetValue(Reflection::BoxObject(owner));
}

void CheckComponentCount(const Track& track, int count, std::string_view property)
{
    for (const TimedValue& key : track.keys)
        if (key.value.count != count)
            throw CException("A key of '%s' has %d numbers instead of %d", property, key.value.count, count);
}

/// Gives a float or bool property its controller.
void SetChannel(CAnimatable& owner, int index, const Track& track, TrackChannel channel)
{
    const CValue resting = ReadProperty(owner, index);
    channel.isSwitch = resting.Is<bool>();
    channel.restingValue = channel.isSwitch ? 0 : Reflection::GetValue<float>(resting);
    owner.SetController(index, MakeController(track, channel));
}

/// The controller of a property with components; a new one holds the property's present value.
CController& GetCompoundController(CAnimatable& face, int index)
{
    if (!face.GetController(index))
    {
        const auto* type = GetSceneObjectRegistry().GetDefaultControllerClass(*face.GetSubAnimValueType(index));
        if (!type)
            throw CException("Property '%s' takes no track", face.GetSubAnimName(index));
        const CRefPointer<CAnimatable> created = CreateAnimatable(*type, nullptr);
        auto& controller = dynamic_cast<CController&>(*created);
        // Before it is installed: a change in an installed controller would pose the object and so alter the place.
        controller.SetValueAt(0, ReadProperty(face, index));
        face.SetController(index, &controller);
    }
    return *face.GetController(index);
}

} // namespace

double SubSceneBuilder::GetRate() const
{
    return m_subScene->GetScene()->GetTimeValue().rate;
}

SubSceneBuilder SubSceneBuilder::Interval(std::string_view name, double startSeconds, double endSeconds) const
{
    m_subScene->AddInterval({name, startSeconds * GetRate(), endSeconds * GetRate()});
    return *this;
}

SubSceneBuilder SubSceneBuilder::Enabled(bool enabled) const
{
    m_subScene->SetEnabled(enabled);
    return *this;
}

CAnimatable& SubSceneBuilder::Add(PlaceSDK::CPlaceObject& object) const
{
    if (!object.GetAnimObject())
    {
        object.RefreshAnimObject();
        m_subScene->AddChild(*object.GetAnimObject());
    }
    if (object.GetAnimObject()->GetFirstDependent() != m_subScene)
        throw CException("'%s' is animated by another sub-scene than '%s'", object.GetName(), m_subScene->GetName());
    return *object.GetAnimObject();
}

CAnimatable& SubSceneBuilder::Add(PlaceSDK::CPlaceBaseMeshModifier& modifier) const
{
    Add(modifier.GetMeshObject());
    if (!modifier.GetAnimObject())
        modifier.RefreshAnimObject();
    return *modifier.GetAnimObject();
}

SubSceneBuilder SubSceneBuilder::AnimateFace(CAnimatable& face, std::string_view property, const Track& track) const
{
    const size_t dot = property.find('.');
    const std::string_view name = property.substr(0, dot);
    const int index = GetChildIndex(face, name);
    TrackChannel channel{.colorScale = name == "Color" ? kPercent : 1, .framesPerSecond = GetRate()};

    const Reflection::CClassDescriptor& type = *face.GetSubAnimValueType(index);
    if (dot != std::string_view::npos)
    {
        CheckComponentCount(track, 1, property);
        CController& compound = GetCompoundController(face, index);
        SetChannel(compound, GetChildIndex(compound, property.substr(dot + 1)), track, channel);
    }
    else if (type.Is<float>() || type.Is<bool>())
    {
        CheckComponentCount(track, 1, property);
        SetChannel(face, index, track, channel);
    }
    else
    {
        CController& compound = GetCompoundController(face, index);
        CheckComponentCount(track, compound.GetPropertyCount(), property);
        for (; channel.component < compound.GetPropertyCount(); ++channel.component)
            SetChannel(compound, channel.component, track, channel);
    }
    return *this;
}

SubSceneBuilder SubSceneBuilder::AnimatePoints(PlaceSDK::CPlaceBaseMeshModifier& modifier,
                                               const std::vector<TimedPoints>& keys, OutOfRangeType afterLastKey) const
{
    const auto controller = MakeRef<CVector2PointWithControlsListCtrl>();
    for (const TimedPoints& key : keys)
        controller->SetValueAt(key.seconds * GetRate(), CValue(key.points));
    controller->SetOutOfRangeType(afterLastKey, RangeSide::After);

    CAnimatable& face = Add(modifier);
    face.SetController(GetChildIndex(face, "Points"), controller);
    return *this;
}

SubSceneBuilder SubSceneBuilder::Share(PlaceSDK::CPlaceObject& leader, PlaceSDK::CPlaceObject& follower,
                                       std::string_view property) const
{
    const CAnimatable* source = leader.GetAnimObject();
    CController* controller = source ? source->GetController(GetChildIndex(*source, property)) : nullptr;
    if (!controller)
        throw CException("'%s' of '%s' is not animated", property, leader.GetName());
    CAnimatable& face = Add(follower);
    face.SetController(GetChildIndex(face, property), controller);
    return *this;
}

SubSceneBuilder SubScene(CPlaceWriter& place, std::string_view name, double lengthSeconds)
{
    CScene& scene = place.GetScene();
    if (scene.GetSubSceneCount() == 0)
    {
        scene.GetTimeValue().rate = kFramesPerSecond;
        scene.GetTimeValue().infinite = true;
    }
    CRefPointer<CSubScene> subScene = scene.FindSubScene(name);
    if (!subScene)
    {
        subScene = MakeRef<CSubScene>();
        subScene->SetName(name);
        scene.AddChild(*subScene);
    }
    subScene->SetLength(lengthSeconds * scene.GetTimeValue().rate);
    return SubSceneBuilder(*subScene);
}

} // namespace Authoring
