#include "engine/scene/objects/ani_mesh_modifiers.h"
#include "sdk/place/modifiers/editable_mesh_modifier.h"
#include "sdk/place/modifiers/spline_noise_modifier.h"
#include "sdk/place/modifiers/waving_flag_modifier.h"
#include "sdk/place/place_object_node.h"
#include "tests/sdk/place/place_fixture.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"
#include "tools/authoring/place/animation_builder.h"

using namespace Authoring;
using namespace Engine;
using namespace PlaceSDK;

namespace
{

MATCHER_P2(LiesAt, x, y, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 5e-4 && std::abs(arg.y - y) < 5e-4;
}

/// Meshes in a document that is never drawn.
class MeshModifierTest : public testing::Test
{
protected:
    template <class Modifier>
    Modifier& Add(const PointList& path = {{0, 50}, {100, 50}}, bool closed = false)
    {
        return place.Layer("room")
            .Mesh("mesh")
            .Box(0, 0, 100, 100)
            .Mask(MakePolyline(path, closed))
            .AddModifier<Modifier>();
    }

    static const std::vector<MeshVertex>& Apply(CPlaceBaseMeshModifier& modifier, double time = 0)
    {
        modifier.GetMeshObject().AnimateModifiers(time, 0);
        return modifier.GetMeshObject().GetBuffer().vertices;
    }

    /// Reads a chunk of that identifier and version, without a sprite, that holds exactly these fields.
    template <class Modifier, class... Fields>
    Modifier& FromChunk(uint32_t id, uint32_t version, Fields... fields)
    {
        CMemoryStream stream;
        CArchive writer(stream, CArchive::Mode::Write);
        writer.WriteChunkHeader({id, version});
        writer.WriteInt32(0);
        writer.Serialize(fields...);

        stream.Seek(0);
        CArchive reader(stream, CArchive::Mode::Read);
        Modifier& modifier = Add<Modifier>();
        modifier.Serialize(reader, 0);
        EXPECT_EQ(stream.BytesLeft(), 0);
        return modifier;
    }

    CPlaceWriter place{100, 100};
};

/// One mesh for each modifier, in two rows of four, all changing within the first second.
void AddAllEight(CPlaceWriter& place, SprSDK::CFileChunk* sprite)
{
    const SubSceneBuilder scene = SubScene(place, "main", 2);
    int count = 0;
    const auto add = [&]<class Modifier>(std::type_identity<Modifier>) -> Modifier& {
        const float left = float(count % 4) * 30 + 3, top = float(count / 4) * 50 + 10;
        ++count;
        const MeshBuilder mesh = place.Layer("room").Mesh("mesh").Box(left, top, 24, 24);
        mesh.Mask({{left + 3, top + 3}, {left + 21, top + 3}, {left + 21, top + 21}, {left + 3, top + 21}});
        Modifier& modifier = mesh.AddModifier<Modifier>();
        modifier.SetSprite(sprite);
        return modifier;
    };

    auto& ripple = add(std::type_identity<CPlaceMeshRippleModifier>());
    ripple.decay = 0;
    scene.Animate(ripple, "WaveAmp", Linear({{0, 0}, {1, 10}}));
    add(std::type_identity<CPlaceMeshWavingFlagModifier>()).waveAmp = 0.2f;
    auto& noise = add(std::type_identity<CPlaceMeshSplineNoiseModifier>());
    noise.speed = noise.strenghtX = 0.6f;
    auto& ray = add(std::type_identity<CPlaceMeshSplineRayModifier>());
    ray.width = 0.1f;
    scene.Animate(ray, "Offset", Linear({{0, 0}, {1, 40}}));
    auto& highlight = add(std::type_identity<CPlaceMeshSplineHighlightModifier>());
    highlight.SetWidth(0.1f);
    scene.Animate(highlight, "Offset", Linear({{0, 0}, {1, 40}}));

    auto& wrap = add(std::type_identity<CPlaceMeshWrapModifier>());
    wrap.SetSegmentsX(1);
    wrap.SetSegmentsY(1);
    Scene::PointList pinched = wrap.lattice;
    pinched[0].position = {0.4f, 0.4f};
    scene.AnimatePoints(wrap, {{0, wrap.lattice}, {1, pinched}});

    auto& morph = add(std::type_identity<CPlaceMeshMorphModifier>());
    morph.vertices.resize(3);
    morph.indices = {0, 1, 2};
    morph.AddTarget().positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    CPlaceMeshMorphModifierTarget& second = morph.AddTarget();
    second.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    scene.Add(morph);
    second.RefreshAnimObject();
    scene.AnimateFace(*second.GetAnimObject(), "Weight", Linear({{0, 0}, {1, 300}}));

    auto& editable = add(std::type_identity<CPlaceEditableMeshModifier>());
    editable.mesh = {{{.x = 0}, {.x = 1}, {.y = 1}}, {0, 1, 2}};
    scene.Animate(editable.GetMeshObject(), "Angle", Linear({{0, 0}, {1, 90}}));
}

using DrawnModifierTest = Testing::PlaceFixture;

} // namespace

