#include "platform/events.h"

#include "platform/display_connection.h"
#include "platform/sdl_keys.h"

#include <deque>
#include <memory>

namespace Platform
{
namespace
{
using Kind = Event::Kind;

/// The control code that a key types, or 0. SDL's text events carry printable characters only.
char16_t ControlCodeOf(VirtualKey key, bool control)
{
    using enum VirtualKey;
    if (key == Return || key == Tab || key == Backspace || key == Escape)
        return static_cast<char16_t>(key);
    if (control && key >= VirtualKeyOf('A') && key <= VirtualKeyOf('Z'))
        return static_cast<char16_t>(static_cast<int>(key) - 'A' + 1);
    return 0;
}

class DesktopEvents final : public IEventSource
{
public:
    std::optional<Event> Poll() override { return Next(SDL_PollEvent); }
    std::optional<Event> Wait() override { return Next(SDL_WaitEvent); }

private:
    std::optional<Event> Next(int (*fetch)(SDL_Event*))
    {
        SDL_Event native;
        while (m_ready.empty())
        {
            if (TakeWindowLoss())
            {
                Add({.kind = Kind::WindowLost});
                break;
            }
            if (!SDL_WasInit(SDL_INIT_VIDEO) || !fetch(&native))
                return std::nullopt;
            Translate(native);
        }
        const Event event = m_ready.front();
        m_ready.pop_front();
        return event;
    }

    void Translate(const SDL_Event& native)
    {
        switch (native.type)
        {
        case SDL_QUIT:
            return Add({.kind = Kind::Close});
        case SDL_SYSWMEVENT:
            return NoticeWindowLoss(native);
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(native.window);
        case SDL_KEYDOWN:
            return TranslateKeyDown(native.key);
        case SDL_KEYUP:
            m_desktopKeyTyping = false;
            return Add({.kind = Kind::KeyUp, .key = KeyOfEvent(native.key.keysym)});
        case SDL_TEXTINPUT:
            return TranslateText(native.text.text);
        case SDL_MOUSEMOTION:
            return Add({.kind = Kind::MouseMove, .x = native.motion.x, .y = native.motion.y});
        case SDL_MOUSEBUTTONDOWN:
            return TranslateButton(Kind::ButtonDown, native.button);
        case SDL_MOUSEBUTTONUP:
            return TranslateButton(Kind::ButtonUp, native.button);
        case SDL_MOUSEWHEEL:
            if (native.wheel.y != 0)
                Add({.kind = Kind::Wheel, .wheel = native.wheel.y * kWheelNotch});
            return;
        }
    }

    void TranslateWindowEvent(const SDL_WindowEvent& native)
    {
        // A driver that failed leaves the events of its window behind.
        SDL_Window* window = SDL_GetWindowFromID(native.windowID);
        if (!window)
            return;

        switch (native.event)
        {
        case SDL_WINDOWEVENT_CLOSE:
            return Add({.kind = Kind::Close});
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Add({.kind = Kind::Activate});
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Reframing the window takes the focus away for a moment.
            if (SDL_GetKeyboardFocus() != window)
                Add({.kind = Kind::Deactivate});
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            return Add({.kind = Kind::Expose});
        case SDL_WINDOWEVENT_ENTER:
            return Add({.kind = Kind::MouseEnter});
        case SDL_WINDOWEVENT_LEAVE:
            return Add({.kind = Kind::MouseLeave});
        }
    }

    void TranslateKeyDown(const SDL_KeyboardEvent& native)
    {
        const VirtualKey key = KeyOfEvent(native.keysym);
        const bool control = (native.keysym.mod & KMOD_CTRL) != 0;
        const bool alt = (native.keysym.mod & KMOD_ALT) != 0;

        // The right Alt key types a layout's further characters.
        m_desktopKeyTyping = (native.keysym.mod & KMOD_LALT) != 0 && !control;
        if (alt && !control)
        {
            if (key == VirtualKey::Return && !native.repeat)
                Add({.kind = Kind::AltEnter});
            return;
        }

        Add({.kind = Kind::KeyDown, .key = key});
        if (const char16_t code = ControlCodeOf(key, control); code != 0 && !alt)
            Add({.kind = Kind::Character, .character = code});
    }

    void TranslateText(const char* utf8)
    {
        if (m_desktopKeyTyping)
            return;
        const std::unique_ptr<char, decltype(&SDL_free)> converted(
            SDL_iconv_string("UTF-16LE", "UTF-8", utf8, SDL_strlen(utf8) + 1), SDL_free);
        for (auto unit = reinterpret_cast<const char16_t*>(converted.get()); unit && *unit; ++unit)
            Add({.kind = Kind::Character, .character = *unit});
    }

    void TranslateButton(Kind kind, const SDL_MouseButtonEvent& native)
    {
        const auto add = [&](MouseButton button) {
            Add({.kind = kind, .x = native.x, .y = native.y, .button = button});
        };
        if (native.button == SDL_BUTTON_LEFT)
            add(MouseButton::Left);
        else if (native.button == SDL_BUTTON_RIGHT)
            add(MouseButton::Right);
        else if (native.button == SDL_BUTTON_MIDDLE)
            add(MouseButton::Middle);
    }

    void Add(const Event& event) { m_ready.push_back(event); }

    std::deque<Event> m_ready;
    /// The last key went down with Alt, so the text that follows it is not meant for the game.
    bool m_desktopKeyTyping = false;
};

IEventSource* replacement = nullptr;
} // namespace

IEventSource& GetEventSource()
{
    static DesktopEvents desktop;
    return replacement ? *replacement : desktop;
}

void SetEventSource(IEventSource* source)
{
    replacement = source;
}
} // namespace Platform
