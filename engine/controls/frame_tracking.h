#pragma once

#include "engine/controls/control_message.h"
#include "engine/geometry/rect.h"

namespace Engine::Controls
{

/// A drag that began on the frame of a control. There is only one at a time, since it holds the mouse capture.
struct FrameTracking
{
    enum class Mode
    {
        None,
        Moving,
        Sizing,
        CaptionButton,
    };

    Mode mode = Mode::None;
    HitCode grabbedPart = HitCode::None;
    CPoint startPoint; ///< Relative to the window rectangle.
    CRect startRect;

    // Limits of the client size. What one control makes of them stays for the next drag.
    int32_t minWidth = 64;
    int32_t minHeight = 0;
    int32_t maxWidth = 10000;
    int32_t maxHeight = 10000;
};

} // namespace Engine::Controls
