#pragma once

#include "engine/geometry/vector.h"
#include "sdk/place/modifiers/sprite_modifier.h"

namespace PlaceSDK
{

class CPlaceMeshMorphModifier;

/// One of the shapes between which a morph modifier blends.
class CPlaceMeshMorphModifierTarget final : public CPlaceAnimLink
{
public:
    explicit CPlaceMeshMorphModifierTarget(CPlaceMeshMorphModifier& owner) : m_owner(owner) {}

    void Serialize(Engine::CArchive& archive);
    std::string_view GetAnimClassName() const override { return "CAniMeshMorphModifierTarget"; }
    /// Does nothing while the modifier is not animated; otherwise the new object becomes a child of the modifier's.
    void RefreshAnimObject() override;

    float weight = 1.0f;
    /// One for each of the modifier's vertices.
    std::vector<Engine::CVector3> positions;

private:
    CPlaceMeshMorphModifier& m_owner;
};

/// Fixed triangles whose corners lie at the weighted average of the targets' positions.
class CPlaceMeshMorphModifier final : public CSpriteMeshModifier
{
public:
    struct Vertex
    {
        uint32_t color = 0xFFFFFFFF;
        /// Fractions of the sprite's texture rectangle.
        float u = 0;
        float v = 0;

        void Serialize(Engine::CArchive& archive) { archive.Serialize(color, u, v); }
    };

    using TargetList = std::vector<std::unique_ptr<CPlaceMeshMorphModifierTarget>>;

    using CSpriteMeshModifier::CSpriteMeshModifier;
    ~CPlaceMeshMorphModifier() override;

    const TargetList& GetTargets() const { return m_targets; }
    CPlaceMeshMorphModifierTarget& AddTarget();
    void RemoveFirstTarget();

    void Serialize(Engine::CArchive& archive, int fileVersion) override;
    void Apply(double time, double step) override;
    std::string_view GetAnimClassName() const override { return "CAniMeshMorphModifier"; }

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

private:
    TargetList m_targets;
};

} // namespace PlaceSDK
