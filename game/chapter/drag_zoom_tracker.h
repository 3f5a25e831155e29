#pragma once

#include "engine/geometry/rect.h"
#include "engine/input/key.h"

#include <optional>

namespace Engine
{
class CMouse;
}

class IDragZoomListener
{
public:
    virtual ~IDragZoomListener() = default;

    /// A press has ended without becoming a drag. Points are on the screen.
    virtual void OnClick(const Engine::CVector2& point) = 0;
    virtual bool CanStartDrag(const Engine::CVector2& point) = 0;
};

struct DragZoomSettings
{
    /// In content units.
    Engine::CRectF content;
    /// The rest is in screen units.
    Engine::CVector2 viewSize;
    float maxZoom = 2.0f;
    float dragThreshold = 4.0f;
    /// The factor of one change of the wheel towards the user.
    float wheelRatio = 0.9f;
    Engine::MouseButton button = Engine::MouseButton::Left;
};

/// Pans content by dragging and zooms it with the wheel, so that it always covers the view.
class CDragZoomTracker
{
public:
    /// The mouse and the listener, which may be null, must outlive the tracker.
    CDragZoomTracker(const Engine::CMouse& mouse, const DragZoomSettings& settings,
                     IDragZoomListener* listener = nullptr);

    /// Where the content's origin lies on the screen. While a zoom animates, its pivot keeps its place.
    Engine::CVector2 GetPan() const { return m_pan + m_pivot - m_pivot * m_zoom; }
    float GetZoom() const { return m_zoom; }
    float GetMinZoom() const;

    /// The content under the screen point stays there.
    void ZoomAbout(const Engine::CVector2& point, float factor);
    /// Both start with the next update; the mouse waits until they are over. The pivot is a point of the content.
    void AnimateZoom(const Engine::CVector2& pivot, float zoom, double seconds);
    void AnimatePan(const Engine::CVector2& pan, double seconds);

    void Update(double time);

private:
    template <class Value>
    struct Animation
    {
        Value from;
        Value to;
        double duration;
        std::optional<double> start{};

        /// False, leaving the value alone, once it is over.
        bool Apply(double time, Value& value);
    };

    enum class Press
    {
        None,
        Held,
        Dragging,
    };

    void UpdateAnimations(double time);
    void FollowWheel(const Engine::CVector2& cursor);
    void FollowButton(const Engine::CVector2& cursor);
    void ClampPan();

    const Engine::CMouse& m_mouse;
    DragZoomSettings m_settings;
    IDragZoomListener* m_listener;

    Engine::CVector2 m_pan;
    float m_zoom = 1.0f;
    /// Of the running zoom animation; (0, 0) when none runs.
    Engine::CVector2 m_pivot;
    std::optional<Animation<float>> m_zoomAnimation;
    std::optional<Animation<Engine::CVector2>> m_panAnimation;

    Press m_press = Press::None;
    /// Of the press, then of the last move of the drag.
    Engine::CVector2 m_lastPoint;
    int m_lastWheel;
};
