#pragma once

#include "sdk/spr/cell_cutter.h"

namespace SprSDK
{

/// The outline that the sprite has for a source image, or null.
const SprOutline* FindOutline(const CSprProjectSprite& sprite, std::string_view imageName, std::string_view language);

/// The triangles that lie inside both the outline and a placed cell.
SpriteMesh BuildOutlineMesh(const SprOutline& outline, const CSprCell& cell, const CompressionProfile& profile);

} // namespace SprSDK
