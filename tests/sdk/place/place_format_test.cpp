#include "engine/scene/scene.h"
#include "sdk/place/object_iterator.h"
#include "tests/sdk/place/file_bytes.h"
#include "tests/sdk/place/quad_modifier.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"
#include "tools/authoring/place/animation_builder.h"

using namespace Authoring;
using namespace Engine;
using namespace PlaceSDK;
using namespace Testing;

namespace
{

constexpr uint32_t kPlca = 0x61636C70;
constexpr uint8_t kNo = 0;
constexpr uint8_t kYes = 1;

template <class... Fields>
FileBytes Bytes(const Fields&... fields)
{
    return FileBytes::Of(fields...);
}

FileBytes NoProperties()
{
    return Chunk(0xCDCD, 0x101, 0);
}

FileBytes NoMask()
{
    return Chunk(0, 0x100, Chunk(0x7383, 0x101, kNo));
}

FileBytes EmptyScene()
{
    // The range 0 to 50 as two doubles, 25 frames a second.
    const FileBytes clock = Chunk(0x5CE0, 0x101, 0, 0, 0, 0x40490000, 25.0, 0, 0);
    return Bytes(0, 0, Chunk(0x1234, 7, Chunk(0x4E454353, 0x106, "Scene", clock, 0, 0)));
}

FileBytes SpriteList()
{
    return Chunk(0x9090, 0x1003, 1, 1, "spr/a.spr", 1, Chunk(0x2020, 0x101, 77, "key", 0, 0, -1, -1, 0, 0));
}

/// A base chunk of the current layout: 40 x 20 at (100, 50), turned by 0.5, scaled by (2, 3, 1), half-transparent red.
FileBytes Base(std::string_view name, int id, int parent = 0, int flags = 0)
{
    const FileBytes transform = Bytes(40.0, 20.0, 0.0, 100.0, 50.0, 7.0, 0.25, 0.75, 0.0, 0.0, 1.0, 0.0, 0.5, 2.0, 3.0,
                                      1.0, 0.8, 0.6, 0.0, 0.0);
    return Chunk(0x1111, 0x104, name, id, transform, flags, 0x7F0000FF, parent, NoMask(), NoProperties());
}

/// A file of the current version with one layer, of ID 9, that holds the given object records.
FileBytes CurrentFile(int objectCount, const FileBytes& objects, int viewCamera = 0)
{
    const FileBytes view = Chunk(0xAAAA, 0x103, -1, 2, 0, 0x130, 0, 800, 600, 5, 6, 1.0, 2.0, 3.0, 0.5, 90.0, 0.1, 0.2,
                                 0.3, 0.9, viewCamera);
    const FileBytes emitters =
        Chunk(0xAB2, 0x101, 0, 1, 55, "FX/Fire.glim", "flame", Chunk(0x1A09, 0x101, 1, 2), 1, "fx/fire.glim");
    const FileBytes layer =
        Chunk(0x2222, 0x102, 9, "room", 1, 1, 4, 2, Chunk(0, 1, 0), NoProperties(), objectCount, objects);
    const FileBytes document =
        Chunk(kPlca, 4150, 100000, Chunk(0xEBACB, 0x110, 0.5, 1, 2), view, emitters,
              Chunk(0xC0C0, 0x1003, 1, 3, "Level", 1, "", ""), Chunk(0xCDCD, 0x101, 1, 3, 42), SpriteList(), 1, layer,
              Chunk(0xA1A1, 0x102, 11, 0x48, 12, 13, 14, 15, 1, Chunk(0x1515, 0x101, 16, 17)), 1, "note");
    return Bytes(kPlca, 4150, Chunk(0x424D4854, 0x1000, 1, kYes), document, EmptyScene());
}

/// A file without thumbnail, emitter library, strings or layer IDs.
FileBytes OldFile(int documentVersion, int objectCount, const FileBytes& objects)
{
    const FileBytes layer =
        Chunk(0x2222, 0x101, "old", 1, 0, 0, 0, Chunk(0, 1, 0), NoProperties(), objectCount, objects);
    const FileBytes emitters = documentVersion > 4112 ? Chunk(0xAB2, 0x101, 0, 0, Chunk(0, 0), 0) : FileBytes();
    const FileBytes document =
        Chunk(kPlca, documentVersion, 0, Chunk(0xEBACB, 0x100, 0.75, 0, 0),
              Chunk(0xAAAA, 0x101, 99, -1, 2, 0, 0, 0, 640, 480, 0, 0, 98, 97), emitters, Chunk(0xC0C0, 0x1002, 0),
              NoProperties(), SpriteList(), 1, layer, Chunk(0xA1A1, 0x101, 10, kNo, kNo, kNo, kYes, 50, 50, 0, 0, 0));
    return Bytes(kPlca, 4100, document, EmptyScene());
}

FileBytes CameraPart(uint32_t version, int aspectX, int aspectY, const FileBytes& layers)
{
    const FileBytes lens = version >= 0x101 ? Bytes(50.0, 0.25, 1.0) : FileBytes();
    return Chunk(0xCAAA, version, aspectX, aspectY, 0x15, lens, Chunk(0xCAAD, 0x100, layers));
}

template <class Object>
Object& Find(CPlaceWriter& place, std::string_view name)
{
    return dynamic_cast<Object&>(place.Object(name).Get());
}

std::vector<uint8_t> WriteEveryKind()
{
    QuadModifier::Register();
    CPlaceWriter place(800, 600);
    place.Property("Title", "Hall");
    const LayerBuilder room = place.Layer("room").Property("Depth", 2);
    const PlainBuilder hinge = room.Point("hinge", 5, 6);
    const SpriteBuilder door = room.Sprite("door", "spr/a.spr", "door")
                                   .Box(10, 20, 64, 32)
                                   .Parent(hinge)
                                   .Tiled(true, false, {2, 1})
                                   .Mask({{10, 20}, {74, 20}, {10, 52}})
                                   .ControlPoint("p0", {42, 36});
    const GroupBuilder group = room.Group("things").Hidden();
    group.Spline("path", MakePolyline({{0, 0}, {8, 4}}, false));
    group.Group("inner").Region("area").Box(1, 2, 3, 4).Alpha(0.5f);
    group.Emitter("fire", "fx/fire.glim", "flame").Box(0, 0, 8, 8).Mask({{0, 0}, {8, 0}, {0, 8}}).FillMask();
    room.Mesh("flag").Blend(BlendMode::Add).AddModifier<QuadModifier>().sprite = &place.SpriteReference("b.spr", "x");
    place.GetDocument().GetViewSettings().camera = &place.Layer("top").Camera("camera").Get();
    SubScene(place, "open", 1).Animate(door, "Angle", Linear({{0, 0}, {1, 90}}));
    return place.ToBytes();
}

} // namespace

