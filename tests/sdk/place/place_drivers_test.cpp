#include "engine/graphics/d3d8/d3d8_driver.h"
#include "engine/graphics/software/software_driver.h"
#include "tests/sdk/place/place_fixture.h"

using namespace Authoring;
using namespace Engine::Graphics;
using namespace Testing;

namespace
{

struct Driver
{
    const char* name;
    TestGraphics::Factory create;

    friend void PrintTo(const Driver& driver, std::ostream* out) { *out << driver.name; }
};

/// Meshes and particles bypass the draw list, so each has to mind the driver's colour order and transforms itself.
class PlaceDriversTest : public testing::WithParamInterface<Driver>, public PlaceFixture
{
protected:
    PlaceDriversTest() : PlaceFixture(GetParam().create) {}
};

} // namespace

TEST_P(PlaceDriversTest, SpritesMeshesAndParticlesKeepTheirTintAndPlace)
{
    const Engine::CColor red{1, 0, 0, 1};
    layer.Sprite("sprite", kSprites, "white").Box(0, 0, 10, 10).Color(red);
    AddQuad(layer, "tinted", "white").Box(10, 0, 10, 10).Color(red);
    AddQuad(layer, "textured", "halves").Box(20, 0, 20, 10);
    layer.Sprite("above", kSprites, "blue").Box(20, 5, 10, 5);
    layer.Emitter("sparks", kParticles, "dot").At(50, 6).Endless().Color(red);
    layer.Camera("camera").Box(0, 0, 60, 50).Shows(layer);
    const auto file = Load();
    file->Update(0.05, 0.05);

    const auto expectAtScale = [&](const Picture& picture, int scale) {
        SCOPED_TRACE(scale);
        const auto at = [&](int x, int y) { return picture.At(x * scale, y * scale); };
        EXPECT_THAT((std::vector{at(5, 5), at(25, 8), at(50, 6), at(15, 12)}),
                    testing::ElementsAre(kRed, kBlue, kRed, kBlack));
        EXPECT_THAT((std::vector{at(15, 5), at(23, 2), at(36, 2)}), testing::ElementsAre(kRed, kRed, kGreen));
    };
    expectAtScale(Render([&] { file->DrawAllLayers(); }), 1);
    expectAtScale(Render([&] { file->DrawCamera(file->GetObject("camera"), {120, 100}); }), 2);
}

INSTANTIATE_TEST_SUITE_P(, PlaceDriversTest,
                         testing::Values(Driver{"OpenGL", CreateGraphics_OGL}, Driver{"D3D8", CreateGraphics_D3D8},
                                         Driver{"Software", CreateGraphics_SFTW}),
                         testing::PrintToStringParamName());
