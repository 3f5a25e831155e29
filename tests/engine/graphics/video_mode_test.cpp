#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/projection.h"
#include "engine/graphics/video_mode_list.h"
#include "tests/support/captured_log.h"
#include "tests/support/graphics/fake_display.h"
#include "tests/support/matchers.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
class VideoModeTest : public testing::Test
{
protected:
    VideoModeTest()
    {
        display.modes = {{640, 480, 60, 8},   {800, 600, 60, 16},  {1024, 768, 60, 32}, {1024, 768, 75, 32},
                         {1024, 768, 70, 32}, {1024, 768, 90, 16}, display.desktop,     {1600, 1200, 60, 32}};
        IGraphicsListener listener;
        list.EnumVideoModes(listener);
    }

    static GraphicsModeParams Request(int width, int height, bool fullscreen, int colorBits = 24, int refreshRate = 85)
    {
        return {.colorBits = colorBits,
                .refreshRate = refreshRate,
                .fullscreen = fullscreen,
                .backBufferWidth = width,
                .backBufferHeight = height};
    }

    Testing::FakeDisplay display;
    CVideoModeList list;
};

const GraphicsModeParams kPillarBox{.gameWidth = 1024,
                                    .gameHeight = 768,
                                    .backBufferWidth = 1680,
                                    .backBufferHeight = 1050,
                                    .viewport = {200, 45, 1480, 1005}};
} // namespace

TEST_F(VideoModeTest, FitsARequestToTheDisplay)
{
    const std::pair<GraphicsModeParams, const char*> cases[] = {
        {Request(800, 600, true), "16+0 60 Hz full"},       {Request(1024, 768, true), "24+8 75 Hz full"},
        {Request(1024, 768, true, 16), "16+0 85 Hz full"},  {Request(1024, 768, true, 24, 0), "24+8 0 Hz full"},
        {Request(1600, 1200, false), "24+8 60 Hz full"},    {Request(800, 600, false, 16), "24+8 85 Hz window"},
        {Request(640, 480, true, 16), "24+0 85 Hz window"},
    };
    for (auto [mode, expected] : cases)
    {
        list.Fit(mode);
        EXPECT_EQ(FormatString("%d+%d %d Hz %s", mode.colorBits, mode.alphaBits, mode.refreshRate,
                               mode.fullscreen ? "full" : "window"),
                  expected);
    }

    GraphicsModeParams tooWide = Request(1280, 720, true);
    EXPECT_THAT([&] { list.Fit(tooWide); }, Testing::ThrowsWith("Unsupported video mode 1280x720x-1"));
}

TEST_F(VideoModeTest, FindsTheFastestAllowedDisplayMode)
{
    GraphicsModeParams mode = Request(1024, 768, true, 24, 72);
    EXPECT_FALSE(list.FindDisplayMode(mode));
    mode.alphaBits = 8;
    EXPECT_EQ(list.FindDisplayMode(mode), (VideoMode{1024, 768, 70, 32}));
    mode.refreshRate = 0;
    EXPECT_EQ(list.FindDisplayMode(mode), (VideoMode{1024, 768, 75, 32}));
}

TEST_F(VideoModeTest, PlacesAndFramesTheWindow)
{
    using Platform::WindowPlacement;
    EXPECT_EQ(list.ComputeWindowRect(Request(801, 600, false), 0), (WindowPlacement{239, 212, 801, 600, false, false}));
    EXPECT_EQ(list.ComputeWindowRect(Request(1280, 1024, false), 0), (WindowPlacement{0, 0, 1280, 1024, true, false}));
    EXPECT_EQ(list.ComputeWindowRect(Request(800, 600, true), 0), (WindowPlacement{0, 0, 800, 600, true, true}));
}

TEST_F(VideoModeTest, LogsTheListDownFourColumns)
{
    const Testing::CapturedLog log;
    list.LogVideoModes();
    EXPECT_THAT(
        log.Text(),
        testing::HasSubstr(" 800x 600x16  60 Hz, 1024x 768x32  75 Hz, 1024x 768x16  90 Hz, 1600x1200x32  60 Hz\n"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("1024x 768x32  60 Hz, 1024x 768x32  70 Hz, 1280x1024x32  60 Hz\n"));
}

TEST(GraphicsMode, MapsBetweenWindowAndGame)
{
    EXPECT_EQ(kPillarBox.ScreenToGame({840, 526}, 0), CPoint(512, 384));
    EXPECT_EQ(kPillarBox.GameToScreen({512, 384}, 0), CPoint(840, 525));
    EXPECT_EQ(kPillarBox.ScreenToGame({1004, 200}, 1), CPoint(0, 0));
    EXPECT_EQ(kPillarBox.ScreenToGame({1479, 1004}, 2), CPoint(0, 0));
    EXPECT_EQ(kPillarBox.GameToScreen({0, 0}, 2), CPoint(1479, 1004));
}

TEST(Projection, LandsInTheViewportByEachDevicesConventions)
{
    using enum ProjectionRequest::Kind;
    const DeviceConventions halfPixel{.pixelOffset = {-0.5f, -0.5f}, .depthFromZero = true};
    const GraphicsModeParams whole{.backBufferWidth = 1024, .backBufferHeight = 768, .viewport = {0, 0, 1024, 768}};
    const auto project = [](ProjectionRequest::Kind kind, const DeviceConventions& device,
                            const GraphicsModeParams& mode, int turns) {
        return BuildBackBufferProjection({kind, 1024, 768, 1, 3}, device, mode, turns);
    };
    const struct
    {
        CMatrix44 matrix;
        CVector2 surface;
        CVector3 point;
        /// In pixels from the top left, and the depth.
        CVector3 expected;
    } cases[] = {
        {project(Ortho2D, {}, kPillarBox, 0), {1680, 1050}, {0, 0, -1}, {200, 45, -1}},
        {project(Ortho2D, {}, kPillarBox, 0), {1680, 1050}, {1024, 768, -3}, {1480, 1005, 1}},
        {project(Ortho2D, halfPixel, kPillarBox, 0), {1680, 1050}, {0, 0, -1}, {199.5f, 44.5f, 0}},
        {project(OrthoCentered, {}, kPillarBox, 0), {1680, 1050}, {-512, 384, -2}, {200, 45, 0}},
        {project(Perspective, halfPixel, kPillarBox, 0), {1680, 1050}, {1536, 0, -3}, {1479.5f, 524.5f, 1}},
        {project(Ortho2D, {}, whole, 1), {768, 1024}, {0, 0, -2}, {768, 0, 0}},
        {project(Ortho2D, {}, whole, 1), {768, 1024}, {1024, 0, -2}, {768, 1024, 0}},
        {BuildTargetProjection({Ortho2D, 64, 32, 1, 3}, {.bottomUpTargets = true}), {64, 32}, {4, 2, -2}, {4, 30, 0}},
        {BuildTargetProjection({Ortho2D, 64, 32, 1, 3}, halfPixel), {64, 32}, {4, 2, -2}, {3.5f, 1.5f, 0.5f}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        const CVector4 clip = each.matrix.Transform({each.point.x, each.point.y, each.point.z, 1.0f});
        EXPECT_NEAR((1 + clip.x / clip.w) / 2 * each.surface.x, each.expected.x, 0.01f);
        EXPECT_NEAR((1 - clip.y / clip.w) / 2 * each.surface.y, each.expected.y, 0.01f);
        EXPECT_NEAR(clip.z / clip.w, each.expected.z, 0.001f);
    }
}
