#include "game/menus/extras_room.h"

#include "engine/core/format.h"
#include "engine/core/timer.h"
#include "engine/graphics/graphics.h"
#include "game/common/game_config_file.h"
#include "game/common/game_player_profile.h"
#include "game/common/menu/menu_extras_static.h"
#include "game/menus/dialog_states.h"
#include "game/menus/main_menu_resources.h"
#include "game/menus/menu_control_ids.h"
#include "game/menus/menu_dialogs.h"
#include "game/menus/part_main_menu.h"

#include <optional>
#include <utility>

using namespace Engine;

namespace
{

constexpr std::string_view kProgramName = "DuskWeave";

} // namespace

int PickWallpaperFrame(std::span<const CPoint> frameSizes, CPoint display)
{
    // The distance of a frame's shape from the display's is |dx / dy - fx / fy| = |dx fy - fx dy| / (dy fy). The
    // display's height is common to all, so a frame's distance is the fraction |dx fy - fx dy| / fy, and two of these
    // compare exactly by cross-multiplication. The sizes come from files, so the products take 128 bits.
    struct Distance
    {
        __int128 numerator = 0;
        int64_t denominator = 0;
    };
    const auto distanceOf = [&](CPoint size) {
        const __int128 cross = __int128{display.x} * size.y - __int128{size.x} * display.y;
        return Distance{cross < 0 ? -cross : cross, size.y};
    };
    const auto nearer = [](const Distance& a, const Distance& b) {
        return a.numerator * b.denominator < b.numerator * a.denominator;
    };

    std::optional<Distance> best;
    int chosen = 0;
    for (int index = 0; index < std::ssize(frameSizes); ++index)
    {
        const CPoint size = frameSizes[index];
        if (size.x <= 0 || size.y <= 0)
            continue;
        const Distance distance = distanceOf(size);
        if (!best || nearer(distance, *best))
        {
            best = distance;
            chosen = index;
        }
    }
    return chosen;
}

CMenuExtrasStatic& ExtrasRoom::GetPicture() const
{
    return m_menu.GetDialogs().gallery->GetChildAs<CMenuExtrasStatic>(GalleryControl::Picture);
}

void ExtrasRoom::Execute(int32_t command)
{
    switch (command)
    {
    case ExtrasControl::Wallpapers:
        return OpenGallery("wallpapers", Gallery::Wallpapers);
    case ExtrasControl::Screensavers:
        return OpenGallery("screensavers", Gallery::Screensavers);
    case ExtrasControl::Art:
        return OpenGallery("art", Gallery::Art);
    case ExtrasControl::Characters:
        return OpenGallery("characters", Gallery::Characters);
    case ExtrasControl::FreePlay:
        return AskForFreePlay();
    case GalleryControl::Previous:
    case GalleryControl::Next:
        return GetPicture().Step(command == GalleryControl::Next);
    case GalleryControl::Install:
        return Install();
    default:
        return;
    }
}

void ExtrasRoom::OpenGallery(std::string_view sprite, Gallery gallery)
{
    Graphics::SprFile::CAnimSprite& pictures = m_menu.GetFiles().galleries->FindAnimSprite(sprite);
    pictures.UseImages();
    m_menu.GetApp().RunLoadingJob(true);

    m_gallery = gallery;
    GetPicture().SetSprite(&pictures.GetDrawParams());
    m_menu.GetDialogs().gallery->GetChildByID(GalleryControl::Install).SetVisible(CanInstall());
    m_menu.GetStates().Request(MainMenuState::Gallery);
}

void ExtrasRoom::Update()
{
    if (!m_releaseDue || m_menu.GetDialogs().gallery->IsVisible())
        return;
    m_releaseDue = false;
    m_menu.GetFiles().galleries->SetImagesUsed(false);
    m_menu.GetApp().RunLoadingJob(false);
}

void ExtrasRoom::AskForFreePlay() const
{
    const CGamePlayerProfile* profile = m_menu.GetApp().GetCurrentProfile();
    if (profile && profile->gameCompleted)
        return m_menu.GetStates().Request(MainMenuState::FreePlay);
    ShowMessage(m_menu.GetApp().GetString("EXTRAS_LOCK"));
}

void ExtrasRoom::ShowMessage(const CString& text) const
{
    const MenuDialogs& dialogs = m_menu.GetDialogs();
    dialogs.Open(*dialogs.extrasLock);
    dialogs.extrasLock->GetChildByID(ExtrasControl::LockMessage).SetControlText(text);
}

void ExtrasRoom::ShowInstallNotice()
{
    if (!m_installNotice.IsEmpty())
        ShowMessage(std::exchange(m_installNotice, CString()));
}

void ExtrasRoom::Install()
{
    if (!CanInstall())
        return;

    const ClockPause installing;
    const int32_t index = GetPicture().GetFrame();
    m_installNotice = m_gallery == Gallery::Screensavers ? InstallScreensaver(index) : InstallWallpaper(index);
    m_menu.GetStates().CloseAndRequest(MainMenuState::GalleryClosed);
}

CString ExtrasRoom::InstallScreensaver(int32_t index) const
{
    m_menu.GetApp().GetConfigFile().SetScreensaverIndex(index);
    m_menu.GetApp().InstallScreensaver(kProgramName);
    m_menu.GetApp().SaveConfigFile();
    return m_menu.GetApp().GetString("EXTRAS_SCREENSAVER_CHOSEN");
}

CString ExtrasRoom::InstallWallpaper(int32_t index) const
{
    Graphics::CGraphics& graphics = m_menu.GetApp().GetGraphics();
    Graphics::SprResourceHolder holder(graphics);
    const CRefPointer<Graphics::CSprFile> file = holder.LoadSprites(FormatString("spr/wallpaper%d.spr", index));
    file->SetImagesUsed(false);

    Graphics::SprFile::CAnimSprite& sprite = file->FindAnimSprite("1");
    std::vector<CPoint> sizes;
    for (int frame = 0; frame < sprite.GetDrawParams().GetFrameCount(); ++frame)
        sizes.push_back(sprite.GetDrawParams().GetFrameSize(frame));
    const Graphics::VideoMode& desktop = graphics.GetDesktopMode();
    const int frame = PickWallpaperFrame(sizes, {desktop.width, desktop.height});

    // The picture is put together from its pages, so these have to keep their pixels.
    sprite.releasePixels = false;
    sprite.UseImages(frame);
    m_menu.GetApp().RunLoadingJob(false);
    sprite.GetDrawParams().SetFrame(frame);
    const Wallpaper wallpaper =
        m_menu.GetApp().InstallWallpaper(sprite.GetDrawParams(), FormatString("%s%d", kProgramName, index));

    // Many desktops have no way for a program to set their picture; the file is the player's all the same.
    const std::string_view text = wallpaper.shown     ? "EXTRAS_WALLPAPER_SHOWN"
                                  : wallpaper.written ? "EXTRAS_WALLPAPER_KEPT"
                                                      : "EXTRAS_WALLPAPER_FAILED";
    return FillText(m_menu.GetApp().GetString(text), {wallpaper.path.AsView()});
}