TEST(PlaceFormatTest, ReadsTheDocumentOfACurrentFile)
{
    CPlaceWriter place(CurrentFile(1, Bytes(7, Base("eye", 1), CameraPart(0x102, 16, 10, Bytes(2, 0, 9))), 1));
    CPlaceDocument& document = place.GetDocument();

    EXPECT_EQ(CPoint(document.GetWidth(), document.GetHeight()), CPoint(800, 600));
    EXPECT_EQ(document.GetThumbnail(), std::vector<uint8_t>{1});
    EXPECT_EQ(document.GetHeaderValues().color1, 2u);
    const CPlaceViewSettings& view = document.GetViewSettings();
    EXPECT_THAT(view.switches, testing::ElementsAre(1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1));
    EXPECT_EQ(view.cameraOrientation, CQuaternion(0.9f, 0.1f, 0.2f, 0.3f));
    EXPECT_EQ(document.GetProperties().GetInt("Level"), 42);
    EXPECT_THAT(document.GetOptions().switches, testing::ElementsAre(0, 0, 0, 1, 0, 0, 1));
    EXPECT_THAT(document.GetOptions().values, testing::ElementsAre(11, 12, 13, 14, 15));
    EXPECT_EQ(document.GetOptions().items.at(0).value2, 17u);
    EXPECT_THAT(document.GetStrings(), testing::ElementsAre("note"));
    EXPECT_EQ(place.GetScene().GetTimeValue().rate, 25);

    CPlaceLayer& layer = *document.GetLayers().at(0);
    EXPECT_TRUE(layer.GetFlags().skipNestedCameras && layer.GetFlags().sortByTexture && !layer.GetFlags().switch5);
    ASSERT_EQ(view.camera, &place.Object("eye").Get());
    EXPECT_THAT(view.camera->GetLayers(), testing::ElementsAre(&layer));
    const CameraSettings& lens = view.camera->GetSettings();
    EXPECT_EQ(lens.aspect, CPoint(8, 5));
    EXPECT_TRUE(!lens.extentSwitchA && lens.extentSwitchB && lens.useDepth && lens.clearDepth && lens.is3D);
    EXPECT_EQ(CVector3(lens.distance, lens.projectionFactor, lens.fieldOfView), CVector3(50, 0.25f, 1));
}

