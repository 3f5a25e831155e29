#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/software/graphics_sftw.h"
#include "tests/support/app/application_runner.h"
#include "tests/support/graphics/fake_display.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/matchers.h"

using namespace Engine;
using namespace Testing;

namespace
{
class RedSquare : public CStandardApplication
{
public:
    void Draw() override
    {
        GetGraphics().gClear(Graphics::ClearFlag::Color);
        Graphics::CDrawList list(GetGraphics());
        list.DrawScaledIAtXYColored(Graphics::CDrawParams(GetGraphics()), 10, 20, 30, 30, kRed);
        list.Flush();
    }

private:
    CString GetPackageName() const override { return {}; }
    CString GetLocaleFileName() const override { return {}; }
    CString GetConfigFileName() const override { return "red_square.cfg"; }
};

class DriverChoice : public testing::Test
{
protected:
    DriverChoice() { display.modes = {display.desktop = {1024, 768, 60, 32}}; }

    /// Starts the application, sees it draw, and returns the drivers that it tried.
    std::string Start(std::string_view graphics)
    {
        application = &runner.Create<RedSquare>();
        runner.WriteSettings("", graphics);
        runner.Launch();
        runner.Tick();
        EXPECT_EQ(runner.Screenshot().At(25, 35), kRed);

        const std::string log = runner.ReadLog();
        const std::string_view lead = "Initializing Graphic Driver '";
        std::string tried;
        for (size_t at = log.find(lead); at != std::string::npos; at = log.find(lead, at))
        {
            at += lead.size();
            tried += log.substr(at, log.find('\'', at) - at) + ";";
        }
        return tried;
    }

    FakeDisplay display;
    ApplicationRunner runner;
    RedSquare* application = nullptr;
};
} // namespace

TEST_F(DriverChoice, TakesTheFirstDriverOrTheNamedOne)
{
    EXPECT_EQ(Start(""), "Direct3D 8;");
    EXPECT_EQ(Start("driver='OpenGL'"), "OpenGL;");
    EXPECT_EQ(Start("driver='SFTW'"), "Software Emulation;");

    runner.Draw();
    EXPECT_TRUE(static_cast<Graphics::CGraphics_SFTW&>(application->GetGraphics()).GetCopiedRects().empty());
}

TEST_F(DriverChoice, GoesOnToTheNextWhenOneFailsUnlessItWasNamed)
{
    // Only Direct3D 8 cannot start without its display mode.
    display.refused = display.modes;
    EXPECT_EQ(Start("fullscreen='On'"), "Direct3D 8;OpenGL;");
    EXPECT_THAT([&] { Start("fullscreen='On' driver='D3D8'"); }, ThrowsWith("Unable to init Graphics driver"));
}

TEST_F(DriverChoice, GoesStraightToSoftwareWhenVideoMemoryIsShort)
{
    display.videoMemory = {.total = 4000, .free = 2000};
    EXPECT_EQ(Start(""), "Direct3D 8;Software Emulation;");
}
