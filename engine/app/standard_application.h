#pragma once

#include "engine/app/application.h"
#include "engine/app/frame_driver.h"
#include "engine/app/input_filter.h"
#include "engine/app/loading_loop.h"
#include "engine/app/screen_limits.h"
#include "engine/locale/locale_manager.h"

#include <utility>

namespace Engine
{
class CEngineConfigFile;
class CStdGamePlayerProfile;
class CStdGamePlayerProfiles;
class CXMLNode;
struct CEngineOptions;

/// The ready-made application: it reads "Settings.xml", mounts the content, loads the configuration and the locale,
/// and runs the frame loop. A tick hands the time since the last one to Update, cuts it into Steps, and Draws once.
/// Times and lengths are in seconds.
class CStandardApplication : public CApplication
{
public:
    CStandardApplication();
    ~CStandardApplication() override;

    /// Change these before running it. "Settings.xml" has the last word.
    ScreenLimits& GetScreenLimits() { return m_screenLimits; }
    /// No step is longer than a frame at this rate.
    void SetMinFps(int fps) { m_minFps = fps; }

    bool Run() override { return MayRun() && CApplication::Run(); }
    void Tick() override;

    // What an application fills in.

    /// Once per tick, before the steps.
    virtual void Update(double /*time*/, double /*length*/) {}
    virtual void Step(double /*time*/, double /*length*/) {}
    virtual void AfterStep(double /*time*/, double /*length*/) {}
    /// Once per tick, after the steps.
    virtual void FrameEnd(double /*time*/, double /*length*/) {}
    virtual void Draw() {}
    /// Also after each frame of the loading screen.
    virtual void AfterDraw() {}
    virtual void UpdateLoading(double /*time*/, double /*length*/) {}
    /// `ownLoad` tells a frame of DrawLoadingProgress from one of the loading loop.
    virtual void DrawLoadingScreen(float /*fraction*/, bool /*ownLoad*/) {}

    // The stages of a tick, for whatever drives one.

    virtual void PollInput();
    /// True during the final step of a tick.
    bool IsLastStep() const { return m_lastStep; }
    /// True during the first step of a tick, while everything still stands where the last frame drew it.
    bool IsFirstStep() const { return m_firstStep; }
    /// Before each step. The step after a last one begins the next tick.
    void SetLastStep(bool last)
    {
        m_firstStep = std::exchange(m_tickEnded, last);
        m_lastStep = last;
    }
    /// False when nothing may be drawn now.
    bool DrawFrame();
    virtual bool BeginFrame();
    void RenderFrame();
    void RenderLoadingScreen(float fraction, bool ownLoad);
    void EndScene();
    void EndFrame();
    virtual void SetupRenderStates();

    void SetFrameDriver(std::unique_ptr<CFrameDriver> driver) { m_frameDriver = std::move(driver); }
    void SetTickOverride(std::unique_ptr<ITickOverride> tickOverride) { m_tickOverride = std::move(tickOverride); }
    void SetInputFilter(std::unique_ptr<CInputFilter> filter) { m_inputFilter = std::move(filter); }

    // Loading.

    /// Loads all that has been deferred, for at least that many seconds if progress is shown. The time, which it
    /// returns in microseconds, does not count as game time.
    int64_t LoadWithProgress(bool showProgress, bool updateControls, double seconds);
    void DrawLoadingProgress(int total, int done) override;

    // The display.

    void SwitchDisplayMode(bool fullScreen, bool hideSystemCursor);
    void SetDisplayMode(bool fullScreen);

    // The configuration and the locale.

    /// Both are null before the start and after the end; the list also when the configuration keeps no profiles.
    CEngineConfigFile* FindConfig() const { return m_config.get(); }
    CStdGamePlayerProfiles* FindProfiles() const { return m_profiles.get(); }
    CString GetConfigPath() override { return m_configPath; }
    /// Names the packages that could not be read, which the error that ended the start seldom does.
    CString DescribeFatalError(const CString& message) const override;
    /// False when the file could not be written; the configuration tells why.
    bool SaveConfig();
    virtual void ApplyConfigVolumes();
    CLocaleManager& GetLocaleManager() { return m_locale; }
    const CLocaleFont* FindLocaleFont(std::string_view id) const override { return m_locale.FindFontOrNull(id); }

