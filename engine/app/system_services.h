#pragma once

#include "engine/core/string.h"
#include "platform/key_store.h"

// The application's dealings with the desktop. None of them throws for what the desktop refuses.

namespace Engine
{
class CApplication;

namespace Graphics
{
class CBitmap;
class CDrawParams;
} // namespace Graphics

/// The key under which the key store records the wallpaper and the screensaver.
inline constexpr std::string_view kDesktopKey = "Control Panel\\Desktop";

Platform::KeyStore OpenKeyStore(CApplication& application);

/// The name of the program's file without folder and extension.
CString GetProgramName();

/// Tells the player why no graphics driver could start, and offers what may help.
void CheckDirectX();

/// The screensaver of that name in the program's folder.
CString GetScreensaverShortPath(std::string_view name);
void SetActiveScreensaver(CApplication& application, std::string_view name);

/// Where a wallpaper went, for the player to be told.
struct Wallpaper
{
    /// The file meant to hold it; empty when no picture could be made.
    CString path;
    bool written = false;
    /// The desktop has taken it.
    bool shown = false;
};

/// Each writes the picture as `name`.bmp into the data folder, with `fit` at the desktop's size, records it and hands
/// it to the desktop.
Wallpaper SetWallpaperFromImage(CApplication& application, const Graphics::CBitmap& image, std::string_view name,
                                bool fit);
Wallpaper SetWallpaperFromFile(CApplication& application, std::string_view imagePath, std::string_view name, bool fit);
/// The sprite's current frame. Throws unless the sprite keeps its pixels.
Wallpaper SetWallpaperFromSprite(CApplication& application, const Graphics::CDrawParams& sprite, std::string_view name,
                                 bool fit);
} // namespace Engine