TEST(PlaceFormatTest, ReadsTheObjectsOfACurrentFile)
{
    const FileBytes sprite = Bytes(1, Base("key", 1, 3, 0x10D), Chunk(0x40, 2, 77, 0.1, 0.2, 1, 0, 2.0, 4.0, 6, 0x203));
    const FileBytes emitter =
        Bytes(6, Base("fire", 2),
              Chunk(0x5151, 0x104, 1.0, 0.5, 4.0, 20.0, 7, 0x1C4, Chunk(0x5151, 0x101, 55, kNo, 1.5, 0xFF00FF00)));
    const FileBytes group = Bytes(4, Base("box", 3), Chunk(0xABAB, 0x101, 1, Chunk(0x100, 1, 0), emitter));
    const FileBytes mesh = Bytes(8, Base("flag", 4), 0x302, 0);
    CPlaceWriter place(CurrentFile(3, Bytes(sprite, group, mesh), 1));

    auto& key = Find<CPlaceSpriteObject>(place, "key");
    const CTransformRecord& box = key.GetTransform();
    EXPECT_THAT((std::vector{box.size, box.position, box.anchor, box.axis, box.scale}),
                testing::ElementsAre(CVector3(40, 20, 0), CVector3(100, 50, 7), CVector3(0.25f, 0.75f, 0),
                                     CVector3(0, 1, 0), CVector3(2, 3, 1)));
    EXPECT_EQ(box.scaleOrientation, CQuaternion(0.8f, 0.6f, 0, 0));
    EXPECT_EQ(key.GetColor(), (CColor{1, 0, 0, 127 / 255.0f}));
    const ObjectFlags& flags = key.GetFlags();
    EXPECT_TRUE(flags.hidden && flags.opaque && flags.flipX && !flags.flipY && !flags.groupOpen);
    EXPECT_EQ(key.GetTransformParent(), &place.Object("box").Get());
    EXPECT_EQ(key.GetSprite()->GetName(), "key");
    EXPECT_EQ(key.GetFrame(), 6);
    const SpriteStyle& style = key.GetStyle();
    EXPECT_TRUE(style.tileX && !style.tileY && style.animated && style.smooth && style.blendMode == BlendMode::Add);
    EXPECT_EQ(style.tileScale, CVector2(2, 4));
    EXPECT_EQ(place.GetDocument().GetViewSettings().camera, nullptr) << "a sprite is no camera";

    auto& fire = Find<CPlaceGlimObject>(place, "fire");
    const EmissionSettings& settings = fire.GetSettings();
    EXPECT_EQ(fire.GetParentGroup()->GetName(), "box");
    EXPECT_EQ(CVector4(settings.loopStart, settings.loopInterval, settings.duration, settings.rate),
              CVector4(1, 0.5f, 4, 20));
    EXPECT_EQ(settings.limit, 7u);
    EXPECT_TRUE(!settings.intervalLooping && !settings.switch3 && settings.useSpline && !settings.insideSpline &&
                settings.byRate);
    EXPECT_EQ(fire.GetEmitter()->GetFile().GetName(), "fx/fire.glim");
    EXPECT_FALSE(fire.GetEmitter()->GetValues().emit);
    EXPECT_EQ(fire.GetEmitter()->GetValues().scale, 1.5f);

    const MeshStyle& flag = Find<CPlaceMeshObject>(place, "flag").GetStyle();
    EXPECT_TRUE(!flag.smooth && flag.updateOnlyOnScreen && flag.blendMode == BlendMode::Premultiplied);
}

