#pragma once

#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/graphics_window.h"
#include "engine/graphics/opengl/opengl_driver.h"
#include "engine/image/bitmap.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing
{
using Picture = Engine::Graphics::CBitmapData;

/// Stands in for the application: feeds the input devices, and reloads sprite files after a mode change.
class TestListener : public Engine::Graphics::IGraphicsListener
{
public:
    Engine::Graphics::CGraphicsWindow window{*this};
    Engine::Graphics::CGraphics* graphics = nullptr;
    /// What named fonts have reported as missing.
    std::u16string missingCharacters;

    void OnKeyDown(Engine::Key key) override { window.GetKeyboard().OnKeyDown(key); }
    void OnKeyUp(Engine::Key key) override { window.GetKeyboard().OnKeyUp(key); }
    void OnChar(char16_t character) override { window.GetKeyboard().OnChar(character); }
    void OnMouseMove(int x, int y) override { window.GetMouse().OnMove(x, y); }
    void OnMouseButtonDown(Engine::MouseButton button) override { window.GetMouse().OnButtonDown(button); }
    void OnMouseButtonUp(Engine::MouseButton button) override { window.GetMouse().OnButtonUp(button); }
    void OnMouseWheel(int delta) override { window.GetMouse().OnWheel(delta); }
    void OnMissingCharacter(std::string_view, char16_t character, std::u16string_view) override
    {
        missingCharacters += character;
    }
    void ReloadResources() override;
};

/// A listener whose clock the test moves, in microseconds. Its window is active until it is told otherwise, a reload
/// takes it a quarter of a millisecond, and it adds up the time that the graphics object asks it to discount.
struct ClockListener : TestListener
{
    bool active = true;
    int64_t clock = 1000;
    int64_t discounted = 0;

    bool IsActive() const override { return active; }
    bool OnActivate(bool newActive) override { return active = newActive; }
    void ReloadResources() override { clock += 250; }
    int64_t ReadClock() override { return clock; }
    void DiscountClockTime(int64_t microseconds) override { discounted += microseconds; }
};

/// A real graphics object in a window of its own, ready for 2D drawing, with a keyboard and a mouse. Pictures are read
/// from the back buffer, so other windows and the focus do not matter. Declare it before whatever draws with it.
///
/// To give it input, call `GetMouse().OnMove(x, y)` and the like on the graphics object, then PollInput.
class TestGraphics
{
public:
    using Factory = std::function<std::unique_ptr<Engine::Graphics::CGraphics>(Engine::Graphics::CGraphicsWindow&)>;

    explicit TestGraphics(int width = 256, int height = 256);
    /// The listener, when given, must outlive this object.
    explicit TestGraphics(const Engine::Graphics::GraphicsModeParams& mode, TestListener* listener = nullptr,
                          const Factory& createDriver = Engine::Graphics::CreateGraphics_OGL);
    ~TestGraphics();

    Engine::Graphics::CGraphics& operator*() const { return *m_graphics; }
    Engine::Graphics::CGraphics* operator->() const { return m_graphics.get(); }
    TestListener& GetListener() const { return m_listener; }
    void PollInput() { m_listener.window.PollInput(); }

    /// Starts a frame with the application's 2D states, cleared to the packed colour.
    void BeginFrame(uint32_t background = Engine::kPackedBlack);
    /// Flushes the render queue, ends the frame and returns the logical screen with every pixel opaque.
    Picture EndFrame();
    /// Both in one.
    Picture Render(const std::function<void()>& draw, uint32_t background = Engine::kPackedBlack);

private:
    TestListener m_defaultListener;
    TestListener& m_listener;
    std::unique_ptr<Engine::Graphics::CGraphics> m_graphics;
};

/// A bitmap of the default format from its packed colours, row by row.
Engine::CRefPointer<Engine::Graphics::CBitmap> MakeBitmap(int width, int height, const std::vector<uint32_t>& pixels);
} // namespace Testing
