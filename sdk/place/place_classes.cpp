#include "sdk/place/place_classes.h"

#include "engine/reflection/registration.h"
#include "engine/scene/objects/ani_objects.h"
#include "sdk/place/modifiers/mesh_modifier.h"
#include "sdk/place/modifiers/modifier_classes.h"

using Engine::Reflection::Class;

namespace PlaceSDK
{

void RegisterPlaceClasses()
{
    Engine::Reflection::RegisterOnce([] {
        RegisterAnimatedObjects();
        RegisterMeshModifiers();
        Class<CPlacePropGridEditable>("PlaceSDK::CPlacePropGridEditable").Abstract();
        Class<CPlaceBaseModifier>("PlaceSDK::CPlaceBaseModifier").Abstract();
        Class<CPlaceBaseMeshModifier>("PlaceSDK::CPlaceBaseMeshModifier").Abstract().Base<CPlaceBaseModifier>();
    });
}

const CPlaceApplicationReference& CPlaceApplicationReference::GetApplicationReference()
{
    static const CPlaceApplicationReference reference{&Engine::Reflection::CReflectionRegistry::Instance()};
    return reference;
}

} // namespace PlaceSDK
