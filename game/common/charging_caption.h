#pragma once

#include "engine/core/color.h"

/// The caption of a button that is still charging, from the colour that it has when ready: darker, and as opaque as
/// ever. Translucent, its letters let the two faces and the front between them show through, and looked half lit.
constexpr uint32_t ChargingCaptionColor(uint32_t ready)
{
    constexpr uint8_t kShade = 153;
    return Engine::ModulateColor(ready, Engine::PackRGBA(kShade, kShade, kShade, 255));
}