TEST(PlaceFormatTest, ReadsTheOldestLayouts)
{
    const auto base = [](uint32_t version, std::string_view name, int width, const FileBytes& tail) {
        return Chunk(0x1111, version, name, 1, width, 20, 100.0, 50.0, 0.5, 0.5, 0.0, 0, tail, NoProperties());
    };
    // One point at the top right corner of the box, in the parent's pixels.
    const FileBytes curve = Chunk(0xCACA, 0x101, 1, 0, Chunk(0x100, 1), 120.0, 40.0, 120.0, 40.0, 120.0, 40.0, 0, 0);
    const FileBytes skippedMask = Chunk(0, 1, 1, 2, 3);
    const FileBytes objects =
        Bytes(1, base(0x101, "key", 40, Chunk(0, 0x100, Chunk(0x7383, 0x100, kYes, curve))),
              Chunk(0x40, 1, 12345, 0.0, 0.0, 0, 0, 1.0, 1.0, 0xFFFF0000, 0, 0),                      //
              2, base(0x102, "flat", 0, Bytes(0x11223344, skippedMask)), curve,                       //
              7, base(0x101, "eye", 40, skippedMask), CameraPart(0x100, 0, 0, Bytes(0)),              //
              6, base(0x101, "fire", 40, skippedMask), Chunk(0x5151, 0x101, Chunk(0x5151, 0x101, 0)), //
              8, base(0x101, "flag", 40, skippedMask), 0);
    CPlaceWriter place(OldFile(4112, 5, objects));

    EXPECT_EQ(place.GetDocument().GetWidth(), 640);
    EXPECT_EQ(place.GetDocument().GetViewSettings().cameraPosition, CVector3(0, 0, -100));
    EXPECT_THAT(place.GetDocument().GetOptions().switches, testing::ElementsAre(0, 0, 0, 1, 1, 0, 0));

    auto& key = Find<CPlaceSpriteObject>(place, "key");
    EXPECT_EQ(key.GetTransform().size, CVector3(40, 20, 0));
    EXPECT_EQ(key.GetColor(), (CColor{0, 0, 1, 1}));
    EXPECT_EQ(key.GetFrameCount(), -1) << "an identifier that the list lacks is no sprite and no error";
    EXPECT_EQ(key.GetSpline()->GetPoint(0).position, CVector3(1, 0, 0));

    const CPlaceObject& flat = place.Object("flat").Get();
    EXPECT_EQ(flat.GetColor(), (CColor{1, 1, 1, 1}));
    EXPECT_EQ(flat.GetSpline()->GetPoint(0).position, CVector3(20, 0, 0));

    auto& eye = Find<CPlaceCameraObject>(place, "eye");
    EXPECT_TRUE(eye.GetFlags().flipY);
    EXPECT_EQ(eye.GetSettings().aspect, CPoint(4, 3));
    EXPECT_EQ(Find<CPlaceGlimObject>(place, "fire").GetEmitter(), nullptr);

    CPlaceWriter rewritten(place.ToBytes());
    EXPECT_EQ(rewritten.Object("key").Get().GetKind(), ObjectKind::SpriteWithoutImage);
}

