#include "game/chapter/chapter_statistics.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "game/chapter/part_game.h"

#include <algorithm>

using Engine::CLog;

namespace
{

Engine::CString FullKey(const CPartGame& game, std::string_view key)
{
    return Engine::FormatString("CHAPTER%i_%s", game.GetChapterPosition(), key);
}

double Average(double sum, int64_t count)
{
    return count != 0 ? sum / static_cast<double>(count) : 0.0;
}

} // namespace

void CChapterStatistics::SurveyPlayTime(std::string_view key) const
{
    SurveyFloat(key, m_game.GetPlayTime());
}

void CChapterStatistics::SurveyFloat(std::string_view key, double value) const
{
    CLog::Instance().SurveyFloat(FullKey(m_game, key), static_cast<float>(value));
}

void CChapterStatistics::SurveyInt(std::string_view key, int32_t value) const
{
    CLog::Instance().SurveyInt(FullKey(m_game, key), value);
}

void CChapterStatistics::RecordMiniGameResult(double duration, bool skipped)
{
    m_miniGameTime += duration;
    if (skipped)
    {
        ++m_miniGamesSkipped;
        m_longestSkip = std::max(m_longestSkip, duration);
    }
    else
    {
        ++m_miniGamesWon;
        m_wonMiniGameTime += duration;
        m_longestWin = std::max(m_longestWin, duration);
    }
}

void CChapterStatistics::RecordSearch(double duration)
{
    ++m_searchesFinished;
    m_searchTime += duration;
}

void CChapterStatistics::ReportChapterStatistics() const
{
    SurveyInt("TOTAL_HINT_PRESSED_TIMES_IN_GAME", hintsInLocations);
    SurveyInt("TOTAL_HINT_PRESSED_TIMES_IN_HO", hintsInSearches);
    SurveyInt("BOOK_PRESSED_TIMES", notebookOpenings);
    SurveyInt("MAP_PRESSED_TIMES", mapOpenings);
    SurveyInt("INCORRECT_CLICK_COUNT", incorrectClicks);
    SurveyInt("INCORRECT_USE_COUNT", incorrectUses);
    SurveyPlayTime("PLAY_TIME");
    SurveyInt("TOTAL_EMPTY_CLICKS_IN_GAME", emptyClicksInLocations);
    SurveyInt("TOTAL_EMPTY_CLICKS_IN_HO", emptyClicksInSearches);
    SurveyInt("TOTAL_CURSOR_FREEZ_IN_HO", cursorFreezes);
    SurveyFloat("AVG_HO_TIME", Average(m_searchTime, m_searchesFinished));
    SurveyInt("TOTAL_MINIGAME_SKIP", m_miniGamesSkipped);
    SurveyInt("TOTAL_MINIGAME_WIN", m_miniGamesWon);
    SurveyFloat("MAX_MINIGAME_WIN_TIME", m_longestWin);
    SurveyFloat("MAX_MINIGAME_SKIP_TIME", m_longestSkip);
    SurveyFloat("AVG_MINIGAME_TIME", Average(m_miniGameTime, int64_t{m_miniGamesWon} + m_miniGamesSkipped));
    SurveyFloat("AVG_WIN_MINIGAME_TIME", Average(m_wonMiniGameTime, m_miniGamesWon));
}

void CChapterStatistics::Serialize(Engine::CArchive& archive)
{
    archive.Serialize(hintsInLocations, hintsInSearches, notebookOpenings, mapOpenings);
    archive.Serialize(emptyClicksInLocations, emptyClicksInSearches, cursorFreezes, incorrectClicks, incorrectUses);
    archive.Serialize(m_miniGamesSkipped, m_miniGamesWon, m_searchesFinished);
    archive.Serialize(m_searchTime, m_longestWin, m_longestSkip, m_miniGameTime, m_wonMiniGameTime);
}
