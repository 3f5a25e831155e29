#pragma once

#include "engine/app/crash_reporter.h"
#include "engine/app/graphics_drivers.h"
#include "engine/app/services.h"
#include "engine/core/referenced.h"
#include "engine/core/string.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/graphics_window.h"
#include "engine/sound/sound_service.h"
#include "platform/instance_lock.h"

#include <functional>
#include <optional>

class MapResourceHolder;
class PlaceResourceHolder;

namespace Particles
{
class CGlimFileManager;
}

namespace Engine
{
struct CLocaleFont;

namespace Controls
{
class CControlsBuilder;
class CControlsManager;
} // namespace Controls

namespace Graphics
{
class SprResourceHolder;
struct DriverRequirements;
} // namespace Graphics

/// The base of every application: it owns the window, the graphics object and the services, hears of the window's
/// events, and runs the three phases Init, body and Done under one guard. Main thread only.
class CApplication : public Graphics::IGraphicsListener
{
public:
    /// The exit code of a run that failed.
    static constexpr int kFailureExitCode = -1;

    CApplication();
    ~CApplication() override;

    // Who it is. Set these before running it.

    void SetTitle(std::string_view title) { m_title = title; }
    void SetCompany(std::string_view company) { m_company = company; }
    /// The arguments without the program's name.
    const CString& GetCommandLine() const { return m_commandLine; }
    void SetCommandLine(std::string_view commandLine) { m_commandLine = commandLine; }
    /// The title as the name of a folder.
    CString GetSafeTitle() const;
    /// The user's folder for the log, the profiles and demos, ending in a slash; made when it is first asked for.
    /// Empty, which stands for the current folder, when it cannot be made.
    const CString& GetDataFolder();
    /// Null when there is no such driver.
    GraphicsDriverEntry* FindDriver(DriverId id);
    std::vector<GraphicsDriverEntry>& GetDrivers() { return m_drivers; }

    // The run.

    /// Before anything else, even in a second instance.
    virtual void FirstRunHook() {}
    /// Takes the user's lock on this title, and keeps it until the services go down.
    virtual bool IsAlreadyRunning();
    /// True when Init succeeded. A failure in any phase has been reported when it returns.
    virtual bool Run();
    /// Opens the log and creates the application. After a failure, which it reports, Done is not due.
    bool Init();
    void Done();
    /// Runs the operation under the guard; true when it threw. The first error is kept, and fails the run.
    bool SafeCall(const std::function<void()>& operation);
    virtual void MainLoop();
    virtual void Tick() {}
    void RequestQuit();
    int GetExitCode() const { return m_errorText.IsEmpty() ? 0 : kFailureExitCode; }
    const CString& GetErrorText() const { return m_errorText; }

    // The services. Those given by reference exist from Load to Exit.

    Graphics::CGraphics& GetGraphics() const { return *m_graphics; }
    bool HasGraphics() const { return m_graphics != nullptr; }
    CMouse& GetMouse() { return m_window.GetMouse(); }
    CInput& GetKeyboard() { return m_window.GetKeyboard(); }
    /// These three are null unless they were asked for.
    Controls::CControlsManager* FindControlsManager() const { return m_controlsManager.get(); }
    Controls::CControlsBuilder* FindControlsBuilder() const { return m_controlsBuilder.get(); }
    Particles::CGlimFileManager* FindParticleManager() const { return m_particleManager.get(); }
    /// The Service bits that came up.
    uint32_t GetServicesDone() const { return m_servicesDone; }
    CRefPointer<Graphics::SprResourceHolder> CreateSprHolder() const;
    CRefPointer<PlaceResourceHolder> CreatePlaceHolder() const;
    CRefPointer<MapResourceHolder> CreateMapHolder() const;
    virtual const CLocaleFont* FindLocaleFont(std::string_view /*id*/) const { return nullptr; }
    virtual void DrawLoadingProgress(int /*total*/, int /*done*/) {}
    /// Lists the loaded files and what they occupy in the log.
    void ReportResources() const;

    // The user's key store.

    CString GetRegistryPath() const;
    void WriteStartupPath();
    /// Makes the folder where the game was installed, or else last started, the current one.
    void ReadInstallPath();

    // The window and its input.

    /// Moves the system cursor to a point of the logical screen.
    void SetCursorPosition(int x, int y);
    void SetSystemCursorVisible(bool visible);
    virtual void OnTouch(const TouchEvent& event) { m_window.GetTouch().OnTouch(event); }
    virtual void OnAcceleration(const Acceleration& values) { m_window.GetAccelerometer().OnAcceleration(values); }

