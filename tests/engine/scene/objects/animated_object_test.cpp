#include "engine/reflection/registration.h"
#include "engine/scene/objects/ani_camera_object.h"
#include "engine/scene/objects/ani_glim_object.h"
#include "engine/scene/objects/ani_mesh_base_modifier.h"
#include "engine/scene/objects/ani_mesh_object.h"
#include "engine/scene/objects/ani_sprite_object.h"
#include "engine/scene/scene_chunk.h"
#include "engine/scene/scene_object_registry.h"
#include "tests/support/matchers.h"
#include "tools/authoring/place/animation_builder.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

namespace
{
using namespace Authoring;
using namespace Engine;
using namespace PlaceSDK;
using Scene::CAnimatable;
using Testing::ThrowsWith;

class CSwellModifier : public CPlaceBaseMeshModifier
{
public:
    using CPlaceBaseMeshModifier::CPlaceBaseMeshModifier;

    std::string_view GetAnimClassName() const override { return "CAniSwellModifier"; }
    void Serialize(CArchive&, int) override {}
    void Apply(double, double) override {}
    void EnumSpriteRefs(const SpriteRefVisitor&) override {}

    float amount = 0;
};

class CAniSwellModifier : public CAniMeshBaseModifier
{
public:
    explicit CAniSwellModifier(CPlaceAnimLink* target) { Initialize(this, target); }

    float GetAmount() { return GetTarget() ? GetTargetAs<CSwellModifier>()->amount : 0; }
    void SetAmount(float value)
    {
        if (GetTarget())
            GetTargetAs<CSwellModifier>()->amount = value;
    }
};

class AnimatedObjectTest : public testing::Test
{
protected:
    AnimatedObjectTest()
    {
        Reflection::RegisterOnce([] {
            Reflection::Class<CSwellModifier>("Testing::CSwellModifier")
                .Base<CPlaceBaseMeshModifier>()
                .Constructor<CPlaceMeshObject*>("pMeshObject");
            Reflection::Class<CAniSwellModifier>("CAniSwellModifier")
                .Base<CAniMeshBaseModifier>()
                .Constructor<CPlaceAnimLink*>("pTarget")
                .Property("Amount", &CAniSwellModifier::GetAmount, &CAniSwellModifier::SetAmount);
        });
    }

    template <class Face>
    Face& FaceOf(CPlaceObject& object)
    {
        return dynamic_cast<Face&>(idle.Add(object));
    }

    void LoadFrames(int count)
    {
        CSpriteFileWriter sprites;
        for (int i = 0; i < count; ++i)
            sprites.AddFrame("bird", Graphics::CBitmapData(2, 2, kPackedWhite));
        CMemoryStream stream(sprites.ToBytes());
        bird.Get().GetSprite()->GetFile().Read(stream);
    }

