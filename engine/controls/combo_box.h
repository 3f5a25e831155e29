#pragma once

#include "engine/controls/base_control.h"

#include <memory>

namespace Engine::Controls
{

class CComboBox;
class CList;
class CListRowItem;

/// One choice of a combo box: a row of its drop-down list.
class CComboEntry
{
public:
    CComboEntry(CComboBox& owner, CListRowItem& item);
    virtual ~CComboEntry() = default;

    CListRowItem& GetItem() const { return m_item; }
    void SetRect(const CRect& rect) { m_rect = rect; }

    virtual void Draw(CControlsDrawContext& context);
    /// The width and the height that the content needs.
    virtual CPoint Measure() const;

private:
    CComboBox& m_owner;
    CListRowItem& m_item;
    CRect m_rect;
};

/// A one-line field whose arrow opens a list of choices below it.
/// The parent gets NotifyCode::Changed when the list closes and when the combo box loses the focus.
class CComboBox : public CBaseControl
{
public:
    CComboBox();
    ~CComboBox() override;

    /// `height` is that of the drop-down list; the field is as high as its arrow.
    void Create(CControlsManager& manager, CBaseControl* parent, int32_t x, int32_t y, int32_t width, int32_t height,
                std::string_view text, uint32_t style, int32_t id) override;

    CComboEntry& AddEntry(std::string_view text, int32_t data = -1);
    CComboEntry* GetCurrentEntry() const { return m_currentEntry; }
    void SetCurrentEntry(CComboEntry* entry) { m_currentEntry = entry; }

    bool IsOpen() const { return m_open; }
    /// In the control tree only while the combo box is open.
    CList& GetDropDownList() const;

    bool MessageHandler(ControlMessage& message) override;
    void Draw(CControlsDrawContext& context) override;

protected:
    virtual std::unique_ptr<CComboEntry> CreateEntry(CListRowItem& item);

private:
    void PressArrow();
    void Open();
    void Close();
    bool HandleListNotification(const ControlMessage& message);
    CComboEntry* FindEntry(const CListRowItem* item) const;

    CRefPointer<CList> m_list;
    std::vector<std::unique_ptr<CComboEntry>> m_entries;
    CComboEntry* m_currentEntry = nullptr;
    bool m_arrowPressed = false;
    bool m_open = false;
    bool m_hadChildrenOutside = false;
    int32_t m_dropDownHeight = 0;
};

} // namespace Engine::Controls
