#pragma once

#include "platform/clock.h"

#include <atomic>

namespace Testing
{

/// Stands in for the system's clock while it lives. Time passes only when told to, and sleeping takes none of the
/// test's.
class ManualClock final : public Platform::IClock
{
public:
    ManualClock() { Platform::SetClock(this); }
    ManualClock(const ManualClock&) = delete;
    ~ManualClock() override { Platform::SetClock(nullptr); }

    void Advance(int64_t microseconds) { m_now += microseconds; }

    int64_t NowMicroseconds() override { return m_now; }
    void Sleep(int64_t microseconds) override { Advance(microseconds); }

private:
    // Not zero: nothing may rely on where a clock starts.
    std::atomic<int64_t> m_now = 3'600'000'000;
};

} // namespace Testing
