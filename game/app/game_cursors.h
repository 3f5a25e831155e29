#pragma once

#include "engine/geometry/vector.h"

namespace Engine::Graphics
{
class CSprFile;
}

/// Gives the cursor ids the game's shapes. False, leaving the system's, when the first one cannot be made.
bool LoadCursors(const Engine::Graphics::CSprFile& commonSprites);

/// Draws the cursor that the screen has asked for into the frame, in place of the system's. An id without a shape of
/// the game's gets the arrow.
void DrawCursor(const Engine::Graphics::CSprFile& commonSprites, Engine::CPoint position);
