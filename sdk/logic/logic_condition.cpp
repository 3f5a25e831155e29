#include "sdk/logic/logic_condition.h"

#include "engine/core/exception.h"
#include "sdk/logic/block_classes.h"
#include "sdk/logic/block_properties.h"

namespace LogicCondition
{
namespace
{

using namespace LogicSDK;

ObjectState StateOfTarget(const CLogicConnector& test, const StateQuery& stateOf)
{
    const CLogicObjectBlock* object = CLogicObjectBlock::Cast(&test.GetTargetBlock());
    const std::optional<ObjectState> state = object ? stateOf(*object) : std::nullopt;
    if (!state)
    {
        throw Engine::CException("Condition block '%s' tests block '%s', which has no quest object",
                                 test.GetSourceBlock().GetName(), test.GetTargetBlock().GetName());
    }
    return *state;
}

bool Holds(const CLogicConnector& test, ObjectState state)
{
    struct Aspect
    {
        ConditionFlag wantsTrue;
        ConditionFlag wantsFalse;
        bool value;
    };

    const ConditionFlags wanted = LogicBlock::GetConditionConnectorFlags(test);
    const auto operation = LogicBlock::GetConditionConnectorOperation(test);
    int passed = 0;
    int failed = 0;
    for (const Aspect& aspect : {Aspect{ConditionFlag::Active, ConditionFlag::Inactive, state.active},
                                 Aspect{ConditionFlag::Hidden, ConditionFlag::Visible, state.hidden},
                                 Aspect{ConditionFlag::Found, ConditionFlag::NotFound, state.found}})
    {
        if (wanted.Has(aspect.value ? aspect.wantsFalse : aspect.wantsTrue))
            ++failed;
        else if (wanted.Has({aspect.wantsTrue, aspect.wantsFalse}))
            ++passed;
    }

    if (operation.Has(ConditionOperation::All))
        return passed > 0 && failed == 0;
    return operation.Has(ConditionOperation::Any) && passed > 0;
}

} // namespace

bool Evaluate(const CLogicBlock& condition, const StateQuery& stateOf)
{
    const bool needsAll = LogicBlock::GetConditionBlockOperation(condition).Has(ConditionOperation::All);
    for (const CLogicConnector* test : condition.Pin(ConditionPin::Tests).GetOutgoing())
    {
        if (Holds(*test, StateOfTarget(*test, stateOf)) != needsAll)
            return !needsAll;
    }
    return needsAll;
}

} // namespace LogicCondition
