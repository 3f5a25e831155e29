#pragma once

#include "engine/app/system_services.h"
#include "engine/core/referenced.h"
#include "engine/core/string.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine
{
class CInput;
class CLocaleManager;
class CMouse;
class CSettings;
class CStdGamePlayerProfiles;
} // namespace Engine

namespace Engine::Controls
{
class CControlsBuilder;
class CControlsManager;
} // namespace Engine::Controls

namespace Engine::Graphics
{
class CDrawParams;
class CFont;
class CGraphics;
class CRenderTarget;
class CSprFile;
} // namespace Engine::Graphics

namespace Engine::Sound
{
class CSoundPart;
}

namespace Particles
{
class CGlimFileManager;
}

class CGameConfigFile;
class CGamePlayerProfile;
class CPlaceFile;
struct MiniGameStart;

/// What screens, the chapter, the menus and the mini-games may ask of the game application, which outlives them all.
/// The pure operations are the application's; the others are worked out from those.
class IGameServices
{
public:
    /// The chapter number of every position at or past the end of the chapter order.
    static constexpr int32_t kLastChapter = 5;

    IGameServices(const IGameServices&) = delete;
    IGameServices& operator=(const IGameServices&) = delete;

    /// For controls, which the builder makes without an owner. Null while there is no game application.
    static IGameServices* Current();

    // The engine.

    virtual Engine::Graphics::CGraphics& GetGraphics() const = 0;
    virtual Engine::Controls::CControlsManager& GetControlsManager() = 0;
    virtual Engine::Controls::CControlsBuilder& GetControlsBuilder() = 0;
    virtual Engine::CLocaleManager& GetLocaleManager() = 0;
    Particles::CGlimFileManager& GetGlimFileManager() const;
    /// The text of a locale string; throws CException when there is none.
    const Engine::CString& GetString(std::string_view id);
    /// A new font from the locale font of that id, over the game's glyph sheets.
    Engine::CRefPointer<Engine::Graphics::CFont> CreateFont(std::string_view id);

    // Input.

    Engine::CMouse& GetMouse() const;
    Engine::CInput& GetKeyboard() const;
    /// Moves the pointer, in game coordinates.
    virtual void SetMousePosition(int x, int y) = 0;
    /// The devices are polled once per tick, so a press shows in all its steps. True in the last of them.
    virtual bool IsLastStep() const = 0;
    /// True in the first of them, while everything still stands where the player last saw it.
    virtual bool IsFirstStep() const = 0;

    // What all screens share.

    /// The values of "xml/game.xml".
    virtual const Engine::CSettings& GetTuning() const = 0;
    /// The float `name`, or "expert_" + `name` for a player in expert mode.
    float GetTuningForMode(std::string_view name) const;
    /// A new handle; throws CException when the bank has no such part.
    virtual Engine::CRefPointer<Engine::Sound::CSoundPart> GetSoundPart(std::string_view name) = 0;
    /// The part "common", ready to play; null before the application has loaded.
    virtual Engine::Sound::CSoundPart* GetCommonSoundPart() const = 0;
    /// "spr/common.spr" and "spr/fonts.spr".
    virtual Engine::Graphics::CSprFile& GetCommonSprites() const = 0;
    virtual Engine::Graphics::CSprFile& GetFontSprites() const = 0;
    virtual Engine::Graphics::CRenderTarget& GetScreenTarget() const = 0;
    /// Covers the logical screen with black of that opacity, whatever the drawing transform.
    void FadeToBlack(float alpha) const;

    // Loading.

    /// Does the deferred work of everything loaded so far, off the game clock; returns the microseconds spent.
    virtual int64_t LoadWithProgress(bool showProgress, bool updateControls, double seconds) = 0;
    void RunLoadingJob(bool showProgress) { LoadWithProgress(showProgress, false, 0.0); }
    /// An empty text draws no title on the loading display.
    virtual void SetLoadingTitle(std::string_view title) = 0;
    /// Stands in for the global loading place as long as somebody else keeps it. May be null.
    virtual void SetLoadingPlace(CPlaceFile* place) = 0;

    // The players and their options.

    virtual CGameConfigFile& GetConfigFile() const = 0;
    virtual Engine::CStdGamePlayerProfiles& GetProfiles() const = 0;
    /// Null when no profile is active.
    CGamePlayerProfile* GetCurrentProfile() const;
    bool IsExpertMode() const;
    /// Switches the display, resizes the desktop and lets the current screen lay itself out again.
    virtual void OnDisplayModeChanged(bool fullScreen, bool customCursor) = 0;
    /// Stores the running chapter in the current profile and saves the configuration file. False when the file could
    /// not be written; `TakeNotice` then tells the player why.
    virtual bool SaveGameState() = 0;
    virtual bool SaveConfigFile() = 0;
    /// What the player has to be told about the saves, in their words: that the saved players could not be read, or
    /// that the last save failed. Empty when there is nothing; taking it clears it.
    virtual Engine::CString TakeNotice() { return {}; }

    // The chapters.

    /// The chapter numbers in playing order.
    virtual const std::vector<int32_t>& GetChapterOrder() const = 0;
    /// The chapter at a 0-based position; a negative one counts as 0.
    int32_t GetChapterAt(int32_t position) const;
    /// 1-based, or -1 for a chapter that is not in the order.
    int32_t GetChapterPosition(int32_t chapter) const;

    // The running mini-game.

    /// Throws CException when the class is unknown or no mini-game, and when the game cannot be loaded.
    virtual void StartMiniGame(const MiniGameStart& start) = 0;
    virtual bool IsMiniGameRunning() const = 0;
    /// True while a running mini-game wants the chapter's music off.
    virtual bool IsMiniGameSilencingMusic() const = 0;

    // What only the real application has to tell.

    /// Lists everything that is loaded in the log.
    virtual void ReportLiveResources() const {}
    /// Of the last whole second.
    virtual int GetFramesPerSecond() const { return 0; }
    /// False when the shapes of `GameCursor` could not be loaded.
    virtual bool HasGameCursors() const { return true; }

    // The desktop.

    /// Makes the program's screensaver of that name the active one.
    virtual void InstallScreensaver(std::string_view /*name*/) {}
    /// The sprite's current frame, which must keep its pixels, at the desktop's size.
    virtual Engine::Wallpaper InstallWallpaper(const Engine::Graphics::CDrawParams& /*sprite*/,
                                               std::string_view /*name*/)
    {
        return {};
    }

    // Switches.

    virtual bool IsCollectorsEdition() const = 0;
    virtual bool IsLowMemory() const = 0;
    virtual bool AreDebugKeysOn() const = 0;
    /// The game plays itself.
    virtual bool IsFullAuto() const = 0;
    /// A debugging aid: the chapter hurries through what it would animate.
    virtual bool IsFastMode() const = 0;

protected:
    IGameServices();
    virtual ~IGameServices();
};
