#include "game/menus/dialog_states.h"

#include "engine/controls/controls_manager.h"
#include "engine/core/log.h"
#include "game/common/game_cursor.h"
#include "game/common/game_player_profile.h"
#include "game/common/menu/options_dialog.h"
#include "game/menus/extras_room.h"
#include "game/menus/menu_control_ids.h"
#include "game/menus/menu_dialogs.h"
#include "game/menus/menu_fade.h"
#include "game/menus/part_main_menu.h"
#include "game/menus/selector.h"
#include "game/menus/trophy_room.h"

namespace
{

using State = MainMenuState;

struct Transition
{
    int32_t command;
    State state;
};

constexpr Transition kOpeningCommands[] = {
    {MainControl::Play, State::Play},
    {MainControl::PlayFromDialog, State::Play},
    {MainControl::Extras, State::Extras},
    {MainControl::Exit, State::Exit},
    {MainControl::Profiles, State::Profiles},
    {MainControl::ChangePlayer, State::Profiles},
    {MainControl::Options, State::Options},
    {MainControl::TrophyRoom, State::TrophyRoom},
    {MainControl::FreePlay, State::FreePlay},
    {ExitControl::Yes, State::ExitConfirmed},
    {ProfilesControl::Create, State::CreateProfile},
    {ProfilesControl::Rename, State::RenameProfile},
    {ProfilesControl::Delete, State::DeleteProfile},
};

constexpr Transition kClosingCommands[] = {
    {ExitControl::No, State::ExitCancelled},
    {NoticeControl::Close, State::NoticeClosed},
    {ProfilesControl::Select, State::ProfileSelected},
    {DeleteControl::Yes, State::DeleteEnded},
    {DeleteControl::No, State::DeleteEnded},
    {OptionsControl::Ok, State::OptionsConfirmed},
    {OptionsControl::Cancel, State::OptionsCancelled},
    {ModeControl::Ok, State::ModeConfirmed},
    {ModeControl::Back, State::ModeCancelled},
    {ExtrasControl::Back, State::ExtrasClosed},
    {ExtrasControl::CloseLock, State::ExtrasLockClosed},
    {GalleryControl::Back, State::GalleryClosed},
    {TrophyControl::Back, State::TrophyRoomClosed},
    {TrophyControl::Buy, State::TrophyBought},
    {TrophyControl::Refuse, State::TrophyRefused},
    {TrophyControl::CloseError, State::TrophyErrorClosed},
};

const Transition* FindTransition(std::span<const Transition> table, int32_t command)
{
    const auto found = std::ranges::find(table, command, &Transition::command);
    return found == table.end() ? nullptr : &*found;
}

} // namespace

DialogStates::DialogStates(CPartMainMenu& menu)
    : m_menu(menu), m_dialogs(menu.GetDialogs()), m_profiles(menu.GetApp(), menu.GetDialogs())
{
}

void DialogStates::CloseAndRequest(MainMenuState state)
{
    if (CMenuDialog* dialog = m_dialogs.GetManager().GetCurrentDialog())
        dialog->FadeOut();
    Request(state);
}

void DialogStates::Update()
{
    const int32_t command = m_dialogs.GetManager().GetPendingCommand();
    if (const Transition* opening = FindTransition(kOpeningCommands, command))
        Request(opening->state);
    else if (const Transition* closing = FindTransition(kClosingCommands, command))
        CloseAndRequest(closing->state);
    Execute(command);
    OpenNoticeWhenDue();
    ApplyPendingState();
}

void DialogStates::OpenNoticeWhenDue()
{
    const bool resting = m_state == State::Main && !m_pending;
    if (!resting && m_pending != State::FirstProfile)
        return;
    if (const Engine::CString text = m_menu.GetApp().TakeNotice(); !text.IsEmpty())
        OpenNotice(text, m_pending.value_or(State::Main));
}

void DialogStates::OpenNotice(std::string_view text, MainMenuState after)
{
    m_dialogs.notice->GetChildByID(NoticeControl::Text).SetControlText(text);
    m_afterNotice = after;
    Request(State::Notice);
}

