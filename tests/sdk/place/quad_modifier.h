#pragma once

#include "engine/core/archive.h"
#include "engine/reflection/registration.h"
#include "sdk/place/modifiers/mesh_modifier.h"
#include "sdk/place/place_classes.h"
#include "sdk/place/place_mesh_object.h"

namespace Testing
{

/// Covers its mesh with one sprite and remembers how it was called.
class QuadModifier final : public PlaceSDK::CPlaceBaseMeshModifier
{
public:
    using CPlaceBaseMeshModifier::CPlaceBaseMeshModifier;

    static void Register()
    {
        Engine::Reflection::RegisterOnce([] {
            PlaceSDK::RegisterPlaceClasses();
            Engine::Reflection::Class<QuadModifier>("QuadModifier")
                .Base<CPlaceBaseMeshModifier>()
                .Constructor<PlaceSDK::CPlaceMeshObject*>("pMeshObject");
        });
    }

    void Serialize(Engine::CArchive& archive, int) override
    {
        const Engine::ScopedChunk chunk(archive, 0x7E57, 1);
        SerializeSprite(archive, sprite);
    }

    void Apply(double time, double) override
    {
        GetMeshObject().GetDrawRanges().assign(1, {.triangleCount = 2});
        GetMeshObject().GetBuffer().BuildGrid(1, 1, 1, 1, 0, 0, GetSpriteUVRect(sprite, 0));
        times.push_back(time);
    }

    void Validate() override { CheckSprite(sprite); }
    std::string_view GetAnimClassName() const override { return "CAniMeshEditableMeshModifier"; }

    void EnumSpriteRefs(const PlaceSDK::SpriteRefVisitor& visitor) override
    {
        if (sprite)
            visitor(sprite);
    }

    SprSDK::CFileChunk* sprite = nullptr;
    std::vector<double> times;
};

} // namespace Testing
