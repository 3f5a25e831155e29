#include "platform/cursor.h"
#include "tests/support/graphics/scripted_events.h"
#include "tests/support/graphics/test_graphics.h"
#include "tests/support/matchers.h"

using namespace Engine;
using namespace Engine::Graphics;
using Platform::VirtualKey;
using Kind = Platform::Event::Kind;

namespace
{
struct Transcriber : Testing::TestListener
{
    std::string calls;
    bool active = true;

    void Note(const CString& call) { calls.append(call).append("; "); }

    bool IsActive() const override { return active; }
    void OnIdle(bool, int) override { calls += "idle"; }
    void SetLoading(bool entering) override { Note(entering ? "pause" : "resume"); }
    void OnKeyDown(Key key) override { Note(FormatString("down %d", key)); }
    void OnKeyUp(Key key) override { Note(FormatString("up %d", key)); }
    void OnAltEnter() override { Note("toggle"); }
    void OnMouseMove(int x, int y) override { Note(FormatString("at %d,%d", x, y)); }
    void OnMouseButtonDown(MouseButton) override { Note("press"); }
    void OnMouseButtonUp(MouseButton) override { Note("release"); }
    void OnMouseEnter() override { Note("enter"); }
    void OnMouseLeave() override { Note("leave"); }
    bool OnActivate(bool newActive) override
    {
        Note(newActive ? "activate" : "deactivate");
        return active = newActive;
    }
};

class MessagePumpTest : public testing::Test
{
protected:
    std::string Pump()
    {
        EXPECT_FALSE(graphics->ProcessMessages(true));
        return std::exchange(listener.calls, {});
    }

    Testing::ScriptedEvents events;
    Transcriber listener;
    Testing::TestGraphics graphics{{.gameWidth = 40,
                                    .gameHeight = 30,
                                    .backBufferWidth = 100,
                                    .backBufferHeight = 60,
                                    .viewport = {10, 0, 90, 60},
                                    .scaledOutput = true},
                                   &listener};
};
} // namespace

TEST_F(MessagePumpTest, SplitsModifiersAndSwallowsTheRestOfAltEnter)
{
    events.PressKey(VirtualKey::Shift);
    events.PressKey(VirtualKey::None);
    events.Post(Kind::AltEnter);
    events.PressKey(VirtualKey::Return);
    events.ReleaseKey(VirtualKey::Return);
    events.ReleaseKey(VirtualKey::Alt);
    events.PressKey(VirtualKey::Return);
    events.ReleaseKey(VirtualKey::Alt);
    EXPECT_EQ(Pump(), "down 42; down 54; down -1; toggle; down 28; up 56; up 184; idle");
}

TEST_F(MessagePumpTest, ReportsTheMouseWithinTheGameScreenAndHoldsItWhileDragging)
{
    events.MoveMouse(3, 21);
    events.Post(Kind::MouseLeave);
    events.MoveMouse(50, 30);
    EXPECT_EQ(Pump(), "at 0,10; leave; enter; at 20,15; idle");

    events.PressButton();
    events.Post(Kind::MouseLeave);
    events.MoveMouse(500, 300);
    events.ReleaseButton();
    events.MoveMouse(12, 2);
    EXPECT_EQ(Pump(), "press; at 39,29; release; enter; at 1,1; idle");

    // The desktop need not tell of the move to where a button changes.
    events.Post({.kind = Kind::ButtonDown, .x = 70, .y = 40});
    events.Post({.kind = Kind::ButtonUp, .x = 70, .y = 40});
    EXPECT_EQ(Pump(), "at 30,20; press; release; idle");
}

TEST_F(MessagePumpTest, TellsOfEachChangeOfActivityAndSleepsOnlyWhileInactive)
{
    events.Post(Kind::Activate);
    EXPECT_EQ(Pump(), "idle");
    EXPECT_EQ(events.GetWaitCount(), 0);

    for (const Kind kind : {Kind::Deactivate, Kind::Deactivate, Kind::Activate})
        events.Post(kind);
    EXPECT_EQ(Pump(), "deactivate; pause; activate; resume; idle");
    EXPECT_EQ(events.GetWaitCount(), 2);
}

TEST_F(MessagePumpTest, APressOnTheInactiveWindowActivatesItBeforeItIsTaken)
{
    // Without a window manager nothing else would: the game slept on and did the press only at the next focus.
    listener.active = false;
    events.MoveMouse(50, 30);
    events.ReleaseButton();
    EXPECT_EQ(Pump(), "at 20,15; release; idle");

    events.PressButton();
    events.ReleaseButton();
    EXPECT_EQ(Pump(), "activate; resume; press; release; idle");
    EXPECT_TRUE(listener.active);
}

TEST_F(MessagePumpTest, ClosingEndsEveryLaterRoundButKeepsTheWindow)
{
    events.Post(Kind::Close);
    events.PressKey(VirtualKey::Space);
    EXPECT_TRUE(graphics->ProcessMessages(false));
    EXPECT_TRUE(graphics->ProcessMessages(false));
    EXPECT_EQ(listener.calls, "idle");
    EXPECT_TRUE(listener.window.GetHandle());
}

TEST_F(MessagePumpTest, HidesTheCursorOnlyOverTheActiveWindow)
{
    graphics->SetCursorMode(CursorId::Hidden);
    EXPECT_FALSE(Platform::IsSystemCursorShown());
    events.Post(Kind::MouseLeave);
    Pump();
    EXPECT_TRUE(Platform::IsSystemCursorShown());
    events.MoveMouse(5, 5);
    Pump();
    EXPECT_FALSE(Platform::IsSystemCursorShown());
    events.Post(Kind::Deactivate);
    Pump();
    EXPECT_TRUE(Platform::IsSystemCursorShown());
}

TEST_F(MessagePumpTest, HasEveryStockCursorAndTakesCustomOnesThatFit)
{
    for (int shape = 0; shape <= static_cast<int>(Platform::StockCursor::Help); ++shape)
        EXPECT_TRUE(Platform::Cursor::CreateStock(Platform::StockCursor{shape})) << shape;

    CBitmap bitmap;
    bitmap.Create(33, 32);
    EXPECT_FALSE(graphics->AddCustomCursor(bitmap, CursorId::Hand, {1, 1}));
    bitmap.Create(32, 20);
    EXPECT_TRUE(graphics->AddCustomCursor(bitmap, CursorId::Hand, {1, 1}));
    bitmap.SetFormat(PixelFormatARGB8888);
    EXPECT_FALSE(graphics->AddCustomCursor(bitmap, CursorId::Hand, {1, 1}));
}
