#include "game/menus/part_main_menu.h"

#include "engine/core/timer.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/sound/sound_part.h"
#include "game/common/game_player_profile.h"
#include "game/common/menu/menu_button.h"
#include "game/common/screen_drawing.h"
#include "game/menus/chapter_pictures.h"
#include "game/menus/completion_sequence.h"
#include "game/menus/dialog_states.h"
#include "game/menus/extras_room.h"
#include "game/menus/main_menu_resources.h"
#include "game/menus/menu_control_ids.h"
#include "game/menus/menu_dialogs.h"
#include "game/menus/menu_fade.h"
#include "game/menus/menu_scenes.h"
#include "game/menus/menu_tips.h"
#include "game/menus/menu_view.h"
#include "game/menus/selector.h"
#include "game/menus/trophy_room.h"

using namespace Engine;

namespace
{

constexpr Key kCoinOrDoorCheat = Key::F9;
constexpr Key kCompleteChapterCheat = Key::F5;
constexpr Key kUnlockFreePlayCheat = Key::ScrollLock;

} // namespace

CPartMainMenu::CPartMainMenu(IGameServices& app, bool chapterJustCompleted)
    : CPart(app), m_chapterJustCompleted(chapterJustCompleted)
{
}

CPartMainMenu::~CPartMainMenu() = default;

CMainMenuResources& CPartMainMenu::GetFiles() const
{
    return static_cast<CMainMenuResources&>(*m_resources);
}

void CPartMainMenu::Start()
{
    const ClockPause building;
    const CGamePlayerProfile* profile = m_app.GetCurrentProfile();
    const double boyDelay = Selector::DrawBoyDelay(m_app);

    m_resources = MakeRef<CMainMenuResources>(m_app);
    m_view = std::make_unique<MenuView>();
    m_dialogs = std::make_unique<MenuDialogs>(m_app, GetFiles(), *m_view);
    m_soundPart = m_app.GetSoundPart("mainmenu");
    m_soundPart->Update(true);
    m_place = std::make_unique<SelectorPlace>(m_app, GetFiles());
    m_app.RunLoadingJob(true);

    m_view->Fit(*GetFiles().selector, m_app.GetGraphics().GetSize());
    m_dialogs->LayoutTrophyRoomDialog();
    m_tips = std::make_unique<MenuTips>(m_app, GetFiles());
    m_dialogs->FindLogo();
    m_fade = std::make_unique<MenuFade>();
    m_scenes = std::make_unique<MenuScenes>();
    m_states = std::make_unique<DialogStates>(*this);
    m_pictures = std::make_unique<ChapterPictures>(m_app, *m_place);
    m_completion = std::make_unique<CompletionSequence>(*this);
    m_selector = std::make_unique<Selector>(*this, boyDelay);
    m_extras = std::make_unique<ExtrasRoom>(*this);

    RefreshChapterState();
    m_soundPart->PlayMusic("music", Sound::kMusicChannel, m_musicPosition);
    // Only the trophy room and free play need these, so the music does not wait for them.
    m_trophyRoom = std::make_unique<TrophyRoom>(*this);
    m_selector->GetDoors().BuildFreePlayDoors();
    if (!profile)
        m_states->Request(MainMenuState::FirstProfile);
}

void CPartMainMenu::RefreshChapterState()
{
    const ClockPause refreshing;
    CGamePlayerProfile* profile = m_app.GetCurrentProfile();
    const bool gameComplete = profile && profile->IsGameComplete();
    // Once the ending has played, the gallery keeps what was brought home and nothing is celebrated again.
    const bool endingDue = gameComplete && !profile->restartPending;
    const bool celebrate = (std::exchange(m_chapterJustCompleted, false) && profile) || endingDue;

    m_scenes->Reset();
    m_pictures->Refresh(celebrate);
    if (!gameComplete)
        m_selector->GetDoors().BuildCurrentDoor(m_pictures->GetPosition());
    if (celebrate)
        OpenOnPicture(*profile);
    m_dialogs->UpdateFreePlayButton();
    Relayout();
}

