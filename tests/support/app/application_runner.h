#pragma once

#include "engine/app/standard_application.h"
#include "engine/image/bitmap_data.h"
#include "tests/support/app/recording_desktop.h"
#include "tests/support/graphics/scripted_events.h"
#include "tests/support/manual_clock.h"
#include "tests/support/manual_sound_device.h"
#include "tests/support/temp_folder.h"

namespace Testing
{
/// Runs a real application in a real window, on a clock that moves only with the ticks, with a scripted mouse and
/// keyboard. While the runner lives, a scratch folder is both the current folder and the user's home for data.
/// Frames are drawn only on request. What a tick throws reaches the test. One runner at a time.
class ApplicationRunner
{
public:
    using Picture = Engine::Graphics::CBitmapData;
    static constexpr double kFrame = 1.0 / 60;

    ApplicationRunner();
    /// Stops the application, and fails the test if that ends in an error.
    ~ApplicationRunner();

    /// Stops any running application and makes a new one, which has yet to be started.
    template <class Application, class... Arguments>
    Application& Create(Arguments&&... arguments)
    {
        Reset();
        auto application = std::make_unique<Driven<Application>>(*this, std::forward<Arguments>(arguments)...);
        Application& created = *application;
        m_application = std::move(application);
        return created;
    }
    /// The arguments are the attributes of the root and of "graphics". Unless `fullscreen` is given, it is "Off".
    void WriteSettings(std::string_view root, std::string_view graphics = {}) const;
    /// Takes the application through its start, up to the first tick. Throws CException with the error if it fails.
    void Launch();
    /// Ends the application as closing its window would, and returns the run's error, if any. Its files stay.
    std::string Stop();

    // Time, in seconds.

    /// Does nothing once the application has asked to quit.
    void Tick(double seconds = kFrame);
    /// Called after every tick from now on, to watch what the game does in between the test's own looks.
    void SetAfterTick(std::function<void()> watch) { m_afterTick = std::move(watch); }
    void Run(double seconds, double tick = kFrame);
    /// False when the condition has not come true within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 30.0, double tick = kFrame);
    bool HasQuit() const;

    // Input, in game coordinates. Each change of a button or a key gets a tick of its own.

    void MoveMouse(Engine::CPoint to);
    void PressButton(Platform::MouseButton button = {});
    void ReleaseButton(Platform::MouseButton button = {});
    void Click(Engine::CPoint at, Platform::MouseButton button = {});
    void HoldKey(Platform::VirtualKey key);
    void ReleaseKey(Platform::VirtualKey key);
    /// Down and up, with the control character of Enter, Tab, Backspace and Escape.
    void PressKey(Platform::VirtualKey key);
    void Type(std::u16string_view text);

    // Pictures.

    /// Makes every tick and every loading screen draw, as they do in play. Each frame then goes to `onFrame`, if given.
    void SetDrawing(bool draw, std::function<void(const Picture&)> onFrame = {});
    /// Draws a frame now.
    void Draw();
    Picture Screenshot();
    /// A PNG file; give an absolute path, as the current folder does not last.
    void SaveScreenshot(const std::string& path);

    // What surrounds the application.

    /// The current folder.
    const TempFolder& Folder() const { return m_folder; }
    /// Of the last application that was launched; ends in a slash.
    const std::string& DataFolder() const { return m_dataFolder; }
    std::string ReadLog() const;
    ManualClock& Clock() { return m_clock; }
    ScriptedEvents& Events() { return m_events; }
    ManualSoundDevice& SoundDevice() { return m_soundDevice; }
    RecordingDesktop& Desktop() { return m_desktop; }

private:
    template <class Application>
    class Driven final : public Application
    {
    public:
        template <class... Arguments>
        explicit Driven(ApplicationRunner& runner, Arguments&&... arguments)
            : Application(std::forward<Arguments>(arguments)...), m_runner(runner)
        {
        }

        bool BeginFrame() override { return m_runner.m_drawing && Application::BeginFrame(); }

    private:
        void FlipBuffers() override
        {
            m_runner.TakeFrame();
            Application::FlipBuffers();
        }

        ApplicationRunner& m_runner;
    };

    void Reset();
    void DrawOnce(std::function<void(const Picture&)> onFrame);
    void TakeFrame();

    TempFolder m_folder;
    std::string m_formerFolder;
    std::optional<std::string> m_formerDataHome;
    ManualClock m_clock;
    ScriptedEvents m_events;
    ManualSoundDevice m_soundDevice;
    RecordingDesktop m_desktop;

    std::unique_ptr<Engine::CStandardApplication> m_application;
    bool m_running = false;
    std::string m_dataFolder;
    bool m_drawing = false;
    std::function<void(const Picture&)> m_onFrame;
    std::function<void()> m_afterTick;
};
} // namespace Testing