TEST_F(MeshModifierTest, ARipplePushesAwayFromItsCentre)
{
    auto& ripple = Add<CPlaceMeshRippleModifier>();
    ripple.segments = {2, 2};
    ripple.length = 2.04f;
    ripple.waveAmp = 0.1f;
    ripple.decay = 4;
    // Half a unit from the centre lies a quarter wave: 0.1 x exp(-1) x 0.5 / 0.51.
    EXPECT_THAT(Apply(ripple)[5], LiesAt(1.036067, 0.5));
    EXPECT_THAT(Apply(ripple)[1], LiesAt(0.5, -0.036067));

    ripple.texture = true;
    ripple.phase = 0.5f;
    EXPECT_THAT(Apply(ripple)[5], LiesAt(1, 0.5));
    EXPECT_NEAR(Apply(ripple)[5].u, 0.963933, 1e-4);

    ripple.length = 0;
    EXPECT_EQ(Apply(ripple)[5].u, 1);
}

TEST_F(MeshModifierTest, AFlagWavesAwayFromItsFixedEdge)
{
    auto& flag = Add<CPlaceMeshWavingFlagModifier>();
    flag.segments = {1, 1};
    flag.waveAmp = 0.1f;
    flag.waveDir = {0.01f, 0};
    // The bottom right corner projects to pixel x = 0, so at this time it is lifted by the whole amplitude.
    const auto& vertices = Apply(flag, 1.5707963);
    EXPECT_THAT(vertices[1], LiesAt(1, 0.5));
    EXPECT_THAT(vertices[3], LiesAt(0.9, 1.55));
}

TEST_F(MeshModifierTest, RipplesAndFlagsTakeTheirSinesInDoublePrecision)
{
    // Worked outside the engine: every float operation rounded to single precision, the square root, sine and
    // exponential taken in double and their products rounded once. The float functions would give the second values.
    auto& ripple = Add<CPlaceMeshRippleModifier>();
    ripple.segments = {2, 2};
    const std::tuple<float, float, float, float, float> ripples[] = {
        {0.3f, 0.7f, 0.1f, 0, 0.7874132990837097f}, // 0.7874132394790649
        {0.2f, 0.3f, 0, 4, 0.9313972592353821f},    // 0.9313971996307373
    };
    for (const auto& [amplitude, length, phase, decay, x] : ripples)
    {
        ripple.waveAmp = amplitude;
        ripple.length = length;
        ripple.phase = phase;
        ripple.decay = decay;
        EXPECT_EQ(Apply(ripple)[5].x, x) << amplitude;
    }

    auto& flag = Add<CPlaceMeshWavingFlagModifier>();
    flag.segments = {1, 1};
    flag.xAngle = 0;
    flag.waveDir = {0, 0};
    flag.waveAmp = 0.7f;
    // The bottom right corner is lifted by the whole amplitude times sin(0.7); the projection takes it to 1 - lift.
    EXPECT_EQ(Apply(flag, 0.7)[3].y, 0.549047589302063f); // 0.5490476489067078
}

