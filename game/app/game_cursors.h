#pragma once

namespace Engine::Graphics
{
class CSprFile;
}

/// Gives the cursor ids the game's shapes. False, leaving the system's, when the first one cannot be made.
bool LoadCursors(const Engine::Graphics::CSprFile& commonSprites);
