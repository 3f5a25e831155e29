#pragma once

#include "game/common/part.h"

#include <memory>

class CMainMenuResources;
class ChapterPictures;
class CompletionSequence;
class DialogStates;
class ExtrasRoom;
class MenuDialogs;
class MenuFade;
class MenuScenes;
class MenuTips;
class MenuView;
class Selector;
class SelectorPlace;
class TrophyRoom;

/// What the application is to show after the main menu.
enum class MainMenuResult
{
    None = 0,
    ChapterIntro = 1,
    /// The chapter itself, resumed if it has a save.
    Game = 2,
    /// For testers: a single new profile and a preset chapter order. No dialog offers it.
    TestStart = 3,
    NewMenu = 4,
    FinalIntro = 5,
};

/// The screen between chapters: the selector scene, in which a chapter's door is painted open, with the main dialog
/// and its family of dialogs on top. The work is done by its components, which exist from `Start` on.
class CPartMainMenu final : public CPart
{
public:
    /// With `chapterJustCompleted` the menu opens on the picture and puts that chapter's pieces back.
    CPartMainMenu(IGameServices& app, bool chapterJustCompleted);
    ~CPartMainMenu() override;

    /// Where the music resumes, in seconds; call it before `Start`.
    void SetMusicPosition(double seconds) { m_musicPosition = seconds; }
    MainMenuResult GetResult() const { return m_result; }
    /// Goes with MainMenuResult::TestStart.
    int32_t GetPresetIndex() const { return m_presetIndex; }

    void Start() override;
    void Relayout() override;
    void Update(double time, double dt) override;
    void Draw() override;

    /// Brings everything that shows a player's progress in line with the current profile.
    void RefreshChapterState();
    /// After the ending, the story begins afresh from the first chapter; at any other time this does nothing.
    void BeginStoryAgain();

    CMainMenuResources& GetFiles() const;
    MenuView& GetView() const { return *m_view; }
    SelectorPlace& GetSelectorPlace() const { return *m_place; }
    MenuFade& GetFade() const { return *m_fade; }
    MenuScenes& GetScenes() const { return *m_scenes; }
    MenuTips& GetTips() const { return *m_tips; }
    MenuDialogs& GetDialogs() const { return *m_dialogs; }
    DialogStates& GetStates() const { return *m_states; }
    ChapterPictures& GetPictures() const { return *m_pictures; }
    CompletionSequence& GetCompletion() const { return *m_completion; }
    Selector& GetSelector() const { return *m_selector; }
    ExtrasRoom& GetExtras() const { return *m_extras; }
    TrophyRoom& GetTrophyRoom() const { return *m_trophyRoom; }

private:
    void UpdateScreenFade(double dt);
    MainMenuResult ChooseStartResult() const;
    void AnimatePlaces(double time, double dt) const;
    void OpenOnPicture(CGamePlayerProfile& profile) const;
    /// False when the menu is to be made anew.
    bool ServeCheatKeys();
    void AutoPlayDialogs();
    void DrawScene() const;
    void DrawDialogs() const;

    MainMenuResult m_result = MainMenuResult::None;
    int32_t m_presetIndex = 0;
    /// Holds for the first refresh only.
    bool m_chapterJustCompleted;
    double m_musicPosition = -1.0;
    bool m_modeAutoConfirmed = false;

    std::unique_ptr<MenuView> m_view;
    std::unique_ptr<SelectorPlace> m_place;
    std::unique_ptr<MenuFade> m_fade;
    std::unique_ptr<MenuScenes> m_scenes;
    std::unique_ptr<MenuDialogs> m_dialogs;
    std::unique_ptr<DialogStates> m_states;
    std::unique_ptr<MenuTips> m_tips;
    std::unique_ptr<ChapterPictures> m_pictures;
    std::unique_ptr<CompletionSequence> m_completion;
    std::unique_ptr<Selector> m_selector;
    std::unique_ptr<ExtrasRoom> m_extras;
    std::unique_ptr<TrophyRoom> m_trophyRoom;
};
