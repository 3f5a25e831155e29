#pragma once

#include "game/chapter/logic_block_handler.h"

#include <cstdint>
#include <optional>

/// The handler of a block that is neither an object nor a location.
class CPlainBlockHandler : public CLogicBlockHandler
{
public:
    CPlainBlockHandler(CPartGame& game, LogicSDK::CLogicBlock& block) : CLogicBlockHandler(game), m_block(block) {}

    LogicSDK::CLogicBlock& GetBlock() const { return m_block; }
    /// Marks the block as reached, then reacts.
    void OnEvent(const LogicEvent& event) final;

protected:
    virtual void React(const LogicEvent& event) = 0;

    LogicSDK::CLogicBlock& m_block;
};

/// What is remembered of a click or a use. CLogicRunner carries the action out.
class CActionBlockHandler final : public CPlainBlockHandler
{
public:
    CActionBlockHandler(CPartGame& game, LogicSDK::CLogicBlock& block);

    void Serialize(Engine::CArchive& archive) override;
    /// It has a scene, which must not start while another one plays.
    bool WaitsForOtherScenes() const { return m_waitsForOtherScenes; }
    /// The map counts it as a task.
    bool IsCounted() const { return m_counted; }

    bool ran = false;

private:
    void React(const LogicEvent&) override {}

    bool m_waitsForOtherScenes = false;
    bool m_counted = false;
};

/// Gateway to a mini-game, a lock or a hidden-object search.
class CActionObjectBlockHandler final : public CPlainBlockHandler
{
public:
    CActionObjectBlockHandler(CPartGame& game, LogicSDK::CLogicBlock& block);

    void Serialize(Engine::CArchive& archive) override;
    bool IsMiniGame() const { return m_miniGame; }
    bool IsController() const { return m_controller; }
    bool IsSearch() const { return !m_miniGame && !m_controller; }
    /// The search lists pictures instead of words.
    bool IsPictureHidden() const { return m_pictureHidden; }
    /// The map counts it as a task.
    bool IsCounted() const { return m_counted; }

    bool done = false;
    /// Connections switch these two: it can be completed, and it can be skipped.
    bool enabled = false;
    bool secondOption = false;

private:
    void React(const LogicEvent& event) override;

    bool m_miniGame = false;
    bool m_controller = false;
    bool m_pictureHidden = false;
    bool m_counted = false;
};

/// Tells the first event, or every n-th, from the others.
class CMemoryBlockHandler final : public CPlainBlockHandler
{
public:
    CMemoryBlockHandler(CPartGame& game, LogicSDK::CLogicBlock& block);

    void Serialize(Engine::CArchive& archive) override;

private:
    void React(const LogicEvent& event) override;

    bool m_fired = false;
    int32_t m_count = 0;
    std::optional<int32_t> m_maxCounter;
};

/// Shows a line of text, or the words of a person.
class CMessageBlockHandler final : public CPlainBlockHandler
{
public:
    using CPlainBlockHandler::CPlainBlockHandler;

private:
    void React(const LogicEvent& event) override;
    bool IsPersonAtLeft(const CPlaceObjectNode& person) const;
};

class CTerminatorBlockHandler final : public CPlainBlockHandler
{
public:
    using CPlainBlockHandler::CPlainBlockHandler;

private:
    void React(const LogicEvent& event) override;
};

class CConditionBlockHandler final : public CPlainBlockHandler
{
public:
    using CPlainBlockHandler::CPlainBlockHandler;

private:
    void React(const LogicEvent& event) override;
};

/// Fires when all of its inputs have fired, or whenever one does.
class CSummatorBlockHandler final : public CPlainBlockHandler
{
public:
    /// `sceneBlock` is the block of the search that the summator ends, or null.
    CSummatorBlockHandler(CPartGame& game, LogicSDK::CLogicBlock& block, LogicSDK::CLogicBlock* sceneBlock);

    void Serialize(Engine::CArchive& archive) override;
    void Fire(const LogicEvent& event);

private:
    void React(const LogicEvent& event) override;

    LogicSDK::CLogicBlock* m_sceneBlock;
    int32_t m_required;
    bool m_exact;
    bool m_reached = false;
    int32_t m_count = 0;
};
