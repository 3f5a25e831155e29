#pragma once

#include "engine/core/string.h"
#include "engine/geometry/spline.h"
#include "game/chapter/chapter_component.h"
#include "game/chapter/chapter_effects.h"

#include <utility>
#include <vector>

/// Shows a location's list of objects to find on the inventory panel, in words or in pictures. An entry takes a slot
/// only while its group has an enabled object. Positions are the panel's.
class CInventoryList : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    void LayoutListSlots();
    void Step(bool showList, double step);
    /// It is on screen, or fading.
    bool IsShown() const { return m_shown; }
    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }

    /// The number of slots in use for an object that has none.
    int GetClassicListIndex(const CLocation& location, const CQuestObject& object) const;
    Engine::CPoint GetSlotCentre(int slot) const;
    /// (0, 0) for an object without a slot.
    Engine::CPoint GetListSlotCentre(const CLocation& location, const CQuestObject& object) const;

    /// Sets a pen of that effect off through an entry.
    void StartListStroke(std::string_view effectName, int slot);
    void ClearListStrokes();
    /// Draws the names, then their strokes, then the pens, and counts the groups as it goes.
    void DrawList(const CLocation& location);
    /// For each group of the list drawn last: its enabled objects, and those of them not found yet.
    const std::vector<std::pair<int, int>>& GetGroupCounts() const { return m_groupCounts; }
    /// The room that a counter text with two numbers needs at most.
    Engine::CVector2 MeasureCounterText(std::string_view id = "CLASSIC_HO_COUNTER") const;

    // The picture list.
    Engine::CPoint GetGridCellCentre(int index, Engine::CPoint cellSize) const;
    bool IsShownInPictureList(const CLocation& location, const CQuestObject& object) const;
    void DrawPictureListHighlights(const CLocation& location) const;
    /// How many of the list are found, of how many: where pictures take the places of those found, nothing else says
    /// how many are still to come.
    Engine::CString GetCounterText(const CLocation& location) const;

private:
    struct Stroke
    {
        int slot = 0;
        Engine::CSpline path;
        /// The second pen, if there is one, runs the other way.
        EffectRef pen;
        EffectRef secondPen;
    };

    Engine::CPoint GetSlot(int slot) const;
    void MovePens() const;

    int m_perRow = 1;
    int m_left = 0;
    int m_columnWidth = 0;
    int m_lineHeight = 0;
    int m_rowHeight = 0;
    bool m_shown = false;
    float m_alpha = 0;
    std::vector<Stroke> m_strokes;
    std::vector<std::pair<int, int>> m_groupCounts;
};