void CPartMainMenu::OpenOnPicture(CGamePlayerProfile& profile) const
{
    const bool freePlay = std::exchange(profile.freePlay, false);
    // A chapter replayed in free play leaves the story as it was, unbroken picture and all.
    if (!freePlay)
        profile.pictureBroken = true;
    m_dialogs->main->SetVisible(false);
    m_selector->StartZoomedIn(freePlay);
    if (m_pictures->GetCompletedPosition() >= 0)
        m_completion->Start();
}

void CPartMainMenu::BeginStoryAgain()
{
    CGamePlayerProfile* profile = m_app.GetCurrentProfile();
    if (!profile || !profile->restartPending)
        return;
    profile->ResetProgress();
    RefreshChapterState();
}

void CPartMainMenu::Relayout()
{
    if (!m_selector)
        return;
    m_view->Fit(*GetFiles().selector, m_app.GetGraphics().GetSize());
    m_selector->GetDoors().UpdateTransforms();
    m_dialogs->Layout();
}

void CPartMainMenu::Update(double time, double dt)
{
    AdvanceTimeline(time, dt);
    GetFiles().particleManager.Update(static_cast<float>(m_timeline->GetElapsed()), static_cast<float>(dt));
    UpdateScreenFade(dt);
    m_extras->Update();
    m_dialogs->GetManager().Update();
    AnimatePlaces(time, dt);
    m_trophyRoom->UpdateInput(dt);
    if (m_app.AreDebugKeysOn() && !ServeCheatKeys())
        return;
    if (m_app.IsFullAuto())
        m_selector->GetDoors().CompleteOpenDoor();

    if (CGamePlayerProfile* profile = m_app.GetCurrentProfile(); profile && m_completion->IsRunning())
    {
        m_completion->Update(*profile);
    }
    else
    {
        m_selector->Update(dt);
        if (m_app.IsFullAuto())
            AutoPlayDialogs();
        if (m_fade->GetDeparture() == MenuFade::Departure::None)
            m_states->Update();
    }
    m_scenes->Update(time);
    m_place->KeepFramesOnScreen(*m_view);
}

void CPartMainMenu::UpdateScreenFade(double dt)
{
    const bool ended = m_fade->Update(m_timeline, dt);
    if (m_fade->HasExited())
        m_app.GetGraphics().RequestQuit();
    if (ended && m_fade->GetDeparture() == MenuFade::Departure::Chapter)
        m_result = ChooseStartResult();
    else if (ended && m_fade->GetDeparture() == MenuFade::Departure::Ending)
        m_result = MainMenuResult::FinalIntro;
}

MainMenuResult CPartMainMenu::ChooseStartResult() const
{
    CGamePlayerProfile& profile = *m_app.GetCurrentProfile();
    profile.freePlay = m_selector->IsFreePlay();
    bool lastChapter = profile.IsOnlyLastChapterLeft();
    if (profile.freePlay)
    {
        profile.freePlayChapterIndex = m_selector->GetDoors().GetChoice()->GetOwnerTag();
        lastChapter = profile.freePlayChapterIndex + 1 == m_place->GetChapterCount();
    }
    else
    {
        profile.storyChapterIndex = m_pictures->GetPosition();
    }

    // The secret world has no intro.
    const bool direct = profile.GetCurrentSave().Size() > 0 || (lastChapter && m_app.IsCollectorsEdition());
    return direct ? MainMenuResult::Game : MainMenuResult::ChapterIntro;
}

void CPartMainMenu::AnimatePlaces(double time, double dt) const
{
    GetFiles().selector->Update(time, dt);
    GetFiles().selector->AnimateSubScene("main", time);
    GetFiles().trophyRoom->Update(time, dt);
}

bool CPartMainMenu::ServeCheatKeys()
{
    const CInput& keyboard = m_app.GetKeyboard();
    CGamePlayerProfile* profile = m_app.GetCurrentProfile();
    if (!profile)
        return true;

    if (keyboard.WasKeyPressed(kCoinOrDoorCheat))
    {
        if (m_dialogs->trophyRoom->IsVisible())
            ++profile->crystals;
        m_selector->GetDoors().CompleteOpenDoor();
    }
    if (keyboard.WasKeyPressed(kCompleteChapterCheat))
    {
        profile->SetChapterComplete(m_app.GetChapterAt(m_pictures->GetPosition()), m_app.GetChapterOrder());
        profile->storyChapterIndex = m_pictures->GetPosition() + 1;
        profile->pictureBroken = true;
        profile->gameModeChosen = true;
        profile->expert = false;
        m_result = MainMenuResult::NewMenu;
        return false;
    }
    if (keyboard.WasKeyPressed(kUnlockFreePlayCheat))
        profile->gameCompleted = true;
    return true;
}

