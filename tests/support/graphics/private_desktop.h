#pragma once

#include "engine/image/bitmap_data.h"

#include <sys/types.h>

#include <memory>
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

    /// Starts it the first time, which must come before the process opens any window. It becomes this process's
    /// DISPLAY.
    static const PrivateDesktop& Get();
    /// A further server of that size with pixels of this depth, and no window manager, for a program started by the
    /// test; it is not this process's DISPLAY. It ends with the object, or when it is stopped.
    static std::unique_ptr<PrivateDesktop> StartAnother(int depth);
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    /// ":N".
    const std::string& GetName() const { return m_name; }
    bool HasWindowManager() const { return m_hasWindowManager; }
    /// Runs xdotool with these arguments on this server and waits for it. Throws when it fails.
    void Do(const std::string& arguments) const;
    Engine::Graphics::CBitmapData Screenshot() const;
    /// Ends the server now, as if it had crashed, with whatever is connected to it.
    void Kill();

private:
    PrivateDesktop(int depth, bool shared);

    std::string m_name;
    pid_t m_server = -1;
    bool m_hasWindowManager = false;
};
} // namespace Testing
