#pragma once

#include "engine/reflection/class_descriptor.h"

namespace PlaceSDK
{

/// Attributes for editors: the property names a sprite, or is a value worth animating. The game reads neither.
class CPlacePropSpriteTag : public Engine::Reflection::CAttribute
{
};
class CPlacePropValueTag : public Engine::Reflection::CAttribute
{
};

/// The eight modifiers. RegisterPlaceClasses calls this.
void RegisterMeshModifiers();

} // namespace PlaceSDK
