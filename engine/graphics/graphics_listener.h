#pragma once

#include "engine/graphics/graphics_mode.h"
#include "engine/input/key.h"

#include <string_view>
#include <vector>

namespace Engine::Graphics
{
class CBitmap;

/// The application as the graphics object sees it. The defaults are those of an application that is always active and
/// cares for nothing.
class IGraphicsListener
{
public:
    virtual ~IGraphicsListener() = default;

    // What the graphics object asks.

    virtual bool IsActive() const { return true; }
    /// Whether a pause (see SetLoading) began during this round of the pump, which then does not sleep.
    virtual bool HasLoadingJustStarted() const { return false; }
    virtual bool WantsSystemCursor() const { return true; }
    /// In quarter turns.
    virtual int GetOrientation() const { return 0; }
    /// A bitmap of the default format, or null.
    virtual const CBitmap* GetWindowIcon() const { return nullptr; }
    /// The application clock, in microseconds.
    virtual int64_t ReadClock() { return 0; }
    /// Time that was spent on the device and must not count as game time.
    virtual void DiscountClockTime(int64_t /*microseconds*/) {}

    // The message pump.

    /// A round of the pump begins: the moment to clear the flags that last one frame.
    virtual void OnPumpBegin() {}
    /// No event is left. The arguments are those of ProcessMessages.
    virtual void OnIdle(bool /*wait*/, int /*value*/) {}
    virtual bool OnActivate(bool /*active*/) { return true; }
    /// An inactive or paused phase begins or ends.
    virtual void SetLoading(bool /*entering*/) {}
    virtual void OnKeyDown(Key /*key*/) {}
    virtual void OnKeyUp(Key /*key*/) {}
    virtual void OnChar(char16_t /*character*/) {}
    virtual void OnAltEnter() {}
    /// In game coordinates, within the logical screen.
    virtual void OnMouseMove(int /*x*/, int /*y*/) {}
    virtual void OnMouseButtonDown(MouseButton /*button*/) {}
    virtual void OnMouseButtonUp(MouseButton /*button*/) {}
    virtual void OnMouseWheel(int /*delta*/) {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}

    // The device.

    virtual void OnEnumVideoModes(std::vector<VideoMode>& /*modes*/, VideoMode& /*desktop*/) {}
    /// Fills in the back-buffer size, the viewport and the scaling of a mode that is about to be used.
    virtual void SetupVideoMode(GraphicsModeParams& /*mode*/) {}
    virtual void OnGraphicsWindowCreated() {}
    virtual void OnGraphicsCreate() {}
    /// The device still exists.
    virtual void OnGraphicsDestroy() {}
    /// Device objects are about to be restored; particle files drop their textures here.
    virtual void OnBeginRestore() {}
    /// True while a loading screen runs. It then takes over calling ReloadResources and restoring the device objects
    /// of RestorePass::AfterReload.
    virtual bool PostponeRestore() { return false; }
    /// Reloads the pixels that were released after their upload.
    virtual void ReloadResources() {}

    /// A named font lacks a character of the text being laid out.
    virtual void OnMissingCharacter(std::string_view /*fontName*/, char16_t /*character*/, std::u16string_view /*text*/)
    {
    }
};
} // namespace Engine::Graphics
