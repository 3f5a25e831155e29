#pragma once

#include "tools/content/element.h"

namespace Authoring
{
class CPlaceWriter;
}

namespace Content
{

/// Makes a sub-scene of each <d:scene> among the root's children. The objects must be in their places already.
void AddScenes(Authoring::CPlaceWriter& place, const Element& root);

} // namespace Content
