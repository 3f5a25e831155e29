#pragma once

#include "engine/controls/control_message.h"
#include "engine/geometry/rect.h"

#include <array>

// The measures of a control's frame, which drawing and hit testing have to agree on.

namespace Engine::Controls
{

class CControlsDrawing;
struct ControlsLook;

inline constexpr int32_t kBorderThickness = 1;
inline constexpr int32_t k3DBorderThickness = 2;

struct CaptionButton
{
    HitCode hitCode;
    uint32_t frameState;
    CRect rect;
};

constexpr CRect Shrunk(const CRect& rect, int32_t pixels)
{
    return {rect.left + pixels, rect.top + pixels, rect.right - pixels, rect.bottom - pixels};
}

/// How thick all the edges of a style are together, on each side.
int32_t GetEdgeThickness(uint32_t style);

/// `inside` is the window rectangle without its edges.
CRect GetCaptionRect(const ControlsLook& look, const CRect& inside);
std::array<CaptionButton, 3> PlaceCaptionButtons(CControlsDrawing& drawing, const CRect& inside);

} // namespace Engine::Controls
