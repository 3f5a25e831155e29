#include "game/chapter/drag_zoom_tracker.h"

#include "engine/geometry/curves.h"
#include "engine/input/mouse.h"

using Engine::CVector2;

namespace
{

/// Content that is smaller than the view sticks to its first edge.
float ClampAxis(float pan, float firstEdge, float lastEdge, float viewSize)
{
    return -pan < firstEdge ? -firstEdge : std::max(pan, viewSize - lastEdge);
}

} // namespace

template <class Value>
bool CDragZoomTracker::Animation<Value>::Apply(double time, Value& value)
{
    start = start.value_or(time);
    if (time - *start >= duration)
        return false;
    value = from + (to - from) * Engine::Geometry::EaseInOutQuad(static_cast<float>((time - *start) / duration));
    return true;
}

CDragZoomTracker::CDragZoomTracker(const Engine::CMouse& mouse, const DragZoomSettings& settings,
                                   IDragZoomListener* listener)
    : m_mouse(mouse), m_settings(settings), m_listener(listener), m_lastWheel(mouse.GetWheelTotal())
{
}

float CDragZoomTracker::GetMinZoom() const
{
    return std::max(m_settings.viewSize.y / m_settings.content.Height(),
                    m_settings.viewSize.x / m_settings.content.Width());
}

void CDragZoomTracker::ZoomAbout(const CVector2& point, float factor)
{
    const float wanted = m_zoom * factor;
    const float zoom = wanted < GetMinZoom() ? GetMinZoom() : std::min(wanted, m_settings.maxZoom);
    m_pan += (point - m_pan) / m_zoom * (m_zoom - zoom);
    m_zoom = zoom;
    ClampPan();
}

void CDragZoomTracker::AnimateZoom(const CVector2& pivot, float zoom, double seconds)
{
    m_pivot = pivot;
    m_zoomAnimation = {m_zoom, zoom, seconds};
}

void CDragZoomTracker::AnimatePan(const CVector2& pan, double seconds)
{
    m_panAnimation = {m_pan, pan, seconds};
}

void CDragZoomTracker::Update(double time)
{
    UpdateAnimations(time);
    if (m_zoomAnimation || m_panAnimation)
        return;

    const CVector2 cursor = m_mouse.GetPosition().ToVector2();
    FollowWheel(cursor);
    FollowButton(cursor);
    if (m_press == Press::Dragging)
    {
        m_pan += cursor - std::exchange(m_lastPoint, cursor);
        ClampPan();
    }
}

void CDragZoomTracker::UpdateAnimations(double time)
{
    if (m_zoomAnimation && !m_zoomAnimation->Apply(time, m_zoom))
    {
        m_pan = GetPan();
        m_pivot = {};
        m_zoomAnimation.reset();
    }
    if (m_panAnimation && !m_panAnimation->Apply(time, m_pan))
        m_panAnimation.reset();
}

void CDragZoomTracker::FollowWheel(const CVector2& cursor)
{
    const int before = std::exchange(m_lastWheel, m_mouse.GetWheelTotal());
    if (m_lastWheel != before)
        ZoomAbout(cursor, m_lastWheel < before ? m_settings.wheelRatio : 1 / m_settings.wheelRatio);
}

void CDragZoomTracker::FollowButton(const CVector2& cursor)
{
    if (m_mouse.WasButtonReleased(m_settings.button))
    {
        if (std::exchange(m_press, Press::None) == Press::Held && m_listener)
            m_listener->OnClick(cursor);
        return;
    }
    if (m_press == Press::Held && CVector2::Distance(cursor, m_lastPoint) >= m_settings.dragThreshold)
        m_press = Press::Dragging;
    if (m_press != Press::Held && m_mouse.WasButtonPressed(m_settings.button) &&
        (!m_listener || m_listener->CanStartDrag(cursor)))
    {
        m_press = Press::Held;
        m_lastPoint = cursor;
    }
}

void CDragZoomTracker::ClampPan()
{
    const Engine::CRectF& content = m_settings.content;
    m_pan.x = ClampAxis(m_pan.x, m_zoom * content.left, m_zoom * content.right, m_settings.viewSize.x);
    m_pan.y = ClampAxis(m_pan.y, m_zoom * content.top, m_zoom * content.bottom, m_settings.viewSize.y);
}
