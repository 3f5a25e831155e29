#pragma once

#include "game/chapter/fwd.h"

/// One concern of a running chapter. It owns its state and reaches the other concerns through the chapter.
/// All components are made with the chapter, before anything is loaded, so their constructors ask nothing of it.
class CChapterComponent
{
public:
    explicit CChapterComponent(CPartGame& game) : m_game(game) {}
    CChapterComponent(const CChapterComponent&) = delete;
    CChapterComponent& operator=(const CChapterComponent&) = delete;

protected:
    ~CChapterComponent() = default;

    CPartGame& m_game;
};
