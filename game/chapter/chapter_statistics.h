#pragma once

#include "engine/core/format.h"
#include "game/chapter/chapter_component.h"

/// Counts what the player does and writes the survey lines of the log. Keys are given without "CHAPTER<position>_".
class CChapterStatistics : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// A line whose value is the play time: `Survey("INCORRECT_CLICK_<%s>", name)`.
    template <class... Arguments>
    void Survey(const char* key, const Arguments&... arguments) const
    {
        SurveyPlayTime(Engine::FormatString(key, arguments...));
    }
    void SurveyPlayTime(std::string_view key) const;
    void SurveyFloat(std::string_view key, double value) const;
    void SurveyInt(std::string_view key, int32_t value) const;

    /// Of a mini-game or a lock.
    void RecordMiniGameResult(double duration, bool skipped);
    void RecordSearch(double duration);
    void ReportChapterStatistics() const;
    void Serialize(Engine::CArchive& archive);

    int32_t hintsInLocations = 0;
    int32_t hintsInSearches = 0;
    int32_t notebookOpenings = 0;
    int32_t mapOpenings = 0;
    int32_t emptyClicksInLocations = 0;
    int32_t emptyClicksInSearches = 0;
    int32_t cursorFreezes = 0;
    int32_t incorrectClicks = 0;
    int32_t incorrectUses = 0;

private:
    int32_t m_miniGamesSkipped = 0;
    int32_t m_miniGamesWon = 0;
    int32_t m_searchesFinished = 0;
    double m_searchTime = 0;
    double m_longestWin = 0;
    double m_longestSkip = 0;
    double m_miniGameTime = 0;
    double m_wonMiniGameTime = 0;
};