TEST_F(MeshModifierTest, AWrapFollowsItsLatticeOrStaysFlat)
{
    auto& wrap = Add<CPlaceMeshWrapModifier>();
    wrap.SetSegmentsX(1);
    wrap.SetSegmentsX(5);
    wrap.SetSegmentsY(1);
    wrap.segmentSplitX = wrap.segmentSplitY = 2;
    ASSERT_EQ(wrap.lattice.size(), 4u);

    // The middle of an edge takes 3/8 of a handle's change, the middle of the cell half of that.
    wrap.lattice[0].handles[CPlaceMeshWrapModifier::kRight].y = -0.8f;
    EXPECT_THAT(Apply(wrap)[1], LiesAt(0.5, -0.3));
    EXPECT_THAT(Apply(wrap)[4], LiesAt(0.5, 0.35));
    EXPECT_THAT(Apply(wrap)[7], LiesAt(0.5, 1));

    wrap.lattice.pop_back();
    EXPECT_THAT(Apply(wrap)[1], LiesAt(0.5, 0));
    wrap.segmentSplitX = INT32_MAX;
    EXPECT_TRUE(Apply(wrap).empty());
}

TEST_F(MeshModifierTest, AMorphAveragesItsTargetsByWeight)
{
    auto& morph = Add<CPlaceMeshMorphModifier>();
    morph.vertices.resize(1);
    morph.AddTarget().positions = {{4, 0, 0}};
    morph.AddTarget().positions = {{0, 8, 0}};
    morph.GetTargets()[1]->weight = 3;
    EXPECT_THAT(Apply(morph)[0], LiesAt(1, 6));
    morph.GetTargets()[1]->weight = -1;
    EXPECT_THAT(Apply(morph)[0], LiesAt(0, 0));
}

TEST_F(MeshModifierTest, AHighlightLightsItsStretchOfTheBand)
{
    auto& highlight = Add<CPlaceMeshSplineHighlightModifier>();
    highlight.SetSegments(8);
    const auto alphaAt = [&](float x) {
        const auto& vertices = Apply(highlight);
        return AlphaOf(std::ranges::min(vertices, {}, [&](const MeshVertex& at) { return std::abs(at.x - x); }).color);
    };
    EXPECT_NEAR(alphaAt(0.125f), 191, 2);
    EXPECT_EQ(alphaAt(0.25f), 255);
    EXPECT_EQ(alphaAt(0.625f), 0);

    highlight.bothDirections = false;
    highlight.length = 0;
    highlight.offset = 0.3f;
    EXPECT_EQ(alphaAt(0.25f), 0);
    EXPECT_EQ(alphaAt(0.375f), 255);
}

TEST_F(MeshModifierTest, ARayDrawsOnlyWhatLiesOnAnOpenSpline)
{
    auto& ray = Add<CPlaceMeshSplineRayModifier>();
    const MeshDrawRangeList& ranges = ray.GetMeshObject().GetDrawRanges();
    ray.segments = 4;
    ray.offset = -0.3f;
    ray.showParticle = true;
    const auto& vertices = Apply(ray);
    EXPECT_THAT(vertices[0], LiesAt(0, 0.48));
    EXPECT_THAT(vertices[9], LiesAt(0.2, 0.52));
    EXPECT_THAT(vertices[12], LiesAt(0.18, 0.48));
    EXPECT_EQ(std::pair(ranges[0].triangleCount, ranges[1].triangleCount), std::pair(4, 2));

    ray.particleOffset = 1;
    Apply(ray);
    EXPECT_EQ(ranges[1].triangleCount, 0);
}

