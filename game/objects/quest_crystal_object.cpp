#include "game/objects/quest_crystal_object.h"

#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_event.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_layer_node.h"

using LogicSDK::ConnectorFlag;

namespace
{
void ApplyStateFlags(CQuestObject& coin, LogicSDK::ConnectorFlags flags)
{
    if (flags.Has(ConnectorFlag::Show))
        coin.Show();
    if (flags.Has(ConnectorFlag::Hide))
        coin.Hide();
    if (flags.Has({ConnectorFlag::Activate, ConnectorFlag::Deactivate}))
        coin.enabled = !flags.Has(ConnectorFlag::Deactivate);
}
} // namespace

CQuestCrystalObject::CQuestCrystalObject(CPartGame& game) : CQuestObject(game)
{
    m_coin = true;
    // Nothing shows these two, but content with coins has to have them.
    game.GetText("QUEST_CRYSTAL");
    game.GetResources().places.game->GetLayer("splines").GetObject("crystal");
}

void CQuestCrystalObject::OnObjectBlockAction(const LogicEvent& action)
{
    GetBlock().MarkReached();
    CQuestObject* coin =
        action.connection ? m_game.GetLogic().FindQuestObjectOfBlock(action.connection->GetTargetBlock()) : nullptr;
    if (!coin || !coin->IsCoin())
        return;

    const LogicSDK::ConnectorFlags flags = LogicBlock::GetConnectorFlags(*action.connection);
    if (coin->location && coin->location->IsHiddenObjectScene())
        ApplyStateFlags(*coin, flags);
    if (!flags.Has(ConnectorFlag::Pickup))
        return;

    // A coin that flies gets the pick-up once more when it has landed, and is counted then.
    if (action.spare)
        m_game.GetLogicRunner().FlyHiddenPartToInventory(*coin, !action.quiet, true, action.extra);
    else
        ++m_game.GetProfile().crystals;
}
