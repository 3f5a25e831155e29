#pragma once

#include "sdk/place/modifiers/sprite_modifier.h"

namespace PlaceSDK
{

/// Draws a mesh that is stored in the file.
class CPlaceEditableMeshModifier final : public CSpriteMeshModifier
{
public:
    using CSpriteMeshModifier::CSpriteMeshModifier;

    void Serialize(Engine::CArchive& archive, int fileVersion) override;
    void Apply(double time, double step) override;
    std::string_view GetAnimClassName() const override { return "CAniMeshEditableMeshModifier"; }

    /// Its texture coordinates are fractions of the sprite's texture rectangle.
    CMeshBuffer mesh;
};

} // namespace PlaceSDK
