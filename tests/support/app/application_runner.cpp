#include "tests/support/app/application_runner.h"

#include "engine/app/system_services.h"
#include "engine/core/exception.h"
#include "engine/core/file_manager.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "engine/image/bitmap.h"
#include "platform/folders.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/screen_reader.h"

#include <fstream>
#include <sstream>

namespace Testing
{
using namespace Engine;
using Platform::VirtualKey;

namespace
{
constexpr const char* kDataHomeVariable = "XDG_DATA_HOME";
}

ApplicationRunner::ApplicationRunner() : m_formerFolder(Platform::GetCurrentFolder())
{
    if (const char* home = std::getenv(kDataHomeVariable))
        m_formerDataHome = home;
    setenv(kDataHomeVariable, m_folder.Path("home").c_str(), true);
    Platform::SetCurrentFolder(m_folder.Path());
    WriteSettings({});
}

ApplicationRunner::~ApplicationRunner()
{
    Reset();
    Platform::SetCurrentFolder(m_formerFolder);
    if (m_formerDataHome)
        setenv(kDataHomeVariable, m_formerDataHome->c_str(), true);
    else
        unsetenv(kDataHomeVariable);
}

void ApplicationRunner::Reset()
{
    EXPECT_EQ(Stop(), "");
    m_application.reset();
    CFileManager::Instance().Reset();
    // As in a new process, but for the seed, which is the same in every run.
    CRandom::Instance() = CRandom(1);
    CSimpleRandom::Instance() = CSimpleRandom();
}

void ApplicationRunner::WriteSettings(std::string_view root, std::string_view graphics) const
{
    const char* const window = graphics.find("fullscreen=") == std::string_view::npos ? "fullscreen='Off'" : "";
    m_folder.Write("Settings.xml",
                   FormatString("<settings %s><graphics %s %s/></settings>", root, window, graphics).AsView());
}

void ApplicationRunner::Launch()
{
    m_dataFolder = m_application->GetDataFolder();
    while (m_events.Poll())
    {
    }
    m_events.Post(Platform::Event::Kind::Activate);
    m_running = m_application->Init();
    if (!m_running)
        throw CException(m_application->GetErrorText());
    m_application->GetGraphics().ProcessMessages(false);
}

std::string ApplicationRunner::Stop()
{
    if (!std::exchange(m_running, false))
        return {};
    m_application->Done();
    return m_application->GetErrorText().c_str();
}

void ApplicationRunner::Tick(double seconds)
{
    if (m_application->GetGraphics().ProcessMessages(true))
        return;
    m_clock.Advance(std::llround(seconds * 1e6));
    m_soundDevice.Advance(seconds);
    m_application->Tick();
    if (m_afterTick)
        m_afterTick();
}

void ApplicationRunner::Run(double seconds, double tick)
{
    for (long ticks = std::lround(seconds / tick); ticks > 0; --ticks)
        Tick(tick);
}

bool ApplicationRunner::RunUntil(const std::function<bool()>& condition, double limit, double tick)
{
    for (long ticks = std::lround(limit / tick); !condition(); --ticks)
    {
        if (ticks == 0)
            return false;
        Tick(tick);
    }
    return true;
}

bool ApplicationRunner::HasQuit() const
{
    return m_application->GetGraphics().IsQuitRequested();
}

void ApplicationRunner::MoveMouse(CPoint to)
{
    const CPoint client = m_application->GetGraphics().GameToScreen(to);
    m_events.MoveMouse(client.x, client.y);
    Tick();
}

void ApplicationRunner::PressButton(Platform::MouseButton button)
{
    m_events.PressButton(button);
    Tick();
}

void ApplicationRunner::ReleaseButton(Platform::MouseButton button)
{
    m_events.ReleaseButton(button);
    Tick();
}

void ApplicationRunner::Click(CPoint at, Platform::MouseButton button)
{
    MoveMouse(at);
    PressButton(button);
    ReleaseButton(button);
}

void ApplicationRunner::HoldKey(VirtualKey key)
{
    using enum VirtualKey;
    m_events.PressKey(key);
    if (key == Return || key == Tab || key == Backspace || key == Escape)
        m_events.Type(static_cast<char16_t>(key));
    Tick();
}

void ApplicationRunner::ReleaseKey(VirtualKey key)
{
    m_events.ReleaseKey(key);
    Tick();
}

void ApplicationRunner::PressKey(VirtualKey key)
{
    HoldKey(key);
    ReleaseKey(key);
}

void ApplicationRunner::Type(std::u16string_view text)
{
    for (const char16_t character : text)
        m_events.Type(character);
    Tick();
}

void ApplicationRunner::SetDrawing(bool draw, std::function<void(const Picture&)> onFrame)
{
    m_drawing = draw;
    m_onFrame = std::move(onFrame);
}

void ApplicationRunner::DrawOnce(std::function<void(const Picture&)> onFrame)
{
    const bool wasDrawing = std::exchange(m_drawing, true);
    m_onFrame.swap(onFrame);
    m_application->DrawFrame();
    SetDrawing(wasDrawing, std::move(onFrame));
}

void ApplicationRunner::Draw()
{
    DrawOnce({});
}

ApplicationRunner::Picture ApplicationRunner::Screenshot()
{
    Picture picture;
    DrawOnce([&](const Picture& frame) { picture = frame; });
    return picture;
}

void ApplicationRunner::SaveScreenshot(const std::string& path)
{
    SavePng(Screenshot(), path);
}

void ApplicationRunner::TakeFrame()
{
    if (m_onFrame)
        m_onFrame(ReadScreen(m_application->GetGraphics()));
}

std::string ApplicationRunner::ReadLog() const
{
    std::ostringstream text;
    text << std::ifstream(m_dataFolder + GetProgramName().c_str() + ".log").rdbuf();
    return text.str();
}
} // namespace Testing
