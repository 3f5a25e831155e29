#pragma once

#include "engine/core/exception.h"
#include "tests/support/app/application_runner.h"

#include <gmock/gmock.h>

namespace Testing
{
/// A small application whose operations a test fills in, and which notes the calls of its ticks.
class ProbeApplication : public Engine::CStandardApplication
{
public:
    ProbeApplication() { SetTitle("Probe: One"); }

    std::function<void()> onLoad = [] {};
    std::function<void()> onUpdate = [] {};
    std::function<void()> onDraw = [] {};
    std::function<void()> onExit = [] {};
    std::function<void(float)> onLoadingScreen = [](float) {};
    Engine::CString localeFile;
    /// With their times in microseconds.
    std::vector<std::string> calls;
    int exits = 0;

    void Update(double time, double length) override
    {
        Note("update", time, length);
        onUpdate();
    }
    void Step(double time, double length) override
    {
        if (IsFirstStep())
            Note(IsLastStep() ? "only step" : "first step", time, length);
        else
            Note(IsLastStep() ? "last step" : "step", time, length);
    }
    void FrameEnd(double time, double length) override { Note("end", time, length); }
    void Draw() override
    {
        calls.emplace_back("draw");
        onDraw();
    }
    void DrawLoadingScreen(float fraction, bool) override { onLoadingScreen(fraction); }

    const Engine::CString& GetCaption() const { return m_windowCaption; }

private:
    Engine::CString GetPackageName() const override { return {}; }
    Engine::CString GetLocaleFileName() const override { return localeFile; }
    Engine::CString GetConfigFileName() const override { return "probe.cfg"; }
    void Load() override { onLoad(); }
    void Exit() override
    {
        ++exits;
        onExit();
    }

    void Note(const char* call, double time, double length)
    {
        calls.emplace_back(Engine::FormatString("%s %.0f+%.0f", call, time * 1e6, length * 1e6));
    }
};

class ApplicationTest : public testing::Test
{
protected:
    void CreateAnew() { app = &runner.Create<ProbeApplication>(); }
    void TearDown() override { EXPECT_EQ(runner.Stop(), ""); }

    ApplicationRunner runner;
    ProbeApplication* app = &runner.Create<ProbeApplication>();
};
} // namespace Testing
