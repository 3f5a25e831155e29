#include "game/common/menu/menu_control.h"

#include "engine/controls/controls_manager.h"
#include "engine/controls/static.h"
#include "game/common/timeline.h"

using namespace Engine;

CMenuControl::CMenuControl() = default;

CMenuControl::~CMenuControl() = default;

Controls::CBaseControl& CMenuControl::GetControl()
{
    return dynamic_cast<Controls::CBaseControl&>(*this);
}

const Controls::CBaseControl& CMenuControl::GetControl() const
{
    return dynamic_cast<const Controls::CBaseControl&>(*this);
}

CPoint CMenuControl::GetContentSize(bool) const
{
    return {};
}

CPoint CMenuControl::AddMargins(CPoint size, bool withMargins) const
{
    return withMargins ? size + CPoint(m_margins.left + m_margins.right, m_margins.top + m_margins.bottom) : size;
}

CPoint CMenuControl::MeasureControlText() const
{
    const Controls::CBaseControl& control = GetControl();
    if (!control.GetFont())
        return {};

    constexpr Graphics::TextFlags kCentring = Graphics::TextFlag::Center | Graphics::TextFlag::VCenter;
    Graphics::CTextObject text(control.GetManager().GetGraphics());
    text.SetFont(control.GetFont());
    const Graphics::TextFlags flags = Controls::TextLayoutFromStyle(control.GetStyle()) & ~kCentring;
    return CPoint::FromVector2(text.MeasureText(control.GetText().AsView(), static_cast<float>(m_textWidth), flags));
}

void CMenuControl::StartMove(int32_t dx, int32_t dy, float delay, float duration)
{
    m_moveOffset = {dx, dy};
    m_moveStart = GetControl().GetRect();
    m_moveTween = MakeTween(nullptr, 0.0f, 1.0f, delay, duration, 1.0, 1.0);
    // The slide has no parent to tell it when it began.
    m_moveTween->SetRelativeClock(true);
}

void CMenuControl::UpdateMenuControl(double time, double step)
{
    if (m_moveTween)
        UpdateSlide(time, step);
    if (m_letterEffectOn)
        m_letterEffect.Advance(step);
}

void CMenuControl::UpdateSlide(double time, double step)
{
    m_moveTween->Update(time, step);
    float progress = m_moveTween->GetValue();
    if (m_moveTween->IsFinished())
    {
        m_moveTween.Reset();
        progress = 1.0f;
    }

    CRect rect = m_moveStart;
    rect.Offset(CPoint::FromVector2(m_moveOffset.ToVector2() * progress));
    GetControl().SetRect(rect);
}