    void OnAltEnter() override { m_altEnterPending = true; }
    void OnMouseMove(int x, int y) override;
    void OnMouseButtonDown(MouseButton button) override;
    void OnMouseButtonUp(MouseButton button) override;
    void SetupVideoMode(Graphics::GraphicsModeParams& mode) override;
    bool PostponeRestore() override { return m_loadingLoop.RequestRestart(); }
    void ReloadResources() override { m_loadingLoop.Run({.texturesOnly = true}); }
    void OnMissingCharacter(std::string_view fontName, char16_t character, std::u16string_view text) override;

protected:
    // The start, in the order of the calls.

    virtual bool MayRun() { return true; }
    void Create() override;
    /// Only when "Settings.xml" could be read. An application calls this one before it reads its own keys.
    virtual void ReadOptions(CEngineOptions& options, const CXMLNode& root);
    /// Either name may be empty.
    virtual CString GetPackageName() const = 0;
    virtual CString GetLocaleFileName() const = 0;
    virtual void SetupLocale();
    virtual CString GetConfigFileName() const = 0;
    virtual std::unique_ptr<CEngineConfigFile> CreateConfig();
    virtual std::unique_ptr<CStdGamePlayerProfile> CreateProfile();
    /// The file is there but could not be read; the defaults will be saved in its place.
    virtual void OnConfigRefused(std::string_view /*path*/) {}
    virtual CString GetTitleStringId() const { return "WINDOW_TITLE"; }
    virtual void OnLocaleReady() {}
    virtual void SetupGraphicsParams(Graphics::GraphicsModeParams& mode);
    virtual void Load() {}
    virtual void OnLoaded() {}

    void RunBody() override { MainLoop(); }
    /// True when the request has been dealt with.
    virtual bool ServeAltEnter() { return true; }
    virtual void FlipBuffers();

    // The end.

    void Destroy() override;
    void OnShutdown() override;
    /// Releases what Load has made. It is also called when the start has failed, before or within Load.
    virtual void Exit() {}
    virtual void OnExit();

    bool m_hideSystemCursor = false;
    bool m_verticalSync = false;
    bool m_wantsCursorPolling = false;
    bool m_saveConfigOnExit = true;
    uint32_t m_minimumFreeVideoMemory = 16 << 20;

private:
    void ReadSettingsFile(CEngineOptions& options);
    void ApplyOptions(const CEngineOptions& options);
    void MountContent();
    void LoadConfig();
    void ResetConfig();
    void ChooseLanguage();
    void MountLanguageContent();
    Graphics::GraphicsModeParams ComposeMode(const CEngineOptions& options);
    void StartServices(const CEngineOptions& options);

    /// The time of this tick; nothing when it has to be skipped.
    std::optional<int64_t> WaitForTick();
    void RunSteps(int64_t elapsed);
    void CaptureVideoFrame();

    ScreenLimits m_screenLimits;
    int m_minFps = 30;
    /// 0 for no limit.
    int m_maxFps = 0;
    bool m_debugMode = false;
    bool m_captureVideo = false;
    int m_capturedFrames = 0;

    std::unique_ptr<CInputFilter> m_inputFilter = std::make_unique<CInputFilter>();
    std::unique_ptr<CFrameDriver> m_frameDriver = std::make_unique<CLiveFrameDriver>(*this);
    std::unique_ptr<ITickOverride> m_tickOverride;
    CLoadingLoop m_loadingLoop{*this};

    bool m_running = false;
    /// In microseconds of the application clock.
    int64_t m_lastTickTime = 0;
    /// Both are cleared by a tick that runs inside another's input processing.
    bool m_tickDue = true;
    bool m_drawRequested = false;
    bool m_lastStep = false;
    bool m_firstStep = false;
    /// The last step run was the last of its tick, or none has run yet.
    bool m_tickEnded = true;
    bool m_inScene = false;
    bool m_loadingInProgress = false;
    bool m_altEnterPending = false;

    std::unique_ptr<CStdGamePlayerProfiles> m_profiles;
    std::unique_ptr<CEngineConfigFile> m_config;
    CString m_configPath;
    CLocaleManager m_locale;
    CString m_activeLocale;
};
} // namespace Engine
