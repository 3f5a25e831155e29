#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Platform
{
namespace
{

class CSystemClock final : public IClock
{
public:
    int64_t NowMicroseconds() override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::microseconds(std::chrono::floor<std::chrono::milliseconds>(now)).count();
    }

    void Sleep(int64_t microseconds) override { std::this_thread::sleep_for(std::chrono::microseconds(microseconds)); }
};

std::atomic<IClock*> replacementClock = nullptr;

} // namespace

IClock& GetClock()
{
    static CSystemClock systemClock;
    IClock* const replacement = replacementClock;
    return replacement ? *replacement : systemClock;
}

void SetClock(IClock* clock)
{
    replacementClock = clock;
}

} // namespace Platform