void CPartMainMenu::AutoPlayDialogs()
{
    const CGamePlayerProfile* profile = m_app.GetCurrentProfile();
    const MainMenuState state = m_states->GetState();
    if (state == MainMenuState::Main && profile && !m_selector->IsZoomedIn())
    {
        m_dialogs->main->SetPendingCommand(MainControl::Play);
    }
    else if (state == MainMenuState::Play && !m_dialogs->gameMode->IsFading() && !m_modeAutoConfirmed && profile &&
             (!profile->gameModeChosen || profile->restartPending))
    {
        m_modeAutoConfirmed = true;
        m_dialogs->gameMode->SetPendingCommand(ModeControl::Ok);
    }
}

void CPartMainMenu::Draw()
{
    m_app.GetGraphics().EnableBlend();
    m_app.GetGraphics().SetAlphaBlendFunc();
    if (!m_trophyRoom->IsShown())
    {
        DrawScene();
        DrawDialogs();
    }
    m_trophyRoom->Draw();
    m_app.FadeToBlack(m_fade->GetOpacity());
}

void CPartMainMenu::DrawScene() const
{
    Graphics::CGraphics& graphics = m_app.GetGraphics();
    const ScopedDrawAlpha opaque(graphics, 1.0f);
    const ScopedTransform inScene(graphics, m_view->GetTransform());
    SetParticleTransform(graphics, m_view->GetTransform());

    // The story's lines ask for clicks that only the picture takes, and free play asks for none of them. Nor does it
    // begin the story again, as the line that every thread is home says; free play's panel covers that only at rest.
    CPlaceFile& place = m_place->GetFile();
    m_place->DrawPicture(m_selector->IsFreePlay() ? 0.0f : m_selector->GetCloseness(), !m_selector->IsFreePlay());
    if (m_selector->IsFreePlay())
        place.DrawLayer(m_place->GetFreePlayLayer());
    place.DrawLayer(place.GetLayer("bg"));
    m_completion->Draw();
    m_selector->GetDoors().Draw();
}

void CPartMainMenu::DrawDialogs() const
{
    const CMenuDialogManager& manager = m_dialogs->GetManager();
    CMenuDialog& main = *m_dialogs->main;
    if (main.IsVisible())
    {
        // It comes toward the viewer as it fades, like the scene behind it.
        const CVector2 center = m_app.GetGraphics().GetSize().ToVector2() / 2;
        const float scale = 2.0f - main.GetEffectAlpha();
        manager.DrawDialog(main, CMatrix23::Translation(center) * CMatrix23::Scaling(scale, scale) *
                                     CMatrix23::Translation(-center));

        const CMenuButton& freePlay = m_dialogs->GetFreePlayButton();
        if (!main.IsBlocked() && freePlay.IsVisible() && freePlay.HasStyle(Controls::Style::Disabled))
            m_tips->DrawFreePlayLockTip(freePlay);
    }
    if (m_dialogs->back->IsVisible())
        manager.DrawDialog(*m_dialogs->back);
    if (m_app.IsCollectorsEdition())
        m_tips->DrawSecretWorldTip(m_selector->GetSecretWorldRect(), m_selector->GetSecretWorldTipAlpha());
    if (const int32_t locked = m_selector->GetLockedTipPosition(); locked >= 0)
    {
        std::vector<CRectF> keepClear = m_selector->GetStoryLineRects();
        // The dialog spans the screen; its button is what must stay clear.
        if (const Controls::CBaseControl* button = m_dialogs->back->GetChild(0); button && m_dialogs->back->IsVisible())
            keepClear.push_back(button->GetScreenRect().ToRectF());
        m_tips->DrawLockedPaintingTip(m_selector->GetPaintingRect(locked), keepClear, m_selector->GetLockedTipAlpha());
    }
}
