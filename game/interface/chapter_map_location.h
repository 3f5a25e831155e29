#pragma once

#include "engine/geometry/polygon.h"
#include "engine/geometry/rect.h"
#include "game/common/timeline.h"

#include <optional>

class CPlaceObjectNode;

/// The symbol of one location on the chapter map.
class CChapterMapLocation
{
public:
    /// The index is that of the chapter's location list, or -1. The highlight holds until the first reset.
    CChapterMapLocation(CPlaceObjectNode& object, int locationIndex, float highlight);

    /// Of the layer "locations".
    CPlaceObjectNode& GetObject() const { return *m_object; }
    int GetLocationIndex() const { return m_locationIndex; }
    const Engine::CVector2& GetPosition() const { return m_position; }
    bool Contains(const Engine::CVector2& point) const;

    /// Lets the name plate swing in after the delay, with the scene of that location.
    void StartReveal(Engine::CRefPointer<CTimeNode> clock, double duration, double delay, int locationIndex);
    /// Gives the location index once, when the reveal begins.
    std::optional<int> UpdateReveal();
    /// Nothing unless a reveal is due or running.
    std::optional<float> GetRevealProgress() const;

    /// True when the highlight begins to rise.
    bool UpdateHighlight(bool hovered, float change);
    float GetHighlight() const { return m_highlight; }
    void Reset();

    /// Of open tasks.
    int count = 0;
    /// The player can go there.
    bool enabled = true;
    bool complete = false;
    /// Seconds on the map since then.
    float completionTime = 0;
    /// Where the name plate was drawn last.
    Engine::CRect label;

private:
    void BuildOutline();

    CPlaceObjectNode* m_object;
    int m_locationIndex;
    Engine::CVector2 m_position;
    Engine::CRectF m_bounds;
    Engine::CPolygon m_outline;
    TweenRef m_reveal;
    std::optional<int> m_pendingReveal;
    float m_highlight = 0;
    bool m_fadingIn = false;
    bool m_fadingOut = false;
};
