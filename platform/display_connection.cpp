// What becomes of the program when another client destroys its window, or the X server goes away.

#include "platform/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace Platform
{
namespace
{
struct WatchedWindow
{
    ::Window id = 0;
    Display* display = nullptr;
    bool lost = false;
};

/// Main thread only, as are the windows; the error handler runs on the thread whose request failed.
std::vector<WatchedWindow> watchedWindows;
/// From the first loss on, failures about the window that is gone are expected and said nothing of.
std::atomic<bool> windowLost = false;
std::atomic<bool> windowLossUntold = false;
/// What SDL gives for an event type when it has none left.
constexpr Uint32 kNoEventType = static_cast<Uint32>(-1);
/// An event of our own, which ends a wait for events when the loss was found while waiting.
Uint32 wakeEventType = kNoEventType;

std::function<void()> lossHandler;
int lossExitCode = EXIT_FAILURE;
std::thread::id mainThread;
std::atomic_flag ending = ATOMIC_FLAG_INIT;

WatchedWindow* FindWatched(XID window)
{
    const auto found = std::ranges::find(watchedWindows, window, &WatchedWindow::id);
    return found != watchedWindows.end() ? &*found : nullptr;
}

void MarkWindowLost(WatchedWindow& window)
{
    window.lost = true;
    windowLossUntold = true;
    if (windowLost.exchange(true) || wakeEventType == kNoEventType)
        return;
    SDL_Event wake{};
    wake.type = wakeEventType;
    SDL_PushEvent(&wake);
}

std::optional<WatchedWindow> X11WindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return WatchedWindow{info.info.x11.window, info.info.x11.display};
}

/// Xlib's own handler ends the program on any refused request, in the middle of a frame, with the progress unsaved.
int OnRequestRefused(Display* display, XErrorEvent* error) noexcept
{
    const bool aboutGoneWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (WatchedWindow* const window = aboutGoneWindow ? FindWatched(error->resourceid) : nullptr)
    {
        MarkWindowLost(*window);
        return 0;
    }
    if (windowLost)
        return 0;

    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "The display refused request %d.%d (%s); the program goes on without it\n",
                 error->request_code, error->minor_code, text);
    return 0;
}

/// Xlib ends the program as soon as this returns, and the call that found the connection broken cannot come back
/// to its caller anyway. So the progress is saved here, on files alone, and the program ends without unwinding.
int OnConnectionBroken(Display* display) noexcept
{
    const bool onMainThread = std::this_thread::get_id() == mainThread;
    if (ending.test_and_set())
    {
        // The handler is at work already: on the main thread it ends the program itself.
        if (!onMainThread)
            for (;;)
                pause();
        _exit(lossExitCode);
    }

    std::fprintf(stderr, "The connection to the display %s was lost\n", XDisplayString(display));
    if (lossHandler && onMainThread)
    {
        try
        {
            lossHandler();
        }
        catch (...)
        {
            std::fprintf(stderr, "The program could not finish its work before it ended\n");
        }
    }
    _exit(lossExitCode);
}
} // namespace

void SetDisplayLossHandler(std::function<void()> handler, int exitCode)
{
    lossHandler = std::move(handler);
    lossExitCode = exitCode;
    mainThread = std::this_thread::get_id();
}

void WatchDisplayConnection()
{
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
        return;
    XSetErrorHandler(OnRequestRefused);
    XSetIOErrorHandler(OnConnectionBroken);
    // A write to a server that has gone would end the program by SIGPIPE, before the loss is seen and the chapter
    // saved; ignored, the write fails and the connection's loss is handled as above.
    std::signal(SIGPIPE, SIG_IGN);
    wakeEventType = SDL_RegisterEvents(1);
    // The window's unmapping comes through the display's own events only.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void WatchWindow(SDL_Window* window)
{
    if (const std::optional<WatchedWindow> native = X11WindowOf(window))
        watchedWindows.push_back(*native);
}

void ForgetWindow(SDL_Window* window)
{
    if (const std::optional<WatchedWindow> native = X11WindowOf(window))
        std::erase_if(watchedWindows, [&](const WatchedWindow& each) { return each.id == native->id; });
}

void NoticeWindowLoss(const SDL_Event& event)
{
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& native = event.syswm.msg->msg.x11.event;
    WatchedWindow* const window =
        native.type == UnmapNotify || native.type == DestroyNotify ? FindWatched(native.xany.window) : nullptr;
    // A window that is only hidden can still be looked at; one that is gone is refused, and that marks the loss.
    XWindowAttributes attributes;
    if (window && !window->lost && !XGetWindowAttributes(window->display, window->id, &attributes))
        MarkWindowLost(*window);
}

bool IsWindowLost(SDL_Window* window)
{
    const std::optional<WatchedWindow> native = X11WindowOf(window);
    const WatchedWindow* const watched = native ? FindWatched(native->id) : nullptr;
    return watched && watched->lost;
}

bool TakeWindowLoss()
{
    return windowLossUntold.exchange(false);
}
} // namespace Platform
