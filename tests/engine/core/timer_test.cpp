#include "engine/core/thread.h"
#include "engine/core/timer.h"
#include "tests/support/manual_clock.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Timer, ScalesAsIfFromTheStartAndLeavesPausesOut)
{
    Testing::ManualClock clock;
    CTimer timer;
    EXPECT_EQ(timer.Now(), 0);
    timer.Start();
    clock.Advance(5'000'000);
    timer.SetScale(2.0);
    EXPECT_EQ(timer.Now(), 10'000'000);

    {
        const ClockPause loading(timer);
        clock.Advance(60'000'000);
    }
    Sleep(0.0005);
    Sleep(1.9999);
    EXPECT_EQ(timer.Now(), 13'998'000);

    timer.Stop();
    EXPECT_EQ(timer.Now(), 0);
}

TEST(Mutex, NestsOnItsHolderAndKeepsOthersOut)
{
    CMutex mutex;
    int total = 0;
    CThread threads[4];
    for (CThread& thread : threads)
    {
        thread.Create([&] {
            for (int i = 0; i < 20; ++i)
            {
                const ScopedLock outer(mutex);
                const int before = total;
                ScopedLock{mutex};
                std::this_thread::yield();
                total = before + 1;
            }
        });
    }
    std::ranges::for_each(threads, &CThread::Join);
    EXPECT_EQ(total, 80);
    EXPECT_FALSE(mutex.Unlock());
}
