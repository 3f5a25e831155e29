// Which screen follows which.

#include "engine/core/log.h"
#include "game/app/game_application.h"
#include "game/app/intro/part_intro.h"
#include "game/app/part_scroller.h"
#include "game/app/part_splash.h"
#include "game/app/video/part_video.h"
#include "game/chapter/chapter_progress.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/menus/part_main_menu.h"
#include "game/minigames/mini_game_base.h"

using namespace Engine;

namespace
{
/// The closing intros go by chapter numbers that no chapter order holds.
constexpr int32_t kCollectorsBonusIntro = 9;
constexpr int32_t kStandardBonusIntro = 10;

constexpr int32_t kChapterOrderPresets[][CGamePlayerProfile::kMaxChapters] = {
    {3, 2, 1, 0, 4, 5}, {1, 3, 2, 0, 4, 5}, {0, 3, 1, 2, 4, 5}, {4, 3, 1, 0, 2, 5}};
} // namespace

void CGameApplication::ShowFirstScreen()
{
    if (m_options.moveToGame || m_options.moveToIntro)
        MoveStoryTo(m_options.startChapterIndex);

    if (m_options.moveToGame)
        SwitchToGamePart();
    else if (m_options.moveToIntro && m_options.startChapterIndex >= std::ssize(m_chapterOrder))
        // A position past the chapter order names a closing intro by its own number, such as the collector's.
        SwitchToPart(MakeRef<CPartIntro>(*this, m_options.startChapterIndex));
    else if (m_options.moveToIntro)
        SwitchToIntroPart();
    else if (m_options.moveToVideo)
        SwitchToVideoPart();
    else if (m_options.moveToMenu)
        SwitchToMainMenuPart(false);
    else if (m_options.moveToScroller)
        SwitchToScrollerPart();
    else
        SwitchToSplashPart();
}

bool CGameApplication::IsScreenLedByControls() const
{
    return FindScreen<CPartMainMenu>() || FindScreen<CPartVideo>() || FindScreen<CPartIntro>();
}

void CGameApplication::FollowScreenResults()
{
    if (const CPartIntro* intro = FindScreen<CPartIntro>(); intro && intro->IsDone())
        SwitchKeepingSounds([this, bonus = intro->IsBonus()] { bonus ? SwitchToScrollerPart() : SwitchToGamePart(); });

    if (const CPartScroller* credits = FindScreen<CPartScroller>(); credits && credits->IsDone())
    {
        SwitchKeepingSounds([this] { SwitchToMainMenuPart(false); });
        m_menuMusicPosition = kMusicFromTheStart;
    }

    if (const CPartSplash* splash = FindScreen<CPartSplash>(); splash && splash->IsDone())
        SwitchToVideoPart();

    if (const CPartVideo* video = FindScreen<CPartVideo>(); video && video->IsDone())
        SwitchKeepingSounds([this] { SwitchToMainMenuPart(false); });

    FollowMenuResult();

    if (const CPartGame* chapter = FindScreen<CPartGame>(); chapter && chapter->GetResult() != ChapterResult::Running)
    {
        const bool completed = chapter->GetResult() == ChapterResult::Completed;
        SaveGameState();
        SwitchKeepingSounds([this, completed] { SwitchToMainMenuPart(completed); });
    }
}

void CGameApplication::FollowMenuResult()
{
    const CPartMainMenu* const menu = FindScreen<CPartMainMenu>();
    if (!menu)
        return;

    const auto leaveFor = [this](void (CGameApplication::*switchScreen)()) {
        m_menuMusicPosition = m_screen->GetSoundPart()->GetMusicProgress(false);
        SwitchKeepingSounds([this, switchScreen] { (this->*switchScreen)(); });
    };
    switch (menu->GetResult())
    {
    case MainMenuResult::None:
        return;
    case MainMenuResult::ChapterIntro:
        return leaveFor(&CGameApplication::SwitchToIntroPart);
    case MainMenuResult::Game:
        return leaveFor(&CGameApplication::SwitchToGamePart);
    case MainMenuResult::FinalIntro:
        return leaveFor(&CGameApplication::SwitchToBonusIntroPart);
    case MainMenuResult::TestStart:
        return StartTestRun(menu->GetPresetIndex());
    case MainMenuResult::NewMenu:
        return SwitchToMainMenuPart(false);
    }
}

void CGameApplication::StartTestRun(int32_t preset)
{
    m_screen.Reset();
    while (GetProfiles().GetCount() > 0)
        GetProfiles().RemoveProfile(0);
    AddTestProfile();
    if (preset >= 0 && preset < std::ssize(kChapterOrderPresets))
        std::copy_n(kChapterOrderPresets[preset], m_chapterOrder.size(), m_chapterOrder.begin());
    SwitchToMainMenuPart(false);
}

void CGameApplication::SwitchKeepingSounds(const std::function<void()>& switchScreen)
{
    const CRefPointer<Sound::CSoundPart> sounds = m_screen->ReleaseSoundPart();
    m_screen.Reset();
    switchScreen();
}

void CGameApplication::SwitchToPart(CRefPointer<CPart> screen)
{
    m_miniGame.Reset();
    m_screen = std::move(screen);
    try
    {
        m_screen->Start();
    }
    catch (...)
    {
        // Half a screen must not be asked for its state when the game ends.
        m_screen.Reset();
        throw;
    }
}

void CGameApplication::SwitchToSplashPart()
{
    SwitchToPart(MakeRef<CPartSplash>(*this, GetScreenLimits().largestSize));
}

void CGameApplication::SwitchToVideoPart()
{
    SwitchToPart(MakeRef<CPartVideo>(*this));
}

void CGameApplication::SwitchToScrollerPart()
{
    SwitchToPart(MakeRef<CPartScroller>(*this));
}

void CGameApplication::SwitchToMainMenuPart(bool chapterJustCompleted)
{
    auto menu = MakeRef<CPartMainMenu>(*this, chapterJustCompleted);
    menu->SetMusicPosition(m_menuMusicPosition);
    SwitchToPart(std::move(menu));
}

void CGameApplication::SwitchToIntroPart()
{
    SwitchToPart(MakeRef<CPartIntro>(*this, GetChapterAt(GetPlayer().GetPlayedPosition())));
}

void CGameApplication::SwitchToBonusIntroPart()
{
    SwitchToPart(MakeRef<CPartIntro>(*this, m_collectorsEdition ? kCollectorsBonusIntro : kStandardBonusIntro));
}

void CGameApplication::SwitchToGamePart()
{
    const int32_t chapter = GetChapterAt(GetPlayer().GetPlayedPosition());
    SwitchToPart(MakeRef<CPartGame>(*this, chapter));

    bool restored = false;
    try
    {
        restored = LoadGameState();
    }
    catch (const CException& error)
    {
        CLog::Instance().WriteLine("The saved game is damaged, and the chapter starts afresh: %s", error.GetMessage());
        SwitchToPart(MakeRef<CPartGame>(*this, chapter));
        FindScreen<CPartGame>()->GetProgress().TellInARoom(GetString("SAVE_UNREADABLE"));
    }
    FindScreen<CPartGame>()->AfterLoad(restored);
}

CGamePlayerProfile& CGameApplication::GetPlayer() const
{
    CGamePlayerProfile* const profile = GetCurrentProfile();
    if (!profile)
        throw CException("A chapter cannot start without a player's profile");
    return *profile;
}
