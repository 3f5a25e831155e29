#include "game/chapter/chapter_activities.h"

#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "engine/reflection/class_descriptor.h"
#include "engine/reflection/registry.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/hidden_object_search.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pending_flights.h"
#include "game/common/game_cursor.h"
#include "game/common/game_services.h"
#include "game/common/mini_game_start.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_logic_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_document.h"

using namespace Engine;
using namespace LogicSDK;

namespace
{

MiniGameStart DescribeMiniGame(const CPartGame& game, const CActionObjectBlockHandler& handler, bool disableZoomIn)
{
    const CSettings& properties = handler.GetBlock().GetProperties();
    MiniGameStart start{.className = properties.GetString("MiniGameClass"),
                        .placeFile = properties.Get<PlaceFileRef>("PlaceFile").file,
                        .menuPlaceFile = properties.Get<PlaceFileRef>("MenuPlaceFile").file,
                        .glimFile = properties.GetOr("GlimFile", CString()),
                        .stringParam = properties.GetOr("MiniGameStringParam", CString()),
                        .intParam = properties.GetOr("MiniGameIntParam", -1),
                        .blockName = handler.GetBlock().GetName(),
                        .chapterNumber = game.GetChapterNumber(),
                        .reservedRect = game.GetInventoryPanel().GetPanelRect(),
                        .canComplete = handler.enabled,
                        .skipAllowed = handler.secondOption,
                        .noZoomIn = disableZoomIn,
                        .delayBlackBelow = properties.GetOr("MiniGameDelayBlackBelow", false)};
    if (properties.Has("HintTextLocaleID"))
        start.hintText = game.GetText(properties.Get<LocaleStringRef>("HintTextLocaleID").id);
    return start;
}

void SetHudInputDisabled(const CPartGame& game, bool disabled)
{
    game.GetHud().SetBarInputDisabled(disabled);
    game.GetHud().SetMenuButtonInputDisabled(disabled);
}

CRefPointer<CQuestLogicObject> CreateLock(CPartGame& game, CLogicBlock& block)
{
    using namespace Reflection;
    const CString& name = block.GetProperties().GetString("Class");
    try
    {
        if (const CClassDescriptor* type = CReflectionRegistry::Instance().FindClass(name))
            return CRefPointer(CreateInstanceAs<CQuestLogicObject>(*type, Arguments(&game, &block)));
    }
    catch (decltype(kCreationFailed))
    {
    }
    throw CException("Block '%s' names the class '%s', which is no lock", block.GetName(), name);
}

CActionObjectBlockHandler* FindPrefixedBlock(const CChapterLogic& logic)
{
    for (const CLogicDocument* document : logic.GetAllDocuments())
    {
        for (const CLogicActionObjectBlock* block : document->GetBlocks<CLogicActionObjectBlock>())
        {
            if (block->GetName().AsView().starts_with('@'))
                return logic.FindHandler<CActionObjectBlockHandler>(*block);
        }
    }
    return nullptr;
}

} // namespace

void CChapterActivities::StartMiniGame(CActionObjectBlockHandler& handler, bool disableZoomIn)
{
    m_game.GetGraphics().SetCursorMode(GameCursor::Arrow);
    SetHudInputDisabled(m_game, true);
    m_game.GetMessageLine().Clear();
    m_game.GetLockPraise().Clear();
    m_miniGameStart = &handler;
    FinishPendingFlights(m_game, m_game.GetClock().GetLogicTime(), 0);
    m_game.GetApplication().StartMiniGame(DescribeMiniGame(m_game, handler, disableZoomIn));
}

void CChapterActivities::OnMiniGameFinished()
{
    SetHudInputDisabled(m_game, false);
    // The consequences may start the next mini-game.
    CActionObjectBlockHandler* handler = std::exchange(m_miniGameStart, nullptr);
    if (!handler)
        return;

    handler->done = true;
    if (Tutorial* tutorial = m_game.GetTutorial())
        tutorial->Notify(handler->GetBlock().GetName());
    m_game.GetLogicRunner().FireConsequences(handler->GetBlock());
}

void CChapterActivities::OnMiniGameClosed()
{
    m_miniGameStart = nullptr;
    m_game.GetInventoryPanel().DropSelection();
    SetHudInputDisabled(m_game, false);
}

void CChapterActivities::CreateObjectByClass(CActionObjectBlockHandler& handler)
{
    CLogicBlock& block = handler.GetBlock();
    CRefPointer<CQuestLogicObject> lock = CreateLock(m_game, block);
    const CString& file = block.GetProperties().Get<PlaceFileRef>("PlaceFile").file;
    CLocation* location = m_game.GetLogic().FindLocationOfFile(file);
    if (!location)
        throw CException("Block '%s' names '%s', which is no location of the chapter", block.GetName(), file);

    lock->Start(handler);
    location->SetLogicObject(std::move(lock));
}

void CChapterActivities::SkipLogicObjectController(double time, double step)
{
    const CLocation* location = m_game.GetCurrentLocation();
    const CRefPointer<CQuestLogicObject> lock(location ? location->GetLogicObject() : nullptr);
    if (!lock)
        return;

    const bool whole = lock->IsSolvedBySkip() || lock->IsSolvedBySkipButton();
    const CString key = FormatString("SKIP_PRESSED_IN_GAME_LOCATION_<%s>_LOGIC_OBJECT_CONTROLLER_%s_<%s>",
                                     location->GetName(), whole ? "SKIPPED" : "STEP", lock->GetBlock().GetName());
    m_game.GetStatistics().SurveyPlayTime(key);
    if (!whole)
        return lock->SkipStep(time, step);

    m_game.GetStatistics().SurveyFloat(key + "_TIME", lock->GetElapsed());
    lock->SetSkipped();
}

void CChapterActivities::StartAtPrefixedBlock(double time, double step)
{
    if (std::exchange(m_prefixedBlockTried, true))
        return;

    const CActionObjectBlockHandler* handler = FindPrefixedBlock(m_game.GetLogic());
    if (handler && handler->IsMiniGame())
    {
        m_game.GetApplication().StartMiniGame(DescribeMiniGame(m_game, *handler, false));
    }
    else if (handler && handler->IsSearch())
    {
        CLocation& scene = StartHiddenObjectScene(m_game, handler->GetBlock(), time, step);
        m_game.GetLocationChange().ChangeLocation(scene, {.instant = true}, time, step);
    }
}
