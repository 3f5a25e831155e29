#include "engine/controls/list.h"
#include "engine/controls/slider.h"

#include <algorithm>

namespace Engine::Controls
{

bool CList::MessageHandler(ControlMessage& message)
{
    switch (message.type)
    {
    case MessageType::Created:
        RecalcLayout();
        return true;
    case MessageType::MouseMove:
        if (!HasStyle(ListStyle::HotTracking))
            break;
        SelectRowAt(message.x, message.y);
        return true;
    case MessageType::LButtonDown:
        if (ToggleRowAt(message.x, message.y))
            return true;
        ClickRowAt(message.x, message.y);
        break;
    case MessageType::KeyDown:
        if (HandleKey(message.key))
            return true;
        break;
    case MessageType::KillFocus:
        SendNotifyMessage(*this, *this, NotifyCode::FocusLost, message.related);
        return true;
    default:
        break;
    }
    return CBaseControl::MessageHandler(message);
}

CListItem* CList::SelectRowAt(int32_t x, int32_t y)
{
    CListItem* item = ItemFromPoint(x, y);
    if (!item || !item->IsSelectable())
        return nullptr;
    m_selectedItem = item->GetRowHead();
    return item;
}

bool CList::ToggleRowAt(int32_t x, int32_t y)
{
    CListRowItem* row = ExpandBoxFromPoint(x, y);
    if (!row)
        return false;
    row->SetFlags(row->GetFlags() ^ RowFlag::Collapsed);
    RecalcLayout();
    return true;
}

void CList::ClickRowAt(int32_t x, int32_t y)
{
    CListItem* item = SelectRowAt(x, y);
    if (!item)
        return;

    // The parent may answer by filling the list anew.
    const uint32_t timesCleared = m_timesCleared;
    NotifyChoice();
    if (m_timesCleared == timesCleared)
        item->OnClick(0, 0);
}

void CList::NotifyChoice()
{
    if (CBaseControl* parent = GetParent())
        SendNotifyMessage(*parent, *this, NotifyCode::Changed);
}

bool CList::HandleKey(Key key)
{
    RecalcLayout();
    const int32_t selected = IndexOfItem(m_selectedItem);
    const int32_t position = selected < 0 ? -1 : m_positionOfRow[static_cast<size_t>(selected)];
    const int32_t page = std::max(m_fittingRows, 1);

    switch (key)
    {
    case Key::Return:
        if (selected >= 0)
            NotifyChoice();
        return selected >= 0;
    case Key::Home:
        SelectPosition(0);
        return true;
    case Key::End:
        SelectPosition(GetShownRowCount() - 1);
        return true;
    case Key::Up:
    case Key::Down:
        SelectPosition(key == Key::Up ? position - 1 : position + 1);
        return true;
    case Key::PageUp:
    case Key::PageDown:
        SelectPosition(key == Key::PageUp ? position - page : position + page);
        return true;
    default:
        return false;
    }
}

void CList::SelectPosition(int32_t position)
{
    if (m_rowOfPosition.empty())
        return;
    position = std::clamp(position, 0, GetShownRowCount() - 1);
    m_selectedItem = &GetShownRow(position);

    // Scroll no further than it takes to bring the row into view.
    const int32_t highestTop = m_selectedItem->GetRect().bottom - GetClientRect().Height();
    int32_t top = std::min(m_scrollBar->GetPosition(), position);
    while (top < position && GetShownRow(top).GetRect().top < highestTop)
        ++top;
    m_scrollBar->SetPositionAndNotify(top);
}

} // namespace Engine::Controls
