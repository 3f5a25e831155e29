#include "engine/controls/controls_manager.h"

#include "engine/controls/control_timer.h"
#include "engine/controls/controls_drawing.h"
#include "engine/controls/desktop.h"
#include "engine/controls/draw_context.h"
#include "engine/graphics/graphics.h"

#include <cmath>

namespace Engine::Controls
{
namespace
{

constexpr int32_t kDesktopID = -1;
constexpr double kCaretVisibleShare = 0.67;

/// A destroyed control can hold no link: nothing would ever take it back.
CBaseControl* UnlessDestroyed(CBaseControl* control)
{
    return control && !control->IsDestroyed() ? control : nullptr;
}

void MarkAloneForRedraw(CBaseControl& control)
{
    if (const CBaseControl* parent = control.GetParent())
    {
        for (const auto& sibling : parent->GetChildren())
            sibling->SkipRedraw();
    }
    control.SetRedrawFlags(true);
}

} // namespace

CControlsManager::CControlsManager(Graphics::CGraphics& graphics)
    : m_graphics(graphics), m_drawing(std::make_unique<CControlsDrawing>(*this)),
      m_drawContext(std::make_unique<CControlsDrawContext>(*this, graphics))
{
}

CControlsManager::~CControlsManager()
{
    if (m_desktop)
        m_desktop->Destroy();
}

bool CControlsManager::CreateDesktop()
{
    if (m_desktop)
        m_desktop->Destroy();
    m_desktop = MakeRef<CDesktop>();
    m_focus = m_desktop;
    m_popup.Reset();
    m_desktop->Create(*this, nullptr, 0, 0, m_graphics.GetWidth(), m_graphics.GetHeight(), {}, Style::Visible,
                      kDesktopID);
    return true;
}

void CControlsManager::Update(double time, double step)
{
    UpdateCaret(time);
    UpdateTimers(time);
    DispatchPostedMessages();
    if (m_desktop)
        m_desktop->UpdateTree(time, step);
}

void CControlsManager::UpdateCaret(double time)
{
    if (std::exchange(m_caretRestart, false))
        m_caretBlinkStart = time;
    const double period = m_look.caretBlinkPeriod;
    if (GetCaretOwner())
        m_caretVisible = std::fmod(time - m_caretBlinkStart, period) <= kCaretVisibleShare * period;
}

void CControlsManager::RestartCaretBlink()
{
    m_caretRestart = true;
    m_caretVisible = true;
}

void CControlsManager::UpdateTimers(double time)
{
    for (size_t index = 0; index < m_timers.size(); ++index)
    {
        const CRefPointer<CControlTimer> running = m_timers[index];
        running->Update(time);
    }
}

CControlTimer* CControlsManager::CreateTimer(CBaseControl& control, double interval)
{
    return m_timers.emplace_back(MakeRef<CControlTimer>(control, interval)).Get();
}

void CControlsManager::KillTimer(const CControlTimer* timer)
{
    const auto found = std::find(m_timers.begin(), m_timers.end(), timer);
    if (found == m_timers.end())
        return;
    // It may hold the last reference to its control, whose destructor must find the list in order.
    const CRefPointer<CControlTimer> killed = *found;
    m_timers.erase(found);
}

void CControlsManager::Render(CBaseControl* control, CBaseControl* excluded)
{
    RenderTree(control, {&excluded, 1});
}

void CControlsManager::RenderTree(CBaseControl* control, std::span<CBaseControl* const> excluded)
{
    if (!m_desktop || (control && !control->IsVisible()))
        return;

    m_desktop->SetRedrawFlags(!control);
    if (control)
        MarkAloneForRedraw(*control);
    for (CBaseControl* skipped : excluded)
    {
        if (skipped)
            skipped->SkipRedraw();
    }

    m_drawContext->Reset();
    m_drawContext->ApplyClip({m_desktop->GetRect().TopLeft(), m_desktop->GetClientRect(), true});
    m_desktop->Draw(*m_drawContext);
    m_drawContext->Reset();
}

void CControlsManager::SetCapture(CBaseControl* control, bool cancel)
{
    const CRefPointer<CBaseControl> next(UnlessDestroyed(control));
    CBaseControl* previous = GetCapture();
    if (next == previous)
        return;

    if (previous)
        SendControlMessage(*previous, cancel ? MessageType::CaptureCancelled : MessageType::CaptureReleased,
                           next.Get());
    m_capture = UnlessDestroyed(next.Get());
    if (GetCapture())
        SendControlMessage(*next, MessageType::CaptureGained, next.Get());
}

bool CControlsManager::SetFocus(CBaseControl* control)
{
    const CRefPointer<CBaseControl> next(UnlessDestroyed(control));
    const CRefPointer<CBaseControl> previous = m_focus.Lock();
    if (next == previous)
        return false;
    if (previous && !SendControlMessage(*previous, MessageType::KillFocus, next.Get()))
        return false;

    ControlMessage arrival{.type = MessageType::SetFocus, .related = UnlessDestroyed(next.Get())};
    if (!arrival.related || arrival.Send(*next))
    {
        m_focus = UnlessDestroyed(arrival.related);
        return true;
    }
    if (UnlessDestroyed(previous.Get()))
        SendControlMessage(*previous, MessageType::SetFocus, previous.Get());
    return false;
}

void CControlsManager::SetHover(CBaseControl* control)
{
    const CRefPointer<CBaseControl> next(UnlessDestroyed(control));
    CBaseControl* previous = GetHover();
    if (next == previous)
        return;

    if (previous)
        SendControlMessage(*previous, MessageType::MouseLeave, next.Get());
    m_hover = UnlessDestroyed(next.Get());
    if (GetHover())
        SendControlMessage(*next, MessageType::MouseEnter, next.Get());
}

CBaseControl* CControlsManager::ControlFromPoint(int32_t x, int32_t y) const
{
    return m_desktop ? m_desktop->ChildFromPoint(x, y) : nullptr;
}

void CControlsManager::SetSymbolFont(Graphics::CFont* font)
{
    m_symbolFont = font;
}

} // namespace Engine::Controls
