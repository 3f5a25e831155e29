#pragma once

#include "engine/core/string.h"
#include "engine/geometry/vector.h"

#include <span>
#include <string_view>

class CMenuExtrasStatic;
class CPartMainMenu;

/// The extras of the collector's edition: four galleries, from two of which a picture can be put on the desktop, and
/// the way into free play.
class ExtrasRoom
{
public:
    explicit ExtrasRoom(CPartMainMenu& menu) : m_menu(menu) {}

    /// Ignores the commands of other dialogs.
    void Execute(int32_t command);
    void OnGalleryClosed() { m_releaseDue = true; }
    /// Over the extras dialog: where the picture just installed has gone.
    void ShowInstallNotice();
    /// Drops the textures of a gallery that has gone from the screen.
    void Update();

private:
    enum class Gallery
    {
        Wallpapers,
        Screensavers,
        Art,
        Characters,
    };

    CMenuExtrasStatic& GetPicture() const;
    bool CanInstall() const { return m_gallery == Gallery::Wallpapers || m_gallery == Gallery::Screensavers; }
    void OpenGallery(std::string_view sprite, Gallery gallery);
    void AskForFreePlay() const;
    void Install();
    /// Each gives what the player is told.
    Engine::CString InstallScreensaver(int32_t index) const;
    Engine::CString InstallWallpaper(int32_t index) const;
    void ShowMessage(const Engine::CString& text) const;

    CPartMainMenu& m_menu;
    Gallery m_gallery = Gallery::Wallpapers;
    bool m_releaseDue = false;
    Engine::CString m_installNotice;
};

/// The index of the first of the frame sizes whose aspect ratio is nearest the display's; 0 when all are empty.
int PickWallpaperFrame(std::span<const Engine::CPoint> frameSizes, Engine::CPoint display);
