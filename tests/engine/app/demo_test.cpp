#include "engine/app/demo/demo_player.h"
#include "engine/app/demo/demo_recorder.h"
#include "engine/geometry/random.h"
#include "engine/graphics/draw_params.h"
#include "engine/graphics/graphics.h"
#include "tests/engine/app/probe_application.h"
#include "tests/support/captured_log.h"
#include "tests/support/graphics/pictures.h"

namespace Testing
{
namespace
{
using namespace Engine;
using namespace std::string_literals;
using Platform::VirtualKey;
using testing::ElementsAre;

const std::string kHeader = "DEMO\0\x50\0\0\7\0\0\0"s;
/// From 0 s, for 0.5 s.
const std::string kTimes = "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xE0\x3F"s;
const std::string kUpdate = "\2" + kTimes;

class DemoTest : public ApplicationTest
{
protected:
    /// A square of a random colour follows the mouse, and grows while a key or a button is down.
    void StartSketch()
    {
        frames.clear();
        app->onUpdate = [this] { color = CRandom::Instance().Next() | kBlack; };
        app->onDraw = [this] {
            app->GetGraphics().gClear(Graphics::ClearFlag::Color);
            const float side = 10.0f + 10 * app->GetKeyboard().IsKeyDown(Key::A) +
                               20 * app->GetMouse().WasButtonPressed(MouseButton::Left);
            const Graphics::CDrawParams solid(app->GetGraphics());
            solid.DrawNow(solid.At(app->GetMouse().GetPosition()).Scaled(side, side).Colored(color));
        };
        runner.Launch();
        runner.SetDrawing(true, [this](const auto& frame) { frames.push_back(frame); });
    }

    void Play(std::string_view path)
    {
        CreateAnew();
        auto player = std::make_unique<CDemoPlayer>(*app);
        ASSERT_TRUE(player->Load(path));
        app->SetTickOverride(std::move(player));
        StartSketch();
    }

    void PlayBytes(const std::string& bytes) { Play(runner.Folder().Write("bytes.demo", bytes)); }

    uint32_t color = 0;
    std::vector<ApplicationRunner::Picture> frames;
};

TEST_F(DemoTest, ARecordingReplaysToTheSameFramesUnderTheTime)
{
    auto recorder = std::make_unique<CDemoRecorder>(*app);
    ASSERT_TRUE(recorder->Open("run.demo"));
    app->SetFrameDriver(std::move(recorder));
    StartSketch();
    runner.Click({300, 200});
    runner.PressKey(Platform::VirtualKeyOf('A'));
    runner.Tick(0.1);
    const auto recordedCalls = app->calls;
    auto recorded = frames;

    Play("run.demo");
    runner.MoveMouse({5, 500});
    runner.Run(0.2);

    EXPECT_EQ(app->calls, recordedCalls);
    ASSERT_EQ(frames.size(), 6u);
    for (size_t index = 0; index < frames.size(); ++index)
    {
        EXPECT_FALSE(SamePicture(frames[index], recorded[index]));
        FillRect(frames[index], {0, 0, 200, 50}, kBlack);
        EXPECT_TRUE(SamePicture(frames[index], recorded[index])) << index;
    }
}

TEST_F(DemoTest, OtherFilesAndNewerVersionsAreRefused)
{
    for (const std::string& bytes : {"DEMX\0\x50\0\0\7\0\0\0"s, "DEMO\1\x50\0\0\7\0\0\0"s, "DE"s})
        EXPECT_THROW(CDemoPlayer(*app).Load(runner.Folder().Write("bad.demo", bytes)), CException);
    EXPECT_FALSE(CDemoPlayer(*app).Load("missing.demo"));
}

TEST_F(DemoTest, ADamagedListPlaysUpToItsLastGoodCommand)
{
    const std::string damages[] = {
        "\x09" + kUpdate,
        kUpdate.substr(0, 9),
        "\4\x10\1\0\0\0\0\1\0\0\0\1\0\0\0\0"s + kUpdate, // Key 256.
        "\4\x10\xFF\xFF\xFF\x7F"s + kUpdate,
    };
    for (const std::string& damage : damages)
    {
        {
            const CapturedLog log;
            ASSERT_TRUE(CDemoPlayer(*app).Load(runner.Folder().Write("quiet.demo", kHeader + kUpdate + damage)));
            EXPECT_EQ(log.Text(), "\xEF\xBB\xBF") << "the list ends without a word";
        }
        PlayBytes(kHeader + kUpdate + damage);
        runner.Run(0.1);
        EXPECT_THAT(app->calls, ElementsAre("update 0+500000"));
    }
}

TEST_F(DemoTest, AnOldFileHasWideCodesAndOnlyLastSteps)
{
    PlayBytes("DEMO\0\x10\0\0\7\0\0\0"s + "\4\0\0\0\1\0\0\0\x2A\0\0\0\x09\0\0\0\0\0\0\0"s + "\1\0\0\0"s + kTimes);
    runner.Tick();
    EXPECT_THAT(app->calls, ElementsAre("only step 0+500000"));
    EXPECT_EQ(app->GetMouse().GetPosition(), (CPoint{42, 9}));
}

TEST_F(DemoTest, AReplayThatStraysIsStopped)
{
    PlayBytes(kHeader + "\x08\0\0\0\0"s + kUpdate + "\5\x08\0\0\0\0"s);
    runner.Tick();
    EXPECT_THROW(runner.Tick(), CException);
}

TEST_F(DemoTest, SpacePausesAndTheRightArrowSkipsDrawing)
{
    std::string bytes = kHeader;
    for (int frame = 0; frame < 200; ++frame)
        bytes += kUpdate + "\5";
    PlayBytes(bytes);
    const auto updates = [this] { return std::ranges::count(app->calls, "update 0+500000"); };

    runner.PressKey(VirtualKey::Space);
    EXPECT_EQ(updates(), 0);
    runner.PressKey(VirtualKey::Space);
    EXPECT_EQ(updates(), 2);

    frames.clear();
    runner.HoldKey(VirtualKey::Right);
    runner.Run(149 * ApplicationRunner::kFrame);
    EXPECT_EQ(updates(), 152);
    EXPECT_EQ(frames.size(), 1u);
}
} // namespace
} // namespace Testing
