#pragma once

#include "game/chapter/logic_event.h"

/// The run-time side of one logic block. It lives as long as the chapter.
class CLogicBlockHandler
{
public:
    explicit CLogicBlockHandler(CPartGame& game) : m_game(game) {}
    CLogicBlockHandler(const CLogicBlockHandler&) = delete;
    CLogicBlockHandler& operator=(const CLogicBlockHandler&) = delete;
    virtual ~CLogicBlockHandler() = default;

    CPartGame& GetGame() const { return m_game; }

    virtual void OnEvent(const LogicEvent& event) = 0;
    /// The handler's share of a saved game.
    virtual void Serialize(Engine::CArchive&) {}

protected:
    CPartGame& m_game;
};
