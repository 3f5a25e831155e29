#include "engine/scene/objects/ani_objects.h"

#include "engine/reflection/registration.h"
#include "engine/scene/objects/ani_camera_object.h"
#include "engine/scene/objects/ani_glim_object.h"
#include "engine/scene/objects/ani_mesh_modifiers.h"
#include "engine/scene/objects/ani_mesh_object.h"
#include "engine/scene/objects/ani_sprite_object.h"
#include "engine/scene/scene.h"

using Engine::Reflection::Class;
using Engine::Scene::CAnimatable;

// Scene classes address properties by number, so the order of the properties below is fixed.

namespace
{
template <class T>
Class<T> PlaceObjectClass(std::string_view name)
{
    return Class<T>(name).template Base<CAniPlaceBaseObject>().template Constructor<PlaceSDK::CPlaceAnimLink*>(
        "pTarget");
}

void RegisterBases()
{
    // The common base is never named, neither in data nor in a base list, but a boxed pointer to any animated object
    // converts to it on the way to the animatable.
    Class<CAniObjectBase>().UnlistedBase<CAnimatable>();
    Class<CAniMeshBaseModifier>("CAniMeshBaseModifier").UnlistedBase<CAniObjectBase>().Base<CAnimatable>();
    Class<CAniMeshModifierList>("CAniMeshModifierList").Base<CAnimatable>();

    using T = CAniPlaceBaseObject;
    Class<T>("CAniPlaceBaseObject")
        .UnlistedBase<CAniObjectBase>()
        .Base<CAnimatable>()
        .Property("Angle", &T::GetAngle, &T::SetAngle)
        .Property("Position", &T::GetPosition, &T::SetPosition)
        .Property("Position3D", &T::GetPosition3D, &T::SetPosition3D)
        .Property("Rotation3D", &T::GetRotation3D, &T::SetRotation3D)
        .Property("Zoom", &T::GetZoom, &T::SetZoom)
        .Property("Zoom3D", &T::GetZoom3D, &T::SetZoom3D)
        .Property("Size", &T::GetSize, &T::SetSize)
        .Property("Color", &T::GetColor, &T::SetColor)
        .Property("Hide", &T::GetHide, &T::SetHide);
}

void RegisterPlainObjects()
{
    PlaceObjectClass<CAniPlaceObject>("CAniPlaceObject");
    PlaceObjectClass<CAniGroupObject>("CAniGroupObject");
    PlaceObjectClass<CAniSplineObject>("CAniSplineObject");
    PlaceObjectClass<CAniPointObject>("CAniPointObject");
    PlaceObjectClass<CAniMeshObject>("CAniMeshObject")
        .Property("Opacity", &CAniMeshObject::GetOpacity, &CAniMeshObject::SetOpacity);
    PlaceObjectClass<CAniCameraObject>("CAniCameraObject")
        .Property("FOV", &CAniCameraObject::GetFOV, &CAniCameraObject::SetFOV);
}

void RegisterSpriteObject()
{
    using T = CAniSpriteObject;
    PlaceObjectClass<T>("CAniSpriteObject")
        .Property("Frame", &T::GetFrame, &T::SetFrame)
        .Property("SpriteOffset", &T::GetSpriteOffset, &T::SetSpriteOffset)
        .Property("SpriteTile", &T::GetSpriteTile, &T::SetSpriteTile)
        .Property("Opacity", &T::GetOpacity, &T::SetOpacity)
        .Property("FlipX", &T::GetFlipX, &T::SetFlipX)
        .Property("FlipY", &T::GetFlipY, &T::SetFlipY);
}

void RegisterGlimObject()
{
    using T = CAniGlimObject;
    PlaceObjectClass<T>("CAniGlimObject")
        .Property("Time", &T::GetTime, &T::SetTime)
        .Property("IsEmitting", &T::GetIsEmitting, &T::SetIsEmitting)
        .Property("TintColor", &T::GetTintColor, &T::SetTintColor)
        .Property("Opacity", &T::GetOpacity, &T::SetOpacity)
        .Property("EmitterShapeOffset", &T::GetEmitterShapeOffset, &T::SetEmitterShapeOffset)
        .Property("EmitterShapeSpread", &T::GetEmitterShapeSpread, &T::SetEmitterShapeSpread)
        .Property("NumMultipleEmitters", &T::GetNumMultipleEmitters, &T::SetNumMultipleEmitters);
}
} // namespace

void RegisterAnimatedObjects()
{
    Engine::Reflection::RegisterOnce([] {
        Engine::Scene::RegisterSceneClasses();
        RegisterBases();
        RegisterPlainObjects();
        RegisterSpriteObject();
        RegisterGlimObject();
        RegisterAnimatedModifiers();
    });
}
