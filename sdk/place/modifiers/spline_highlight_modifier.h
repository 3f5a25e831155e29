#pragma once

#include "sdk/place/modifiers/sprite_modifier.h"

namespace SprSDK
{
class CSpriteFrame;
}

namespace PlaceSDK
{

class SplineBand;

/// Shows the sprite only in a band along the mesh's spline mask, and of that band only a stretch that fades at its
/// ends. Lengths along the spline are fractions of it.
class CPlaceMeshSplineHighlightModifier final : public CSpriteMeshModifier
{
public:
    explicit CPlaceMeshSplineHighlightModifier(CPlaceMeshObject* meshObject);

    /// A change to any of these three rebuilds the band.
    void SetSprite(SprSDK::CFileChunk* sprite) override;
    int GetSegments() const { return m_segments; }
    void SetSegments(int count);
    /// Half the band's, as a fraction of the object's.
    float GetWidth() const { return m_width; }
    void SetWidth(float width);
    void Rebuild();

    void Serialize(Engine::CArchive& archive, int fileVersion) override;
    void Apply(double time, double step) override;
    /// Any sprite will do, however it was cut up.
    void Validate() override {}
    void DiscardGeometry() override { Rebuild(); }
    void OnSplineChanged() override;
    std::string_view GetAnimClassName() const override { return "CAniMeshSplineHighlightModifier"; }

    float length = 0.5f;
    float offset = 0;
    bool normalizeSpline = true;
    /// The light fades out again; otherwise it stays on past the stretch.
    bool bothDirections = true;

private:
    struct BandVertex
    {
        MeshVertex vertex;
        float splinePosition = 0;

        void Serialize(Engine::CArchive& archive) { archive.Serialize(vertex, splinePosition); }
    };
    struct Part;

    bool CanDraw(const SplineBand& band) const;
    const SprSDK::CSpriteFrame* FindFrame() const;
    std::vector<Part> ListParts() const;
    bool AddPart(const SplineBand& band, const Part& part);
    void LocateVertices(const SplineBand& band);
    void SetDrawRanges() const;
    float GetBrightness(float distance) const;

    float m_width = 0.02f;
    int m_segments = 10;
    std::vector<BandVertex> m_vertices;
    /// Grouped by the parts of the sprite, with so many triangles in each.
    std::vector<uint16_t> m_indices;
    std::vector<int32_t> m_partTriangles;
};

} // namespace PlaceSDK
