#pragma once

#include "platform/events.h"

#include <deque>

namespace Testing
{
/// Takes the place of the desktop's events for as long as it lives. Waiting for an event never sleeps.
class ScriptedEvents final : public Platform::IEventSource
{
public:
    ScriptedEvents() { Platform::SetEventSource(this); }
    ~ScriptedEvents() override { Platform::SetEventSource(nullptr); }
    ScriptedEvents(const ScriptedEvents&) = delete;

    void Post(const Platform::Event& event) { m_events.push_back(event); }
    void Post(Platform::Event::Kind kind) { Post({.kind = kind}); }
    /// In client pixels.
    void MoveMouse(int x, int y)
    {
        m_pointer = {x, y};
        Post({.kind = Platform::Event::Kind::MouseMove, .x = x, .y = y});
    }
    /// The button changes where the last move left the pointer, as the desktop tells it.
    void PressButton(Platform::MouseButton button = {})
    {
        Post({.kind = Platform::Event::Kind::ButtonDown, .x = m_pointer.x, .y = m_pointer.y, .button = button});
    }
    void ReleaseButton(Platform::MouseButton button = {})
    {
        Post({.kind = Platform::Event::Kind::ButtonUp, .x = m_pointer.x, .y = m_pointer.y, .button = button});
    }
    void PressKey(Platform::VirtualKey key) { Post({.kind = Platform::Event::Kind::KeyDown, .key = key}); }
    void ReleaseKey(Platform::VirtualKey key) { Post({.kind = Platform::Event::Kind::KeyUp, .key = key}); }
    void Type(char16_t character) { Post({.kind = Platform::Event::Kind::Character, .character = character}); }

    /// How often the pump would have gone to sleep.
    int GetWaitCount() const { return m_waitCount; }

    std::optional<Platform::Event> Poll() override
    {
        if (m_events.empty())
            return std::nullopt;
        const Platform::Event event = m_events.front();
        m_events.pop_front();
        return event;
    }

    std::optional<Platform::Event> Wait() override
    {
        ++m_waitCount;
        return Poll();
    }

private:
    std::deque<Platform::Event> m_events;
    struct
    {
        int x = 0;
        int y = 0;
    } m_pointer;
    int m_waitCount = 0;
};
} // namespace Testing
