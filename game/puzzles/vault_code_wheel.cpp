#include "game/puzzles/vault_code_wheel.h"

#include "engine/graphics/draw_list.h"

using namespace Engine;

namespace
{
constexpr float kRollSeconds = 0.3f;
}

CVaultCodeWheel::CVaultCodeWheel(const Graphics::CDrawParams& strip, float stripHeight, const CRectF& window,
                                 int digits, int code)
    : m_strip(&strip), m_stripHeight(stripHeight), m_window(window), m_digits(digits), m_code(code),
      m_stripTop(window.top)
{
}

bool CVaultCodeWheel::Roll(CTimeNode& timeline)
{
    if (m_roll)
        return false;
    ++m_index;
    const auto digitStep = static_cast<float>(m_strip->GetFrameHeight() / m_digits);
    m_roll = MakeTween(CRefPointer<CTimeNode>(&timeline), m_stripTop, m_stripTop - digitStep, 0, kRollSeconds, 0, 0);
    return true;
}

bool CVaultCodeWheel::Update()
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
    m_roll.Reset();
    return true;
}

void CVaultCodeWheel::Draw(float alpha, Graphics::CDrawList list) const
{
    list.clipEnabled = true;
    list.clip = {m_window.left, m_window.top, m_window.Width(), m_window.Height()};
    // A copy above and one below make the strip look endless.
    for (const float shift : {-m_stripHeight, 0.0f, m_stripHeight})
        list.DrawAtFColoredSmooth(*m_strip, {m_window.left, m_stripTop + shift}, PackedWhiteWithAlpha(alpha));
    list.Flush();
}