TEST_F(MeshModifierTest, NoiseSparesAVertexOfNoWeightAndCopesWithACrossedOutline)
{
    auto& noise = Add<CPlaceMeshSplineNoiseModifier>({{10, 10}, {90, 90}, {90, 10}, {10, 90}}, true);
    ASSERT_EQ(Apply(noise).size(), 5u);
    CPlaceMeshVertexWeights& weights = *noise.GetVertexWeights();
    weights.SetWeight(0, 0);
    noise.noise3D = true;
    EXPECT_EQ(Apply(noise, 3)[0].GetPosition(), weights.GetPosition(0));
    EXPECT_NE(Apply(noise, 3)[1].GetPosition(), weights.GetPosition(1));
}

TEST_F(MeshModifierTest, NoiseReportsAnOutlineThatLeavesItsBoxOnce)
{
    constexpr std::string_view kReport = "Mesh modifier spline in mesh object 'mesh' is out of range";
    auto& noise = Add<CPlaceMeshSplineNoiseModifier>();
    const auto& reports = dynamic_cast<const CErrorCollector&>(place.GetDocument().GetReporter());
    const auto countReports = [&] {
        int count = 0;
        for (size_t at = reports.GetText().find(kReport); at != std::string::npos;
             at = reports.GetText().find(kReport, at + 1))
            ++count;
        return count;
    };
    const auto reportsFor = [&](float handleX, float lastX) {
        CSpline outline;
        outline.AddCorner({0, 0, 0});
        outline.AddPoint({.position = {1, 0, 0}, .inHandle = {1, 0, 0}, .outHandle = {handleX, 0.5f, 0}});
        outline.AddCorner({lastX, 1, 0});
        noise.GetMeshObject().SetSpline(outline);
        const auto before = countReports();
        noise.Validate();
        return countReports() - before;
    };

    // A 2048th of the box is allowed beyond each edge.
    EXPECT_EQ(reportsFor(1.0004f, 1), 0);
    EXPECT_EQ(reportsFor(1.001f, 1), 1);
    EXPECT_EQ(reportsFor(1.001f, -0.001f), 1);
    EXPECT_EQ(reportsFor(0.5f, -0.0004f), 0);
}

TEST_F(MeshModifierTest, NoiseMirrorsTheOutlineOfAFlippedMesh)
{
    const MeshBuilder mesh = place.Layer("room").Mesh("mesh").Box(0, 0, 100, 100).FlipX();
    mesh.Mask({{20, 10}, {20, 90}, {60, 90}});
    auto& noise = mesh.AddModifier<CPlaceMeshSplineNoiseModifier>();
    noise.strenghtX = noise.strenghtY = 0;
    EXPECT_THAT(Apply(noise), testing::Contains(LiesAt(0.8f, 0.1f)));
    EXPECT_THAT(Apply(noise), testing::Contains(LiesAt(0.4f, 0.9f)));
    for (const MeshVertex& vertex : Apply(noise))
        EXPECT_FLOAT_EQ(vertex.u, vertex.x);
}

