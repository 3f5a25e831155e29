#pragma once

#include "engine/geometry/rect.h"
#include "game/common/timeline.h"

namespace Engine::Graphics
{
class CDrawList;
class CDrawParams;
} // namespace Engine::Graphics

/// A window on a strip of digits, which rolls on by one at a time.
class CVaultCodeWheel
{
public:
    /// The strip must outlive the wheel, and hold one digit at least.
    CVaultCodeWheel(const Engine::Graphics::CDrawParams& strip, float stripHeight, const Engine::CRectF& window,
                    int digits, int code);

    const Engine::CRectF& GetWindow() const { return m_window; }
    bool ShowsCode() const { return m_index == m_code; }

    /// False while the last roll still runs.
    bool Roll(CTimeNode& timeline);
    /// True in the step in which a roll ends.
    bool Update();
    void Draw(float alpha, Engine::Graphics::CDrawList list) const;

private:
    const Engine::Graphics::CDrawParams* m_strip;
    float m_stripHeight;
    Engine::CRectF m_window;
    int m_digits;
    int m_code;

    int m_index = 0;
    float m_stripTop;
    TweenRef m_roll;
};
