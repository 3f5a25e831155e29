#pragma once

#include "engine/geometry/vector.h"
#include "sdk/place/modifiers/sprite_modifier.h"

namespace PlaceSDK
{

/// A cloth that a travelling wave lifts out of its plane, seen through a fixed oblique projection.
class CPlaceMeshWavingFlagModifier final : public CSpriteMeshModifier
{
public:
    using CSpriteMeshModifier::CSpriteMeshModifier;

    void Serialize(Engine::CArchive& archive, int fileVersion) override;
    void Apply(double time, double step) override;
    std::string_view GetAnimClassName() const override { return "CAniMeshWavingFlagModifier"; }

    Engine::CPoint segments{10, 10};
    /// Radians.
    float xAngle = -1.5707964f;
    float yAngle = 0;
    Engine::CVector2 size{1, 1};
    Engine::CVector2 start;
    /// The edges that stay still.
    bool fixTop = true;
    bool fixLeft = false;
    bool fixRight = false;
    bool fixBottom = false;
    float speed = 1;
    /// The change of phase with each pixel across and down.
    Engine::CVector2 waveDir{0.08f, 0.04f};
    float waveAmp = 0.03f;

private:
    float GetAmplitude(const MeshVertex& vertex) const;
};

} // namespace PlaceSDK
