#pragma once

#include <cstdint>

namespace SprSDK
{

class CSprProject;
class CSprSpriteSet;

namespace SpritePacker
{

/// Trims and cuts the project's pictures, packs them onto pages, and adds pages, profiles and sprites to the target
/// through its factories. Returns the texture memory that the pages are expected to take, in bytes.
/// Throws Engine::CException, before the target is touched, when something cannot fit a page.
int64_t Pack(const CSprProject& project, CSprSpriteSet& target);

} // namespace SpritePacker
} // namespace SprSDK
