#include "engine/core/format.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/ho_controller.h"

namespace LogicSDK
{
namespace
{

struct RequiredProperty
{
    BlockKind kind;
    std::string_view name;
};

constexpr RequiredProperty kRequiredProperties[] = {
    {BlockKind::Object, PropertyName::kInitFlags},
    {BlockKind::Object, PropertyName::kPlaceObject},
    {BlockKind::Location, PropertyName::kLocationInitFlags},
    {BlockKind::Summator, PropertyName::kSummatorType},
    {BlockKind::ActionObject, PropertyName::kActionObjectFlags},
    {BlockKind::Init, PropertyName::kHiddenObjectIndex},
    {BlockKind::Terminator, PropertyName::kHiddenObjectIndex},
};

/// A consequence of an action that does not merely feed a counter, a summator, a mini-game or a lock.
bool IsDirectConsequence(const CLogicConnector& connector)
{
    const BlockKind target = connector.GetTargetBlock().GetKind();
    return connector.GetSourcePin().Is(ActionPin::Consequences) && target != BlockKind::Counter &&
           target != BlockKind::ActionObject && target != BlockKind::Summator;
}

/// Whether the action uses something up, so that the player cannot simply repeat it.
bool HappensOnce(const CLogicConnector& consequence)
{
    using enum ActionFlag;
    const ConnectorFlags effect = LogicBlock::GetConnectorFlags(consequence);
    if (effect == ConnectorFlags{ConnectorFlag::Deactivate, ConnectorFlag::Hide} || effect == ConnectorFlag::Pickup)
        return true;

    const ActionFlags action = LogicBlock::GetActionFlags(consequence.GetSourceBlock());
    return action == ActionFlags{HideSelected, HideClicked} || action == ActionFlags{HideSelected, DeactivateClicked} ||
           action == ActionFlags{HideSelected, HideClicked, DeactivateClicked};
}

void ValidateConnector(CLogicDocument& document, CLogicConnector& connector)
{
    document.ClearConnectorError(connector);

    const bool isDirect = IsDirectConsequence(connector);
    if (isDirect && !HappensOnce(connector))
        document.ReportConnectorError(connector, "Quest error");

    const BlockKind source = connector.GetSourceBlock().GetKind();
    const bool needsFlags = isDirect || source == BlockKind::Message || source == BlockKind::Init;
    if (needsFlags && !connector.GetProperties().Has(PropertyName::kConnectorFlags))
        document.ReportConnectorError(connector, "Property ConnectorFlags does not exist");
}

} // namespace

void CLogicHOController::Validate()
{
    CLogicDocument& document = GetDocument();
    for (CLogicBlock* block : document.GetBlocks())
    {
        document.ClearBlockError(*block);
        for (CLogicConnector* connector : block->GetAllOutgoing())
            ValidateConnector(document, *connector);

        for (const RequiredProperty& required : kRequiredProperties)
        {
            if (required.kind == block->GetKind() && !block->GetProperties().Has(required.name))
                document.ReportBlockError(*block, Engine::FormatString("Property %s does not exist\n", required.name));
        }
    }
}

} // namespace LogicSDK
