#include "game/chapter/part_game_components.h"

ChapterResources& CPartGame::GetResources() const
{
    return m_parts->resources;
}

CChapterClock& CPartGame::GetClock() const
{
    return m_parts->clock;
}

CChapterView& CPartGame::GetView() const
{
    return m_parts->view;
}

CChapterEffects& CPartGame::GetEffects() const
{
    return m_parts->effects;
}

CChapterStatistics& CPartGame::GetStatistics() const
{
    return m_parts->statistics;
}

CPersonView& CPartGame::GetPersonView() const
{
    return m_parts->personView;
}

CPlayedScenes& CPartGame::GetPlayedScenes() const
{
    return m_parts->playedScenes;
}

CChapterLogic& CPartGame::GetLogic() const
{
    return m_parts->logic;
}

CLogicRunner& CPartGame::GetLogicRunner() const
{
    return m_parts->logicRunner;
}

CLogicTasks& CPartGame::GetLogicTasks() const
{
    return m_parts->logicTasks;
}

CChapterActivities& CPartGame::GetActivities() const
{
    return m_parts->activities;
}

CChapterProgress& CPartGame::GetProgress() const
{
    return m_parts->progress;
}

CInventoryPanel& CPartGame::GetInventoryPanel() const
{
    return m_parts->inventoryPanel;
}

CQuestObjectList& CPartGame::GetQuestObjects() const
{
    return m_parts->questObjects;
}

CLocationList& CPartGame::GetLocations() const
{
    return m_parts->locations;
}

CLocationChange& CPartGame::GetLocationChange() const
{
    return m_parts->locationChange;
}

CWayBack& CPartGame::GetWayBack() const
{
    return m_parts->wayBack;
}

CChapterHints& CPartGame::GetHints() const
{
    return m_parts->hints;
}

CIdleHints& CPartGame::GetIdleHints() const
{
    return m_parts->idleHints;
}

CEmptyClicks& CPartGame::GetEmptyClicks() const
{
    return m_parts->emptyClicks;
}

CChapterTips& CPartGame::GetTips() const
{
    return m_parts->tips;
}

CChapterEnding& CPartGame::GetEnding() const
{
    return m_parts->ending;
}

CMapScreen& CPartGame::GetMapScreen() const
{
    return m_parts->mapScreen;
}

CTutorialBalloon& CPartGame::GetTutorialBalloon() const
{
    return m_parts->tutorialBalloon;
}

CChapterBooks& CPartGame::GetBooks() const
{
    return m_parts->books;
}

CCharacterDialog& CPartGame::GetCharacterDialog() const
{
    return m_parts->characterDialog;
}

CChapterNotices& CPartGame::GetNotices() const
{
    return m_parts->notices;
}

CMessageLine& CPartGame::GetMessageLine() const
{
    return m_parts->messageLine;
}

CLockPraise& CPartGame::GetLockPraise() const
{
    return m_parts->lockPraise;
}

CPauseMenu& CPartGame::GetPauseMenu() const
{
    return m_parts->pauseMenu;
}

CChapterHud& CPartGame::GetHud() const
{
    return m_parts->hud;
}

CScenePlayer& CPartGame::GetScenePlayer() const
{
    return *m_parts->scenePlayer;
}

StepState& CPartGame::GetStepState() const
{
    return m_parts->step.state;
}
