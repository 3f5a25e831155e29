#include "game/menus/menu_fade.h"

#include "engine/core/color.h"

namespace
{

constexpr double kFadeInSeconds = 1.0;
constexpr double kFadeOutSeconds = 2.0;
constexpr float kExitSpeed = 2.0f;

} // namespace

void MenuFade::Depart(Departure departure)
{
    m_departure = departure;
    m_fadeOutDue = true;
}

bool MenuFade::Update(const Engine::CRefPointer<CTimeNode>& timeline, double dt)
{
    if (m_exiting)
        m_exitValue = Engine::ClampUnit(m_exitValue + kExitSpeed * static_cast<float>(dt));

    if (m_fadeInDue && !m_tween)
        m_tween = MakeTween(timeline, 1.0f, 0.0f, 0.0, kFadeInSeconds, 0.0, 1.0);
    if (m_fadeOutDue && !m_tween)
        m_tween = MakeTween(timeline, 0.0f, 1.0f, 0.0, kFadeOutSeconds, 0.0, 1.0);
    if (!m_tween)
        return false;

    m_value = m_tween->GetValue();
    if (!m_tween->IsFinished())
        return false;
    m_tween.Reset();
    m_fadeInDue = false;
    m_fadeOutDue = false;
    return true;
}