    CPlaceWriter place{800, 600};
    LayerBuilder layer = place.Layer("room");
    SpriteBuilder bird = layer.Sprite("bird", "birds.spr", "bird");
    SubSceneBuilder idle = SubScene(place, "idle", 1);
};

std::vector<std::string> ChildNames(const CAnimatable& parent, int first = 0)
{
    std::vector<std::string> names;
    for (int i = first; i < parent.GetSubAnimCount(); ++i)
        names.emplace_back(parent.GetSubAnimName(i).c_str());
    return names;
}

TEST_F(AnimatedObjectTest, ChildrenAreNumberedAsSceneClassesExpect)
{
    using testing::ElementsAre;
    EXPECT_THAT(ChildNames(idle.Add(layer.Group("group"))), ElementsAre("Angle", "Position", "Position3D", "Rotation3D",
                                                                        "Zoom", "Zoom3D", "Size", "Color", "Hide"));
    EXPECT_THAT(ChildNames(idle.Add(bird), 9),
                ElementsAre("Frame", "SpriteOffset", "SpriteTile", "Opacity", "FlipX", "FlipY"));
    EXPECT_THAT(ChildNames(idle.Add(layer.Emitter("fire", "fire.glim", "flame")), 9),
                ElementsAre("Time", "IsEmitting", "TintColor", "Opacity", "EmitterShapeOffset", "EmitterShapeSpread",
                            "NumMultipleEmitters"));
    EXPECT_THAT(ChildNames(idle.Add(layer.Camera("camera")), 9), ElementsAre("FOV"));
    EXPECT_THAT(ChildNames(idle.Add(layer.Mesh("mesh")), 9), ElementsAre("Opacity", "ModifierList"));
}

TEST_F(AnimatedObjectTest, BoxedPointersReachTheCommonBase)
{
    using Reflection::CValue;
    using Reflection::GetValue;
    auto& sprite = FaceOf<CAniSpriteObject>(bird);
    auto& swell = dynamic_cast<CAniSwellModifier&>(idle.Add(layer.Mesh("mesh").AddModifier<CSwellModifier>()));
    const std::pair<CValue, CAniObjectBase*> boxes[] = {
        {CValue(&sprite), &sprite},
        {CValue(static_cast<CAnimatable*>(&sprite)), &sprite},
        {CValue(static_cast<const CAniPlaceBaseObject*>(&sprite)), &sprite},
        {CValue(static_cast<CAnimatable*>(&swell)), &swell},
    };
    for (const auto& [box, expected] : boxes)
    {
        EXPECT_EQ(GetValue<CAniObjectBase*>(box), expected);
        EXPECT_EQ(GetValue<CAnimatable*>(CValue(GetValue<CAniObjectBase*>(box))), expected);
    }

    CAniMeshModifierList& list = FaceOf<CAniMeshObject>(layer.Mesh("bare")).GetModifierList();
    EXPECT_THAT([&] { GetValue<CAniObjectBase*>(CValue(static_cast<CAnimatable*>(&list))); },
                ThrowsWith("Unable to convert"));
}

TEST_F(AnimatedObjectTest, PropertiesConvertTheirUnits)
{
    auto& face = FaceOf<CAniSpriteObject>(bird);
    const CTransformRecord& transform = bird.Get().GetTransform();
    face.SetAngle(90);
    EXPECT_EQ(transform.angle, 1.5707961f);
    EXPECT_EQ(face.GetAngle(), 89.999992f);
    face.SetZoom({100, 50});
    EXPECT_EQ(transform.scale, CVector3(1, 0.5f, 0));

    face.SetColor({150, -20, 50, 100});
    face.SetOpacity(50);
    EXPECT_EQ(bird.Get().GetColor().ToRGBA(), PackRGBA(255, 0, 127, 127));
    EXPECT_FLOAT_EQ(face.GetOpacity(), 49.80392f);
    face.SetSpriteOffset({50, -25});
    EXPECT_EQ(bird.Get().GetStyle().textureOffset, CVector2(0.5f, -0.25f));

    EXPECT_NEAR(FaceOf<CAniCameraObject>(layer.Camera("camera")).GetFOV(), 45, 1e-4);
}

TEST_F(AnimatedObjectTest, AnEmitterObjectWithoutEmitterKeepsOnlyItsShapeProperties)
{
    const EmitterBuilder fire = layer.Emitter("fire", "fire.glim", "flame");
    auto& face = FaceOf<CAniGlimObject>(fire);
    face.SetTintColor({2, -1, 0.5f, 0});
    EXPECT_EQ(fire.Values().color, (CColor{1, 0, 0.5f, 0}));

    fire.Get().RemoveEmitter();
    face.SetTime(3);
    face.SetEmitterShapeOffset(25);
    EXPECT_EQ(face.GetTime(), 0);
    EXPECT_FALSE(face.GetIsEmitting());
    EXPECT_EQ(fire.Settings().pathStart, 0.25f);
    EXPECT_EQ(face.GetNumMultipleEmitters(), 10);
}

TEST_F(AnimatedObjectTest, FramesAreClampedOrWrapped)
{
    auto& face = FaceOf<CAniSpriteObject>(bird);
    const CAniSpriteObject::FrameMode percent;
    const CAniSpriteObject::FrameMode wrapping{.inPercent = false, .clamp = false};
    for (const auto mode : {percent, wrapping})
    {
        face.SetFrameMode(mode);
        face.SetFrame(-3);
        EXPECT_EQ(bird.Get().GetFrame(), 0) << "without frames";
    }

    LoadFrames(10);
    const std::tuple<CAniSpriteObject::FrameMode, float, int> cases[] = {
        {percent, 50, 5},  {percent, 99.9f, 9}, {percent, 100, 9},  {percent, -5, 0},   {percent, 1e30f, 9},
        {percent, NAN, 0}, {wrapping, 12, 2},   {wrapping, -10, 0}, {wrapping, -11, 9}, {wrapping, -0.5f, 9}};
    for (const auto& [mode, value, frame] : cases)
    {
        face.SetFrameMode(mode);
        face.SetFrame(value);
        EXPECT_EQ(bird.Get().GetFrame(), frame) << value;
    }
}

TEST_F(AnimatedObjectTest, ASpriteRecordEndsWithItsTargetAndFrameFlags)
{
    const auto face = MakeRef<CAniSpriteObject>(nullptr);
    face->SetFrameMode({.inPercent = false, .clamp = false});
    const Scene::CSceneObjectRegistry::Pass pass;
    CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    face->Serialize(archive, Scene::SceneVersion::Current);

    std::array<uint32_t, 8> tail;
    std::memcpy(tail.data(), stream.Bytes().last(sizeof tail).data(), sizeof tail);
    EXPECT_THAT(tail, testing::ElementsAre(0x4545, 0x101, 4, 0, 0x5050, 0x102, 4, 2));
}

TEST_F(AnimatedObjectTest, AnObjectThatLosesItsTargetIsHarmless)
{
    idle.Animate(bird, "Angle", Linear({{0, 0}, {1, 90}}));
    const CRefPointer<CAniSpriteObject> replaced = &FaceOf<CAniSpriteObject>(bird);
    bird.Get().RefreshAnimObject();
    place.GetScene().Evaluate(15, -1);
    EXPECT_EQ(bird.Get().GetTransform().angle, 0);
    EXPECT_EQ(replaced->GetColor(), CVector4());

    const MeshBuilder mesh = layer.Mesh("mesh");
    auto& swell = mesh.AddModifier<CSwellModifier>();
    idle.Animate(mesh, "Opacity", Noise(10)).Animate(swell, "Amount", Noise(10));
    const CRefPointer<CAnimatable> meshFace = mesh.Get().GetAnimObject();
    const CRefPointer<CAniSwellModifier> swellFace = dynamic_cast<CAniSwellModifier*>(swell.GetAnimObject());
    place.GetDocument().DestroyObject(mesh);
    place.GetScene().Evaluate(15, -1);
    EXPECT_EQ(meshFace->GetPropertyCount(), 0);
    EXPECT_EQ(swellFace->GetTarget(), nullptr);
}

TEST_F(AnimatedObjectTest, ARecordThatDoesNotFitItsTargetIsRefused)
{
    idle.Add(layer.Spline("path", MakePolyline({{0, 0}, {9, 9}}, false)));
    const std::vector<uint8_t> file = place.ToBytes();
    for (const char* wrongClass : {"CAniSpriteObject", "CAniCameraObject"})
    {
        std::vector<uint8_t> bytes = file;
        const std::string_view stored = "CAniSplineObject";
        std::copy_n(wrongClass, stored.size(), std::ranges::search(bytes, stored).begin());
        EXPECT_THAT([&] { CPlaceWriter{bytes}; }, ThrowsWith<CPlaceException>("does not fit its target"));
    }
}

TEST_F(AnimatedObjectTest, ModifiersAreAnimatedThroughTheirMesh)
{
    const MeshBuilder mesh = layer.Mesh("mesh");
    mesh.AddModifier<CSwellModifier>();
    idle.Animate(mesh.AddModifier<CSwellModifier>(), "Amount", Linear({{0, 0}, {1, 60}}));

    CPlaceWriter loaded(place.ToBytes());
    const auto& loadedMesh = dynamic_cast<CPlaceMeshObject&>(loaded.Object("mesh").Get());
    const CAnimatable& list = *loadedMesh.GetAnimObject()->GetSubAnim(10);
    EXPECT_THAT(ChildNames(list), testing::ElementsAre("CSwellModifier", "CSwellModifier"));
    EXPECT_EQ(list.GetSubAnim(0), nullptr);
    loaded.GetScene().Evaluate(10, -1);
    EXPECT_FLOAT_EQ(dynamic_cast<CSwellModifier&>(*loadedMesh.GetModifiers()[1]).amount, 20);
}

TEST_F(AnimatedObjectTest, AStoredModifierIndexPastTheEndLeavesItsObjectUnbound)
{
    const MeshBuilder mesh = layer.Mesh("mesh");
    idle.Add(mesh.AddModifier<CSwellModifier>());
    CMemoryStream stream;
    {
        const Scene::CSceneObjectRegistry::Pass pass;
        CArchive archive(stream, CArchive::Mode::Write);
        FaceOf<CAniMeshObject>(mesh).GetModifierList().Serialize(archive, Scene::SceneVersion::Current);
    }
    stream.Seek(0);

    const Scene::CSceneObjectRegistry::Pass pass;
    CArchive archive(stream, CArchive::Mode::Read);
    CAniMeshModifierList& list = FaceOf<CAniMeshObject>(layer.Mesh("bare")).GetModifierList();
    list.Serialize(archive, Scene::SceneVersion::Current);
    EXPECT_EQ(dynamic_cast<CAniSwellModifier&>(*list.GetReference(0)).GetTarget(), nullptr);
}

TEST_F(AnimatedObjectTest, ScalingTheZoomKeepsTheTilesTheirSize)
{
    idle.Animate(bird, "Zoom", Linear({{0, {100, 100}}, {1, {50, 50}}}))
        .Animate(bird, "SpriteTile", Linear({{0, {1, 1}}, {1, {8, 8}}}));
    Scene::VisitedSet visited;
    FaceOf<CAniSpriteObject>(bird).ScaleZoom(visited, {2, 4, 1});
    place.GetScene().Evaluate(30, -1);
    EXPECT_EQ(bird.Get().GetTransform().scale.XY(), CVector2(1, 2));
    EXPECT_EQ(bird.Get().GetStyle().tileScale, CVector2(4, 2));
}
} // namespace
