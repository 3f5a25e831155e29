#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine
{

/// A lock that its holder may take again. Failures are logged and answered with false.
class CMutex
{
public:
    bool Lock();
    /// Fails on a thread that does not hold the lock.
    bool Unlock();

private:
    std::mutex m_mutex;
    std::atomic<std::thread::id> m_holder;
    int m_depth = 0;
};

class ScopedLock
{
public:
    explicit ScopedLock(CMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ScopedLock(const ScopedLock&) = delete;
    ~ScopedLock() { m_mutex.Unlock(); }

private:
    CMutex& m_mutex;
};

/// A worker that runs one function. Destroying it waits for the function to return.
class CThread
{
public:
    /// Throws CException when no thread can be started. The function must not throw.
    void Create(std::function<void()> function);

    /// Waits for the function to return. Does nothing when no thread has been started.
    void Join();

private:
    std::jthread m_thread;
};

/// Suspends the calling thread, for whole milliseconds, rounded down.
void Sleep(double seconds);

} // namespace Engine
