#include "engine/core/timer.h"

#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// The scale comes from the options, so the product can be anything. The limit leaves room for subtracting.
int64_t Truncate(double microseconds)
{
    constexpr double kLimit = 1e18;
    return std::isnan(microseconds) ? 0 : static_cast<int64_t>(std::clamp(microseconds, -kLimit, kLimit));
}

} // namespace

CTimer& CTimer::Instance()
{
    static CTimer instance;
    return instance;
}

void CTimer::Start()
{
    m_running = true;
    m_base = 0;
    m_base = Now();
}

void CTimer::Stop()
{
    m_running = false;
    m_base = 0;
}

int64_t CTimer::Now() const
{
    const int64_t system = m_running ? Platform::GetClock().NowMicroseconds() : 0;
    return (m_scale == 1.0 ? system : Truncate(static_cast<double>(system) * m_scale)) - m_base;
}

void CTimer::SetScale(double scale)
{
    if (scale == m_scale)
        return;
    m_base = Truncate(static_cast<double>(m_base) / m_scale * scale);
    m_scale = scale;
}

int64_t CTimer::ExcludeSince(int64_t spanStart)
{
    const int64_t length = Now() - spanStart;
    if (m_running)
        m_base += length;
    return length;
}

} // namespace Engine
