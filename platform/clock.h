#pragma once

#include <cstdint>

namespace Platform
{

/// A source of time that never runs backwards. Its origin means nothing.
class IClock
{
public:
    virtual ~IClock() = default;

    virtual int64_t NowMicroseconds() = 0;
    virtual void Sleep(int64_t microseconds) = 0;
};

/// The clock that the program runs on: the system's, which ticks in whole milliseconds, unless it has been replaced.
IClock& GetClock();

/// The replacement is not owned. Null brings the system's clock back.
void SetClock(IClock* clock);

} // namespace Platform
