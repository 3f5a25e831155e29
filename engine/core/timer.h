#pragma once

#include <cstdint>

namespace Engine
{

/// A clock of microseconds that can be scaled, and from which spans of time can be cut out. Main thread only.
class CTimer
{
public:
    static constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

    /// The application clock, from which all game time comes.
    static CTimer& Instance();

    static constexpr double ToSeconds(int64_t microseconds)
    {
        return static_cast<double>(microseconds) / kMicrosecondsPerSecond;
    }

    /// Starts again from 0.
    void Start();
    void Stop();
    bool IsRunning() const { return m_running; }

    /// 0 while the clock is stopped.
    int64_t Now() const;
    double NowSeconds() const { return ToSeconds(Now()); }

    /// The clock then reads as if it had always run at the new scale.
    void SetScale(double scale);
    double GetScale() const { return m_scale; }

    /// `ExcludeSince` turns a running clock back to what `BeginSpan` read. It returns the length of the span.
    int64_t BeginSpan() const { return Now(); }
    int64_t ExcludeSince(int64_t spanStart);

private:
    int64_t m_base = 0;
    bool m_running = false;
    double m_scale = 1.0;
};

/// The time that this scope takes does not count as game time.
class ClockPause
{
public:
    explicit ClockPause(CTimer& timer = CTimer::Instance()) : m_timer(timer), m_start(timer.BeginSpan()) {}
    ClockPause(const ClockPause&) = delete;
    ~ClockPause() { m_timer.ExcludeSince(m_start); }

private:
    CTimer& m_timer;
    int64_t m_start;
};

} // namespace Engine
