#pragma once

#include <functional>
#include <optional>

namespace LogicSDK
{
class CLogicBlock;
class CLogicObjectBlock;
} // namespace LogicSDK

namespace LogicCondition
{

struct ObjectState
{
    bool active = false;
    bool hidden = false;
    bool found = false;
};

/// The state of the quest object that was made for a block; nothing when there is none.
using StateQuery = std::function<std::optional<ObjectState>(const LogicSDK::CLogicObjectBlock&)>;

/// Whether a condition block holds. Throws `CException` for a missing property and for a test that leads to no quest
/// object.
bool Evaluate(const LogicSDK::CLogicBlock& condition, const StateQuery& stateOf);

} // namespace LogicCondition
