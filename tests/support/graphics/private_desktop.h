#pragma once

#include "engine/image/bitmap_data.h"

#include <string>

namespace Testing
{
/// An X server of this process's own, for tests that depend on the focus, the pointer or what is on the screen.
/// It ends with the process, and runs the window manager that TEST_WINDOW_MANAGER names, if any.
class PrivateDesktop
{
public:
    static constexpr int kWidth = 1440;
    static constexpr int kHeight = 768;

    /// Starts it the first time, which must come before the process opens any window.
    static const PrivateDesktop& Get();

    bool HasWindowManager() const { return m_hasWindowManager; }
    /// Runs xdotool with these arguments and waits for it. Throws when it fails.
    void Do(const std::string& arguments) const;
    Engine::Graphics::CBitmapData Screenshot() const;

private:
    PrivateDesktop();

    bool m_hasWindowManager = false;
};
} // namespace Testing
