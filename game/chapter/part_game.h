#pragma once

#include "engine/core/string.h"
#include "game/chapter/fwd.h"
#include "game/common/part.h"

#include <memory>

class CChapterActivities;
class CChapterBooks;
class CChapterClock;
class CChapterEffects;
class CChapterEnding;
class CChapterHints;
class CChapterHud;
class CChapterLogic;
class CChapterNotices;
class CChapterProgress;
class CChapterStatistics;
class CChapterTips;
class CChapterView;
class CCharacterDialog;
class CDragZoomTracker;
class CEmptyClicks;
class CIdleHints;
class CLocationChange;
class CLocationList;
class CLockPraise;
class CLogicRunner;
class CLogicTasks;
class CMapScreen;
class CMessageLine;
class CMusicPlaylist;
class CPauseMenu;
class CPersonView;
class CPlayedScenes;
class CQuestObjectList;
class CTutorialBalloon;
class CWayBack;
struct ChapterResources;
struct StepState;

enum class ChapterResult
{
    Running = 0,
    Completed = 1,
    Left = 2,
};

/// The screen of a running chapter. It owns the chapter's components and hands them to each other; each lives in the
/// header of its name. The application calls Start, then Serialize if there is a saved game, then AfterLoad.
class CPartGame final : public CPart
{
public:
    /// File names use the chapter's number plus 1.
    CPartGame(IGameServices& application, int chapterNumber);
    ~CPartGame() override;

    /// Loads everything behind a loading screen. After an exception the chapter can only be released.
    void Start() override;
    void AfterLoad(bool stateLoaded);
    void Relayout() override;
    void Update(double time, double step) override;
    void Step(double time, double step) override;
    /// In place of Step while a mini-game runs.
    void StepDuringMiniGame(double time, double step, bool silenceMusic);
    void Draw() override;

    ChapterResult GetResult() const { return m_result; }
    void SetResult(ChapterResult result) { m_result = result; }

    // Saving.
    bool HasStepped() const;
    /// A debug key has asked to quit without saving.
    bool IsSaveSkipped() const;
    /// The logic has reached its end...
    bool IsChapterDone() const;
    /// ...and the profile has recorded it.
    bool HasEnded() const;
    void SettleForSave(bool finishMiniGame);
    /// A damaged record throws and leaves the chapter unusable.
    void Serialize(Engine::CArchive& archive);

    // The results of mini-games.
    void RecordMiniGameResult(double duration, bool skipped);
    void OnMiniGameFinished();
    void OnMiniGameClosed();
    /// Plays the playlist's current track again.
    void ResumeMusic();
    /// Low-memory mode: asks for the current location's pictures again.
    void EnableAllItemGroups();

    int GetChapterNumber() const { return m_chapterNumber; }
    /// In the order of play, from 1; -1 for a chapter outside it.
    int GetChapterPosition() const;
    double GetPlayTime() const;

    // Short cuts to the application.
    IGameServices& GetApplication() const { return m_app; }
    Engine::Graphics::CGraphics& GetGraphics() const;
    /// The tuning values.
    const Engine::CSettings& GetSettings() const;
    CGamePlayerProfile& GetProfile() const;
    /// Throws for an id that the locale lacks.
    Engine::CString GetText(std::string_view id) const;
    bool IsFullAuto() const;
    /// The debug switch that shortens the interface's fades.
    bool IsFastMode() const;
    /// An effect of the sound part "game".
    void PlayGameSound(std::string_view id) const;

    // What is loaded, and where it is shown.
    ChapterResources& GetResources() const;
    CChapterClock& GetClock() const;
    CChapterView& GetView() const;
    CChapterEffects& GetEffects() const;
    /// Plays the scenes that belong to no location.
    CScenePlayer& GetScenePlayer() const;
    StepState& GetStepState() const;
    /// The chapter updates it every frame. It has none of its own.
    void AttachDragTracker(std::unique_ptr<CDragZoomTracker> tracker);

    // The world.
    CQuestObjectList& GetQuestObjects() const;
    CLocationList& GetLocations() const;
    CLocationChange& GetLocationChange() const;
    CWayBack& GetWayBack() const;
    CPersonView& GetPersonView() const;
    /// Null only while the chapter loads.
    CLocation* GetCurrentLocation() const;

    // The story.
    CChapterLogic& GetLogic() const;
    CLogicRunner& GetLogicRunner() const;
    CLogicTasks& GetLogicTasks() const;
    CPlayedScenes& GetPlayedScenes() const;
    CChapterActivities& GetActivities() const;
    CChapterProgress& GetProgress() const;
    CChapterStatistics& GetStatistics() const;

    // The interface.
    CInventoryPanel& GetInventoryPanel() const;
    CChapterHud& GetHud() const;
    CMessageLine& GetMessageLine() const;
    CLockPraise& GetLockPraise() const;
    CPauseMenu& GetPauseMenu() const;
    CChapterNotices& GetNotices() const;
    CCharacterDialog& GetCharacterDialog() const;
    CChapterBooks& GetBooks() const;
    CMapScreen& GetMapScreen() const;
    CTutorialBalloon& GetTutorialBalloon() const;
    CChapterEnding& GetEnding() const;
    /// Null in a chapter without one.
    Tutorial* GetTutorial() const;
    /// Whether the tutorial, if there is one, lets the object be clicked in its room now.
    bool TutorialAllowsClickOn(const CQuestObject& object) const;

    // Help for the player.
    CChapterHints& GetHints() const;
    CIdleHints& GetIdleHints() const;
    CEmptyClicks& GetEmptyClicks() const;
    CChapterTips& GetTips() const;

    bool IsDialogOpen(bool ignoreNothingToDo = false) const;
    /// A box is up and not on its way out. One that the player has closed keeps no click from the room while it fades
    /// away, though the chapter waits for it to be gone before it goes on.
    bool IsDialogInTheWay() const;
    /// A scene, a dialog or a fade holds play up.
    bool IsBusy() const;
    /// The story's clock and the rooms' scenes run: neither the map nor the pause menu stands over the room, and the
    /// player is not on the way out, so that nothing plays, or half plays, unseen under the fade. Once a room has been
    /// chosen on the map, they run as it closes.
    bool IsStoryRunning() const;
    bool IsCurrentLocationBusy(bool onlyCountedScenes) const;
    /// Whether the panel should show the location's list to find in place of the inventory.
    bool IsListModeWanted(const CLocation& location) const;

    /// Puts the carried object down and clears the message, the hints, the sparkles and the nothing-to-do timer.
    void ResetInteraction();
    /// The same, but a remark on the message line stays to be read.
    void DropSelectionAndHints();

private:
    struct Components;

    int m_chapterNumber;
    ChapterResult m_result = ChapterResult::Running;
    std::unique_ptr<Components> m_parts;
};
