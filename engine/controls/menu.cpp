#include "engine/controls/menu.h"

#include "engine/controls/control_text.h"
#include "engine/controls/control_timer.h"
#include "engine/controls/controls_drawing.h"
#include "engine/controls/controls_manager.h"

#include <algorithm>

namespace Engine::Controls
{
namespace
{

/// Menus keep to this area, whatever the size of the screen.
constexpr CPoint kMenuArea(800, 600);
constexpr int32_t kMargin = 4;
constexpr int32_t kColumnHeight = kMenuArea.y - 2 * kMargin;
constexpr double kSubmenuDelaySeconds = 0.5;

/// A box that would cross the limit opens towards the other side of the point.
int32_t FitBox(int32_t start, int32_t length, int32_t limit)
{
    return start + length > limit ? std::max(start - length, 0) : start;
}

} // namespace

CMenuItem::CMenuItem(CMenu& owner) : m_owner(owner) {}

CMenuItem::~CMenuItem() = default;

CMenu* CMenuItem::GetSubmenu() const
{
    return m_submenu.Get();
}

void CMenuItem::Draw(CControlsDrawContext& context)
{
    DrawItemLabel(context, m_owner.GetFont(), m_text, m_rect, m_owner.GetHighlightedItem() == this, Palette::Navy);
}

CPoint CMenuItem::Measure() const
{
    return MeasureLine(m_owner.GetFont(), ToWide(m_text));
}

CMenu::CMenu() = default;

CMenu::~CMenu() = default;

std::unique_ptr<CMenuItem> CMenu::CreateItem()
{
    return m_itemFactory ? m_itemFactory(*this) : std::make_unique<CMenuItem>(*this);
}

CMenuItem& CMenu::AddItem(std::string_view text, int32_t id, CMenu* submenu, int32_t extra)
{
    CMenuItem& item = *m_items.emplace_back(CreateItem());
    item.m_text = text;
    item.m_id = id;
    item.m_submenu = submenu;
    item.m_extra = extra;
    return item;
}

int32_t CMenu::IndexOfItem(const CMenuItem* item) const
{
    const auto found = std::ranges::find_if(m_items, [item](const auto& entry) { return entry.get() == item; });
    return found == m_items.end() ? -1 : static_cast<int32_t>(found - m_items.begin());
}

CMenuItem* CMenu::GetNextItem(const CMenuItem* item) const
{
    return m_items.empty() ? nullptr : m_items[static_cast<size_t>(IndexOfItem(item) + 1) % m_items.size()].get();
}

CMenuItem* CMenu::GetPrevItem(const CMenuItem* item) const
{
    if (m_items.empty())
        return nullptr;
    const int32_t index = IndexOfItem(item);
    return index > 0 ? m_items[static_cast<size_t>(index - 1)].get() : m_items.back().get();
}

CMenuItem* CMenu::ItemFromPoint(int32_t x, int32_t y) const
{
    for (const auto& item : m_items)
    {
        if (PointInRect(item->GetRect(), x, y))
            return item.get();
        // A closed submenu still has the rectangles of its last showing.
        const CMenu* submenu = item->GetSubmenu();
        if (CMenuItem* found = submenu && submenu->IsVisible() ? submenu->ItemFromPoint(x, y) : nullptr)
            return found;
    }
    return nullptr;
}

/// Places the items relative to the corner of the box, and returns the size of the box.
CPoint CMenu::StackItems()
{
    int32_t itemWidth = 0;
    for (const auto& item : m_items)
        itemWidth = std::max(itemWidth, item->Measure().x);

    CPoint boxSize(2 * kMargin, 0);
    CPoint corner(kMargin, kMargin);
    for (const auto& item : m_items)
    {
        const CRect rect(corner.x, corner.y, corner.x + itemWidth, corner.y + item->Measure().y);
        item->m_rect = rect;
        boxSize = {rect.right + kMargin, std::max(boxSize.y, rect.bottom + kMargin)};
        const bool columnFull = rect.bottom - kMargin > kColumnHeight;
        corner = columnFull ? CPoint(rect.right + 2 * kMargin, kMargin) : CPoint(rect.left, rect.bottom);
    }
    return boxSize;
}

void CMenu::LayOut(int32_t x, int32_t y)
{
    const CPoint size = StackItems();
    m_box = {0, 0, size.x, size.y};
    m_box.Offset(FitBox(x, size.x, kMenuArea.x), FitBox(y, size.y, kMenuArea.y));
    for (const auto& item : m_items)
        item->m_rect.Offset(m_box.TopLeft());
}

void CMenu::TrackPopup(CMenu* parentMenu, int32_t x, int32_t y)
{
    LayOut(x, y);
    if (!parentMenu)
        GetManager().SetPopup(this);
    SetFocus();
    if (!parentMenu)
        ReleaseCapture();

    HideSubmenus();
    SetVisible(true);
    m_highlightedItem = nullptr;
    m_openItem = nullptr;
}

void CMenu::ClosePopup(bool chosen)
{
    CControlsManager& manager = GetManager();
    const CRefPointer<CBaseControl> popup(manager.GetPopup());
    if (!popup || !popup->IsVisible())
        return;

    popup->SetVisible(false);
    ControlMessage result{.type = MessageType::MenuDismissed, .related = popup.Get()};
    if (chosen && m_highlightedItem)
    {
        result.type = MessageType::Command;
        result.commandSenderID = m_highlightedItem->GetID();
    }
    if (CBaseControl* owner = popup->GetParent())
        result.Send(*owner);

    manager.SetFocus(nullptr);
    manager.ReleaseCapture();
    manager.SetPopup(nullptr);
}

void CMenu::HideSubmenus()
{
    for (const auto& child : GetChildren())
        child->SetVisible(false);

    // The keys must not go on to a submenu that is out of sight.
    const CBaseControl* focus = GetManager().GetFocus();
    if (focus && focus->IsDescendantOf(this))
        SetFocus();
}

void CMenu::OpenHighlightedSubmenu()
{
    StopHoverTimer();
    m_openItem = m_highlightedItem;
    if (!m_openItem)
        return;

    HideSubmenus();
    if (CMenu* submenu = m_openItem->GetSubmenu())
        submenu->TrackPopup(this, m_openItem->GetRect().right, m_openItem->GetRect().top - kMargin);
}

void CMenu::StopHoverTimer()
{
    GetManager().KillTimer(m_hoverTimer.Get());
    m_hoverTimer.Reset();
}

bool CMenu::MessageHandler(ControlMessage& message)
{
    switch (message.type)
    {
    case MessageType::Created:
        return true;
    case MessageType::Destroyed:
        StopHoverTimer();
        break;
    case MessageType::Timer:
        if (message.timer && message.timer == m_hoverTimer.Get())
            HandleHoverTimer();
        break;
    case MessageType::MouseMove:
        return HandleMouseMove(message);
    case MessageType::LButtonDown:
        return HandlePress(message);
    case MessageType::KeyDown:
        if (HandleKey(message.key))
            return true;
        break;
    default:
        break;
    }
    return CBaseControl::MessageHandler(message);
}

void CMenu::HandleHoverTimer()
{
    if (IsVisible(true))
        OpenHighlightedSubmenu();
    else
        StopHoverTimer();
}

bool CMenu::HandleMouseMove(ControlMessage& message)
{
    CMenuItem* item = ItemFromPoint(message.x, message.y);
    if (item ? &item->GetOwner() != this : HasVisibleChild())
        return false;

    if (item != m_highlightedItem)
    {
        m_highlightedItem = item;
        StopHoverTimer();
        if (item != m_openItem)
            m_hoverTimer = GetManager().CreateTimer(*this, kSubmenuDelaySeconds);
    }
    return CBaseControl::MessageHandler(message);
}

bool CMenu::HandlePress(ControlMessage& message)
{
    CMenuItem* item = ItemFromPoint(message.x, message.y);
    if (!item)
    {
        ClosePopup(false);
        return true;
    }
    if (&item->GetOwner() != this)
        return false;

    m_highlightedItem = item;
    StopHoverTimer();
    if (item != m_openItem)
        OpenHighlightedSubmenu();
    if (item->GetSubmenu())
        return CBaseControl::MessageHandler(message);
    ClosePopup(true);
    return true;
}

bool CMenu::HandleKey(Key key)
{
    if (key == Key::Escape)
    {
        ClosePopup(false);
        return true;
    }
    if (HasVisibleChild() || !IsVisible(true))
        return false;

    switch (key)
    {
    case Key::Return:
        if (m_highlightedItem && !m_highlightedItem->GetSubmenu())
            ClosePopup(true);
        else
            EnterSubmenu();
        return true;
    case Key::Up:
    case Key::Down:
        StopHoverTimer();
        m_highlightedItem = key == Key::Up ? GetPrevItem(m_highlightedItem) : GetNextItem(m_highlightedItem);
        return true;
    case Key::Right:
        EnterSubmenu();
        return true;
    case Key::Left:
        return ReturnToParentMenu();
    default:
        return false;
    }
}

void CMenu::EnterSubmenu()
{
    const CRefPointer<CMenu> submenu(m_highlightedItem ? m_highlightedItem->GetSubmenu() : nullptr);
    if (!submenu)
        return;
    OpenHighlightedSubmenu();
    submenu->m_highlightedItem = submenu->GetNextItem(nullptr);
}

bool CMenu::ReturnToParentMenu()
{
    auto* parent = dynamic_cast<CMenu*>(GetParent());
    if (!parent)
        return false;
    parent->HideSubmenus();
    parent->m_openItem = nullptr;
    return true;
}

void CMenu::Draw(CControlsDrawContext& context)
{
    if (!m_box.IsEmpty())
        GetManager().GetDrawing().DrawButtonFace(context, m_box, false);
    for (const auto& item : m_items)
        item->Draw(context);
    CBaseControl::Draw(context);
}

} // namespace Engine::Controls
