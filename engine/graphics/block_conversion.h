#pragma once

#include "engine/graphics/hardware_texture.h"

namespace Engine::Graphics
{
/// Converts the top-left block of a picture into a texture's memory, dithered as the description asks. The pitch is in
/// bytes. A compressed target takes only a whole picture of its own format; false otherwise.
bool ConvertBlock(const CBitmapData& picture, CPoint size, const TextureDesc& desc, const PixelFormat& format,
                  void* target, int pitch);
} // namespace Engine::Graphics