    bool IsActive() const override { return m_active; }
    bool HasLoadingJustStarted() const override { return m_loadingJustStarted; }
    bool WantsSystemCursor() const override { return m_systemCursorVisible; }
    int64_t ReadClock() override;
    void DiscountClockTime(int64_t microseconds) override;
    void OnPumpBegin() override;
    bool OnActivate(bool active) override;
    /// Counts nested pauses, during which sound and game time stand still.
    void SetLoading(bool entering) override;
    void OnKeyDown(Key key) override { GetKeyboard().OnKeyDown(key); }
    void OnKeyUp(Key key) override { GetKeyboard().OnKeyUp(key); }
    void OnChar(char16_t character) override { GetKeyboard().OnChar(character); }
    void OnMouseMove(int x, int y) override { GetMouse().OnMove(x, y); }
    void OnMouseButtonDown(MouseButton button) override { GetMouse().OnButtonDown(button); }
    void OnMouseButtonUp(MouseButton button) override { GetMouse().OnButtonUp(button); }
    void OnMouseWheel(int delta) override { GetMouse().OnWheel(delta); }
    void OnMouseLeave() override;
    void OnBeginRestore() override;

protected:
    virtual void Create() = 0;
    virtual void RunBody() = 0;
    virtual void Destroy() = 0;
    virtual CString GetConfigPath() { return {}; }
    /// The text of the box that shows a fatal error: the error's message, after what a user can make of it.
    virtual CString DescribeFatalError(const CString& message) const { return message; }
    /// Asked when the services are up; false fails the start.
    virtual bool OnServicesReady() { return true; }
    /// Once, before the services go down, however far the start had come.
    virtual void OnShutdown() {}

    /// Starts the chosen driver, or else the first that works, and returns the GraphicsPart bits brought up.
    uint32_t InitGraphics(const Graphics::GraphicsModeParams& mode, uint32_t parts, uint32_t minimumFreeVideoMemory,
                          const GraphicsDriverEntry* chosen);
    /// Starts the services of the mask and returns those that came up.
    uint32_t OnCreate(uint32_t mask);
    /// Takes down whatever exists. Errors on the way are kept, as by SafeCall, and stop nothing.
    void OnDestroy();
    void ReportSystemInfo() const;
    Graphics::CGraphicsWindow& GetWindow() { return m_window; }

    /// The title in the player's language; when it is empty, the window shows the title itself.
    CString m_windowCaption;
    CString m_logNameSuffix;
    bool m_appendToLog = false;

private:
    void OpenLog();
    void ShowFatalError();

    bool ChooseGraphicsDriver(const Graphics::GraphicsModeParams& mode, Graphics::DriverRequirements requirements);
    bool InitGraphicsDriver(const GraphicsDriverEntry& driver, const Graphics::GraphicsModeParams& mode,
                            const Graphics::DriverRequirements& requirements);
    void DestroyGraphics();

    // Each returns the Service bits that it has brought up.
    uint32_t StartKeyboard(uint32_t mask);
    uint32_t StartMouse(uint32_t mask);
    uint32_t StartTouchScreen(uint32_t mask);
    uint32_t StartAccelerometer(uint32_t mask);
    uint32_t StartSound(uint32_t mask);
    uint32_t StartInternet(uint32_t mask);
    uint32_t StartControls(uint32_t mask);
    uint32_t StartControlsBuilder(uint32_t mask);

    CString m_title = "Generic Application";
    CString m_company = "Talmere Games";
    CString m_commandLine;
    std::optional<CString> m_dataFolder;
    CString m_errorText;
    Platform::InstanceLock m_instanceLock;
    CCrashReporter m_crashReporter;

    std::vector<GraphicsDriverEntry> m_drivers = GetDriverList();
    Graphics::CGraphicsWindow m_window{*this};
    std::unique_ptr<Graphics::CGraphics> m_graphics;
    Sound::CSoundService m_sound;
    std::unique_ptr<Particles::CGlimFileManager> m_particleManager;
    std::unique_ptr<Controls::CControlsManager> m_controlsManager;
    std::unique_ptr<Controls::CControlsBuilder> m_controlsBuilder;
    uint32_t m_servicesDone = 0;
    bool m_shutDown = false;

    bool m_active = false;
    bool m_justActivated = false;
    bool m_justDeactivated = false;
    bool m_systemCursorVisible = true;
    /// The first pause lasts until the window is first activated.
    int m_loadingCount = 1;
    bool m_loadingJustStarted = false;
    bool m_loadingJustEnded = false;
    std::optional<int64_t> m_loadingStart;
};
} // namespace Engine
