#include "game/chapter/block_handlers.h"

#include "engine/core/archive.h"
#include "engine/core/float_to_int.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_activities.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_progress.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/hidden_object_search.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/place/place_object_node.h"
#include "sdk/place/setting_references.h"

using namespace Engine;
using namespace LogicSDK;

namespace
{

FireOptions PassedOn(const LogicEvent& event)
{
    return {.quiet = event.quiet, .interactive = event.interactive};
}

void FireOutgoingConnections(const CPartGame& game, const LogicEvent& event, const CLogicPin& pin)
{
    for (CLogicConnector* connection : pin.GetOutgoing())
        game.GetLogicRunner().FireConnection(*connection, PassedOn(event), event.time, event.step);
}

/// Clearing wins.
void Switch(bool& option, ConnectorFlags flags, ConnectorFlag set, ConnectorFlag clear)
{
    option = (option || flags.Has(set)) && !flags.Has(clear);
}

/// Its two edges and its middle vote.
bool IsRectOnLeftHalf(const CChapterView& view, const CRect& rect)
{
    const CRectF box = rect.ToRectF();
    const int64_t left = RoundToInt(view.GetLocation().ToScreen({box.left, box.top}).x);
    const int64_t right = RoundToInt(view.GetLocation().ToScreen({box.right, box.bottom}).x);
    const int half = view.GetScreenSize().x / 2;
    return (left < half) + (right < half) + ((left + right) / 2 < half) >= 2;
}

} // namespace

void CPlainBlockHandler::OnEvent(const LogicEvent& event)
{
    m_block.MarkReached();
    React(event);
}

CActionBlockHandler::CActionBlockHandler(CPartGame& game, CLogicBlock& block) : CPlainBlockHandler(game, block)
{
    const CSettings& properties = block.GetProperties();
    // A scene of a file that the chapter lacks is to fail now, not at the click. Its sub-scene is looked for only
    // when a location plays it, and an action whose file no location shows runs without its scene.
    if (properties.Has("Scene"))
    {
        game.GetResources().placeHolder->GetFile(properties.Get<PlaceSceneIntervalRef>("Scene").file);
        m_waitsForOtherScenes = !properties.GetOr("SceneDontWaitForOtherScenes", false);
    }
    m_counted = properties.GetOr("CountThisQuest", false);
}

void CActionBlockHandler::Serialize(CArchive& archive)
{
    archive.Serialize(ran);
}

CActionObjectBlockHandler::CActionObjectBlockHandler(CPartGame& game, CLogicBlock& block)
    : CPlainBlockHandler(game, block)
{
    const auto type = LogicBlock::GetActionObjectType(block);
    m_miniGame = type.Has(ActionObjectType::MiniGame);
    m_controller = !m_miniGame && type.Has(ActionObjectType::Controller);

    const auto options = LogicBlock::GetActionObjectFlags(block);
    enabled = options.Has(ActionObjectFlag::Enabled);
    secondOption = options.Has(ActionObjectFlag::SecondOption);

    m_pictureHidden = block.GetProperties().GetOr("PictureHidden", false);
    m_counted = block.GetProperties().GetOr("CountThisQuest", false);
}

void CActionObjectBlockHandler::React(const LogicEvent& event)
{
    // Only a damaged saved game sends an event without a connection here.
    if (!event.connection)
        return;

    const ConnectorFlags flags = LogicBlock::GetConnectorFlags(*event.connection);
    Switch(enabled, flags, ConnectorFlag::EnableBlock, ConnectorFlag::DisableBlock);
    Switch(secondOption, flags, ConnectorFlag::SetSecondOption, ConnectorFlag::ClearSecondOption);

    CChapterActivities& activities = m_game.GetActivities();
    if (m_controller && flags.Has(ConnectorFlag::Deactivate))
    {
        activities.SkipLogicObjectController(event.time, event.step);
    }
    else if (m_controller)
    {
        activities.CreateObjectByClass(*this);
    }
    else if (!m_block.GetProperties().Has("MiniGameClass"))
    {
        StartHiddenObjectScene(m_game, m_block, event.time, event.step);
    }
    else if (flags.Has(ConnectorFlag::StartMiniGame) && event.interactive)
    {
        activities.StartMiniGame(*this, event.connection->GetProperties().GetOr("MiniGameDisableZoomIn", false));
        m_game.Update(event.time, event.step);
    }
}

void CActionObjectBlockHandler::Serialize(CArchive& archive)
{
    archive.Serialize(done, enabled, secondOption);
}

CMemoryBlockHandler::CMemoryBlockHandler(CPartGame& game, CLogicBlock& block) : CPlainBlockHandler(game, block)
{
    const int32_t maxCounter = block.GetProperties().GetOr("MaxCounter", 0);
    if (maxCounter != 0 && maxCounter != -1)
        m_maxCounter = maxCounter;
}

