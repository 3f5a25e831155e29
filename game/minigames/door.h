#pragma once

#include "game/minigames/mini_game_base.h"

/// A mini-game without a puzzle: it shows the frame alone, and ends only by its buttons.
class CMiniGameDoor final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override
    {
        MiniGameBase::Start();
        m_app.RunLoadingJob(false);
    }
    void Draw() override {}
    /// The dialogs go with the game.
    void Unload() override {}
};
