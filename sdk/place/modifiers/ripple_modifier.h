#pragma once

#include "engine/geometry/vector.h"
#include "sdk/place/modifiers/sprite_modifier.h"

namespace PlaceSDK
{

/// A circular wave over a grid. It stands still until a scene animates it. Lengths are fractions of the object.
class CPlaceMeshRippleModifier final : public CSpriteMeshModifier
{
public:
    using CSpriteMeshModifier::CSpriteMeshModifier;

    void Serialize(Engine::CArchive& archive, int fileVersion) override;
    void Apply(double time, double step) override;
    std::string_view GetAnimClassName() const override { return "CAniMeshRippleModifier"; }

    Engine::CPoint segments{10, 10};
    Engine::CVector2 position{0.5f, 0.5f};
    /// Moves the picture under the grid instead of the grid. Not stored.
    bool texture = false;
    float length = 0.2f;
    /// In whole waves.
    float phase = 0;
    /// How quickly the wave dies away from its centre; 0 for not at all.
    float decay = 10;
    float waveAmp = 0.03f;

private:
    Engine::CVector2 GetPush(const MeshVertex& vertex, float aspect) const;
};

} // namespace PlaceSDK
