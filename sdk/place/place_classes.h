#pragma once

#include "engine/reflection/reflected_item.h"

namespace Engine::Reflection
{
class CReflectionRegistry;
}

namespace PlaceSDK
{

/// Registers what place files name by class: the scene classes, the animated objects and the mesh modifiers.
/// May be called more than once.
void RegisterPlaceClasses();

/// The attribute of a reflected property that an editor may show in its property grid.
class CPlacePropGridEditable : public Engine::Reflection::CAttribute
{
};

/// How modules that share the place code reach the application's registry.
struct CPlaceApplicationReference
{
    Engine::Reflection::CReflectionRegistry* registry = nullptr;

    static const CPlaceApplicationReference& GetApplicationReference();
};

} // namespace PlaceSDK
