#include "game/minigames/constellation_figure.h"

using namespace Engine;
using Geometry::CSplinePoint;
using Geometry::HandleType;

namespace
{

/// Outline points closer than this are one star.
constexpr float kSameStarDistance = 5;
/// Seconds.
constexpr double kGlowFadeTime = 1;
constexpr double kGlowTime = 2;

} // namespace

CConstellationFigure::CConstellationFigure(CSpline outline)
    : m_outline(std::move(outline)), m_groups(m_outline.GetPoints().size(), kNoGroup), m_reached(m_groups.size())
{
    m_path.SetClosed(false);
    BuildGroups();
}

float CConstellationFigure::DistanceTo(int32_t star, const CVector3& point) const
{
    return (m_outline.GetPoint(star).position - point).Length();
}

// A repeat of a star enters the point before it into that star's group, which is what opens a loop both ways.
void CConstellationFigure::BuildGroups()
{
    for (int32_t star = 0; star < m_outline.GetPointCount(); ++star)
    {
        bool repeat = false;
        for (int32_t other = 0; other < m_outline.GetPointCount(); ++other)
        {
            if (!(DistanceTo(other, m_outline.GetPoint(star).position) < kSameStarDistance))
                continue;
            int32_t& group = m_groups[std::exchange(repeat, true) ? other - 1 : other];
            if (group == kNoGroup)
                group = star;
        }
    }
}

bool CConstellationFigure::MayFollow(int32_t star) const
{
    if (m_groups[star] == kNoGroup)
        return star < m_path.GetPointCount();
    return m_reachedCount == 0 || std::abs(m_lastStar - star) == 1 || m_groups[m_lastStar] == m_groups[star];
}

std::optional<CVector2> CConstellationFigure::TryAddPoint(CVector2 point, float reach)
{
    int32_t star = 0;
    while (star < m_outline.GetPointCount() && (m_reached[star] || !(DistanceTo(star, CVector3(point)) < reach)))
        ++star;
    if (star == m_outline.GetPointCount() || !MayFollow(star))
        return std::nullopt;

    const CVector3 position = m_outline.GetPoint(star).position;
    m_reached[star] = true;
    ++m_reachedCount;
    m_lastStar = star;
    if (IsDone())
        m_path = m_outline;
    else
        ExtendPath(position);
    return position.XY();
}

void CConstellationFigure::ExtendPath(const CVector3& star)
{
    if (m_path.GetPointCount() > 1)
        m_path.GetPoints().pop_back();
    m_path.AddPoint({star, star, star, HandleType::Smooth, HandleType::Smooth});
    // Its far handles give the free end a share of the length table, which is not rebuilt while it moves.
    m_path.AddPoint({star, {}, {}, HandleType::Smooth, HandleType::Smooth});
    m_path.BuildLengthTable();
}

void CConstellationFigure::MoveFreeEnd(CVector2 point)
{
    if (IsDone() || m_path.GetPointCount() < 2)
        return;
    CSplinePoint& end = m_path.GetPoints().back();
    end.position = CVector3(point);
    const CVector3 third = (end.position - m_path.GetPoint(m_path.GetPointCount() - 2).position) * (1.0f / 3);
    end.inHandle = end.position - third;
    end.outHandle = end.position + third;
}

bool CConstellationFigure::Update(const CRefPointer<CTimeNode>& timeline)
{
    if (!IsDone() || m_finished)
        return false;
    if (!m_highlight.IsRunning())
        m_highlight.Follow(MakeTween(timeline, 0, 1, 0, kGlowFadeTime, 0, 1));
    if (m_highlight.Step())
    {
        m_finished = std::exchange(m_fadingOut, true);
        if (!m_finished)
            m_highlight.Follow(MakeTween(timeline, 1, 0, kGlowTime, kGlowFadeTime, 0, 1));
    }
    return m_fadingOut && GetHighlight() < 1 && !std::exchange(m_dimming, true);
}
