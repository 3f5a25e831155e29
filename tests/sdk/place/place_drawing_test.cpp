#include "sdk/place/glim_emissions.h"
#include "sdk/place/place_glim_node.h"
#include "tests/sdk/place/place_fixture.h"
#include "tools/authoring/place/animation_builder.h"

#include <numbers>

using namespace Authoring;
using namespace Engine;
using namespace Testing;

namespace
{

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

class PlaceDrawingTest : public PlaceFixture
{
protected:
    static void Play(CPlaceFile& file, int frames, double step)
    {
        for (int frame = 1; frame <= frames; ++frame)
            file.Update(frame * step, step);
    }
};

} // namespace

TEST_F(PlaceDrawingTest, ObjectsCoverEachOtherInTheOrderOfTheFile)
{
    layer.Sprite("back", kSprites, "red").Box(0, 0, 100, 20);
    AddQuad(layer.Group("group"), "mesh", "green").Box(20, 0, 80, 20);
    layer.Sprite("middle", kSprites, "blue").Box(40, 0, 60, 20);
    layer.Emitter("sparks", kParticles, "dot").At(70, 10).Endless();
    layer.Spline("path", MakePolyline({{0, 10}, {100, 10}}, false));
    layer.Group("hidden").Hidden().Sprite("unseen", kSprites, "blue").Box(0, 0, 100, 20);
    place.Layer("top").Sprite("front", kSprites, "red").Box(70, 0, 30, 20);
    const auto file = Load();
    Play(*file, 3, 0.05);

    const auto picture = Render([&] { file->DrawAllLayers(5, 0); });
    EXPECT_THAT((std::vector{picture.At(2, 10), picture.At(15, 10), picture.At(35, 10), picture.At(55, 10),
                             picture.At(72, 10), picture.At(78, 10)}),
                testing::ElementsAre(kBlack, kRed, kGreen, kBlue, kWhite, kRed));

    CPlaceObjectNode& unseen = *file->GetObject("hidden").FindChild("unseen");
    EXPECT_EQ(Render([&] { unseen.DrawDirect(0, 0, true, 1); }).At(15, 10), kBlue);
}

TEST_F(PlaceDrawingTest, SpritesAndMeshesLandInTheSamePlace)
{
    // "halves" is red on the left and green on the right. Turned about its top left corner and mirrored, it hangs
    // down to the left of x = 50, green above red.
    const auto hang = [](auto object) {
        return object.Anchor(0, 0).Box(50, 10, 20, 20).Scale(2, 1).Angle(kQuarterTurn).FlipX();
    };
    hang(layer.Sprite("flat", kSprites, "halves"));
    hang(layer.Sprite("parented", kSprites, "halves")).Parent(layer.Point("origin", 0, 0));
    hang(AddQuad(layer, "mesh", "halves"));
    const auto file = Load();

    for (const char* name : {"flat", "parented", "mesh"})
    {
        const auto picture = Render([&] { file->GetObject(name).DrawDirect(0, 0, false, 1); });
        EXPECT_THAT((std::vector{picture.At(31, 11), picture.At(48, 48), picture.At(52, 20), picture.At(28, 20),
                                 picture.At(40, 52)}),
                    testing::ElementsAre(kGreen, kRed, kBlack, kBlack, kBlack))
            << name;
    }
}

TEST_F(PlaceDrawingTest, TilingTintAndBlending)
{
    layer.Sprite("tiled", kSprites, "halves").Box(0, 0, 32, 8).Tiled(true, false, {0.5f, 1}).TextureOffset(0.5f, 0);
    layer.Sprite("opaque", kSprites, "blue").Box(0, 10, 8, 8).Alpha(0).Opaque();
    layer.Sprite("clear", kSprites, "blue").Box(10, 10, 8, 8).Alpha(0);
    layer.Sprite("under", kSprites, "red").Box(20, 10, 8, 8);
    layer.Sprite("added", kSprites, "blue").Box(20, 10, 8, 8).Blend(PlaceSDK::BlendMode::Add);
    AddQuad(layer, "tinted", "white").Box(30, 10, 8, 8).Color({1, 0, 0, 1});
    layer.Sprite("degenerate", kSprites, "white").Box(0, 0, 50, 50).Tiled(true, true, {0, 0});
    const auto file = Load();

    const auto picture = Render([&] { file->DrawAllLayers(); });
    EXPECT_THAT((std::vector{picture.At(4, 4), picture.At(12, 4), picture.At(20, 4), picture.At(28, 4)}),
                testing::ElementsAre(kGreen, kRed, kGreen, kRed));
    EXPECT_THAT((std::vector{picture.At(4, 14), picture.At(14, 14), picture.At(24, 14), picture.At(34, 14)}),
                testing::ElementsAre(kBlue, kBlack, kRed | kBlue, kRed));
    EXPECT_NEAR(RedOf(Render([&] { file->DrawAllLayers(0, 0, 0.5f); }).At(34, 14)), 127, 2);
}

TEST_F(PlaceDrawingTest, ATilingOfMoreTilesThanPixelsIsRefusedAtOnceAndTheRestIsDrawn)
{
    // Damaged tile scales that would repeat the frame some 10^24 times across boxes of 40 pixels.
    layer.Sprite("flat", kSprites, "halves").Box(0, 0, 40, 8).Tiled(true, true, {1e23f, 1});
    layer.Sprite("parented", kSprites, "halves")
        .Box(0, 20, 40, 8)
        .Tiled(true, false, {1e23f, 1})
        .Parent(layer.Point("origin", 0, 0));
    layer.Sprite("sound", kSprites, "blue").Box(50, 0, 8, 8);
    const auto file = Load();

    const auto picture = Render([&] { file->DrawAllLayers(); });
    EXPECT_THAT((std::vector{picture.At(2, 4), picture.At(30, 4), picture.At(2, 24), picture.At(54, 4)}),
                testing::ElementsAre(kBlack, kBlack, kBlack, kBlue));
}