// What a command does beyond the transition that the tables give it.
void DialogStates::Execute(int32_t command)
{
    const bool creating = m_state == State::CreateProfile;
    switch (command)
    {
    case MainControl::Profiles:
    case MainControl::ChangePlayer:
        return m_profiles.FillList();
    case MainControl::Options:
        return m_dialogs.options->LoadControls();
    case MainControl::TrophyRoom:
        return m_menu.GetTrophyRoom().SyncOwnership();
    case ProfilesControl::Create:
        return m_profiles.PrepareCreate();
    case ProfilesControl::Rename:
        return m_profiles.PrepareRename();
    case ProfilesControl::Delete:
        return m_profiles.ActivateSelected();
    case ProfilesControl::Select:
        m_profiles.ActivateSelected();
        return m_menu.RefreshChapterState();
    case NameControl::Ok:
        if (creating ? m_profiles.Create() : m_profiles.Rename())
            CloseAndRequest(creating ? State::ProfileCreated : State::RenameEnded);
        return;
    case NameControl::Cancel:
        return CloseAndRequest(creating ? State::CreateCancelled : State::RenameEnded);
    case DeleteControl::Yes:
        return m_profiles.DeleteSelected();
    case FirstProfileControl::Ok:
        if (m_profiles.CreateFirst())
            CloseAndRequest(State::FirstProfileCreated);
        return;
    case TrophyControl::Buy:
        return m_menu.GetTrophyRoom().BuySelected();
    default:
        if (m_dialogs.extras)
            m_menu.GetExtras().Execute(command);
    }
}

void DialogStates::ApplyPendingState()
{
    CMenuDialog* current = m_dialogs.GetManager().GetCurrentDialog();
    if (!m_pending || (current && current->IsFading()))
        return;
    if (current)
        current->SetBlocked(false);
    m_state = *std::exchange(m_pending, std::nullopt);
    EnterState();
}

void DialogStates::EnterState()
{
    EnterMainState();
    EnterProfileState();
    if (m_dialogs.extras)
        EnterExtrasState();
    EnterTrophyState();
}

void DialogStates::EnterMainState()
{
    switch (m_state)
    {
    case State::Options:
        return m_dialogs.Open(*m_dialogs.options);
    case State::OptionsCancelled:
        return ReturnToMain(*m_dialogs.options);
    case State::OptionsConfirmed:
        ReturnToMain(*m_dialogs.options);
        return m_dialogs.options->ApplyControls();
    case State::Play:
        return EnterPlay();
    case State::ModeCancelled:
        return ReturnToMain(*m_dialogs.gameMode);
    case State::ModeConfirmed:
        return EnterModeConfirmed();
    case State::FreePlay:
        return m_menu.GetSelector().EnterFreePlay();
    case State::Exit:
        return m_dialogs.Open(*m_dialogs.exit);
    case State::ExitConfirmed:
        return EnterExitConfirmed();
    case State::ExitCancelled:
        return ReturnToMain(*m_dialogs.exit);
    case State::Notice:
        return m_dialogs.Open(*m_dialogs.notice);
    case State::NoticeClosed:
        return Return(*m_dialogs.notice, *m_dialogs.main, m_afterNotice);
    default:
        return;
    }
}

void DialogStates::EnterProfileState()
{
    switch (m_state)
    {
    case State::Profiles:
        if (m_dialogs.GetManager().GetCurrentDialog() != m_dialogs.profiles)
            m_dialogs.Open(*m_dialogs.profiles);
        return;
    case State::CreateProfile:
        return m_profiles.OpenNameDialog(*m_dialogs.createProfile);
    case State::RenameProfile:
        return m_profiles.OpenNameDialog(*m_dialogs.renameProfile);
    case State::DeleteProfile:
        return m_dialogs.OpenReplacing(*m_dialogs.deleteProfile);
    case State::CreateCancelled:
    case State::RenameEnded:
    case State::DeleteEnded:
        MenuDialogs::Hide(*m_dialogs.createProfile);
        MenuDialogs::Hide(*m_dialogs.renameProfile);
        return Return(*m_dialogs.deleteProfile, *m_dialogs.profiles, State::Profiles);
    case State::ProfileSelected:
        return ReturnToMain(*m_dialogs.profiles);
    case State::ProfileCreated:
        m_profiles.ActivateSelected();
        m_menu.RefreshChapterState();
        MenuDialogs::Hide(*m_dialogs.createProfile);
        return ReturnToMain(*m_dialogs.profiles);
    case State::FirstProfile:
        return m_profiles.OpenFirstProfileDialog();
    case State::FirstProfileCreated:
        ReturnToMain(*m_dialogs.firstProfile);
        return m_menu.RefreshChapterState();
    default:
        return;
    }
}

