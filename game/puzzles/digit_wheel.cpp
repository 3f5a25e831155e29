#include "game/puzzles/digit_wheel.h"

#include "engine/graphics/draw_list.h"

using namespace Engine;

CDigitWheel::CDigitWheel(const Graphics::CDrawParams* strip, float stripHeight, const CRectF& window, int digits,
                         int code)
    : m_strip(strip), m_stripHeight(stripHeight), m_window(window), m_digits(digits), m_code(code),
      m_stripTop(window.top)
{
}

int CDigitWheel::CountDigits(float stripHeight, const CRectF& window)
{
    return window.IsEmpty() ? 0 : FloatToInt(std::trunc(stripHeight) / window.Height());
}

float CDigitWheel::GetDigitStep() const
{
    // The step is measured in the picture's pixels; without one there is nothing to move.
    return m_strip ? static_cast<float>(m_strip->GetFrameHeight() / m_digits) : 0.0f;
}

void CDigitWheel::Roll(CTimeNode& timeline, int direction, float seconds)
{
    // A click while the wheel still turns is not lost: the roll goes on from where the strip stands to one digit
    // beyond where it was heading, so quick clicks add up as slow ones do.
    float from = m_stripTop;
    float to = m_stripTop;
    if (m_roll)
    {
        from = m_roll->GetValue();
        to = m_roll->GetTo();
        // A wheel that has gone round comes back a whole strip, which looks the same, so that it never runs past the
        // copies drawn above and below.
        const float turns = m_index >= m_digits ? 1.0f : m_index < 0 ? -1.0f : 0.0f;
        m_index -= FloatToInt(turns) * m_digits;
        from += turns * m_stripHeight;
        to += turns * m_stripHeight;
    }
    m_index += direction;
    to -= float(direction) * GetDigitStep();
    m_stripTop = from;
    m_roll = MakeTween(CRefPointer<CTimeNode>(&timeline), from, to, 0, seconds, 0, 0);
}

bool CDigitWheel::Update()
{
    if (!m_roll)
        return false;
    m_stripTop = m_roll->GetValue();
    if (!m_roll->IsFinished())
        return false;
    if (m_index >= m_digits)
    {
        m_index = 0;
        m_stripTop = m_window.top;
    }
    else if (m_index < 0)
    {
        m_index = m_digits - 1;
        m_stripTop = m_window.top - (m_stripHeight - GetDigitStep());
    }
    m_roll.Reset();
    return true;
}

void CDigitWheel::ShowCode()
{
    m_roll.Reset();
    m_index = m_code;
    m_stripTop = m_window.top - float(m_code) * GetDigitStep();
}

void CDigitWheel::Draw(float alpha, Graphics::CDrawList list, const CRectF& clip) const
{
    list.ClipTo(clip);
    // A copy above and one below make the strip look endless.
    if (m_strip)
        for (const float shift : {-m_stripHeight, 0.0f, m_stripHeight})
            list.DrawAtFColoredSmooth(*m_strip, {m_window.left, m_stripTop + shift}, PackedWhiteWithAlpha(alpha));
    list.Flush();
}
