#include "engine/scene/noise_float_control.h"

#include "engine/geometry/noise.h"
#include "engine/scene/scene_chunk.h"

namespace Engine::Scene
{
namespace
{
constexpr uint32_t kNoiseChunk = 0x01CE;
constexpr uint32_t kVersionWithOffset = 0x102;
} // namespace

CNoiseFloatControl::CNoiseFloatControl()
{
    SetReflectionInstance(Reflection::CValue(this));
    Geometry::PrepareNoiseTables();
}

float CNoiseFloatControl::Evaluate(double time) const
{
    const double scaledTime = static_cast<double>(m_settings.frequency) * static_cast<float>(time);
    float noise = Geometry::Noise1D(static_cast<float>(scaledTime + m_settings.phase));
    if (m_settings.halfShift)
        noise += 0.5f;

    float wobble = m_settings.strength * noise;
    if (time >= 0.0 && time < m_settings.fadeIn)
    {
        const double progress = static_cast<float>(time / m_settings.fadeIn);
        wobble = static_cast<float>((3.0 - 2.0 * progress) * progress * progress * wobble);
    }
    return m_settings.offset + wobble;
}

void CNoiseFloatControl::EvaluateAt(double time, Reflection::CValue& value) const
{
    value = Reflection::CValue(Evaluate(time));
}

bool CNoiseFloatControl::Serialize(CArchive& archive, int version)
{
    if (!CController::Serialize(archive, version))
        return false;
    const SceneChunk chunk(archive, kNoiseChunk, kVersionWithOffset);
    archive.Serialize(m_settings.phase, m_settings.frequency, m_settings.strength, m_settings.fadeIn,
                      m_settings.reserved, m_settings.halfShift);
    if (chunk.Version() >= kVersionWithOffset)
        archive.Serialize(m_settings.offset);
    return true;
}

void CNoiseFloatControl::ScaleValues(VisitedSet& visited, const CVector3& factors)
{
    if (!visited.insert(this).second)
        return;
    m_settings.offset *= factors.x;
    m_settings.strength *= factors.x;
}

void CNoiseFloatControl::OffsetValues(VisitedSet& visited, const CVector3& offsets)
{
    if (visited.insert(this).second)
        m_settings.offset += offsets.x;
}
} // namespace Engine::Scene
