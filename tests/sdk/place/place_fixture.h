#pragma once

#include "particles/glim_file_manager.h"
#include "sdk/place/place_resource_holder.h"
#include "tests/sdk/place/quad_modifier.h"
#include "tests/support/content_folder.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/test_graphics.h"
#include "tools/authoring/place/place_writer.h"

namespace Testing
{

/// A screen of 120 x 100, a sprite file, a particle file, and a place with the layer "room" to fill and load.
class PlaceFixture : public testing::Test
{
protected:
    /// Holds the 8 x 8 sprites "red", "green", "blue", "white", "halves", "trimmed" and "blink" (two frames, one a
    /// second).
    static constexpr const char* kSprites = "art.spr";
    /// Holds "dot", a white square of 12 x 12 that stays where it is born.
    static constexpr const char* kParticles = "fx.glim";
    static constexpr float kParticleRadius = 50;

    explicit PlaceFixture(const TestGraphics::Factory& driver = Engine::Graphics::CreateGraphics_OGL);

    Engine::Graphics::CGraphics& GetGraphics() { return *graphics; }
    Picture Render(const std::function<void()>& draw) { return graphics.Render(draw); }
    /// Saves the place as "room.place" and loads it.
    Engine::CRefPointer<CPlaceFile> Load(PlaceLoadMode mode = PlaceLoadMode::Immediate);

    Authoring::MeshBuilder AddQuad(const Authoring::ObjectList& list, std::string_view name, std::string_view sprite);
    static const QuadModifier& ModifierOf(const CPlaceFile& file, std::string_view mesh);

    ContentFolder content;
    TestGraphics graphics;
    std::optional<Particles::CGlimFileManager> particles{*graphics};
    Engine::CRefPointer<PlaceResourceHolder> holder = Engine::MakeRef<PlaceResourceHolder>(*graphics);
    Authoring::CPlaceWriter place{120, 100};
    const Authoring::LayerBuilder layer = place.Layer("room");
};

} // namespace Testing
