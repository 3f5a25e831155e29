#include "engine/core/archive.h"
#include "engine/scene/scene.h"
#include "sdk/place/object_iterator.h"
#include "tests/support/content_folder.h"
#include "tests/support/matchers.h"
#include "tools/authoring/place/animation_builder.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

#include <numbers>

using namespace Authoring;
using namespace Engine;
using namespace PlaceSDK;
using namespace Testing;

namespace
{

std::string Walk(CPlaceObjectIterator it)
{
    std::string names;
    while (it.Next())
        names += it.GetCurrent().GetName();
    return names;
}

void ExpectNear(CVector2 actual, CVector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.001f);
    EXPECT_NEAR(actual.y, expected.y, 0.001f);
}

class PlaceDocumentTest : public testing::Test
{
protected:
    CPlaceWriter place{800, 600};
    CPlaceDocument& document = place.GetDocument();
    const LayerBuilder layer = place.Layer("first");
};

} // namespace

TEST_F(PlaceDocumentTest, IteratorsWalkDepthFirst)
{
    const GroupBuilder a = layer.Group("a");
    const GroupBuilder b = a.Group("b");
    b.Point("c", 0, 0);
    a.Group("d");
    layer.Point("e", 0, 0);
    place.Layer("empty");
    place.Layer("last").Point("f", 0, 0);
    b.Get().GetFlags().groupOpen = false;

    CPlaceObjectIterator it(document);
    EXPECT_EQ(Walk(it), "abcdef");
    EXPECT_EQ(Walk(CPlaceObjectIterator(layer.Get())), "abcde");
    it.SetEnterClosedGroups(false);
    EXPECT_EQ(Walk(it), "abdef");
    it.SetStopObject(&a.Get());
    EXPECT_EQ(Walk(it), "abd");
    it.SetDescend(false);
    EXPECT_EQ(Walk(it), "a");

    layer.Get().AddObject(b, 0);
    EXPECT_EQ(Walk(CPlaceObjectIterator(document)), "bcadef");
}

TEST_F(PlaceDocumentTest, DestroyingLeavesNothingPointingAtTheObject)
{
    const LayerBuilder doomed = place.Layer("doomed");
    const CameraBuilder parent = doomed.Group("group").Camera("parent").At(10, 10);
    const CameraBuilder child = layer.Camera("child").At(1, 2).Parent(parent).Shows(doomed).Shows(layer);
    document.GetViewSettings().camera = &parent.Get();
    SubScene(place, "idle", 1).Animate(parent, "Angle", Linear({{0, 0}, {1, 90}}));

    document.DestroyLayer(doomed);
    place.GetScene().Evaluate(10, -1);

    EXPECT_EQ(child.Get().GetWorldTransform().GetTranslation(), CVector3(1, 2, 0));
    EXPECT_THAT(child.Get().GetLayers(), testing::ElementsAre(&layer.Get()));
    EXPECT_EQ(document.GetViewSettings().camera, nullptr);
}

TEST_F(PlaceDocumentTest, TransformsComposeThroughParents)
{
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    const PlainBuilder parent = layer.Point("parent", 100, 0).Angle(kQuarterTurn).Scale(2, 1);
    CPlaceObject& child = layer.Region("child").Box(10, 0, 20, 10).Parent(parent).FlipX();

    ExpectNear(child.GetWorldMatrix().TransformPoint2D({1, 1}), {90, 60});
    ExpectNear((child.GetWorldMatrix() * child.GetMirrorMatrix()).TransformPoint2D({1, 1}), {90, 20});
    // The pixel matrix turns first and scales second.
    ExpectNear(parent.Get().GetLocalMatrix().TransformPoint({0, 1}), {98, 0});

    // Scaled along axes that are turned by a quarter, x and y change places.
    parent.Angle(0).Get().GetTransform().scaleOrientation = CQuaternion::FromEuler(0, 0, kQuarterTurn);
    ExpectNear(parent.Get().GetLocalTransform().TransformPoint2D({1, 1}), {101, 2});
}

TEST_F(PlaceDocumentTest, PixelsAndColoursAreRounded)
{
    CPlaceObject& object = layer.Region("r").Anchor(0, 0).Box(10.4f, 20.6f, 33, 17).Color({0.7f, 1, 0, 1}).Alpha(0.5f);
    EXPECT_EQ(object.GetTransform().GetPixelRect(), CRect(10, 21, 43, 38));
    EXPECT_EQ(object.GetTransform().GetCenterX(), 26);
    EXPECT_EQ(object.GetColor(), (CColor{178 / 255.0f, 1, 0, 127 / 255.0f}));
}

