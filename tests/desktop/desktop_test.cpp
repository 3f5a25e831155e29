// The engine on a real X server, driven from outside.

#include "engine/core/format.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/clipboard.h"
#include "engine/input/polled_devices.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/private_desktop.h"
#include "tests/support/graphics/test_graphics.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;
using namespace std::chrono_literals;

namespace
{
constexpr CRect kPicture(208, 0, 1232, 768);

/// A game of 1024 x 768 that sits in the middle of the wider screen in fullscreen.
struct Game : TestListener
{
    bool active = false;
    int toggles = 0;

    bool IsActive() const override { return active; }
    bool OnActivate(bool newActive) override { return active = newActive; }
    void OnAltEnter() override { ++toggles; }

    void SetupVideoMode(GraphicsModeParams& mode) override
    {
        mode.backBufferWidth = mode.fullscreen ? PrivateDesktop::kWidth : mode.gameWidth;
        mode.backBufferHeight = mode.fullscreen ? PrivateDesktop::kHeight : mode.gameHeight;
        mode.viewport = mode.fullscreen ? kPicture : mode.GetBackBufferRect();
        mode.scaledOutput = mode.fullscreen;
    }
};

class Desktop : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TickUntil([&] { return game.active; }));
        ASSERT_TRUE(ShowsPictureAt(kPicture, kBlack));
    }

    bool TickUntil(const std::function<bool()>& done)
    {
        for (const auto limit = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < limit;)
        {
            graphics->ProcessMessages(false);
            graphics.PollInput();
            if (done())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    /// Draws red with a green top-left corner until the screen shows it; `around` is checked when given.
    bool ShowsPictureAt(const CRect& area, std::optional<uint32_t> around)
    {
        return TickUntil([&] {
            const auto draw = [&] {
                CDrawList(*graphics).DrawScaledIAtXYColored(CDrawParams(*graphics), 0, 0, 10, 20, kGreen);
            };
            graphics.Render(draw, kRed);
            graphics->gFlipBuffers();

            const Picture screen = desktop.Screenshot();
            Picture expected = around ? Picture(screen.width, screen.height, *around) : screen;
            FillRect(expected, area, kRed);
            FillRect(expected, {area.left, area.top, area.left + 10, area.top + 20}, kGreen);
            return static_cast<bool>(SamePicture(screen, expected));
        });
    }

    /// Sends the keys, then F12 to mark their end, and returns the events before the mark.
    std::string EventsOf(const std::string& keys)
    {
        CInput& keyboard = graphics->GetKeyboard();
        desktop.Do(keys);
        desktop.Do("key F12");
        const InputEvent end{InputEvent::Kind::KeyUp, Key::F12};
        EXPECT_TRUE(TickUntil([&] { return std::ranges::count(keyboard.GetEvents(), end) != 0; }));

        std::string text;
        for (const InputEvent& event : keyboard.GetEvents())
        {
            if (event.kind == InputEvent::Kind::Character)
                text += FormatString("U+%X ", static_cast<int>(event.character));
            else if (event.key != Key::F12)
                text += FormatString("%s%d ", event.kind == InputEvent::Kind::KeyDown ? "+" : "-", event.key);
        }
        keyboard.ClearEvents();
        return text;
    }

    const PrivateDesktop& desktop = PrivateDesktop::Get();
    Game game;
    TestGraphics graphics{
        {.gameWidth = 1024, .gameHeight = 768, .colorBits = 16, .refreshRate = 85, .fullscreen = true}, &game};
};
} // namespace

TEST_F(Desktop, SwitchesBetweenBlackBarsAndAWindow)
{
    const GraphicsModeParams fullscreen = graphics->GetMode();
    ASSERT_TRUE(graphics->ChangeVideoMode({.gameWidth = 640, .gameHeight = 480}));

    // A window manager has the last word on where the window goes.
    desktop.Do("mousemove 700 400");
    CPoint origin;
    EXPECT_TRUE(TickUntil([&] {
        origin = CPoint(700, 400) - graphics->GetSystemCursorPosition();
        return graphics->GetMouse().GetPosition() == graphics->GetSystemCursorPosition();
    }));
    EXPECT_NEAR(origin.x, 400, desktop.HasWindowManager() ? 40 : 0);
    EXPECT_NEAR(origin.y, 144, desktop.HasWindowManager() ? 40 : 0);
    EXPECT_TRUE(ShowsPictureAt({origin.x, origin.y, origin.x + 640, origin.y + 480}, std::nullopt));

    ASSERT_TRUE(graphics->ChangeVideoMode(fullscreen));
    EXPECT_TRUE(ShowsPictureAt(kPicture, kBlack));
    EXPECT_TRUE(game.active);
}

