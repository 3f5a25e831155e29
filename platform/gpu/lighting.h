#pragma once

// For this library only.

#include "platform/gpu/states.h"

namespace Platform::Gpu
{
/// Hands OpenGL the lights and the material. It overwrites the model-view matrix.
void ApplyLighting(const DeviceStates& states);
} // namespace Platform::Gpu