TEST_F(PlaceDocumentTest, CopiesCarryTheirKindsFieldsIntoAnotherDocument)
{
    const EmitterBuilder source = layer.Emitter("fire", "fx.glim", "flame")
                                      .Box(0, 0, 4, 4)
                                      .Mask({{0, 0}, {4, 4}})
                                      .RepeatEvery(9)
                                      .Property("N", 3);
    CPlaceWriter other(1, 1);
    const EmitterBuilder copy = other.Layer("l").Emitter("old", "old.glim", "smoke");

    source.Get().CopyTo(copy);

    EXPECT_EQ(copy.Get().GetName(), "fire");
    EXPECT_EQ(copy.Get().GetProperties().GetInt("N"), 3);
    EXPECT_EQ(copy.Get().GetSpline()->GetPointCount(), 2);
    EXPECT_EQ(copy.Settings().duration, 9);
    EXPECT_EQ(&copy.Get().GetEmitter()->GetFile(), other.GetDocument().GetEmitterLibrary().FindFile("FX.glim"));
}

TEST_F(PlaceDocumentTest, ViewExtentFollowsTheTwoSwitches)
{
    // A box of 300 x 300 in a view of 4 : 3 needs an area of 400 x 300. The tangent of half the angle is 1.
    const CameraBuilder camera = layer.Camera("c").Size(300, 300);
    ExpectNear(camera.Get().GetViewExtent({800, 600}), {400, 300});

    const std::tuple<bool, bool, CVector2> cases[] = {
        {true, true, {80, 60}}, {true, false, {20, 15}}, {false, true, {0.8f, 0.6f}}, {false, false, {8 / 3.0f, 2}}};
    for (const auto& [a, b, extent] : cases)
    {
        camera.Settings() = {.distance = 10,
                             .projectionFactor = 0.002f,
                             .fieldOfView = std::numbers::pi_v<float> / 2,
                             .extentSwitchA = a,
                             .extentSwitchB = b};
        ExpectNear(camera.Size(300, 300).Get().GetViewExtent({800, 600}), extent);
        EXPECT_TRUE(std::isfinite(camera.Size(0, 0).Get().GetViewExtent({800, 600}).y));
    }
}

TEST_F(PlaceDocumentTest, CamerasAreFoundThroughCameras)
{
    const LayerBuilder second = place.Layer("second");
    const LayerBuilder sealed = place.Layer("sealed");
    sealed.Get().GetFlags().skipNestedCameras = true;
    const CameraBuilder inner = layer.Group("g").Camera("inner").Shows(second).Shows(sealed);
    const CameraBuilder outer = second.Camera("outer").Shows(layer);
    layer.Group("hidden").Hidden().Camera("unseen");
    sealed.Camera("skipped");

    std::vector<CPlaceCameraObject*> cameras;
    CPlaceViewSettings::CollectCameras(outer.Get(), cameras);
    EXPECT_THAT(cameras, testing::ElementsAre(&inner.Get(), &outer.Get()));
}

TEST_F(PlaceDocumentTest, EmittersWrapTheirTimeAndCountByRate)
{
    const EmitterBuilder object = layer.Emitter("e", "fx.glim", "flame");
    const auto wrapped = [&](float time, bool active) { return object.Get().WrapTime(time, active), time; };
    EXPECT_EQ(wrapped(5, true), 5);
    EXPECT_EQ(wrapped(5.1f, false), 5.1f);
    EXPECT_EQ(wrapped(5.3f, false), 0);
    object.RepeatEvery(3);
    EXPECT_EQ(wrapped(2.99f, true), 2.99f);
    EXPECT_EQ(wrapped(3, true), 0);
    object.Endless();
    EXPECT_EQ(wrapped(3, true), 3);

    std::vector<int> counts;
    for (const float time : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 0.0f})
    {
        object.Values().time = time;
        counts.push_back(object.Get().GetEmitter()->CountNew(0, 0, true, 2));
    }
    EXPECT_THAT(counts, testing::ElementsAre(0, 0, 1, 0, 1, 0));
}

