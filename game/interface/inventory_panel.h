#pragma once

#include "engine/geometry/matrix.h"
#include "engine/geometry/rect.h"
#include "engine/input/shown_frames.h"
#include "game/chapter/chapter_component.h"
#include "game/chapter/chapter_effects.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::Graphics
{
class CDrawParams;
}
class CInventoryFrame;
class CInventoryList;
class CInventoryTip;

/// One carried object.
struct CInventoryItem
{
    CQuestObject* object = nullptr;
    /// The zoom is rising.
    bool zoomPulse = false;
    /// How far the picture is lifted off its shadow, from 0 to 1.
    float zoom = 0;
    float shadowAlpha = 1.0f;
    /// The picture is drawn this many cells to the right of its own.
    float slide = 0;
};

/// In the panel's own coordinates.
struct InventoryLayout
{
    /// The visible cells.
    Engine::CRect cellArea;
    /// The same with the menus on both sides.
    Engine::CRect panelRect;
    Engine::CPoint cellSize;
    Engine::CPoint pictureCellSize;
    int menuWidth = 0;
    int decorWidth = 0;
    int upperBorderHeight = 0;
    int visibleCells = 0;
    /// How many pictures of a picture list fit, and the space left on either side of them.
    int pictureCells = 0;
    int pictureMargin = 0;
};

/// The strip at the bottom of the screen: what the player carries or, in a hidden-object scene, has to find.
/// It works and draws in its own coordinates, which the chapter's interface view puts on the screen.
class CInventoryPanel : public CChapterComponent
{
public:
    static constexpr int kNoCell = -1;

    explicit CInventoryPanel(CPartGame& game);
    ~CInventoryPanel();

    /// Lays the panel out and sets up its hover tip, once the chapter's shared files and fonts are loaded.
    void Load();
    /// The slots of the list too.
    void Layout();
    const InventoryLayout& GetLayout() const { return m_layout; }
    const Engine::CRect& GetPanelRect() const { return m_layout.panelRect; }

    /// The list of objects to find (inventory_list.h).
    CInventoryList& GetList() const { return *m_list; }
    /// The border, the bars of the lists and the window of the coin counter (inventory_frame.h).
    CInventoryFrame& GetFrame() const { return *m_frame; }
    /// Names the hovered object (inventory_tip.h).
    CInventoryTip& GetTip() const { return *m_tip; }

    void Step(bool showList, bool updateZoom, double time, double step);
    /// True over a cell.
    bool UpdateHover(Engine::CPoint point, double step);
    Engine::CPoint GetHoverPoint() const { return m_hoverPoint; }
    int GetHoveredCell() const { return m_hoveredCell; }
    /// The right button cancels. A left press takes the object whose picture the frame on screen showed at the point
    /// when the press came, though the pictures may have slid on since.
    void OnClick(bool cancel, Engine::CPoint point, double time, double step);
    /// At the end of a frame that is to be drawn, after `polls` polls of the mouse: where it shows each picture.
    void RememberWhatIsShown(int64_t polls);
    /// The frames drawn since showed no panel.
    void ForgetWhatIsShown() { m_shownPictures.Forget(); }
    /// An index that names no quest object throws.
    void Serialize(Engine::CArchive& archive);

