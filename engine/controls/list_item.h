#pragma once

#include "engine/controls/base_control.h"

#include <memory>

namespace Engine::Controls
{

class CList;
class CListItem;
class CListRowItem;

/// Something that a click puts into a list item, such as an editor for its text.
class IEmbeddedObject
{
public:
    virtual ~IEmbeddedObject() = default;
    virtual void Attach(CListItem& item) = 0;
};

/// One cell of a list.
class CListItem
{
public:
    using EmbeddedFactory = std::function<std::unique_ptr<IEmbeddedObject>()>;

    explicit CListItem(CList& owner);
    virtual ~CListItem();
    CListItem(const CListItem&) = delete;
    CListItem& operator=(const CListItem&) = delete;

    CList& GetOwner() const { return m_owner; }
    /// The first item of the row that this one is part of; null until it is added to a list.
    CListRowItem* GetRowHead() const { return m_rowHead; }
    /// The item to the right in the same row, or null.
    CListItem* GetNextCell() const { return m_nextCell.get(); }
    /// In the list's content coordinates, not scrolled.
    const CRect& GetRect() const { return m_rect; }

    const CString& GetText() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    int32_t GetColumnSpan() const { return m_columnSpan; }
    void SetColumnSpan(int32_t span) { m_columnSpan = span; }

    void SetEmbeddedFactory(EmbeddedFactory factory) { m_embeddedFactory = std::move(factory); }

    /// The context's origin is the item's top left corner.
    virtual void Draw(CControlsDrawContext& context);
    /// The width and the height that the content needs.
    virtual CPoint Measure() const;
    virtual bool IsSelectable() const;
    /// Makes the embedded object, when there is a factory for one.
    virtual void OnClick(int32_t x, int32_t y);
    virtual void DestroyEmbedded();

protected:
    /// Draws the text from `indent` on, over a highlight when the item is selected.
    void DrawLabel(CControlsDrawContext& context, int32_t indent, uint32_t highlight) const;

private:
    friend class CList;

    CList& m_owner;
    CRect m_rect;
    CString m_text;
    int32_t m_columnSpan = 1;
    CListRowItem* m_rowHead = nullptr;
    std::unique_ptr<CListItem> m_nextCell;
    std::unique_ptr<IEmbeddedObject> m_embedded;
    EmbeddedFactory m_embeddedFactory;
};

namespace RowFlag
{
inline constexpr uint32_t Collapsed = 1; ///< The rows nested under this one are hidden.
inline constexpr uint32_t Parent = 2;    ///< The row has an expand box in a tree.
} // namespace RowFlag

/// The first item of a row, which stands for the whole row and owns its further cells.
class CListRowItem : public CListItem
{
public:
    /// Pixels by which each level of a tree is indented, and the room for an expand box.
    static constexpr int32_t kIndent = 12;

    using CListItem::CListItem;

    /// A value of the owner's choosing.
    int32_t GetData() const { return m_data; }
    void SetData(int32_t data) { m_data = data; }

    uint32_t GetFlags() const { return m_flags; }
    void SetFlags(uint32_t flags) { m_flags = flags; }
    bool HasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }

    /// The row of the same list that this one is nested under, or null.
    void SetParentRow(CListRowItem* row) { m_parentRow = row; }
    int32_t GetDepth() const;
    /// False while a row above it in the tree is collapsed.
    bool IsShown() const;
    /// The square of the expand box around the height `middle`.
    CRect GetExpandBox(int32_t middle) const;

    void Draw(CControlsDrawContext& context) override;

private:
    void DrawExpandBox(CControlsDrawContext& context) const;

    int32_t m_data = -1;
    uint32_t m_flags = 0;
    CListRowItem* m_parentRow = nullptr;
};

/// A further cell of a row.
class CListCellItem : public CListItem
{
public:
    using CListItem::CListItem;
};

/// Makes the items of a list in place of the default ones.
class IListItemFactory
{
public:
    virtual ~IListItemFactory() = default;
    virtual std::unique_ptr<CListRowItem> CreateItem(CList& list) = 0;
    virtual std::unique_ptr<CListItem> CreateCellItem(CListRowItem& row) = 0;
};

} // namespace Engine::Controls
