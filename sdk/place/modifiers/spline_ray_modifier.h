#pragma once

#include "sdk/place/modifiers/sprite_modifier.h"

namespace PlaceSDK
{

class SplineBand;

/// A textured strip along a stretch of the mesh's spline mask, perhaps with a particle near its end.
/// Lengths along the spline are fractions of it, widths fractions of the object's width.
class CPlaceMeshSplineRayModifier final : public CSpriteMeshModifier
{
public:
    explicit CPlaceMeshSplineRayModifier(CPlaceMeshObject* meshObject);

    void Serialize(Engine::CArchive& archive, int fileVersion) override;
    void Apply(double time, double step) override;
    void Validate() override;
    void OnSplineChanged() override;
    void EnumSpriteRefs(const SpriteRefVisitor& visitor) override;
    std::string_view GetAnimClassName() const override { return "CAniMeshSplineRayModifier"; }

    int segments = 10;
    float length = 0.5f;
    float offset = 0;
    /// Half of it, as is the particle's size.
    float width = 0.02f;
    bool normalizeSpline = true;

    SprSDK::CFileChunk* particleSprite = nullptr;
    bool showParticle = false;
    /// Back from the ray's end, in ray lengths.
    float particleOffset = 0;
    float particleSize = 0.02f;

private:
    /// Both add to the mesh's buffer and return how many triangles to draw.
    int AddStrip(const SplineBand& band, const MeshUVRect& uv) const;
    int AddParticle(const SplineBand& band, const MeshUVRect& uv) const;
};

} // namespace PlaceSDK
