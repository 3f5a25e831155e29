#include "engine/geometry/random.h"

#include <bit>
#include <ctime>

namespace Engine
{
namespace
{

constexpr double kLargestDraw = 4294967295.0;

} // namespace

CRandom::CRandom(uint32_t seed)
{
    Seed(seed);
}

CRandom& CRandom::Instance()
{
    static CRandom instance(ClockSeed());
    return instance;
}

uint32_t CRandom::ClockSeed()
{
    return static_cast<uint32_t>(std::clock() / (CLOCKS_PER_SEC / 1000));
}

void CRandom::Seed(uint32_t seed)
{
    for (uint32_t& word : m_state)
    {
        word = (seed - 97832771u) ^ (seed + 341392369u);
        seed = std::rotr(seed, 7) + 1734929173u;
    }
    m_mixedLag = 0;
    m_accumulatedLag = 1;
}

uint32_t CRandom::Next()
{
    ++m_drawCount;
    uint32_t& mixed = m_state[m_mixedLag];
    uint32_t& accumulated = m_state[m_accumulatedLag];

    const uint32_t blend = ((mixed + accumulated) << 7) ^ (accumulated >> 7);
    const uint32_t result = accumulated + 371u * blend - 1260060265u;
    mixed ^= result;
    accumulated += 317u * result * result + blend + 2342812u;

    AdvanceLags();
    return result;
}

// One lag rests whenever the other wraps, so their distance keeps changing.
void CRandom::AdvanceLags()
{
    do
    {
        m_accumulatedLag = (m_accumulatedLag + 1) % kStateWords;
        if (m_accumulatedLag != 0)
            m_mixedLag = (m_mixedLag + 1) % kStateWords;
    } while (m_mixedLag == m_accumulatedLag);
}

float CRandom::NextUnit()
{
    return static_cast<float>(Next() / kLargestDraw);
}

float CRandom::NextRange(float min, float max)
{
    if (max == min)
        return min;
    const double low = min;
    const double high = max;
    return static_cast<float>(low + Next() / kLargestDraw * (high - low));
}

CSimpleRandom& CSimpleRandom::Instance()
{
    static CSimpleRandom instance;
    return instance;
}

int32_t CSimpleRandom::Next()
{
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int32_t>(m_state >> 16) & kMax;
}

} // namespace Engine