TEST_F(PlaceDrawingTest, ACameraFitsAnAnimatedPlaceToTheView)
{
    const SpriteBuilder block = layer.Sprite("block", kSprites, "red").Box(1000, 1000, 10, 10);
    layer.Emitter("sparks", kParticles, "dot").At(1020, 1020).Endless();
    place.Layer("unshown").Sprite("cover", kSprites, "blue").Box(0, 0, 2000, 2000);
    layer.Camera("flat").Box(1000, 1000, 40, 30).Shows(layer).Hidden();
    const CameraBuilder deep = layer.Camera("deep").Box(1000, 1000, 40, 30).Shows(layer).Hidden();
    // A 3D camera looks down its negative z axis with y up, so it is turned over to face the picture.
    deep.At(1020, 1015, -100).Angle(2 * kQuarterTurn).Get().GetTransform().axis = {1, 0, 0};
    deep.Settings() = {.projectionFactor = 0.01f,
                       .fieldOfView = kQuarterTurn,
                       .extentSwitchA = false,
                       .extentSwitchB = true,
                       .useDepth = true,
                       .is3D = true};
    SubScene(place, "slide", 1).Animate(block, "Position.X", Linear({{0, 1005}, {1, 1035}}));
    const auto file = Load();
    Play(*file, 3, 0.05);

    for (const char* camera : {"flat", "deep"})
    {
        SCOPED_TRACE(camera);
        // Twice the size, and the view is wider than the box by 10 pixels on either side.
        const auto draw = [&] { file->DrawCamera(file->GetObject(camera), {100, 60}, {10, 20}); };
        file->AnimateScene(0, 0);
        const auto before = Render(draw);
        EXPECT_THAT((std::vector{before.At(21, 21), before.At(38, 38), before.At(18, 30), before.At(42, 30),
                                 before.At(60, 60)}),
                    testing::ElementsAre(kRed, kRed, kBlack, kBlack, kWhite));
        file->AnimateScene(0, 1);
        const auto after = Render(draw);
        EXPECT_THAT((std::vector{after.At(30, 30), after.At(98, 30)}), testing::ElementsAre(kBlack, kRed));
        EXPECT_TRUE(GetGraphics().GetTransform2D().isIdentity);
    }
}

TEST_F(PlaceDrawingTest, EmissionsStartAtControlPointsOrByRate)
{
    layer.Emitter("corners", kParticles, "dot")
        .Box(20, 20, 40, 40)
        .Mask({{20, 20}, {60, 20}, {60, 60}})
        .Endless()
        .Settings()
        .atControlPoints = true;
    auto& stream = layer.Emitter("stream", kParticles, "dot").At(100, 10).RepeatEvery(3).Endless().Settings();
    stream.byRate = true;
    stream.limit = 5;
    const auto file = Load();
    CPlaceGlimNode& node = file->GetObject("stream").AsGlimObject();

    Play(*file, 3, 0.01);
    const auto picture = Render([&] { file->DrawAllLayers(); });
    EXPECT_THAT((std::vector{picture.At(20, 20), picture.At(60, 20), picture.At(60, 60), picture.At(40, 40)}),
                testing::ElementsAre(kWhite, kWhite, kWhite, kBlack));

    Play(*file, 2, 1);
    EXPECT_EQ(node.GetEmitter()->GetEmissions().size(), 5u);
    node.GetGlimObject().GetSettings().rate = 0;
    Play(*file, 1, 2.9);
    EXPECT_EQ(node.GetEmitter()->GetEmissions().size(), 5u);
    Play(*file, 1, 0.2);
    EXPECT_TRUE(node.GetEmitter()->GetEmissions().empty());
}

TEST_F(PlaceDrawingTest, AnEmitterRestsOffScreenAndLeavesItsTimeToAScene)
{
    auto& settings = layer.Emitter("culled", kParticles, "dot").At(0, 10).Endless().Settings();
    settings.testOnScreen = settings.updateOnlyOnScreen = true;
    SubScene(place, "idle", 1).Animate(layer.Emitter("led", kParticles, "dot"), "Angle", Linear({{0, 0}, {1, 1}}));
    const auto file = Load();
    CPlaceGlimNode& culled = file->GetObject("culled").AsGlimObject();

    EXPECT_TRUE(culled.IsOnScreen(-kParticleRadius, 0));
    file->UpdateObjects(false, -kParticleRadius - 1, 0, true, 1, 1);
    file->UpdateObjects(false, 0, 0, true, 1.5, 0.5);
    EXPECT_EQ(culled.GetEmitter()->GetValues().time, 0.5f);
    EXPECT_EQ(file->GetObject("led").AsGlimObject().GetEmitter()->GetValues().time, 0);
}

TEST_F(PlaceDrawingTest, EmittersAreSilentWithoutAParticleManager)
{
    particles.reset();
    layer.Emitter("sparks", "not-even-opened.glim", "dot").At(10, 10);
    const auto file = Load();
    Play(*file, 2, 0.1);
    EXPECT_EQ(Render([&] { file->DrawAllLayers(); }).At(10, 10), kBlack);
    EXPECT_EQ(file->GetObject("sparks").AsGlimObject().GetEmitter()->GetEmissions().size(), 1u);
}