TEST_F(MeshModifierTest, ReadsOldAndCurrentChunks)
{
    const auto& ripple = FromChunk<CPlaceMeshRippleModifier>(0xE934, 0x102, 3, 4, 0.1f, 0.2f, 5.0f, 6.0f, 7.0f, 8.0f);
    EXPECT_THAT(std::vector({ripple.waveAmp, ripple.phase, ripple.decay, ripple.length}),
                testing::ElementsAre(5, 6, 7, 8));

    const auto& oldFlag = FromChunk<CPlaceMeshWavingFlagModifier>(0x2312, 0x100, 3, 4, 0.f, 0.f, 1.f, 1.f, 5.f, 6.f);
    EXPECT_TRUE(oldFlag.start == CVector2(5, 6) && oldFlag.fixTop);
    const auto& flag =
        FromChunk<CPlaceMeshWavingFlagModifier>(0x2312, 0x101, 3, 4, 0.f, 0.f, 1.f, 1.f, 5.f, 6.f, 7.f, 0.f, 0.f, 2);
    EXPECT_TRUE(flag.waveAmp == 7 && flag.fixRight && !flag.fixTop && flag.speed == 1);

    EXPECT_EQ(FromChunk<CPlaceMeshSplineRayModifier>(0x29F4, 0x101, 3, 1.f, 2.f, 4.f).width, 4);
    const auto& ray = FromChunk<CPlaceMeshSplineRayModifier>(0x29F4, 0x102, 3, 1.f, 2.f, 4.f, 0, uint8_t{2}, 5.f, 6.f);
    EXPECT_TRUE(!ray.normalizeSpline && !ray.showParticle && ray.particleSize == 6);

    const auto& highlight =
        FromChunk<CPlaceMeshSplineHighlightModifier>(0x2CF5, 0x102, 1.f, 2.f, 4.f, 3, false, 0, 0, 0);
    EXPECT_TRUE(highlight.GetWidth() == 4 && !highlight.normalizeSpline && highlight.bothDirections);

    auto& noise = FromChunk<CPlaceMeshSplineNoiseModifier>(0x22F4, 0x101, 0.5f, 1.f, 2.f, 1, MeshVertex(), 0.25f, 0);
    EXPECT_TRUE(noise.strenghtY == 0.5f && noise.meshOptimizations == 2 &&
                noise.GetVertexWeights()->GetWeight(0) == 0.25f);

    EXPECT_THAT([&] { FromChunk<CPlaceEditableMeshModifier>(0x21F3, 0x101, 1, MeshVertex(), 1, uint16_t{1}); },
                Testing::ThrowsWith("index 1 is out of range"));
    EXPECT_THAT([&] { FromChunk<CPlaceMeshMorphModifier>(0x28F4, 0x101); },
                Testing::ThrowsWith<CPlaceException>("Unable to deserialize morph modifier"));
}

TEST_F(MeshModifierTest, ChunksComeBackTheSameAndSurviveDamage)
{
    AddAllEight(place, nullptr);
    for (CPlaceObject* object : place.Layer("room").Get().GetObjects())
    {
        auto& mesh = dynamic_cast<CPlaceMeshObject&>(*object);
        const CString className = Reflection::GetObjectClass(*mesh.GetModifiers()[0]).GetTypeName();
        SCOPED_TRACE(className.c_str());
        const auto bytesOf = [](CPlaceBaseMeshModifier& modifier) {
            CMemoryStream stream;
            CArchive archive(stream, CArchive::Mode::Write);
            modifier.Serialize(archive, 0);
            return stream.CopyBytes();
        };
        const auto read = [&](std::span<const uint8_t> bytes) {
            CMemoryStream stream(bytes);
            CArchive archive(stream, CArchive::Mode::Read);
            auto modifier = mesh.CreateModifier(className);
            modifier->Serialize(archive, 0);
            return modifier;
        };

        mesh.AnimateModifiers(0, 0);
        const std::vector<uint8_t> bytes = bytesOf(*mesh.GetModifiers()[0]);
        EXPECT_EQ(bytesOf(*read(bytes)), bytes);
        Testing::ExpectSurvivesDamage(
            bytes,
            [&](std::span<const uint8_t> damaged) {
                const auto modifier = read(damaged);
                modifier->Apply(1, 0);
                const CMeshBuffer& buffer = mesh.GetBuffer();
                EXPECT_TRUE(buffer.indices.empty() || std::ranges::max(buffer.indices) < buffer.vertices.size());
            },
            200);
    }
}

TEST_F(DrawnModifierTest, AllEightLoadFromOnePlaceAndMoveOnScreen)
{
    AddAllEight(place, &place.SpriteReference(kSprites, "halves"));
    const CRefPointer<CPlaceFile> file = Load();
    const auto pictureAt = [&](double time) {
        file->AnimateScene(-1, time);
        file->Update(time, 0);
        return Render([&] { file->DrawAllLayers(); });
    };

    const Testing::Picture first = pictureAt(0), second = pictureAt(1);
    std::array<int, 8> changedPixels{};
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            changedPixels[y / 50 * 4 + x / 30] += first.At(x, y) != second.At(x, y);
    EXPECT_THAT(changedPixels, testing::Each(testing::Gt(10)));
}
