#include "game/app/frame_statistics.h"

#include "engine/core/log.h"

void FrameStatistics::CountFrame(double clockSeconds)
{
    const auto second = static_cast<int64_t>(std::floor(clockSeconds));
    if (m_runTime <= 1.0)
    {
        m_runningSecond = second;
        return;
    }
    if (m_runningSecond < second)
        CloseSecond();
    ++m_framesInSecond;
}

void FrameStatistics::CloseSecond()
{
    ++m_runningSecond;
    const int32_t frames = m_framesInLastSecond = std::exchange(m_framesInSecond, 0);
    // The first second was joined part of the way through.
    if (++m_elapsedSeconds == 1)
        return;
    m_frameTotal += frames;
    ++m_countedSeconds;
    m_highest = std::max(m_highest, frames);
    m_lowest = std::min(m_lowest, frames);
}

void FrameStatistics::WriteSurvey() const
{
    Engine::CLog& log = Engine::CLog::Instance();
    log.SurveyInt("MIN_FPS", m_lowest);
    log.SurveyInt("AVG_FPS", m_frameTotal / std::max(m_countedSeconds, 1));
    log.SurveyInt("MAX_FPS", m_highest);
}