TEST_F(Desktop, DeliversKeysAsScanCodesAndText)
{
    EXPECT_EQ(EventsOf("key a"), "+30 U+61 -30 ");
    EXPECT_EQ(EventsOf("keydown Shift_L key 1 keyup Shift_L"), "+42 +54 +2 U+21 -2 -42 -54 ");
    EXPECT_EQ(EventsOf("key Return Left F9"), "+28 U+D -28 +203 -203 +67 -67 ");
    EXPECT_EQ(EventsOf("keydown Control_L key v keyup Control_L"), "+29 +157 +47 U+16 -47 -29 -157 ");
    EXPECT_EQ(EventsOf("keydown Alt_L key Return keyup Alt_L"), "");
    EXPECT_EQ(game.toggles, 1);
}

TEST_F(Desktop, DeliversTheMouseInGameCoordinates)
{
    const CMouse& mouse = graphics->GetMouse();
    desktop.Do("mousemove 308 50 click 4 click 4 click 5 mousedown 3");
    ASSERT_TRUE(TickUntil([&] { return mouse.IsButtonDown(MouseButton::Right); }));
    EXPECT_EQ(mouse.GetPosition(), CPoint(100, 50));
    EXPECT_EQ(mouse.GetWheelTotal(), 120);

    desktop.Do("mouseup 3 mousemove 1400 700 mousedown 1");
    ASSERT_TRUE(TickUntil([&] { return mouse.IsButtonDown(MouseButton::Left); }));
    EXPECT_EQ(mouse.GetPosition(), CPoint(1023, 700));
    EXPECT_FALSE(mouse.IsButtonDown(MouseButton::Right));
    desktop.Do("mouseup 1");
}

TEST_F(Desktop, ReadsThePolledDevices)
{
    CMouse& mouse = graphics->GetMouse();
    CInput& keyboard = graphics->GetKeyboard();
    desktop.Do("mousemove 500 300");
    ASSERT_TRUE(TickUntil([&] { return mouse.GetPosition() == CPoint(292, 300); }));
    mouse.SetDevice(std::make_unique<CDIMouse>());
    keyboard.SetDevice(std::make_unique<CDIKeyboard>());
    ASSERT_TRUE(mouse.GetDevice()->Create({game.window.GetHandle()}));
    ASSERT_TRUE(keyboard.GetDevice()->Create({game.window.GetHandle()}));

    desktop.Do("mousemove 530 290 click 5 mousedown 2 keydown Shift_L");
    // The two devices are polled one after the other, so the key may be read a tick before the button that came first.
    ASSERT_TRUE(
        TickUntil([&] { return keyboard.IsKeyDown(Key::LeftShift) && mouse.IsButtonDown(MouseButton::Middle); }));
    EXPECT_FALSE(keyboard.IsKeyDown(Key::RightShift));
    EXPECT_EQ(mouse.GetPosition(), CPoint(322, 290));
    EXPECT_EQ(mouse.GetWheelTotal(), -120);
    EXPECT_TRUE(mouse.IsButtonDown(MouseButton::Middle));

    // A device that was let go gives one empty reading and comes back by itself.
    keyboard.GetDevice()->Unacquire();
    keyboard.Poll();
    EXPECT_FALSE(keyboard.IsKeyDown(Key::LeftShift));
    keyboard.Poll();
    EXPECT_TRUE(keyboard.IsKeyDown(Key::LeftShift));
    desktop.Do("mouseup 2 keyup Shift_L");
}

TEST_F(Desktop, KeepsTextOnTheClipboard)
{
    ASSERT_TRUE(CopyTextToClipboard(u"Caf\u00E9 \u0416"));
    EXPECT_TRUE(GetClipboardText() == u"Caf\u00E9 \u0416");
    ASSERT_TRUE(CopyTextToClipboard(u""));
    EXPECT_TRUE(GetClipboardText().AsView().empty());
}