void DialogStates::EnterExtrasState()
{
    switch (m_state)
    {
    case State::Extras:
        m_dialogs.Open(*m_dialogs.extras);
        return m_menu.GetExtras().ShowInstallNotice();
    case State::ExtrasClosed:
        return ReturnToMain(*m_dialogs.extras);
    case State::Gallery:
        return m_dialogs.Open(*m_dialogs.gallery);
    case State::GalleryClosed:
        m_menu.GetExtras().OnGalleryClosed();
        return Return(*m_dialogs.gallery, *m_dialogs.extras, State::Extras);
    case State::ExtrasLockClosed:
        return Return(*m_dialogs.extrasLock, *m_dialogs.extras, State::Extras);
    default:
        return;
    }
}

void DialogStates::EnterTrophyState()
{
    switch (m_state)
    {
    case State::TrophyRoom:
        return m_dialogs.Open(*m_dialogs.trophyRoom);
    case State::TrophyRoomClosed:
        return ReturnToMain(*m_dialogs.trophyRoom);
    case State::TrophyOffer:
        m_dialogs.trophyBuy->GetChildByID(TrophyControl::Question).SetControlText(m_menu.GetTrophyRoom().GetQuestion());
        return m_dialogs.Open(*m_dialogs.trophyBuy);
    case State::TrophyBought:
    case State::TrophyRefused:
        return Return(*m_dialogs.trophyBuy, *m_dialogs.trophyRoom, State::TrophyRoom);
    case State::TrophyTooDear:
        return m_dialogs.Open(*m_dialogs.trophyError);
    case State::TrophyErrorClosed:
        return Return(*m_dialogs.trophyError, *m_dialogs.trophyRoom, State::TrophyRoom);
    default:
        return;
    }
}

void DialogStates::Return(CMenuDialog& closed, CMenuDialog& below, MainMenuState next)
{
    MenuDialogs::Hide(closed);
    m_dialogs.Show(below);
    Request(next);
}

void DialogStates::ReturnToMain(CMenuDialog& closed)
{
    Return(closed, *m_dialogs.main, State::Main);
}

void DialogStates::EnterPlay()
{
    Engine::CLog::Instance().SurveyStartSession();
    const CGamePlayerProfile* profile = m_menu.GetApp().GetCurrentProfile();
    // A story played to its end is begun again only once the player has chosen how, so Back keeps the whole picture.
    if (profile && profile->gameModeChosen && !profile->restartPending)
        m_menu.GetSelector().Enter();
    else
        m_dialogs.Open(*m_dialogs.gameMode);
}

void DialogStates::EnterModeConfirmed()
{
    m_menu.BeginStoryAgain();
    if (CGamePlayerProfile* profile = m_menu.GetApp().GetCurrentProfile())
    {
        const auto& expertButton = m_dialogs.gameMode->GetChildByID(ModeControl::Expert);
        profile->expert = expertButton.HasStyle(Engine::Controls::Style::Checked);
        profile->gameModeChosen = true;
    }
    MenuDialogs::Hide(*m_dialogs.gameMode);
    m_dialogs.Show(*m_dialogs.main);
    m_dialogs.main->SetBlocked(true);
    m_menu.GetSelector().Enter();
}

void DialogStates::EnterExitConfirmed()
{
    // The player learns of a save that fails before the game is gone; a second failure is not told again.
    if (!std::exchange(m_leavingTold, true) && !m_menu.GetApp().SaveGameState())
    {
        MenuDialogs::Hide(*m_dialogs.exit);
        m_dialogs.Show(*m_dialogs.main);
        return OpenNotice(m_menu.GetApp().TakeNotice(), State::ExitConfirmed);
    }
    m_menu.GetApp().GetControlsManager().SetCursor(GameCursor::Arrow);
    m_dialogs.exit->FadeOut();
    m_menu.GetFade().StartExit();
}
