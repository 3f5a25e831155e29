#include "tests/support/captured_log.h"
#include "tests/support/graphics/fake_display.h"
#include "tests/support/graphics/scene_drawing.h"
#include "tests/support/graphics/scripted_events.h"
#include "tests/support/matchers.h"

using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;
using testing::HasSubstr;

namespace
{
constexpr VideoMode kSmall{64, 48, 60, 32};
constexpr VideoMode kRefused{96, 48, 60, 32};

GraphicsModeParams Fullscreen(const VideoMode& display)
{
    return {.gameWidth = display.width, .gameHeight = display.height, .colorBits = 24, .fullscreen = true};
}

class OpenGlModeTest : public testing::Test
{
protected:
    OpenGlModeTest()
    {
        display.modes = {kSmall, kRefused, display.desktop};
        display.refused = {kRefused};
    }

    CapturedLog log;
    FakeDisplay display;
    ScriptedEvents events;
    ClockListener listener;
};
} // namespace

TEST_F(OpenGlModeTest, DrawsTheSameFrameAfterAChangeToScaledOutput)
{
    TestGraphics graphics({.gameWidth = 32, .gameHeight = 32}, &listener);
    const auto texture = graphics->CreateHardwareTexture({.source = FourColors(), .releaseSourcePixels = false});
    const auto draw = [&] {
        graphics->gSetTexture(0, texture.Get());
        graphics->SetTextureFilter(kPointFilter);
        graphics->EnableBlend();
        DrawQuad(*graphics, {0, 0, 32, 32}, 0x80FFFFFF);
    };
    const Picture before = graphics.Render(draw);
    EXPECT_TRUE(SameColor(before.At(0, 0), 0xFF000080, 1));

    ASSERT_TRUE(graphics->ChangeVideoMode({.gameWidth = 32,
                                           .gameHeight = 32,
                                           .backBufferWidth = 200,
                                           .backBufferHeight = 100,
                                           .viewport = {100, 10, 164, 74},
                                           .scaledOutput = true}));
    EXPECT_TRUE(SamePicture(graphics.Render(draw), before, 1));
    EXPECT_EQ(listener.discounted, 250);
}

TEST_F(OpenGlModeTest, GoesBackWhenTheDisplayRefusesAndThrowsWhenThatFailsToo)
{
    const TestGraphics graphics(Fullscreen(kSmall), &listener);
    EXPECT_EQ(display.entered, kSmall);

    EXPECT_FALSE(graphics->ChangeVideoMode(Fullscreen(kRefused)));
    EXPECT_EQ(graphics->GetWidth(), kSmall.width);
    EXPECT_EQ(display.entered, kSmall);
    EXPECT_THAT(log.Text(), HasSubstr("ChangeDisplaySettings(...) : FAILED : Trying to restore previous mode"));

    display.refused.push_back(kSmall);
    EXPECT_THAT([&] { graphics->ChangeVideoMode(Fullscreen(kRefused)); },
                ThrowsWith("ChangeDisplaySettings(...) : FAILED"));
}

TEST_F(OpenGlModeTest, FailsToChangeToAModeThatNoListedOneMatches)
{
    // The request is fitted to 16 bits, which this entry does not have.
    display.modes.push_back({80, 60, 60, 18});
    const TestGraphics graphics(Fullscreen(kSmall), &listener);
    EXPECT_FALSE(graphics->ChangeVideoMode(Fullscreen(display.modes.back())));
}

TEST_F(OpenGlModeTest, HoldsTheDisplayOnlyWhileActiveInFullscreen)
{
    {
        GraphicsModeParams forced = Fullscreen(kSmall);
        forced.forceWindowed = forced.forceFullscreen = true;
        const TestGraphics graphics(forced, &listener);
        events.Post(Platform::Event::Kind::Deactivate);
        graphics->ProcessMessages(false);
        EXPECT_FALSE(display.entered);

        events.Post(Platform::Event::Kind::Activate);
        graphics->ProcessMessages(false);
        EXPECT_EQ(display.entered, kSmall);
    }
    EXPECT_FALSE(display.entered);
}

TEST_F(OpenGlModeTest, ChecksVideoMemoryOnlyWhenAskedAndWhenItIsKnown)
{
    VideoMemoryRecord record;
    const auto create = [&](bool check) {
        const std::unique_ptr<CGraphics> graphics = CreateGraphics_OGL(listener.window);
        graphics->SetRequirements({.check = check, .minimumFreeVideoMemory = 2000, .videoMemory = &record});
        const bool created = graphics->Create("", {.gameWidth = 16, .gameHeight = 16});
        EXPECT_EQ(listener.window.GetHandle() != nullptr, created);
        graphics->Destroy();
        return created;
    };
    EXPECT_TRUE(create(true));
    EXPECT_THAT(log.Text(), HasSubstr("TestOGL() : OK"));

    display.videoMemory = {.total = 4000, .free = 1999};
    EXPECT_TRUE(create(false));
    display.videoMemory = {.total = 3000, .free = 5};
    EXPECT_FALSE(create(true));
    EXPECT_THAT(log.Text(), HasSubstr("Not enough free video memory (Free : 1999, Minimum : 2000, Total : 4000)"));
}
