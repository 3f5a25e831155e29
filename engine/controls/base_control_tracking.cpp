#include "engine/controls/base_control.h"
#include "engine/controls/controls_manager.h"

#include <algorithm>
#include <utility>

namespace Engine::Controls
{
namespace
{

using Mode = FrameTracking::Mode;

/// Which edge of each axis follows the mouse: -1 the left or top one, 1 the right or bottom one, 0 neither.
CPoint GetSizingSigns(HitCode part)
{
    using enum HitCode;
    const bool left = part == Left || part == TopLeft || part == BottomLeft;
    const bool right = part == Right || part == TopRight || part == BottomRight;
    const bool top = part == Top || part == TopLeft || part == TopRight;
    const bool bottom = part == Bottom || part == BottomLeft || part == BottomRight;
    return {right - left, bottom - top};
}

Mode GetTrackingMode(HitCode part)
{
    if (part == HitCode::Caption)
        return Mode::Moving;
    if (part == HitCode::CloseButton || part == HitCode::MaximizeButton || part == HitCode::MinimizeButton)
        return Mode::CaptionButton;
    return GetSizingSigns(part) == CPoint() ? Mode::None : Mode::Sizing;
}

void MoveEdge(int32_t sign, int32_t distance, int32_t& nearEdge, int32_t& farEdge)
{
    if (sign != 0)
        (sign < 0 ? nearEdge : farEdge) += distance;
}

} // namespace

void CBaseControl::StartTracking(const ControlMessage& message)
{
    const Mode mode = GetTrackingMode(message.hitCode);
    if (mode == Mode::None || m_destroyed)
        return;

    // This ends any other control's drag, so it comes before the shared state is touched.
    m_manager->CaptureMouse(*this);

    FrameTracking& tracking = m_manager->GetFrameTracking();
    tracking.mode = mode;
    tracking.grabbedPart = message.hitCode;
    tracking.startPoint = {message.x, message.y};
    tracking.startRect = m_rect;
    m_pressedCaptionButton = mode == Mode::CaptionButton ? message.hitCode : HitCode::None;
    if (mode == Mode::Sizing)
    {
        GetMinMaxTrackSize(tracking.minWidth, tracking.minHeight, tracking.maxWidth, tracking.maxHeight);
        OnSizingStart(m_clientRect.Width(), m_clientRect.Height());
    }
    m_tracking = true;
}

void CBaseControl::ContinueTracking(const ControlMessage& message)
{
    switch (message.savedType)
    {
    case MessageType::MouseMove:
        TrackMouse(message);
        break;
    case MessageType::LButtonUp:
        // The loss of the capture ends the drag.
        ReleaseCapture();
        break;
    case MessageType::CaptureReleased:
    case MessageType::CaptureCancelled:
        EndTracking();
        break;
    default:
        break;
    }
}

void CBaseControl::TrackMouse(const ControlMessage& message)
{
    const FrameTracking& tracking = m_manager->GetFrameTracking();
    const CPoint cursor = CPoint(message.x, message.y) + m_clientOffset;
    if (tracking.mode == Mode::Moving)
    {
        CRect moved = m_rect;
        moved.Offset(cursor - tracking.startPoint);
        SetRect(moved);
    }
    else if (tracking.mode == Mode::Sizing)
    {
        TrackSizing(cursor);
    }
    else
    {
        m_pressedCaptionButton = message.hitCode == tracking.grabbedPart ? message.hitCode : HitCode::None;
    }
}

void CBaseControl::TrackSizing(CPoint cursor)
{
    const FrameTracking& tracking = m_manager->GetFrameTracking();
    const CPoint distance = cursor + m_rect.TopLeft() - tracking.startRect.TopLeft() - tracking.startPoint;
    const CPoint signs = GetSizingSigns(tracking.grabbedPart);

    CRect window = tracking.startRect;
    MoveEdge(signs.x, distance.x, window.left, window.right);
    MoveEdge(signs.y, distance.y, window.top, window.bottom);

    CRect rect = WindowToClientRect(window);
    int32_t width = std::min(std::max(rect.Width(), tracking.minWidth), tracking.maxWidth);
    int32_t height = std::min(std::max(rect.Height(), tracking.minHeight), tracking.maxHeight);
    OnSizing(width, height);
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    AdjustFrameRect(rect);
    SetRect(rect);
}

void CBaseControl::EndTracking()
{
    m_tracking = false;
    m_pressedCaptionButton = HitCode::None;
    if (std::exchange(m_manager->GetFrameTracking().mode, Mode::None) == Mode::Sizing)
        OnSizingEnd(m_clientRect.Width(), m_clientRect.Height());
}

// clang-format off
void CBaseControl::GetMinMaxTrackSize(int32_t&, int32_t&, int32_t&, int32_t&) {}
void CBaseControl::OnSizingStart(int32_t, int32_t) {}
void CBaseControl::OnSizing(int32_t&, int32_t&) {}
void CBaseControl::OnSizingEnd(int32_t, int32_t) {}
// clang-format on

} // namespace Engine::Controls
