#include "game/chapter/way_back.h"

#include "engine/controls/base_control.h"
#include "engine/core/exception.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_progress.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pending_flights.h"
#include "game/chapter/quest_object_list.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_classes.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/logic/logic_document.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

using LogicSDK::ActionPin;

namespace
{

/// Null unless the pin has exactly one outgoing connection.
const LogicSDK::CLogicBlock* SoleTarget(const LogicSDK::CLogicPin& pin)
{
    const auto connections = pin.GetOutgoing();
    return connections.size() == 1 ? &connections.front()->GetTargetBlock() : nullptr;
}

} // namespace

bool CWayBack::LeadsBack(const CQuestObject& object)
{
    CPlaceObjectNode& node = object.GetPlaceObject();
    if (!node.IsSprite())
        return false;
    const std::string_view sprite = node.AsSpriteObject().GetSpriteName();
    return sprite == kBackSprite || (sprite == kExitSprite && object.location && IsLeftByExit(*object.location));
}

bool CWayBack::IsLeftByExit(const CLocation& location)
{
    return location.GetBackgroundPlace() != nullptr;
}

void CWayBack::ResolveBackObject(const CLocation& location)
{
    m_backObject = FindBackObject(location.GetPlace(), kBackSprite);
    m_hadBack = std::exchange(m_hasBack, m_backObject != nullptr);
    if (m_hasBack)
    {
        // The bar's button takes its place.
        m_backObject->isBackObject = true;
        m_backObject->enabled = false;
        m_backObject->Hide();
    }

    if (!m_backObject && IsLeftByExit(location))
        m_backObject = FindBackObject(location.GetPlace(), kExitSprite);
    if (!m_backObject)
        m_backObject = FindBackObjectInLogic(location);
    if (!m_backObject)
        throw Engine::CException("Не найдена кнопка 'back' или 'exit' в схеме. Кнопка в %s",
                                 location.GetPlace().GetName());

    // A button that was there fades out with the change instead.
    if (!m_hadBack)
        SettleBackButton();
}

CQuestObject* CWayBack::FindBackObject(const CPlaceFile& place, std::string_view spriteName) const
{
    for (PlaceSDK::CPlaceObjectIterator walk(place.GetDocument()); walk.Next();)
    {
        CPlaceObjectNode& node = *walk.GetCurrent().GetNode();
        if (!node.IsSprite() || node.AsSpriteObject().GetSpriteName() != spriteName)
            continue;
        if (CQuestObject* object = m_game.GetQuestObjects().FindQuestObjectByPlaceObject(&node))
            return object;
    }
    return nullptr;
}

CQuestObject* CWayBack::FindBackObjectInLogic(const CLocation& location) const
{
    const CChapterLogic& logic = m_game.GetLogic();
    for (const auto* action : logic.GetDocument().GetBlocks<LogicSDK::CLogicActionBlock>())
    {
        const LogicSDK::CLogicBlock* destination = SoleTarget(action->Pin(ActionPin::Consequences));
        const auto* clicked = LogicSDK::CLogicObjectBlock::Cast(SoleTarget(action->Pin(ActionPin::Targets)));
        if (clicked && destination && destination == location.GetLocationBlock())
            return logic.FindQuestObjectOfBlock(*clicked);
    }
    return nullptr;
}

void CWayBack::SettleBackButton() const
{
    m_game.GetHud().GetControl(HudControl::Back).SetVisible(m_hasBack);
}

void CWayBack::UpdateBackButtonAlpha(float fade) const
{
    const bool isHere = m_backObject && m_backObject->location == m_game.GetCurrentLocation();
    if (!isHere && (m_backObject || !m_hadBack))
        return;

    float alpha = 1;
    if (m_hasBack != m_hadBack)
        alpha = m_hasBack ? 1 - fade : fade;
    m_game.GetHud().GetControl(HudControl::Back).SetColor({1, 1, 1, alpha});
}

void CWayBack::SettleBeforeLeaving(double time, double step) const
{
    m_game.GetIdleHints().HideMapHint();
    m_game.ResetInteraction();
    m_game.GetLogicTasks().FlushLogic(true, time, step);
}

void CWayBack::GoBack(bool forced, double time, double step)
{
    SettleBeforeLeaving(time, step);
    m_game.ResetInteraction();
    FinishPendingFlights(m_game, time, step);

    const CChapterBooks& books = m_game.GetBooks();
    const bool covered = books.GetNotebookDialog() || books.GetGuideDialog() || m_game.GetCharacterDialog().GetDialog();
    if (m_backObject && !m_game.GetNotices().GetHiddenResultDialog() && !(forced && covered))
        m_backObject->OnClick(time, step);

    m_game.GetMapScreen().Reset();
    m_game.GetHud().ClearCommands();
    m_game.GetHud().ResetHoverTips();
}

void CWayBack::GoToMap(double time, double step)
{
    SettleBeforeLeaving(time, step);
    m_game.GetEffects().StopLocationEmitters();

    CChapterNotices& notices = m_game.GetNotices();
    if (notices.IsLocationCompletePending())
    {
        m_game.GetIdleHints().Disarm();
        notices.StartLocationCompleteCountdown(0);
        return;
    }

    m_game.GetProgress().OpenChapterMap(time, step);
    m_game.GetHud().ClearCommands();
    m_game.GetHud().ResetHoverTips();
    m_game.GetIdleHints().Disarm();
    notices.CancelLocationComplete();
    notices.HideNothingToDoDialog();
}
