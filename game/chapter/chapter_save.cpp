#include "game/chapter/chapter_save.h"

#include "engine/core/archive.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_activities.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_list.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pending_flights.h"
#include "game/chapter/person_view.h"
#include "game/chapter/played_scenes.h"
#include "game/chapter/quest_object_list.h"
#include "game/interface/chapter_map.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/notebook_pages.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"

using Engine::CArchive;

namespace
{

void FinishDoneLogicObjects(const CPartGame& game, double time)
{
    for (CLocation* location : game.GetLocations().GetAll())
    {
        // What the save takes in may solve the lock, whose story then goes on before the record is written.
        if (CQuestLogicObject* lock = location->GetLogicObject(); lock && !lock->IsSolved())
            lock->OnSave();
        location->FinishSolvedLogicObject(time);
    }
}

void SerializeCurrentLocation(const CPartGame& game, CArchive& archive)
{
    const CLocationList& locations = game.GetLocations();
    int32_t index = locations.GetLocationIndex(game.GetCurrentLocation());
    archive.Serialize(index);
    if (archive.IsWriting())
        return;

    game.GetLocationChange().ChangeLocationByIndex(locations.GetAt(index) ? index : CLocationList::kStartIndex, false,
                                                   0, 0);
    if (game.GetCurrentLocation() && game.GetCurrentLocation()->complete)
        game.GetNotices().StartLocationCompleteCountdown(0);
}

void SerializeOpenDialog(const CPartGame& game, CArchive& archive)
{
    const CChapterLogic& logic = game.GetLogic();
    const CMessageBlockHandler* speaking = game.GetCharacterDialog().GetHandler();
    int32_t index = logic.GetSaveIndex(speaking ? &speaking->GetBlock() : nullptr);
    archive.Serialize(index);

    const LogicSDK::CLogicBlock* block = archive.IsReading() ? logic.FindBySaveIndex(index) : nullptr;
    if (auto* message = block ? logic.FindHandler<CMessageBlockHandler>(*block) : nullptr)
    {
        message->OnEvent({});
        // Only a person's leaving lifts the darkness again, so a box without a speaker must bring none.
        const auto speaks = [](const CQuestObject* each) { return each->settings.person && each->personFadingIn; };
        game.GetPersonView().SetShownPersons(std::ranges::any_of(game.GetQuestObjects().GetAll(), speaks) ? 1 : 0);
    }
}

} // namespace

void SettleForSave(CPartGame& game, bool finishMiniGame)
{
    const double time = game.GetClock().GetLogicTime();
    if (finishMiniGame)
        game.GetActivities().OnMiniGameFinished();
    FinishDoneLogicObjects(game, time);
    game.GetCharacterDialog().ClosePersonDialogNow(time, 0);
    // A save may come while a win's praise is being said: the remark is no part of the record, so it stays.
    game.DropSelectionAndHints();
    FinishPendingFlights(game, time, 0);

    CLogicTasks& tasks = game.GetLogicTasks();
    tasks.ProcessFadeTasks(true, 0);
    game.GetLocations().FinishAllLocationScenes();
    tasks.ProcessBlockEvents(time, 0);
    tasks.ProcessDelayedConnections({.force = true}, 0, 0);
    tasks.FlushLogic(false, time, 0);
}

void SerializeChapter(CPartGame& game, CArchive& archive)
{
    game.GetInventoryPanel().Serialize(archive);
    game.GetMapScreen().GetMap().Serialize(archive);
    if (Tutorial* tutorial = game.GetTutorial())
        tutorial->Serialize(archive);
    archive.Serialize(game.GetLogicRunner().mapDisabled, game.GetClock().playTime);
    game.GetStatistics().Serialize(archive);
    game.GetPlayedScenes().Serialize(archive);

    game.GetLogic().SaveHandlerStates(archive);
    for (CQuestObject* object : game.GetQuestObjects().GetInCreationOrder())
        object->Serialize(archive);
    for (CLocation* location : game.GetLocations().GetAll())
        location->Serialize(archive);
    game.GetBooks().GetNoteBookPages().Serialize(archive);

    SerializeCurrentLocation(game, archive);
    game.GetMessageLine().Serialize(archive);
    archive.Serialize(game.GetHints().charge);
    SerializeOpenDialog(game, archive);
}
