#include "engine/controls/control_frame.h"

#include "engine/controls/control_style.h"
#include "engine/controls/controls_drawing.h"
#include "engine/controls/controls_look.h"

namespace Engine::Controls
{

int32_t GetEdgeThickness(uint32_t style)
{
    const auto edge = [style](uint32_t bit, int32_t thickness) { return (style & bit) != 0 ? thickness : 0; };
    return edge(Style::Border, kBorderThickness) + edge(Style::ClientEdge, k3DBorderThickness) +
           edge(Style::DialogFrame, k3DBorderThickness) + edge(Style::ThickFrame, kBorderThickness);
}

CRect GetCaptionRect(const ControlsLook& look, const CRect& inside)
{
    return {inside.left, inside.top, inside.right, inside.top + look.captionHeight};
}

std::array<CaptionButton, 3> PlaceCaptionButtons(CControlsDrawing& drawing, const CRect& inside)
{
    constexpr int32_t kGap = 2;
    const CPoint size = drawing.MeasureFrameControl(FrameControl::Caption, FrameState::CaptionClose).Size();
    const auto endingAt = [&](int32_t right) {
        return CRect(right - size.x, inside.top + kGap, right, inside.top + kGap + size.y);
    };

    const CRect close = endingAt(inside.right - kGap);
    const CRect maximize = endingAt(close.left - kGap);
    return {{{HitCode::CloseButton, FrameState::CaptionClose, close},
             {HitCode::MaximizeButton, FrameState::CaptionMaximize, maximize},
             {HitCode::MinimizeButton, FrameState::CaptionMinimize, endingAt(maximize.left)}}};
}

} // namespace Engine::Controls
