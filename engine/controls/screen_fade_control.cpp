#include "engine/controls/screen_fade_control.h"

#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"

#include <utility>

namespace Engine::Controls
{

void CScreenFadeControl::LoadProperties()
{
    auto amount = static_cast<float>(m_amount);
    LoadProperty("fade_amount", amount);
    m_amount = amount;
    LoadProperty("fade_duration", m_duration);
    LoadProperty("fade_in_alpha", m_fadeInAlpha);
    LoadProperty("fade_out_alpha", m_fadeOutAlpha);
}

float CScreenFadeControl::Ease(float amount) const
{
    return amount;
}

void CScreenFadeControl::TakeCommand()
{
    const Command command = std::exchange(m_pendingCommand, Command::None);
    if (command == Command::None)
        return;
    m_running = command != Command::Stop;
    if (m_running)
        m_rising = command == Command::FadeOut;
}

void CScreenFadeControl::OnUpdate(double, double step)
{
    TakeCommand();
    if (!m_running)
        return;

    const bool instant = m_duration <= 0.0f;
    if (!instant)
        m_amount += (m_rising ? step : -step) / m_duration;
    if (instant || (m_rising ? m_amount > 1.0 : m_amount < 0.0))
    {
        m_amount = m_rising ? 1.0 : 0.0;
        m_running = false;
        m_endEvent.Fire(*this);
    }
}

void CScreenFadeControl::Draw(CControlsDrawContext& context)
{
    constexpr float kLeastVisibleOpacity = 0.001f;
    const float opacity = m_fadeInAlpha + (m_fadeOutAlpha - m_fadeInAlpha) * Ease(static_cast<float>(m_amount));
    if (opacity >= kLeastVisibleOpacity)
    {
        // In desktop coordinates and unclipped, wherever the control itself lies.
        context.PushClip({});
        context.EnableBlend();
        context.Fill(GetManager().GetDesktop()->GetScreenRect(), CColor{0.0f, 0.0f, 0.0f, ClampUnit(opacity)}.ToRGBA());
        context.PopClip();
    }
    CBaseControl::Draw(context);
}

} // namespace Engine::Controls
