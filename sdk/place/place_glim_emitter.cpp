#include "sdk/place/place_glim_emitter.h"

#include "sdk/place/place_format.h"

namespace PlaceSDK
{

int CPlaceGlimEmitter::CountNew(int targetCount, int currentCount, bool byRate, float rate)
{
    if (!byRate)
        return std::max(targetCount - currentCount, 0);

    const float elapsed = m_previousTime < 0 ? 0 : m_values.time - m_previousTime;
    m_previousTime = m_values.time;
    const float due = elapsed * rate + m_carriedFraction;
    const int count = Engine::FloatToInt(due);
    m_carriedFraction = due - static_cast<float>(count);
    // Time that has started over is owed nothing.
    return std::max(count, 0);
}

void CPlaceGlimEmitter::Serialize(Engine::CArchive& archive)
{
    archive.Serialize(m_values.emit, m_values.scale);
    SerializePackedColor(archive, m_values.color);
}

} // namespace PlaceSDK
