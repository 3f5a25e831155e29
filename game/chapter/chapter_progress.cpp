#include "game/chapter/chapter_progress.h"

#include "engine/controls/base_control.h"
#include "engine/core/timer.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_list.h"
#include "game/chapter/map_reveal.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pending_flights.h"
#include "game/common/game_player_profile.h"
#include "game/common/game_services.h"
#include "game/interface/chapter_map.h"
#include "game/interface/notebook_pages.h"

namespace
{

bool IsMapHeldBack(const CPartGame& game)
{
    const CChapterBooks& books = game.GetBooks();
    return game.GetNotices().GetHiddenResultDialog() || books.GetNotebookDialog() || books.GetGuideDialog() ||
           game.GetCharacterDialog().GetDialog() || books.GetNoteBookPages().news;
}

} // namespace

void CChapterProgress::SaveKeepingClock()
{
    const Engine::ClockPause saving;
    IGameServices& app = m_game.GetApplication();
    if (!app.SaveGameState() && !std::exchange(m_saveFailureTold, true))
        m_untoldNotice = app.TakeNotice();
}

void CChapterProgress::TellUntoldNotice()
{
    if (m_untoldNotice.IsEmpty() || m_game.IsDialogOpen() || m_game.IsBusy())
        return;
    m_game.GetNotices().ShowMessageBalloon(m_untoldNotice);
    m_untoldNotice = {};
}

void CChapterProgress::OpenChapterMap(double time, double step)
{
    m_game.ResetInteraction();
    FinishPendingFlights(m_game, time, step);
    if (!IsMapHeldBack(m_game))
    {
        m_game.GetHud().SetBarInputDisabled(true);
        m_game.GetMapScreen().SetOpen(true);
        SaveKeepingClock();
    }

    const Engine::CString coins = Engine::FormatString(" %i", m_game.GetProfile().crystals);
    m_game.GetHud().GetControl(MenuButtonControl::Coins).SetControlText(coins);
    m_game.GetLocationChange().SetMapAmbientSound();
    RevealNewMapLocations(m_game);
    m_game.GetIdleHints().Disarm();
}

void CChapterProgress::OnLocationComplete(CLocation& location)
{
    const float pause = m_game.GetSettings().GetFloat("location_complete_pause_before_go_to_map");
    m_game.GetNotices().StartLocationCompleteCountdown(pause);
    m_game.GetIdleHints().Disarm();
    m_game.PlayGameSound("location_complete");

    if (!location.settings.mapEntry || m_game.GetLocations().GetLocationIndex(&location) < CLocationList::kStartIndex)
        return;
    if (CChapterMapLocation* entry = m_game.GetMapScreen().GetMap().FindLocation(location.settings.mapEntry))
        entry->complete = true;
}

void CChapterProgress::ReportChapterDoneTime()
{
    if (!std::exchange(chapterDone, true))
        m_game.GetStatistics().SurveyPlayTime("DONE_TOTAL_PLAY_TIME");
}
