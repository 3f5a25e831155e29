#pragma once

#include "game/chapter/logic_block_handler.h"

/// Gateway to a mini-game, a lock or a hidden-object search.
class CActionObjectBlockHandler final : public CLogicBlockHandler
{
public:
    CActionObjectBlockHandler(CPartGame& game, LogicSDK::CLogicBlock& block);

    void OnEvent(const LogicEvent& event) override;
    void Serialize(Engine::CArchive& archive) override;

    LogicSDK::CLogicBlock& GetBlock() const { return m_block; }
    bool IsMiniGame() const { return m_miniGame; }
    bool IsController() const { return m_controller; }

    bool done = false;
    /// Connections switch these two: it can be completed, and it can be skipped.
    bool enabled = false;
    bool secondOption = false;

private:
    LogicSDK::CLogicBlock& m_block;
    bool m_miniGame = false;
    bool m_controller = false;
};

/// Shows a line of text, or the words of a person.
class CMessageBlockHandler final : public CLogicBlockHandler
{
public:
    CMessageBlockHandler(CPartGame& game, LogicSDK::CLogicBlock& block) : CLogicBlockHandler(game), m_block(block) {}

    void OnEvent(const LogicEvent& event) override;

    LogicSDK::CLogicBlock& GetBlock() const { return m_block; }

private:
    LogicSDK::CLogicBlock& m_block;
};
