#pragma once

#include "game/chapter/chapter_component.h"

/// Starts the mini-games and locks that blocks ask for, and takes their results.
class CChapterActivities : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    void StartMiniGame(CActionObjectBlockHandler& handler, bool disableZoomIn);
    /// From the start of a mini-game by its block until its result.
    bool HasMiniGameRecord() const { return m_miniGameStart != nullptr; }
    /// Won or skipped.
    void OnMiniGameFinished();
    void OnMiniGameClosed();

    void CreateObjectByClass(CActionObjectBlockHandler& handler);
    void SkipLogicObjectController(double time, double step);

    /// Acts on its first call only.
    void StartAtPrefixedBlock(double time, double step);

private:
    CActionObjectBlockHandler* m_miniGameStart = nullptr;
    bool m_prefixedBlockTried = false;
};
