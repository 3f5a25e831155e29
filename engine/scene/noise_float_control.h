#pragma once

#include "engine/scene/std_controller.h"

namespace Engine::Scene
{
struct NoiseSettings
{
    float phase = 1000.0f;
    float frequency = 1.0f; ///< Per frame.
    float strength = 10.0f;
    float fadeIn = 0.0f; ///< Frames from time 0 over which the noise grows to its strength; 0 for none.
    float reserved = 0.0f;
    float offset = 0.0f;
    bool halfShift = false; ///< Adds 0.5 to the noise before it is scaled.
};

/// A smooth wobble around an offset. It has no keys and is never constant.
class CNoiseFloatControl final : public CStdController
{
public:
    CNoiseFloatControl();

    /// The value without easing.
    float Evaluate(double time) const;

    const NoiseSettings& GetSettings() const { return m_settings; }
    void SetSettings(const NoiseSettings& settings) { m_settings = settings; }
    // The spelling is that of the stored property name.
    float GetStrenght() { return m_settings.strength; }
    void SetStrenght(float value) { m_settings.strength = value; }

    CString GetName() const override { return "NoiseFloatControl"; }
    /// The curve lists are not stored.
    bool Serialize(CArchive& archive, int version) override;
    bool IsConstant() const override { return false; }
    TimeRange GetTimeRange() const override { return {-kEndOfTime, kEndOfTime}; }
    void EvaluateAt(double time, Reflection::CValue& value) const override;
    void ScaleValues(VisitedSet& visited, const CVector3& factors) override;
    void OffsetValues(VisitedSet& visited, const CVector3& offsets) override;

private:
    NoiseSettings m_settings;
};
} // namespace Engine::Scene
