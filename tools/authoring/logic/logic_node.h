#pragma once

#include "sdk/logic/block_properties.h"

namespace Authoring
{

/// A handle to a block under construction, valid as long as its builder. Every operation returns a handle again, so
/// that a block's part in the story reads as one sentence:
///
///     logic.Use(key, chest).UsesUpItem().Deactivate(chest).Show(map).After(0.5f);
///
/// Properties take their type from the value: a literal is a "string", a whole number an "int". Whatever the logic
/// rules refuse throws `CLogicException`.
class CLogicNode
{
public:
    explicit CLogicNode(LogicSDK::CLogicBlock& block);

    LogicSDK::CLogicBlock& GetBlock() const { return *m_block; }

    /// Sets a property of the block.
    template <class T>
    CLogicNode Set(std::string_view property, T value) const
    {
        m_block->GetProperties().Set(property, Stored(std::move(value)));
        return *this;
    }

    // How an object or a location starts.
    CLogicNode Hidden() const;
    CLogicNode Inactive() const;
    /// A mini-game or lock that waits for Enable.
    CLogicNode Disabled() const;

    // For actions.
    /// A further object that starts the action.
    CLogicNode AlsoOn(const CLogicNode& object) const;
    CLogicNode UsesUpItem() const { return AddActionFlag(LogicSDK::ActionFlag::HideSelected); }
    CLogicNode HidesClicked() const { return AddActionFlag(LogicSDK::ActionFlag::HideClicked); }
    CLogicNode DeactivatesClicked() const { return AddActionFlag(LogicSDK::ActionFlag::DeactivateClicked); }

    /// For conditions: adds a test of an object. All of the flags must hold, or any of them.
    CLogicNode Tests(const CLogicNode& object, LogicSDK::ConditionFlags flags,
                     LogicSDK::ConditionOperation operation = LogicSDK::ConditionOperation::All) const;

    /// Draws a connector from the block's output to the target's input. The output is the block's main one (a
    /// condition's True, a memory's First, a counter's Each) until From or Otherwise chooses another.
    CLogicNode Trigger(const CLogicNode& target, LogicSDK::ConnectorFlags flags = {}) const;
    CLogicNode Activate(const CLogicNode& target) const { return Trigger(target, Effect::Activate); }
    CLogicNode Deactivate(const CLogicNode& target) const { return Trigger(target, Effect::Deactivate); }
    CLogicNode Show(const CLogicNode& object) const { return Trigger(object, Effect::Show); }
    CLogicNode Hide(const CLogicNode& object) const { return Trigger(object, Effect::Hide); }
    /// Shows and activates; hides and deactivates.
    CLogicNode Reveal(const CLogicNode& object) const { return Trigger(object, {Effect::Show, Effect::Activate}); }
    CLogicNode Remove(const CLogicNode& object) const { return Trigger(object, {Effect::Hide, Effect::Deactivate}); }
    CLogicNode PickUp(const CLogicNode& object) const { return Trigger(object, Effect::Pickup); }
    CLogicNode CountUp(const CLogicNode& object) const { return Trigger(object, Effect::CountUp); }
    CLogicNode CountDown(const CLogicNode& object) const { return Trigger(object, Effect::CountDown); }
    CLogicNode MoveTo(const CLogicNode& location) const { return Trigger(location, Effect::MoveToLocation); }
    CLogicNode Enable(const CLogicNode& puzzle) const { return Trigger(puzzle, Effect::EnableBlock); }
    CLogicNode Play(const CLogicNode& miniGame) const { return Trigger(miniGame, Effect::StartMiniGame); }

    CLogicNode From(LogicSDK::PinRole output) const;
    /// The second output: a condition's False, a memory's Other.
    CLogicNode Otherwise() const;

    /// Sets a property of the connector that this sentence drew last.
    template <class T>
    CLogicNode With(std::string_view property, T value) const
    {
        GetConnector().GetProperties().Set(property, Stored(std::move(value)));
        return *this;
    }

    CLogicNode After(float seconds) const { return With(LogicSDK::PropertyName::kDelay, seconds); }
    LogicSDK::CLogicConnector& GetConnector() const;

private:
    using Effect = LogicSDK::ConnectorFlag;

    template <class T>
    static Engine::Reflection::CValue Stored(T value)
    {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            return Engine::Reflection::CValue(Engine::CString(value));
        else
            return Engine::Reflection::CValue(std::move(value));
    }

    CLogicNode AddActionFlag(LogicSDK::ActionFlag flag) const;
    CLogicNode Continuing(LogicSDK::CLogicConnector& connector) const;

    LogicSDK::CLogicBlock* m_block;
    /// Null for a block that fires nothing.
    LogicSDK::CLogicPin* m_output;
    LogicSDK::CLogicConnector* m_connector = nullptr;
};

/// Joins two pins as an editor would: with the controller's consent, the ports set and the default properties.
LogicSDK::CLogicConnector& Connect(LogicSDK::CLogicPin& source, LogicSDK::CLogicPin& target);

} // namespace Authoring
