#include "game/common/puzzle_animated_button.h"

#include "sdk/place/place_sprite_node.h"

using namespace Engine;
using namespace Engine::Controls;

void CPuzzleAnimatedButton::LoadProperties()
{
    CPuzzleButton::LoadProperties();
    LoadProperty("animation_type", m_type);
    LoadProperty("animation_speed", m_framesPerSecond);
    LoadProperty("animation_pushed_from", m_pushed.from);
    LoadProperty("animation_hovered_from", m_hovered.from);
    LoadProperty("animation_pushed_to", m_pushed.to);
    LoadProperty("animation_hovered_to", m_hovered.to);
}

void CPuzzleAnimatedButton::OnUpdate(double time, double step)
{
    CPuzzleButton::OnUpdate(time, step);
    if (IsDormant())
    {
        m_position = 0;
        return;
    }

    const auto frames = static_cast<float>(GetSpriteNode() ? std::max(GetSpriteNode()->GetFrameCount(), 1) : 1);
    const bool pressed = IsPressed() && !IsDisabled();
    const bool hovered = IsHovered() && !IsDisabled() && !pressed;
    const float advance = static_cast<float>(step) * m_framesPerSecond;
    if (m_type == ToAndFro)
        MoveWithin({0, frames}, hovered ? advance : -advance);
    else if (m_type == Loop)
        UpdateLoop(advance, frames, hovered);
    else if (m_type == HoverAndPush)
        UpdatePhases(advance, hovered, pressed);
}

void CPuzzleAnimatedButton::MoveWithin(const Range& range, float distance)
{
    m_position = std::min(std::max(m_position + distance, range.from), range.to);
}

void CPuzzleAnimatedButton::UpdateLoop(float advance, float frames, bool hovered)
{
    if (!m_looping)
    {
        m_looping = hovered;
        return;
    }
    m_looping = hovered || m_position + advance < frames;
    m_position = std::fmod(m_position + advance, frames);
}

void CPuzzleAnimatedButton::UpdatePhases(float advance, bool hovered, bool pressed)
{
    switch (m_phase)
    {
    case Phase::Push:
        MoveWithin(m_pushed, advance);
        if (m_position >= m_pushed.to && !pressed)
            m_phase = Phase::Release;
        break;
    case Phase::Release:
        MoveWithin(m_pushed, -advance);
        if (m_position <= m_pushed.from)
        {
            m_phase = hovered ? Phase::HoverIn : Phase::HoverOut;
            m_position = m_hovered.from;
        }
        break;
    case Phase::HoverIn:
        MoveWithin(m_hovered, advance);
        if (pressed || (m_position >= m_hovered.to && !hovered))
            m_phase = Phase::HoverOut;
        break;
    case Phase::HoverOut:
        MoveWithin(m_hovered, -advance);
        if (m_position <= m_hovered.from && (hovered || pressed))
            m_phase = pressed ? Phase::Push : Phase::HoverIn;
        break;
    }
}

void CPuzzleAnimatedButton::Draw(CControlsDrawContext& context)
{
    if (GetSpriteNode())
        DrawFrameAtPlace(context, FloatToInt(m_position), GetColor().a);
    DrawCaption(context, HasStyle(Style::Disabled) ? CaptionLook::Dimmed : CaptionLook::Ready);
}
