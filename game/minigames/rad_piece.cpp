#include "game/minigames/rad_piece.h"

namespace
{

/// Seconds.
constexpr double kFadeTime = 0.5;
constexpr double kHideDelay = 0.15;
constexpr double kHighlightInTime = 0.15;
constexpr double kHighlightOutTime = 0.1;

} // namespace

void CRadPiece::SetHovered(bool hovered)
{
    if (hovered ? GetHighlight() < 1 : GetHighlight() > 0)
    {
        m_highlightIn = hovered;
        m_highlightOut = !hovered;
    }
}

void CRadPiece::Step(const Engine::CRefPointer<CTimeNode>& timeline)
{
    if (m_show && !m_level.IsRunning())
        m_level.Follow(MakeTween(timeline, GetLevel(), 1, 0, kFadeTime, 0, 1));
    if (m_hide && !m_level.IsRunning())
        m_level.Follow(MakeTween(timeline, GetLevel(), 0, kHideDelay, kFadeTime, 1, 0));
    if (m_highlightIn && !m_highlight.IsRunning())
        m_highlight.Follow(MakeTween(timeline, GetHighlight(), 1, 0, kHighlightInTime, 0, 1));
    if (m_highlightOut && !m_highlight.IsRunning())
        m_highlight.Follow(MakeTween(timeline, GetHighlight(), 0, 0, kHighlightOutTime, 1, 0));

    if (m_highlight.Step())
        m_highlightIn = m_highlightOut = false;
    if (m_level.Step())
    {
        m_show = m_show && GetLevel() < 1;
        m_hide = m_hide && GetLevel() > 0;
    }
}
