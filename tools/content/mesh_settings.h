#pragma once

#include "tools/authoring/place/object_builders.h"
#include "tools/content/element.h"

namespace Content
{

/// Gives a mesh the modifier that the element's d:mesh names, with the sprite and the element's d:settings.
PlaceSDK::CPlaceObject& SetUpMesh(const Authoring::MeshBuilder& mesh, SprSDK::CFileChunk& sprite,
                                  const Element& element);

} // namespace Content
