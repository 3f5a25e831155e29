#pragma once

#include "engine/geometry/rect.h"

namespace Engine::Controls
{
class CBaseControl;
}

/// The size that the control's place object has; its own when it was not built from one.
Engine::CPoint GetSourceSize(const Engine::Controls::CBaseControl& control);
Engine::CPoint GetScreenSize(const Engine::Controls::CBaseControl& control);
void PlaceControl(Engine::Controls::CBaseControl& control, Engine::CPoint topLeft, Engine::CPoint size);
/// Keeps the size.
void MoveControl(Engine::Controls::CBaseControl& control, Engine::CPoint topLeft);
