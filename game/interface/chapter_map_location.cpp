#include "game/interface/chapter_map_location.h"

#include "engine/geometry/spline.h"
#include "sdk/place/place_object_node.h"

#include <utility>

CChapterMapLocation::CChapterMapLocation(CPlaceObjectNode& object, int locationIndex, float highlight)
    : m_object(&object), m_locationIndex(locationIndex), m_position(object.GetWorldAnchor()),
      m_bounds(object.GetWorldBounds()), m_highlight(highlight)
{
    if (object.GetObject().GetSpline())
        BuildOutline();
}

void CChapterMapLocation::BuildOutline()
{
    constexpr float kTolerance = 2.0f;
    m_outline = m_object->GetWorldSpline().Flatten(kTolerance);
    for (const Engine::CVector3& point : m_outline)
        m_bounds.Include(point.x, point.y);
}

bool CChapterMapLocation::Contains(const Engine::CVector2& point) const
{
    return m_bounds.Contains(point) && (m_outline.empty() || m_outline.ContainsPoint(point));
}

void CChapterMapLocation::StartReveal(Engine::CRefPointer<CTimeNode> clock, double duration, double delay,
                                      int locationIndex)
{
    m_pendingReveal = locationIndex;
    m_reveal = MakeTween(std::move(clock), 0, 1, delay, duration, 0, 0);
}

std::optional<int> CChapterMapLocation::UpdateReveal()
{
    if (!m_reveal)
        return std::nullopt;
    const bool begun = m_reveal->GetProgress() > 0;
    if (m_reveal->IsFinished())
        m_reveal = nullptr;
    return begun ? std::exchange(m_pendingReveal, std::nullopt) : std::nullopt;
}

std::optional<float> CChapterMapLocation::GetRevealProgress() const
{
    return m_reveal ? std::optional(m_reveal->GetValue()) : std::nullopt;
}

bool CChapterMapLocation::UpdateHighlight(bool hovered, float change)
{
    const bool resting = !m_fadingIn && !m_fadingOut;
    const bool begins = resting && m_highlight == 0 && hovered;
    m_fadingIn |= begins;
    m_fadingOut |= resting && m_highlight == 1 && !hovered;

    if (m_fadingIn)
    {
        m_highlight += change;
        m_fadingIn = m_highlight < 1;
    }
    if (m_fadingOut)
    {
        m_highlight -= change;
        m_fadingOut = m_highlight > 0;
    }
    m_highlight = Engine::ClampUnit(m_highlight);
    return begins;
}

void CChapterMapLocation::Reset()
{
    enabled = false;
    m_highlight = 0;
    m_fadingIn = false;
    m_fadingOut = false;
}