TEST(PlaceFormatTest, TransformsGrowWithTheDocumentVersion)
{
    const FileBytes box = Bytes(4.0, 5.0, 6.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    const FileBytes turn = Bytes(1.0, 0.0, 0.0, 0.5);
    const FileBytes scale = Bytes(2.0, 2.0, 2.0);
    const std::pair<int, FileBytes> cases[] = {
        {4113, Bytes(4, 5, 0.0, 0.0, 0.0, 0.0, 0.5)},
        {4114, Bytes(box, 0.5)},
        {4128, Bytes(box, 0.5)},
        {4129, Bytes(box, turn)},
        {4136, Bytes(box, turn)},
        {4137, Bytes(box, turn, scale)},
        {4141, Bytes(box, turn, scale)},
        {4142, Bytes(box, turn, scale, 1.0, 0.0, 0.0, 0.0)},
    };
    for (const auto& [version, transform] : cases)
    {
        SCOPED_TRACE(version);
        const FileBytes base = Chunk(0x1111, 0x103, "m", 1, transform, 0, 0xFF0000FF, NoMask(), NoProperties());
        CPlaceWriter place(OldFile(version, 1, Bytes(8, base, version > 4129 ? Bytes(1, 0) : Bytes(0))));
        const auto& mesh = Find<CPlaceMeshObject>(place, "m");
        EXPECT_EQ(mesh.GetTransform().size.XY(), CVector2(4, 5));
        EXPECT_EQ(mesh.GetTransform().angle, 0.5f);
        EXPECT_EQ(mesh.GetColor(), (CColor{1, 0, 0, 1}));
    }
}

TEST(PlaceFormatTest, RefusesWhatItCannotRead)
{
    FileBytes deep = Bytes(5, Base("leaf", 1));
    for (int level = 0; level < 200; ++level)
        deep = Bytes(4, Base("g", 1), Chunk(0xABAB, 0x101, 1, Chunk(0x100, 1), deep));

    const std::pair<FileBytes, const char*> cases[] = {
        {Bytes(kPlca + 1, 4150), "Wrong place file ID"},
        {Bytes(kPlca, 4151), "PlaceSDK is outdated"},
        {CurrentFile(1, Bytes(9, Base("a", 1))), "Unknown object kind 9"},
        {CurrentFile(1 << 30, {}), "Invalid count"},
        {CurrentFile(1, deep), "nested too deeply"},
        {CurrentFile(1, Bytes(5, Base("a", 1, 8))), "Can't find object by ID : '8'"},
        {CurrentFile(1, Bytes(5, Base("a", 1, 1))), "reference loop found"},
        {CurrentFile(2, Bytes(5, Base("a", 1, 2), 5, Base("b", 2, 1))), "reference loop found"},
        {CurrentFile(1, Bytes(7, Base("a", 1), Chunk(1, 1))), "Invalid camera chunk"},
        {CurrentFile(1, Bytes(7, Base("a", 1), CameraPart(0x102, 4, 3, Bytes(1, 8)))), "Can't find layer by ID : '8'"},
        {CurrentFile(1, Bytes(6, Base("a", 1), Chunk(0x5151, 0x101, Chunk(0x5151, 0x101, 56)))),
         "Can't find emitter by ID '56'"},
        {CurrentFile(1, Bytes(8, Base("a", 1), 0, 1, "Nothing")), "Can't find modifier by type name 'Nothing'"},
        {CurrentFile(1, Bytes(8, Base("a", 1), 0, 1, "CAniMeshObject")), "Can't find modifier by type name"},
        {CurrentFile(1, Bytes(8, Base("a", 1), 0, 1, "PlaceSDK::CPlaceBaseMeshModifier")), "Can't find modifier"},
    };
    for (const auto& [bytes, message] : cases)
        EXPECT_THAT([&] { CPlaceWriter place(bytes); }, ThrowsWith(message));
}

TEST(PlaceFormatTest, AWrittenFileIsWrittenAgainByteForByte)
{
    const std::vector<uint8_t> bytes = WriteEveryKind();
    EXPECT_EQ(WriteEveryKind(), bytes);

    CPlaceWriter place(bytes);
    const std::vector<uint8_t> again = place.ToBytes();
    ASSERT_EQ(again.size(), bytes.size());
    const auto counter = std::ranges::mismatch(again, bytes);
    if (counter.in1 != again.end())
    {
        EXPECT_TRUE(std::equal(counter.in1 + 4, again.end(), counter.in2 + 4)) << "only the serial counter may differ";
    }

    const CPlaceObject& door = place.Object("door").Get();
    EXPECT_NE(door.GetAnimObject(), nullptr);
    EXPECT_EQ(door.GetProperties().Get<CVector2>("p0"), CVector2(0.5f, 0.5f));
    EXPECT_EQ(door.GetSpline()->GetPoint(2).position, CVector3(0, 1, 0));
    EXPECT_EQ(Find<CPlaceCameraObject>(place, "camera").GetLayers().size(), 2u);
    const auto& modifiers = Find<CPlaceMeshObject>(place, "flag").GetModifiers();
    EXPECT_EQ(dynamic_cast<QuadModifier&>(*modifiers.at(0)).sprite->GetFile().GetName(), "b.spr");
}

TEST(PlaceFormatTest, SurvivesDamage)
{
    ExpectSurvivesDamage(WriteEveryKind(), [](std::span<const uint8_t> bytes) {
        CPlaceWriter place(bytes);
        place.GetScene().PoseAt(0);
    });
}
