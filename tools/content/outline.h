#pragma once

#include "engine/geometry/spline.h"
#include "tools/content/rasteriser.h"

namespace Content
{

/// One SVG sub-path of the commands M, L, H, V, Q, C and Z, absolute or relative, moved by the offset.
Engine::CSpline ParsePath(std::string_view data, Engine::CVector2 offset, const Element& where);

/// The corners of a convex outline a little outside the solid pixels of a picture, in its own pixels.
std::vector<Engine::CVector2> HullOf(const Picture& picture);

} // namespace Content
