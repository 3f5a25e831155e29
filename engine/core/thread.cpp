#include "engine/core/thread.h"

#include "engine/core/float_to_int.h"
#include "engine/core/log.h"
#include "platform/clock.h"

#include <system_error>

namespace Engine
{

bool CMutex::Lock()
{
    if (m_holder != std::this_thread::get_id())
    {
        try
        {
            m_mutex.lock();
        }
        catch (const std::system_error&)
        {
            CLog::Instance().WriteLine("Engine::CMutex::Lock() : Wait on mutex timeout");
            return false;
        }
        m_holder = std::this_thread::get_id();
    }
    ++m_depth;
    return true;
}

bool CMutex::Unlock()
{
    if (m_holder != std::this_thread::get_id())
    {
        CLog::Instance().WriteLine("Engine::CMutex::Unlock() : Can't release mutex");
        return false;
    }
    if (--m_depth == 0)
    {
        m_holder = std::thread::id();
        m_mutex.unlock();
    }
    return true;
}

void CThread::Create(std::function<void()> function)
{
    try
    {
        m_thread = std::jthread(std::move(function));
    }
    catch (const std::system_error&)
    {
        throw CException("Engine::CThread::Create(...) : FAILED");
    }
}

void CThread::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void Sleep(double seconds)
{
    const int64_t milliseconds = FloatToInt(seconds * 1000.0);
    if (milliseconds > 0)
        Platform::GetClock().Sleep(milliseconds * 1000);
}

} // namespace Engine
