#pragma once

#include <functional>

union SDL_Event;
struct SDL_Window;

namespace Platform
{
/// What the program does when the display goes away under it. Once the connection is broken, nothing more can be
/// shown and no call that reaches the display may return, so the handler runs at once, on the main thread, in the
/// middle of whatever the program was doing there. It must touch neither the window nor the GL context nor anything
/// else of the display, and any exception that it throws is swallowed. The program then ends with `exitCode`, without
/// its destructors. On any other thread the program ends so without the handler. Set it from the main thread.
void SetDisplayLossHandler(std::function<void()> handler, int exitCode);

// For the rest of the platform layer.

/// Takes the connection's failures into the platform's hands: a request that the display refuses no longer ends the
/// program, and one about a window of ours that is gone counts as that window's loss.
void WatchDisplayConnection();
/// The window's loss is then noticed, however it is destroyed, until it is forgotten before we destroy it ourselves.
void WatchWindow(SDL_Window* window);
void ForgetWindow(SDL_Window* window);
/// When the event says that a watched window was unmapped or destroyed, looks whether it is still there, and keeps its
/// loss for TakeWindowLoss if not. Outside the desktop's own calls only.
void NoticeWindowLoss(const SDL_Event& event);
/// True once after a watched window has been found gone.
bool TakeWindowLoss();
/// Whether the watched window has been found gone. SDL would then wait for ever to see it hidden, as it does before it
/// destroys a window or takes it out of full screen, so neither is asked of it.
bool IsWindowLost(SDL_Window* window);
} // namespace Platform
