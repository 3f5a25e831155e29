#pragma once

#include "game/chapter/chapter_component.h"

#include <memory>

class CQuestInventoryHint;

/// Names the inventory object under the cursor, after a while.
class CInventoryTip : public CChapterComponent
{
public:
    explicit CInventoryTip(CPartGame& game);
    ~CInventoryTip();

    void Load();
    /// Null before Load.
    CQuestInventoryHint* GetHint() const { return m_hint.get(); }

    /// The cursor is on the panel: over no cell, over a cell past the carried objects (no object), or over an object.
    /// True when the tip takes notice of the object.
    bool Hover(bool overCell, const CQuestObject* object, double step);
    void Hide();
    void UpdateFade(double time, double step);

private:
    bool IsAllowed() const;
    void Open(const CQuestObject& object);

    std::unique_ptr<CQuestInventoryHint> m_hint;
    const CQuestObject* m_object = nullptr;
    float m_delay = 0;
    float m_timer = 0;
};