    // What is carried.
    const std::vector<CInventoryItem>& GetItems() const { return m_items; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    bool Contains(const CQuestObject& object) const { return IndexOf(object) != kNoCell; }
    int IndexOf(const CQuestObject& object) const;
    /// Gives the object's cell. A part gets the cell of its holder.
    int FindOrAddObject(CQuestObject& object, bool* added = nullptr);
    int TakeObject(CQuestObject& object, bool fly, bool quiet);
    void RemoveObject(const CQuestObject& object);
    /// Gives the object's cell to `replacement`, so that the cells after it stay where they are; an object in the hand
    /// is let go, as it is no longer carried. A replacement that is carried already keeps its own cell, and the
    /// object's closes up as `RemoveObject` does it.
    void ReplaceObject(const CQuestObject& object, CQuestObject& replacement);

    // What flies to the panel without getting a cell: parts, objects of the list and coins.
    const std::vector<CQuestObject*>& GetPendingUnits() const { return m_pendingUnits; }
    void AddPendingUnit(CQuestObject& object) { m_pendingUnits.push_back(&object); }
    void RemovePendingUnit(const CQuestObject& object);
    void LandPendingUnits(double time, double step);

    // The object that follows the cursor.
    CQuestObject* GetSelected() const { return m_selected; }
    /// From the cursor to the centre of its picture.
    Engine::CPoint GetGrabOffset() const { return m_grabOffset; }
    void Select(CQuestObject& object);
    /// Where the selected object's picture was last drawn, centred on that point of the screen; its way back to its
    /// cell starts there, which is not at the cursor where a close-up keeps the picture within its window.
    void SetSelectedSeenAt(const Engine::CVector2& point) { m_selectedSeenAt = point; }
    /// The size of the selected object's picture drawn at the scale, the frame that stands for it in the inventory;
    /// (0, 0) without one.
    Engine::CVector2 GetSelectedSize(float scale) const;
    void Deselect(bool flyBack);
    void DropSelection() { Deselect(false); }

    // Cells.
    /// May lie at or past the item count.
    int CellAt(Engine::CPoint point) const;
    /// The centre.
    Engine::CVector2 GetCellPosition(int index) const;
    /// (0, 0) for an object that is not carried.
    Engine::CVector2 GetCellScreenPosition(const CQuestObject& object) const;
    /// On the screen, by the name of the object's block.
    std::optional<Engine::CPoint> FindCellOfNamedObject(std::string_view name) const;

    /// One cell to the right (+1) or to the left (-1).
    void Scroll(int direction, bool fast);
    void ScrollToEnd();
    int GetFirstVisible() const { return m_firstVisible; }
    int GetMaxFirstVisible() const;

    // Effects.
    void AttachItemEffect(int index);
    /// Puts it on a cell or on a slot of the list.
    void AddCellEffect(EffectRef effect, bool inList, int index);
    /// The trail of a flight that has ended.
    void AddArrivalEffect(EffectRef effect, bool inList);

    // Drawing, under the interface view.
    /// With the border.
    void DrawCells();
    void DrawFlights() const;
    void DrawCellEffects(bool inList) const;
    /// In screen coordinates.
    void DrawArrivalEffects(bool inList) const;
    /// The picture of the selected object, centred on a point of the current transform and cut to the clip, a
    /// rectangle of the same; nothing without one.
    void DrawSelected(const Engine::CVector2& point, float scale, const std::optional<Engine::CRectF>& clip = {},
                      float alpha = 1.0f) const;

private:
    struct Effect
    {
        EffectRef instance;
        bool inList = false;
    };

    struct ShownPicture
    {
        CQuestObject* object = nullptr;
        /// Of the cell that the picture fills, in the panel's coordinates.
        float left = 0;
    };

    bool HasItem(int index) const { return index >= 0 && index < GetItemCount(); }
    std::vector<ShownPicture> GetPicturesNow() const;
    /// The topmost, or null over no picture or outside the cells.
    CQuestObject* FindPictureAt(const std::vector<ShownPicture>& pictures, Engine::CPoint point) const;
    /// The pictures as the screen showed them when the mouse's last press came.
    std::vector<ShownPicture> GetPicturesUnderPress() const;
    void EraseItem(int index);
    bool CanSelect(const CQuestObject& object) const;
    void UpdateScrolling();
    void UpdateItems(bool updateZoom, float step);
    float GetLift(const CInventoryItem& item) const;
    void DrawCell(int index) const;
    void DrawCounter(const Engine::CVector2& point, const CQuestObject& object) const;

    InventoryLayout m_layout;
    std::vector<CInventoryItem> m_items;
    std::vector<CQuestObject*> m_pendingUnits;
    CQuestObject* m_selected = nullptr;
    Engine::CPoint m_grabOffset;
    std::optional<Engine::CVector2> m_selectedSeenAt;
    Engine::CPoint m_hoverPoint;
    int m_hoveredCell = kNoCell;
    /// Where each of the last frames showed the pictures.
    Engine::CShownFrames<std::vector<ShownPicture>> m_shownPictures;

    int m_firstVisible = 0;
    int m_scrollDirection = 0;
    int m_pendingScrollSteps = 0;
    Engine::CRefPointer<CEaseInOutTween> m_scrollSlide;

    float m_zoomTime = 0;
    float m_zoomAmount = 0;
    std::vector<Effect> m_cellEffects;
    std::vector<Effect> m_arrivalEffects;

    std::unique_ptr<CInventoryList> m_list;
    std::unique_ptr<CInventoryFrame> m_frame;
    std::unique_ptr<CInventoryTip> m_tip;
};