TEST_F(PlaceDocumentTest, EmittersSpawnOnOrInsideTheirSpline)
{
    const EmitterBuilder object = layer.Emitter("e", "fx.glim", "flame").Box(100, 100, 40, 20).FillMask();
    CPlaceGlimObject& emitter = object.Mask({{100, 100}, {140, 100}, {100, 120}}).Get();
    emitter.Refresh();
    for (int sample = 0; sample < 50; ++sample)
    {
        const CVector3 point = emitter.GetSpawnPoint(-1);
        EXPECT_TRUE(point.x >= -20 && point.y >= -10 && point.x / 2 + point.y <= 0.001f && point != CVector3());
    }

    object.Mask(MakePolyline({{100, 100}, {140, 100}}, false)).Get().Refresh();
    EXPECT_EQ(emitter.GetSpawnPoint(-1), CVector3()) << "two points enclose nothing";
    object.Settings().insideSpline = false;
    object.Settings().pathStart = 0.25f;
    emitter.Refresh();
    EXPECT_NEAR(emitter.GetSpawnPoint(-1).x, -10, 0.05f);
    object.Settings().atControlPoints = true;
    ExpectNear(emitter.GetSpawnPoint(3).XY(), {20, -10});
    emitter.SetSpline({});
    EXPECT_EQ(emitter.GetSpawnPoint(3), CVector3());
}

TEST_F(PlaceDocumentTest, SpriteListsReportWhatIsUsedButMissing)
{
    const ContentFolder content;
    CSpriteFileWriter sprites;
    sprites.AddFrame("unlisted", Graphics::CBitmapData(2, 2, kPackedWhite));
    sprites.Save(content.Path("a.spr"));
    layer.Group("g").Sprite("x", "a.spr", "gone");
    layer.Sprite("y", "a.spr", "gone");
    place.SpriteReference("missing.spr", "unused");

    CErrorCollector errors;
    SprSDK::CSprSpriteLib& library = document.GetSpriteLib();
    library.LoadAll(errors);

    EXPECT_EQ(errors.GetText(), "CPlaceSpriteFile::LoadSpriteFile() : FAILED : Can't open 'missing.spr'");
    EXPECT_NE(library.FindFile("a.spr")->FindReference("unlisted")->GetSprite(), nullptr);
    EXPECT_THAT([&] { library.CheckReferecenes(); },
                testing::ThrowsMessage<CException>(testing::StrEq(
                    "SprSDK::CSprSpriteLib::CheckReferecenes() : FAILED : Can't find sprite 'gone', empty assigned: "
                    "(Layer: 'first', Object: 'x') (Layer: 'first', Object: 'y')\r\n")));
}

TEST_F(PlaceDocumentTest, ReadingASpriteListKeepsKnownFilesAndDropsTheRest)
{
    const SpriteBuilder kept = layer.Sprite("kept", "a.spr", "key");
    const SpriteBuilder dropped = layer.Sprite("dropped", "b.spr", "key");
    SprSDK::CSprSpriteLib stored;
    stored.GetOrAddReference("a.spr", "new");
    stored.GetOrAddReference("a.spr", "key");
    CMemoryStream stream;
    CArchive out(stream, CArchive::Mode::Write);
    stored.SerializeEmbedded(out, 0x1003);

    stream.Seek(0);
    CArchive in(stream, CArchive::Mode::Read);
    document.GetSpriteLib().SerializeEmbedded(in, 0x1003);

    EXPECT_EQ(document.GetSpriteLib().FindById(1), nullptr);
    EXPECT_EQ(document.GetSpriteLib().FindById(2), kept.Get().GetSprite());
    EXPECT_EQ(dropped.Get().GetKind(), ObjectKind::SpriteWithoutImage);
}

TEST(MeshBufferTest, BuildsGrids)
{
    CMeshBuffer buffer;
    buffer.BuildGrid(1, 0.5f, 2, 1, 1, 2, {0.5f, 0, 1, 0.25f});
    EXPECT_THAT(buffer.indices, testing::ElementsAre(0, 4, 3, 0, 1, 4, 1, 5, 4, 1, 2, 5));
    ASSERT_EQ(buffer.vertices.size(), 6u);
    const MeshVertex& vertex = buffer.vertices[4];
    EXPECT_EQ(CVector4(vertex.x, vertex.y, vertex.u, vertex.v), CVector4(1.5f, 2.5f, 0.75f, 0.25f));

    const std::tuple<int, int, size_t> withoutTriangles[] = {{3, 0, 4}, {0, 0, 1}, {-1, 2, 0}, {300, 300, 0}};
    for (const auto& [columns, rows, vertices] : withoutTriangles)
    {
        buffer.BuildGrid(1, 1, columns, rows, 0, 0, {});
        EXPECT_EQ(buffer.vertices.size(), vertices);
        EXPECT_TRUE(buffer.indices.empty());
    }
}
