#pragma once

#include "engine/geometry/vector.h"
#include "sdk/place/modifiers/sprite_modifier.h"

namespace PlaceSDK
{

/// How much each vertex of a noise modifier's mesh is pushed: 0 holds it still.
class CPlaceMeshVertexWeights
{
public:
    explicit CPlaceMeshVertexWeights(const CMeshBuffer& mesh) : m_mesh(mesh) {}

    int GetCount() const { return static_cast<int>(m_mesh.vertices.size()); }
    Engine::CVector3 GetPosition(int index) const { return m_mesh.vertices.at(index).GetPosition(); }
    /// 1 for a vertex that has no weight.
    float GetWeight(size_t index) const { return index < m_values.size() ? m_values[index] : 1; }
    void SetWeight(size_t index, float weight) { m_values.at(index) = weight; }

private:
    friend class CPlaceMeshSplineNoiseModifier;

    const CMeshBuffer& m_mesh;
    std::vector<float> m_values;
};

/// Fills the mesh's spline mask with triangles and makes them wobble.
class CPlaceMeshSplineNoiseModifier final : public CSpriteMeshModifier
{
public:
    using CSpriteMeshModifier::CSpriteMeshModifier;

    CPlaceMeshVertexWeights* GetVertexWeights() { return &m_weights; }
    /// The weights are edited in place; this only has the mesh generated anew.
    void SetVertexWeights(CPlaceMeshVertexWeights*) { DiscardGeometry(); }
    /// New weights are 1.
    void ResizeWeights(size_t count) { m_weights.m_values.resize(count, 1); }

    void Serialize(Engine::CArchive& archive, int fileVersion) override;
    void Apply(double time, double step) override;
    void Validate() override;
    void DiscardGeometry() override;
    void OnSplineChanged() override { DiscardGeometry(); }
    std::string_view GetAnimClassName() const override { return "CAniMeshSplineNoiseModifier"; }

    /// How closely the mesh's edge follows the spline.
    float splineSubdivideDistance = 0.1f;
    int meshRefinements = 0;
    int meshOptimizations = 2;
    float speed = 0.15f;
    float frequency = 2;
    float strenghtX = 0.2f;
    float strenghtY = 0.2f;
    /// Noise over the plane and time instead of one wave along each axis.
    bool noise3D = false;

private:
    void SerializeVertices(Engine::CArchive& archive, uint32_t version);
    void Generate();
    void Push(const MeshVertex& rest, float weight, float time, MeshVertex& drawn) const;

    /// At rest, with texture coordinates as fractions of the sprite's rectangle.
    CMeshBuffer m_mesh;
    CPlaceMeshVertexWeights m_weights{m_mesh};
};

} // namespace PlaceSDK
