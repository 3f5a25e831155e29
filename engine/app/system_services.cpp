#include "engine/app/system_services.h"

#include "engine/app/application.h"
#include "engine/core/directx_drivers.h"
#include "engine/core/file_manager.h"
#include "engine/core/path.h"
#include "engine/graphics/anim_sprite.h"
#include "engine/graphics/graphics.h"
#include "engine/image/bitmap_io.h"
#include "platform/desktop.h"
#include "platform/folders.h"

#include <filesystem>

namespace Engine
{
using Graphics::CBitmap;

namespace
{
constexpr std::string_view kDriverDownloadPage = "https://www.mesa3d.org/";

void OfferReadMe()
{
    Platform::IDesktop& desktop = Platform::GetDesktop();
    if (desktop.Ask("System Requirements",
                    "The minimum system requirements for playing this game have not been detected on this computer. "
                    "This application will not be alloed to run.\n\n"
                    "Please review the Compatibility section in ReadMe file.",
                    "Show ReadMe", "Close"))
        desktop.OpenDocument(Platform::GetCurrentFolder() + "/Doc/ReadMe.htm");
}

void OfferDriverDownload()
{
    const CString text =
        CString("Upgrade DirectX. This is a Microsoft component and it includes special drivers for video cards and "
                "sounds cards for virtually every manufacturer.\n\n"
                "It is therefore a very large download, but updating DirectX solves nearly all system problems that "
                "are encountered with our games.\n\n"
                "The most recent download location for DirectX is:\n") +
        kDriverDownloadPage;
    Platform::IDesktop& desktop = Platform::GetDesktop();
    if (desktop.Ask("DirectX Upgrage", text, "Download DirectX", "Close"))
        desktop.OpenDocument(kDriverDownloadPage);
}

/// Written beside and renamed over, so that a picture that cannot be written leaves the one the desktop shows, and
/// whatever has the name is replaced rather than followed if it is a link.
bool WriteWallpaperFile(const CBitmap& image, const std::string& path)
{
    const std::string written = path + ".tmp";
    std::error_code error;
    std::filesystem::remove(written, error);
    if (image.SaveBMP(written))
    {
        std::filesystem::rename(written, path, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(written, error);
    return false;
}

Wallpaper InstallWallpaper(CApplication& application, const CBitmap& image, std::string_view name)
{
    std::error_code error;
    const CString fileName = application.GetDataFolder() + GetFileName(name) + ".bmp";
    Wallpaper wallpaper{CString(std::filesystem::absolute(fileName.AsView(), error).string())};
    const std::string path(wallpaper.path.AsView());
    wallpaper.written = WriteWallpaperFile(image, path);
    wallpaper.shown = wallpaper.written && OpenKeyStore(application).Set(kDesktopKey, "Wallpaper", path) &&
                      Platform::GetDesktop().SetWallpaper(path);
    return wallpaper;
}
} // namespace

Platform::KeyStore OpenKeyStore(CApplication& application)
{
    return Platform::KeyStore(application.GetDataFolder() + "keys.txt");
}

CString GetProgramName()
{
    const std::string path = Platform::GetExecutablePath();
    return path.empty() ? "Application" : GetBaseName(path);
}

void CheckDirectX()
{
    CDirectXDrivers& drivers = CDirectXDrivers::Instance();
    if (!drivers.D3D8Init())
        return OfferDriverDownload();
    drivers.D3D8Done();
    OfferReadMe();
}

CString GetScreensaverShortPath(std::string_view name)
{
    return CString(GetFolderPart(Platform::GetExecutablePath())) + name + ".scr";
}

void SetActiveScreensaver(CApplication& application, std::string_view name)
{
    OpenKeyStore(application).Set(kDesktopKey, "SCRNSAVE.EXE", GetScreensaverShortPath(name));
}

Wallpaper SetWallpaperFromImage(CApplication& application, const CBitmap& image, std::string_view name, bool fit)
{
    if (!application.HasGraphics())
        return {};
    const Graphics::VideoMode& desktop = application.GetGraphics().GetDesktopMode();
    if (!fit || (image.GetWidth() == desktop.width && image.GetHeight() == desktop.height))
        return InstallWallpaper(application, image, name);

    CBitmap fitted;
    CBitmap::Resize(image.GetData(), desktop.width, desktop.height, fitted.GetData());
    return InstallWallpaper(application, fitted, name);
}

Wallpaper SetWallpaperFromFile(CApplication& application, std::string_view imagePath, std::string_view name, bool fit)
{
    CFile file;
    CBitmap image;
    if (!file.Open(imagePath) || !BitmapIO::LoadIntoBitmap(image, file))
        return {};
    return SetWallpaperFromImage(application, image, name, fit);
}

Wallpaper SetWallpaperFromSprite(CApplication& application, const Graphics::CDrawParams& sprite, std::string_view name,
                                 bool fit)
{
    if (!sprite.GetAnimSprite())
        return {};
    CBitmap image;
    sprite.GetAnimSprite()->GenerateBitmap(sprite.GetFrame(), image);
    return SetWallpaperFromImage(application, image, name, fit);
}
} // namespace Engine
