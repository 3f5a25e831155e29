#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/quad.h"

#include <optional>
#include <vector>

namespace Engine::Graphics
{

/// The edges run along the axes and all corners have one colour.
bool IsPlainRectangle(const Quad& quad);
/// What a plain rectangle shows within the bounds.
std::optional<Quad> ClipRectangle(const Quad& quad, const Geometry::CRectF& bounds);
/// What any quad shows within the bounds, as a triangle list that replaces `triangles`.
void ClipToTriangles(const Quad& quad, const Geometry::CRectF& bounds, std::vector<QuadVertex>& triangles);

} // namespace Engine::Graphics
