#pragma once

#include "engine/controls/base_control.h"

#include <memory>

namespace Engine::Controls
{

class CMenu;

class CMenuItem
{
public:
    explicit CMenuItem(CMenu& owner);
    virtual ~CMenuItem();

    CMenu& GetOwner() const { return m_owner; }
    const CString& GetText() const { return m_text; }
    int32_t GetID() const { return m_id; }
    CMenu* GetSubmenu() const;
    /// In the menu's client coordinates; valid once the menu has been shown.
    const CRect& GetRect() const { return m_rect; }

    virtual void Draw(CControlsDrawContext& context);
    /// The width and the height that the content needs.
    virtual CPoint Measure() const;

private:
    friend class CMenu;

    CMenu& m_owner;
    CString m_text;
    int32_t m_id = -1;
    int32_t m_extra = 0;
    CRect m_rect;
    CWeakPointer<CMenu> m_submenu;
};

/// A popup menu. The control covers the area in which the menu may appear, and TrackPopup() shows its box somewhere
/// inside. A submenu is a child control over the same area.
/// The parent gets a command with the chosen item's ID as sender, or MessageType::MenuDismissed.
class CMenu : public CBaseControl
{
public:
    using ItemFactory = std::function<std::unique_ptr<CMenuItem>(CMenu&)>;

    CMenu();
    ~CMenu() override;

    /// `extra` is kept for the owner.
    CMenuItem& AddItem(std::string_view text, int32_t id, CMenu* submenu = nullptr, int32_t extra = 0);
    void SetItemFactory(ItemFactory factory) { m_itemFactory = std::move(factory); }

    /// Lays the menu out at a point of its client area and shows it. The owner passes no parent menu.
    void TrackPopup(CMenu* parentMenu, int32_t x, int32_t y);
    /// Closes the open popup; `chosen` reports this menu's highlighted item.
    void ClosePopup(bool chosen);
    /// Hides the submenus and shows that of the highlighted item, if it has one.
    void OpenHighlightedSubmenu();

    CMenuItem* GetHighlightedItem() const { return m_highlightedItem; }
    /// Where the menu was last shown, in client coordinates.
    const CRect& GetBox() const { return m_box; }
    /// Searches the submenus too. Null when no item is there.
    CMenuItem* ItemFromPoint(int32_t x, int32_t y) const;
    /// The neighbouring item, wrapping round; null for an empty menu.
    CMenuItem* GetNextItem(const CMenuItem* item) const;
    CMenuItem* GetPrevItem(const CMenuItem* item) const;
    /// -1 when the item is not one of this menu.
    int32_t IndexOfItem(const CMenuItem* item) const;

    bool MessageHandler(ControlMessage& message) override;
    void Draw(CControlsDrawContext& context) override;

protected:
    virtual std::unique_ptr<CMenuItem> CreateItem();

private:
    void LayOut(int32_t x, int32_t y);
    CPoint StackItems();
    void HideSubmenus();
    void StopHoverTimer();

    void HandleHoverTimer();
    bool HandleMouseMove(ControlMessage& message);
    bool HandlePress(ControlMessage& message);
    bool HandleKey(Key key);
    void EnterSubmenu();
    bool ReturnToParentMenu();

    std::vector<std::unique_ptr<CMenuItem>> m_items;
    CRect m_box;
    CMenuItem* m_highlightedItem = nullptr;
    CMenuItem* m_openItem = nullptr;
    ItemFactory m_itemFactory;
    CWeakPointer<CControlTimer> m_hoverTimer;
};

} // namespace Engine::Controls
