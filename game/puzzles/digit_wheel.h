#pragma once

#include "engine/geometry/rect.h"
#include "game/common/timeline.h"

namespace Engine::Graphics
{
class CDrawList;
class CDrawParams;
} // namespace Engine::Graphics

/// A window on a strip of digits, which rolls by one at a time.
class CDigitWheel
{
public:
    /// The strip must outlive the wheel, and hold one digit at least. A wheel whose strip is no picture (null) rolls
    /// and counts all the same, but draws nothing.
    CDigitWheel(const Engine::Graphics::CDrawParams* strip, float stripHeight, const Engine::CRectF& window, int digits,
                int code);

    /// How many digits a strip of that height holds.
    static int CountDigits(float stripHeight, const Engine::CRectF& window);

    const Engine::CRectF& GetWindow() const { return m_window; }
    bool ShowsCode() const { return m_index == m_code; }

    /// To the next digit for 1, to the one before for -1. A roll that still runs goes on one digit further.
    void Roll(CTimeNode& timeline, int direction, float seconds);
    /// True in the step in which a roll ends.
    bool Update();
    /// Stands still at its code, as a wheel that was rolled there and has stopped.
    void ShowCode();
    void Draw(float alpha, Engine::Graphics::CDrawList list, const Engine::CRectF& clip) const;

private:
    float GetDigitStep() const;

    const Engine::Graphics::CDrawParams* m_strip;
    float m_stripHeight;
    Engine::CRectF m_window;
    int m_digits;
    int m_code;

    int m_index = 0;
    float m_stripTop;
    TweenRef m_roll;
};