void CMemoryBlockHandler::React(const LogicEvent& event)
{
    if (m_maxCounter)
        m_count = static_cast<int32_t>(m_count + int64_t{1});
    const bool isFirst = m_maxCounter ? m_count % *m_maxCounter == 0 : !std::exchange(m_fired, true);

    FireOutgoingConnections(m_game, event, m_block.Pin(isFirst ? MemoryPin::First : MemoryPin::Other));
    if (isFirst && m_block.GetProperties().Has("PlaySoundFX"))
        m_game.GetResources().chapterSounds->PlayFX(m_block.GetProperties().Get<SampleRef>("PlaySoundFX").sample);
}

void CMemoryBlockHandler::Serialize(CArchive& archive)
{
    archive.Serialize(m_fired, m_count);
}

void CMessageBlockHandler::React(const LogicEvent&)
{
    const CSettings& properties = m_block.GetProperties();
    const CString text = properties.Has("MessageTextID") ? m_game.GetText(properties.GetString("MessageTextID")) : "";
    if (!properties.GetOr("MessageBox", false))
        return m_game.GetMessageLine().ShowMessage(text);

    bool atLeft = false;
    bool quoteAtCenter = false;
    if (properties.Has(PropertyName::kPerson))
    {
        m_game.GetCharacterDialog().ShowPerson(properties, true);
        const CPlaceObjectNode* node =
            GetPlaceObjectFromSetting(PropertyName::kPerson, properties, *m_game.GetResources().placeHolder);
        atLeft = properties.Has("PersonPlaceObjectAtLeft") ? properties.GetBool("PersonPlaceObjectAtLeft")
                                                           : IsPersonAtLeft(*node);
        if (const CQuestObject* person = m_game.GetQuestObjects().FindQuestObjectByPlaceObject(node))
            quoteAtCenter = person->GetBlockProperties().GetOr("MessageQuoteAtCenter", false);
    }

    m_game.GetCharacterDialog().OpenCharacterDialog(m_block.GetName(), text, *this, atLeft, quoteAtCenter);
    m_game.GetMessageLine().Dismiss();
}

bool CMessageBlockHandler::IsPersonAtLeft(const CPlaceObjectNode& person) const
{
    if (!person.IsGroup())
        return IsRectOnLeftHalf(m_game.GetView(), person.GetPixelRect());

    int lead = 0;
    for (const CPlaceObjectNode& member : person.GetChildren())
        lead += IsRectOnLeftHalf(m_game.GetView(), CRect::FromRectF(member.GetWorldBounds())) ? 1 : -1;
    return lead > 0;
}

void CTerminatorBlockHandler::React(const LogicEvent&)
{
    if (m_block.GetProperties().GetOr("ChapterEnd", false))
        m_game.GetProgress().ReportChapterDoneTime();
}

void CConditionBlockHandler::React(const LogicEvent& event)
{
    const bool holds = m_game.GetLogic().EvaluateCondition(m_block);
    FireOutgoingConnections(m_game, event, m_block.Pin(holds ? ConditionPin::True : ConditionPin::False));
}

CSummatorBlockHandler::CSummatorBlockHandler(CPartGame& game, CLogicBlock& block, CLogicBlock* sceneBlock)
    : CPlainBlockHandler(game, block), m_sceneBlock(sceneBlock),
      m_required(LogicBlock::CountBlockConnections(block.Pin(SummatorPin::Input))),
      m_exact(!LogicBlock::GetSummatorType(block).Has(SummatorType::Or))
{
}

void CSummatorBlockHandler::React(const LogicEvent& event)
{
    m_count = static_cast<int32_t>(m_count + int64_t{1});
    if (m_exact && m_count != m_required)
        return;

    m_reached = true;
    // The end of a search waits until the list has struck its last entry out.
    if (m_sceneBlock && !m_game.IsFullAuto())
        m_game.GetLogicTasks().QueueBlockEvent(*this, event);
    else
        Fire(event);
}

void CSummatorBlockHandler::Fire(const LogicEvent& event)
{
    if (m_sceneBlock)
        OnHiddenObjectSceneComplete(m_game, *m_sceneBlock, event.time, event.step);

    CLogicRunner& runner = m_game.GetLogicRunner();
    for (CLogicConnector* connection : m_block.Pin(SummatorPin::Output).GetOutgoing())
    {
        CQuestObject* object = m_game.GetLogic().FindQuestObjectOfBlock(connection->GetTargetBlock());
        if (object && LogicBlock::GetConnectorFlags(*connection).Has(ConnectorFlag::Pickup))
            runner.FlyHiddenPartToInventory(*object, true, false, false);
        runner.FireConnection(*connection, PassedOn(event), event.time, event.step);
    }
}

void CSummatorBlockHandler::Serialize(CArchive& archive)
{
    archive.Serialize(m_reached, m_count);
}
