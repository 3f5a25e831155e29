#include "engine/core/timer.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/spr_file_manager.h"
#include "particles/glim_file_local_manager.h"
#include "particles/glim_file_manager.h"
#include "tests/engine/app/probe_application.h"
#include "tests/support/graphics/pictures.h"
#include "tools/authoring/particle/glim_writer.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

namespace Testing
{
namespace
{
using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = Platform::Event::Kind;

class FrameLoopTest : public ApplicationTest
{
protected:
    /// Leaves a red sprite for the loading loop, and draws it in every frame.
    void LoadSpriteDeferred()
    {
        Authoring::CSpriteFileWriter writer;
        writer.AddFrame("red", Graphics::CBitmapData(8, 8, kRed));
        runner.Folder().Write("data/red.spr", writer.ToBytes());
        runner.WriteSettings("debug_mode='true'");
        runner.Launch();

        sprites = app->CreateSprHolder();
        Graphics::CDrawParams& red = sprites->LoadSprites("red.spr")->GetAnimSprite("red");
        app->onDraw = [&red] { red.DrawNow(red.At(0, 0)); };
        app->onExit = [this] { sprites.Reset(); };
    }

    CRefPointer<Graphics::SprResourceHolder> sprites;
};

TEST_F(FrameLoopTest, ATickIsCutIntoWholeStepsAndARemainder)
{
    runner.Launch();
    runner.SetDrawing(true);
    runner.Tick(0.1);
    runner.Tick(0.02);
    EXPECT_THAT(app->calls, ElementsAre("update 0+100000", "first step 0+33333", "step 33333+33333", "step 66666+33333",
                                        "last step 99999+1", "end 100000+100000", "draw", "update 100000+20000",
                                        "only step 100000+20000", "end 120000+20000", "draw"));
}

TEST_F(FrameLoopTest, AStallIsNotMadeUpFor)
{
    runner.Launch();
    runner.Tick(101 * 0.033333);
    EXPECT_THAT(app->calls, ElementsAre("update 0+3366633", "only step 0+33333", "end 3366633+3366633"));
    EXPECT_THAT(runner.ReadLog(), HasSubstr("nTickCount is too big: 101"));
}

TEST_F(FrameLoopTest, TheOptionsShapeTheTickUnlessTheyAreAbsurd)
{
    const struct
    {
        const char *root, *graphics, *lastStep;
    } cases[] = {
        {"", "max_fps='60'", "only step 0+16666"},
        {"timer_multiplier='2'", "min_fps='125'", "last step 16000+4000"},
        {"timer_multiplier='0'", "min_fps='1000001'", "only step 0+10000"},
        {"timer_multiplier='fast'", "min_fps='-3' max_fps='2000000'", "only step 0+10000"},
    };
    for (const auto& each : cases)
    {
        CreateAnew();
        runner.WriteSettings(each.root, each.graphics);
        runner.Launch();
        runner.Tick(0.01);
        EXPECT_THAT(app->calls, Contains(each.lastStep)) << each.graphics;
    }
}

// The frame limiter waits with the last frame on screen, and a press that comes meanwhile was made over it: the tick's
// steps read it, as they read one that came before the wait.
TEST_F(FrameLoopTest, ATickReadsWhatCameWhileItWaitedForItsTime)
{
    runner.WriteSettings("", "max_fps='2'");
    runner.Launch();
    runner.Tick(0.5);
    for (const Kind kind : {Kind::ButtonDown, Kind::ButtonUp})
    {
        SCOPED_TRACE(kind == Kind::ButtonDown ? "a press" : "a release");
        // Posted after the runner has handed the events over, so that only the limiter's wait takes it.
        runner.Events().Post(kind);
        app->Tick();
        EXPECT_EQ(app->GetMouse().IsButtonDown(MouseButton::Left), kind == Kind::ButtonDown);
    }
}

// A long frame reads a click after the pointer has left for the next place. The desktop tells where each button
// changed, and need not tell of a move to there first: the press and the release are taken where they were made.
TEST_F(FrameLoopTest, AClickInALongFrameIsTakenWhereItWasMadeThoughThePointerHasMovedOn)
{
    runner.Launch();
    const auto client = [&](CPoint game) { return app->GetGraphics().GameToScreen(game); };
    const CPoint pressed = client({300, 200});
    const CPoint later = client({600, 400});
    runner.Events().MoveMouse(client({100, 100}).x, client({100, 100}).y);
    runner.Events().Post({.kind = Kind::ButtonDown, .x = pressed.x, .y = pressed.y});
    runner.Events().Post({.kind = Kind::ButtonUp, .x = pressed.x, .y = pressed.y});
    runner.Events().MoveMouse(later.x, later.y);

    struct Reading
    {
        CPoint position;
        bool down = false;
        bool operator==(const Reading&) const = default;
    };
    std::vector<Reading> readings;
    for (int frame = 0; frame < 3; ++frame)
    {
        app->Tick();
        readings.push_back({app->GetMouse().GetPosition(), app->GetMouse().IsButtonDown(MouseButton::Left)});
    }
    EXPECT_THAT(readings,
                ElementsAre(Reading{{300, 200}, true}, Reading{{300, 200}, false}, Reading{{600, 400}, false}));
}

TEST_F(FrameLoopTest, InactiveTimeIsNoGameTime)
{
    runner.Launch();
    runner.Events().Post(Kind::Deactivate);
    runner.Tick(0.01);
    app->calls.clear();
    runner.Run(10, 1);
    EXPECT_THAT(app->calls, ElementsAre());

    runner.Events().Post(Kind::Activate);
    runner.Run(0.06, 0.02);
    EXPECT_EQ(CTimer::Instance().Now(), 60'000);
    EXPECT_THAT(app->calls, Contains("update 40000+20000"));
}

// A desktop without a window manager gives a clicked window no focus: the press itself brings the player back.
TEST_F(FrameLoopTest, APressOnTheLeftWindowIsTakenAtOnceAndTheTimeAwayIsNoGameTime)
{
    runner.Launch();
    runner.Events().Post(Kind::Deactivate);
    runner.Tick(0.01);
    runner.Run(10, 1);
    app->calls.clear();

    runner.Events().Post(Kind::ButtonDown);
    runner.Tick(0.02);
    EXPECT_TRUE(app->IsActive());
    EXPECT_TRUE(app->GetMouse().IsButtonDown(MouseButton::Left));
    EXPECT_THAT(app->calls, Contains(HasSubstr("update")));
    EXPECT_EQ(CTimer::Instance().Now(), 20'000);
}

TEST_F(FrameLoopTest, LoadingShowsItsProgressOffTheClockEvenWhenTheWindowIsLeftMeanwhile)
{
    LoadSpriteDeferred();
    std::vector<float> fractions;
    app->onLoadingScreen = [&](float fraction) {
        fractions.push_back(fraction);
        runner.Events().Post(Kind::Deactivate);
    };
    runner.SetDrawing(true);

    EXPECT_GE(app->LoadWithProgress(true, false, 2.0), 2'000'000);

    EXPECT_THAT(fractions, ElementsAre(0.0f, 0.5f, 1.0f));
    EXPECT_TRUE(SameColor(runner.Screenshot().At(4, 4), kRed));
    runner.Events().Post(Kind::Activate);
    runner.Tick(0.01);
    EXPECT_EQ(CTimer::Instance().Now(), 10'000);
}

TEST_F(FrameLoopTest, LoadingShowsNoMoreFramesThanADisplayCould)
{
    LoadSpriteDeferred();
    runner.SetDrawing(true);
    std::vector<float> fractions;
    app->onLoadingScreen = [&](float fraction) { fractions.push_back(fraction); };

    // Two items, 10 ms apart: the frame between them would come too soon after the first. The last one always shows.
    app->LoadWithProgress(true, false, 0.02);

    EXPECT_THAT(fractions, ElementsAre(0.0f, 1.0f));
    EXPECT_TRUE(SameColor(runner.Screenshot().At(4, 4), kRed));
}

TEST_F(FrameLoopTest, PicturesSurviveAModeChangeAlsoInTheMiddleOfALoad)
{
    LoadSpriteDeferred();
    runner.SetDrawing(true);
    bool reset = false;
    app->onLoadingScreen = [&](float fraction) {
        if (fraction < 1.0f || std::exchange(reset, true))
            return;
        app->GetGraphics().GetDeviceObjects().InvalidateAll();
        app->GetGraphics().RestoreDeviceObjects();
    };
    app->LoadWithProgress(true, false, 0.0);
    EXPECT_TRUE(SameColor(runner.Screenshot().At(4, 4), kRed));

    app->SwitchDisplayMode(true, false);
    EXPECT_TRUE(app->GetGraphics().IsFullscreen());
    EXPECT_TRUE(SameColor(runner.Screenshot().At(4, 4), kRed));
}

TEST_F(FrameLoopTest, AFrameOverlapsItsPicturesAlikeWhateverTheFrameBeforeItDrew)
{
    Authoring::CSpriteFileWriter redFile;
    redFile.AddFrame("red", Graphics::CBitmapData(8, 8, kRed));
    runner.Folder().Write("data/red.spr", redFile.ToBytes());
    Authoring::CSpriteFileWriter blueFile;
    blueFile.AddFrame("blue", Graphics::CBitmapData(8, 8, kBlue));
    runner.Folder().Write("data/blue.spr", blueFile.ToBytes());
    runner.WriteSettings("debug_mode='true'");
    runner.Launch();
    sprites = app->CreateSprHolder();
    const Graphics::CDrawParams& red = sprites->LoadSprites("red.spr")->GetAnimSprite("red");
    const Graphics::CDrawParams& blue = sprites->LoadSprites("blue.spr")->GetAnimSprite("blue");
    app->onExit = [this] { sprites.Reset(); };
    app->LoadWithProgress(false, false, 0.0);
    runner.SetDrawing(true);

    // A sorting list lays the two out by texture, so that one of the two orders below comes out reversed; only a
    // flush between them would keep the order they came in.
    Graphics::CDrawList list(app->GetGraphics());
    const Graphics::CDrawParams* pair[] = {&red, &blue};
    const auto drawPair = [&] {
        list.Draw(pair[0]->At(0, 0));
        list.Draw(pair[1]->At(0, 0));
        list.Flush();
    };
    // Uses all but one quad of the device buffer: a list drawn after it in the same frame flushes at its second item.
    const auto fillBuffer = [&] {
        // Drawn from the buffer's start, it leaves the buffer empty behind it.
        app->GetGraphics().GetRenderQueue().DrawTriangles(std::array<Graphics::QuadVertex, 3>{});
        for (int quad = 0; quad + 1 < Graphics::RenderQueue::kItemCapacity; ++quad)
            list.Draw(red.At(100, 100));
        list.Flush();
    };
    for (int order = 0; order < 2; ++order)
    {
        app->onDraw = drawPair;
        const uint32_t alone = runner.Screenshot().At(4, 4);
        app->onDraw = fillBuffer;
        runner.Draw();
        app->onDraw = drawPair;
        EXPECT_EQ(runner.Screenshot().At(4, 4), alone) << order;
        std::swap(pair[0], pair[1]);
    }
}

TEST_F(FrameLoopTest, AModeChangeStartsEveryRunningEffectOver)
{
    Authoring::CGlimWriter writer;
    writer.AddEffect({.name = "glow", .layers = {{.burst = 3, .endless = true}}});
    runner.Folder().Write("data/glow.glim", writer.ToBytes());
    runner.WriteSettings("debug_mode='true'");
    runner.Launch();
    const auto particles = MakeRef<Particles::CGlimFileLocalManager>(*app->FindParticleManager());
    const auto effect = particles->LoadFile("glow.glim")->CreateEmitter("glow");
    particles->Update(0.1f, 0.1f);
    ASSERT_EQ(effect->GetParticleCount(), 3);

    app->SwitchDisplayMode(true, false);
    EXPECT_EQ(effect->GetParticleCount(), 0);
    particles->Update(0.2f, 0.1f);
    EXPECT_EQ(effect->GetParticleCount(), 3);
}
} // namespace
} // namespace Testing
