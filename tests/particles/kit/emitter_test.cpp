#include "particles/kit/emission.h"
#include "particles/kit/glim_exception.h"
#include "tests/particles/kit/kit_fixture.h"
#include "tests/support/matchers.h"

#include <numbers>

namespace GlimParticles
{
namespace
{

using Engine::Graphics::CBitmapData;
using testing::ElementsAre;
using EmitterTest = KitTest;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

TEST(CurveTest, InterpolatesAndHoldsItsEnds)
{
    const Curve straight({{0, 1}, {10, 3}, {20, 0}}, false);
    EXPECT_THAT((std::array{straight(-1), straight(2.5f), straight(15), straight(99), straight(NAN)}),
                ElementsAre(1, 1.5f, 1.5f, 0, 1));
    EXPECT_EQ(Curve(straight.keys, true)(2.5f), 1.3125f);

    ColorGradient gradient{{{0, {0, 0, 0, 0}}, {1, {1, 1, 1, 1}}}, 2};
    EXPECT_EQ(gradient(0.625f).g, 0.25f);
    gradient.keys[1].time = 0;
    EXPECT_EQ(gradient(0.625f).g, 0);
}

TEST(ShapeTest, PlaysItsFramesByItsSettings)
{
    const auto play = [](Shape shape) {
        shape.frames.resize(3);
        std::string frames;
        for (int second = 0; second < 8; ++second)
            frames += std::to_string(shape.FrameAt(0, static_cast<float>(second)));
        return frames;
    };
    EXPECT_EQ(play({.frameRate = 1}), "01201201");
    EXPECT_EQ(play({.frameRate = 1, .pingPong = true}), "01210121");
    EXPECT_EQ(play({.loopCount = 1, .frameRate = 1, .reverse = true}), "21022222");
    EXPECT_EQ(play({.frameRate = -1}), "02102102");
}

TEST(VariationTest, SpreadsToBothSidesOrUpFromZero)
{
    for (const auto& [variation, low, high] : {std::tuple(0.5f, 5.0f, 15.0f), std::tuple(2.0f, 0.0f, 40.0f)})
    {
        std::vector<float> values(2000);
        std::ranges::generate(values, [spread = variation] { return Vary(10, spread); });
        EXPECT_THAT(std::ranges::min(values), testing::AllOf(testing::Ge(low), testing::Lt(low + 1)));
        EXPECT_THAT(std::ranges::max(values), testing::AllOf(testing::Le(high), testing::Gt(high - 1)));
    }
}

TEST_F(EmitterTest, RateCarriesFractionsOver)
{
    Describe({.rate = 6, .life = 9});
    Start();
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i)
    {
        Step(0.25f);
        counts.push_back(emitter->GetNumParticles());
    }
    EXPECT_THAT(counts, ElementsAre(1, 3, 4, 6));
}

TEST_F(EmitterTest, BurstIsUsedUpUntilResetEvenWithoutEmitting)
{
    Describe({.burst = 5});
    Start().Update(0, 0, {}, false);
    Step(0.1f);
    EXPECT_FALSE(emitter->HasParticles());
    emitter->Reset();
    Step(0.1f, 3);
    EXPECT_EQ(emitter->GetNumParticles(), 5);
}

TEST_F(EmitterTest, OrderedShapesEmitFromTheirGrid)
{
    const auto points = [&](EmitterShape shape, int columns, int rows, float rotation = 0) {
        EmitterTemplate& data = Describe({.burst = 1});
        data.shape = shape;
        data.shapeWidth = 20;
        data.shapeHeight = 8;
        data.shapeRotation = rotation;
        data.ordered = true;
        data.gridX = columns;
        data.gridY = rows;
        Start().Update(0, 0);
        return DrawnCenters();
    };
    EXPECT_THAT(points(EmitterShape::Line, 3, 9, kQuarterTurn), ElementsAre(IsAt(0, -10), IsAt(0, 0), IsAt(0, 10)));
    EXPECT_THAT(points(EmitterShape::Rectangle, 2, 2),
                ElementsAre(IsAt(-10, -4), IsAt(10, -4), IsAt(-10, 4), IsAt(10, 4)));
    EXPECT_THAT(points(EmitterShape::EllipseOutline, 4, 9),
                ElementsAre(IsAt(10, 0), IsAt(0, 4), IsAt(-10, 0), IsAt(0, -4)));
    EXPECT_THAT(points(EmitterShape::EllipseArea, 2, 2),
                ElementsAre(IsAt(5, 0), IsAt(-5, 0), IsAt(10, 0), IsAt(-10, 0)));
}

TEST_F(EmitterTest, ForcesMoveAParticle)
{
    const auto after = [&](Authoring::ParticleLayer layer, CVector3 wind = {}) {
        layer.burst = 1;
        layer.life = 9;
        Describe(layer);
        Start().SetWind(wind);
        Step(0);
        Step(0.5f, 2, {100, 0, 0});
        return DrawnCenters().at(0);
    };
    EXPECT_THAT(after({.speed = 10}, {0, 3, 0}), IsAt(10, 3));
    // The first half second is flown straight, the second with half a second's pull.
    EXPECT_THAT(after({.speed = 10, .gravity = 40}), IsAt(10, 10));
    EXPECT_THAT(after({.speed = 10, .orbit = 180}), IsAt(-5, 5));
    EXPECT_THAT(after({.speed = 10, .attraction = 1}), IsAt(3.75f, 0));
    EXPECT_THAT(after({.speed = 10, .attachment = 0.5f}), IsAt(55, 0));
    EXPECT_THAT(after({.speed = 1000, .turbulence = 5000}), testing::Not(IsAt(1000, 0)));
}

TEST_F(EmitterTest, BouncesOffTheNearestCollider)
{
    struct Wall : IGlimCollider
    {
        explicit Wall(float at) : x(at) {}
        bool Collide(float, Motion& motion, float step, float, int, float& hitTime) override
        {
            hitTime = (x - motion.position.x) / motion.velocity.x;
            motion = {{x, 0, 0}, -motion.velocity, -motion.direction};
            return hitTime >= 0 && hitTime <= step;
        }
        float x;
    } far(8), near(4);
    Describe({.burst = 1, .life = 9, .speed = 10});
    Start().AddCollider(far);
    emitter->AddCollider(near);
    Step(0);
    Step(1, 2);
    EXPECT_THAT(DrawnCenters(), ElementsAre(IsAt(-12, 0)));
}

TEST_F(EmitterTest, ADeadParticleStaysUnseenForItsSubEmitter)
{
    Describe({.burst = 1, .speed = 10, .onDeath = {{.layers = {{.burst = 3}}}}});
    Start();
    Step(0);
    Step(0.5f, 2);
    EXPECT_THAT(DrawnCenters(), ElementsAre(IsAt(10, 0), IsAt(10, 0), IsAt(10, 0)));
    EXPECT_EQ(emitter->GetNumParticles(), 4);
    Step(0.5f, 3);
    EXPECT_TRUE(emitter->HasParticles());
    Step(0.5f);
    EXPECT_FALSE(emitter->HasParticles());
}

TEST_F(EmitterTest, ALifeBelowZeroEndsAtOnceUnlessItIsEndless)
{
    for (const bool endless : {false, true})
    {
        Describe({.burst = 1, .life = -1, .endless = endless, .colors = {{1, 0, 0, 1}, {0, 0, 1, 1}}});
        Start();
        Step(1, 2);
        ASSERT_EQ(emitter->HasParticles(), endless);
    }
    EXPECT_EQ(Draw().at(0)[0].color, 0xFF0000FF);
}

TEST_F(EmitterTest, QuadFollowsSizeAnglePivotScaleOffsetAndTransform)
{
    writer.AddShape("bar", CBitmapData(4, 2));
    Layer& layer = Describe({.shape = "bar", .additive = true, .burst = 1, .size = 8, .angle = 90}).layers[0];
    layer.pivot = {1, 0};
    layer.mirrorU = true;
    Start().SetParticleCallback([](ParticleBirth& birth, void*) { birth.position.x += 5; }, nullptr);
    emitter->SetRenderScale(2);
    emitter->SetRenderOffset({100, 0, 0});
    emitter->SetTransform(Engine::CMatrix34::Translation({0, 1000, 0}));
    Step(0, 1, {5, 20, 0});

    const DrawnQuad quad = Draw().at(0);
    EXPECT_THAT(quad[0].position, IsAt(124, 1024));
    EXPECT_THAT(quad[2].position, IsAt(116, 1040));
    EXPECT_THAT(quad[0].uv, IsAt(1, 0));
    EXPECT_EQ(device.blend, std::pair(GlimGraphics::Blend::SourceAlpha, GlimGraphics::Blend::One));
}

TEST_F(EmitterTest, ColoursAreBlendedTintedClampedAndPackedForTheDevice)
{
    Describe({.burst = 1, .colors = {{1, 0, 0, 1}}, .opacity = 0.5f}).colorBlend = 0.5f;
    Start().SetEmitterColor({1, 1, 0, 1});
    emitter->SetTint({3, 1, -1, 1});
    Step(0);
    EXPECT_EQ(Draw().at(0)[3].color, 0x800080FF);
    device.redIsLow = false;
    EXPECT_EQ(Draw().at(0)[3].color, 0x80FF8000);
    emitter->SetTint({1, 1, 1, 0});
    EXPECT_EQ(emitter->Render(), 0);
}

TEST_F(EmitterTest, BatchesAppendUntilTheBufferIsFull)
{
    using Batch = RecordingDevice::Batch;
    Describe({.burst = 600});
    Start().Update(0, 0);
    Draw();
    Draw(10);
    EXPECT_THAT(device.batches, ElementsAre(Batch{0, 512, true}, Batch{0, 88, true}, Batch{88, 10, false}));
    device.buffers[0]->lockResult = -5;
    EXPECT_THAT([&] { Draw(); }, Testing::ThrowsWith<GlimGraphics::CGlimGraphicsException>(
                                     "Can't copy data to particles vertex buffer"));
}

TEST_F(EmitterTest, ABudgetKeepsTheNewestAndJoinedEmittersShareABatch)
{
    struct Pair : IGlimEmitterList
    {
        IGlimEmitter* emitters[2];
        int GetCount() const override { return 2; }
        IGlimEmitter& GetEmitter(int index) const override { return *emitters[index]; }
    } pair;
    Describe({.rate = 1, .life = 99});
    Start();
    for (const float x : {1.0f, 2.0f, 3.0f})
        Step(1, 1, {x, 0, 0});
    EXPECT_THAT(DrawnCenters(2), ElementsAre(IsAt(2, 0), IsAt(3, 0)));

    const auto second = file->CreateEmitter("effect");
    second->Update(1, 1, {50, 0, 0}, true);
    pair.emitters[0] = emitter.get();
    pair.emitters[1] = second.get();
    device.quads.clear();
    EXPECT_EQ(file->RenderEmitters(pair), 4);
    EXPECT_EQ(device.batches.back().count, 4);
    EXPECT_THAT(device.quads[0][0].position, IsAt(42, -8));
}

TEST_F(EmitterTest, ThreeDimensionalParticlesTurnWithTheEmitterAndPlaceTheirMesh)
{
    writer.GetDocument().meshes.push_back({.vertices = {{0, 0, 0}}, .triangles = {{0, 0, 0}}});
    writer.GetDocument().meshReferences.push_back({.scale = {2, 2, 2}});
    EmitterTemplate& data = Describe({.burst = 1, .life = 9, .size = 2, .speed = 10});
    data.flags = EmitterTemplate::k3DFlag;
    data.layers[0].orientationMode = OrientationMode::EmitterRotation;
    data.layers[0].meshes = {{.scale = 3}};
    Start().SetRotation({{{0, 0, 1, 9}, {0, 1, 0, 9}, {-1, 0, 0, 9}, {0, 0, 0, 1}}});
    Step(0);
    Step(1);

    const DrawnQuad quad = Draw().at(0);
    EXPECT_THAT(quad[0].position, IsAt(0, -1));
    EXPECT_NEAR(quad[0].position.z, 9, 0.01);
    EXPECT_NEAR(quad[1].position.z, 11, 0.01);
    EXPECT_THAT(quad[0].uv, IsAt(0, 1));
    EXPECT_EQ(device.buffers.at(1)->bytes.size(), 3u * 24);
    ASSERT_EQ(device.transforms.size(), 2u);
    EXPECT_NEAR(device.transforms[0].TransformPoint({1, 0, 0}).z, 16, 0.01);
}

TEST_F(EmitterTest, OnlyUsedShapesGetTexturesUnlessTheLibraryWantsAll)
{
    writer.AddShape("unused", CBitmapData(3, 5));
    writer.AddShape("trail", CBitmapData(1, 1));
    Describe({.trails = {{.layers = {{.shape = "trail"}}}}});
    Start();
    EXPECT_EQ(device.images.size(), 1u);

    const auto decoding = CreateParticleLibrary(kGlimVersion, LibraryFlag::AllShapes);
    decoding->Init(device, nullptr);
    EXPECT_EQ(device.buffers.back()->bytes.size(), 2048u * 28);
    Engine::CMemoryStream memory(writer.ToBytes());
    Particles::CGlimStream stream(memory);
    decoding->LoadFromStream(stream)->CreateTextures();
    ASSERT_EQ(device.images.size(), 3u);
    EXPECT_TRUE(!device.images[1].isEncoded && device.images[1].height == 5 && device.images[1].bytes.size() == 60);
}

} // namespace
} // namespace GlimParticles
