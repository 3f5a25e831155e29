#include "platform/polled_input.h"

#include "platform/events.h"
#include "platform/sdl_keys.h"
#include "platform/window.h"

#include <utility>

namespace Platform
{
namespace
{
bool HasFocus(const Window& window)
{
    return SDL_GetKeyboardFocus() == window.GetNative();
}

/// SDL keeps no state for the wheel.
int AccumulateWheel(void* total, SDL_Event* event)
{
    if (event->type == SDL_MOUSEWHEEL)
        *static_cast<int*>(total) += event->wheel.y * kWheelNotch;
    return 1;
}
} // namespace

DeviceResult PolledDevice::SetCooperativeLevel(Window* window, bool exclusive)
{
    if (!window)
        return DeviceResult::InvalidParameter;
    Unacquire();
    m_window = window;
    m_exclusive = exclusive;
    return DeviceResult::Ok;
}

DeviceResult PolledDevice::Acquire()
{
    if (!m_window)
        return DeviceResult::NotInitialized;
    if (!HasFocus(*m_window))
        return DeviceResult::NotAcquired;
    if (!std::exchange(m_acquired, true))
        OnAcquired(*m_window, true, m_exclusive);
    return DeviceResult::Ok;
}

void PolledDevice::Unacquire()
{
    if (std::exchange(m_acquired, false))
        OnAcquired(*m_window, false, m_exclusive);
}

DeviceResult PolledDevice::CheckAcquired()
{
    if (!m_acquired)
        return DeviceResult::NotAcquired;
    if (HasFocus(*m_window))
        return DeviceResult::Ok;
    Unacquire();
    return DeviceResult::InputLost;
}

DeviceResult PolledKeyboard::Read(std::vector<VirtualKey>& down)
{
    down.clear();
    if (const DeviceResult result = CheckAcquired(); !Succeeded(result))
        return result;

    int count = 0;
    const Uint8* states = SDL_GetKeyboardState(&count);
    for (int position = 0; position < count; ++position)
    {
        if (states[position])
            down.push_back(KeyAtPosition(static_cast<SDL_Scancode>(position)));
    }
    return DeviceResult::Ok;
}

void PolledKeyboard::OnAcquired(Window& window, bool acquired, bool exclusive)
{
    if (exclusive)
        SDL_SetWindowKeyboardGrab(window.GetNative(), acquired ? SDL_TRUE : SDL_FALSE);
}

DeviceResult PolledMouse::Read(State& state)
{
    state = {};
    if (const DeviceResult result = CheckAcquired(); !Succeeded(result))
        return result;

    const Uint32 buttons = SDL_GetRelativeMouseState(&state.dx, &state.dy);
    state.wheel = std::exchange(m_wheel, 0);
    state.buttons = {(buttons & SDL_BUTTON_LMASK) != 0, (buttons & SDL_BUTTON_RMASK) != 0,
                     (buttons & SDL_BUTTON_MMASK) != 0};
    return DeviceResult::Ok;
}

void PolledMouse::OnAcquired(Window&, bool acquired, bool exclusive)
{
    if (exclusive)
        SDL_SetRelativeMouseMode(acquired ? SDL_TRUE : SDL_FALSE);
    if (acquired)
        SDL_AddEventWatch(AccumulateWheel, &m_wheel);
    else
        SDL_DelEventWatch(AccumulateWheel, &m_wheel);

    // What happened while the device was somebody else's does not count.
    SDL_GetRelativeMouseState(nullptr, nullptr);
    m_wheel = 0;
}
} // namespace Platform
