#pragma once

#include "game/minigames/piece_effects.h"

/// How much shows of a stone or of the image on it, and of the stone's outline. A request waits for the fade before it.
class CRadPiece
{
public:
    explicit CRadPiece(float level) : m_level(level) {}

    /// Both from 0 to 1.
    float GetLevel() const { return m_level.Get(); }
    float GetHighlight() const { return m_highlight.Get(); }

    void Show() { m_show = true; }
    void Hide() { m_hide = true; }
    void SetHovered(bool hovered);
    void Step(const Engine::CRefPointer<CTimeNode>& timeline);

private:
    TweenedValue m_level;
    bool m_show = false;
    bool m_hide = false;

    TweenedValue m_highlight;
    bool m_highlightIn = false;
    bool m_highlightOut = false;
};
