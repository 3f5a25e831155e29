#pragma once

#include <cstdint>

/// The lowest, average and highest frame rate of a run, for the survey. The first two seconds do not count.
class FrameStatistics
{
public:
    void AddRunTime(double seconds) { m_runTime += seconds; }
    /// `clockSeconds` is the application clock.
    void CountFrame(double clockSeconds);
    /// Of the last whole second.
    int32_t GetFramesPerSecond() const { return m_framesInLastSecond; }
    void WriteSurvey() const;

private:
    void CloseSecond();

    double m_runTime = 0.0;
    int64_t m_runningSecond = 0;
    int32_t m_framesInSecond = 0;
    int32_t m_framesInLastSecond = 0;
    int32_t m_elapsedSeconds = 0;

    int32_t m_countedSeconds = 0;
    int32_t m_frameTotal = 0;
    int32_t m_lowest = 999999;
    int32_t m_highest = 0;
};
