#include "engine/controls/combo_box.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_drawing.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "engine/controls/list.h"
#include "engine/controls/slider.h"

#include <algorithm>

namespace Engine::Controls
{

CComboEntry::CComboEntry(CComboBox& owner, CListRowItem& item) : m_owner(owner), m_item(item) {}

void CComboEntry::Draw(CControlsDrawContext& context)
{
    const bool current = m_owner.GetCurrentEntry() == this;
    DrawItemLabel(context, m_owner.GetFont(), m_item.GetText(), m_rect, current, Palette::Navy);
}

CPoint CComboEntry::Measure() const
{
    return MeasureLine(m_owner.GetFont(), ToWide(m_item.GetText()));
}

CComboBox::CComboBox() : m_list(MakeRef<CList>())
{
    // The list is open for as long as it has the focus, so its scroll bar must not take that.
    m_list->GetScrollBar().GetEvent(ControlEvent::SetFocus).Add([](CBaseControl&, const CEventArgs& args) {
        *args.refuseFocus = true;
        return true;
    });
}

CComboBox::~CComboBox() = default;

void CComboBox::Create(CControlsManager& manager, CBaseControl* parent, int32_t x, int32_t y, int32_t width,
                       int32_t height, std::string_view text, uint32_t style, int32_t id)
{
    m_dropDownHeight = height;
    m_open = false;
    m_arrowPressed = false;

    SetManager(manager);
    SetStyle(style);
    CRect frame;
    AdjustFrameRect(frame);
    CBaseControl::Create(manager, parent, x, y, width, manager.GetLook().arrowLength + frame.Height(), text, style, id);
}

CList& CComboBox::GetDropDownList() const
{
    return *m_list;
}

std::unique_ptr<CComboEntry> CComboBox::CreateEntry(CListRowItem& item)
{
    return std::make_unique<CComboEntry>(*this, item);
}

CComboEntry& CComboBox::AddEntry(std::string_view text, int32_t data)
{
    return *m_entries.emplace_back(CreateEntry(m_list->AddItem(text, data)));
}

CComboEntry* CComboBox::FindEntry(const CListRowItem* item) const
{
    const auto found = std::ranges::find_if(m_entries, [item](const auto& entry) { return &entry->GetItem() == item; });
    return found == m_entries.end() ? nullptr : found->get();
}

bool CComboBox::MessageHandler(ControlMessage& message)
{
    switch (message.type)
    {
    case MessageType::LButtonDown:
        if (message.x >= GetRect().Width() - GetManager().GetLook().arrowLength)
            PressArrow();
        break;
    case MessageType::LButtonUp:
        if (HasCapture())
            ReleaseCapture();
        break;
    case MessageType::CaptureReleased:
    case MessageType::CaptureCancelled:
        m_arrowPressed = false;
        break;
    case MessageType::Notify:
        if (message.related == m_list.Get() && HandleListNotification(message))
            return true;
        break;
    case MessageType::KillFocus:
        if (message.related != m_list.Get())
            SendNotifyMessage(*this, *this, NotifyCode::Changed);
        return true;
    default:
        break;
    }
    return CBaseControl::MessageHandler(message);
}

void CComboBox::PressArrow()
{
    GetManager().CaptureMouse(*this);
    m_arrowPressed = true;
    if (!m_open)
        Open();
}

void CComboBox::Open()
{
    constexpr int32_t kListID = -1;
    constexpr uint32_t kListStyle = Style::Visible | Style::ChildrenOutside | Style::Border | ListStyle::HotTracking;
    const CRect field = GetScreenRect();
    m_list->Create(GetManager(), this, field.left, field.top + GetManager().GetLook().arrowBreadth, field.Width(),
                   m_dropDownHeight, {}, kListStyle, kListID);
    m_list->SetFocus();
    m_list->SetSelectedItem(m_currentEntry ? &m_currentEntry->GetItem() : nullptr);
    m_open = true;

    // The list hangs below the field, where the mouse would not look for it otherwise.
    m_hadChildrenOutside = HasStyle(Style::ChildrenOutside);
    SetStyleBits(Style::ChildrenOutside, true);
}

void CComboBox::Close()
{
    m_open = false;
    SetStyleBits(Style::ChildrenOutside, m_hadChildrenOutside);
    m_list->Destroy();
}

bool CComboBox::HandleListNotification(const ControlMessage& message)
{
    const bool chosen = message.notifyCode == NotifyCode::Changed;
    if (!chosen && message.notifyCode != NotifyCode::FocusLost)
        return false;
    // The scroll bar is about to hand the focus back.
    if (!chosen && message.extra == &m_list->GetScrollBar())
        return true;

    if (chosen)
        m_currentEntry = FindEntry(m_list->GetSelectedItem());
    // Destroying the list takes the focus from it, and that is how a choice reaches the parent.
    if (m_open)
        Close();
    if (!chosen && message.extra != this)
        SendNotifyMessage(*this, *this, NotifyCode::Changed);
    return true;
}

void CComboBox::Draw(CControlsDrawContext& context)
{
    const ControlsLook& look = GetManager().GetLook();
    context.EnableBlend();
    context.Fill(0, 0, GetClientRect().Width(), look.arrowBreadth, Palette::White);
    if (m_currentEntry)
        context.DrawText(GetFont(), ToWide(m_currentEntry->GetItem().GetText()), {}, Palette::Black);

    CRect arrow = GetClientRect();
    arrow.left = arrow.right - look.arrowLength;
    const uint32_t state = FrameState::ScrollDown | (m_arrowPressed ? FrameState::Pushed : 0);
    GetManager().GetDrawing().DrawFrameControl(context, arrow, FrameControl::Scroll, state);
    CBaseControl::Draw(context);
}

} // namespace Engine::Controls
