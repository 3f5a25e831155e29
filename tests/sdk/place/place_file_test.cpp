#include "engine/graphics/spr_file_manager.h"
#include "sdk/place/map_file.h"
#include "sdk/place/place_file_manager.h"
#include "sdk/place/place_sprite_node.h"
#include "sdk/place/scene_code.h"
#include "sdk/place/setting_references.h"
#include "tests/sdk/place/place_fixture.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"
#include "tools/authoring/place/animation_builder.h"
#include "tools/authoring/place/map_writer.h"

using namespace Authoring;
using namespace Engine;
using namespace Testing;

namespace
{

class PlaceFileTest : public PlaceFixture
{
protected:
    PlaceFileManager& Manager() { return GetGraphics().GetFileManager<PlaceFileManager>(); }

    bool AreCachesEmpty()
    {
        return Manager().GetCache().IsEmpty() && GetGraphics().GetSprFileManager().GetCache().IsEmpty();
    }
};

class RecordingSceneClass final : public CSceneCode
{
public:
    static inline std::vector<double> frames;

    std::string_view GetFileName() const override { return "Coded.place"; }
    void Update(Scene::CScene&, double time, int) const override { frames.push_back(time); }
};

} // namespace

TEST_F(PlaceFileTest, HoldersShareAFileAndGiveItBack)
{
    layer.Sprite("a", kSprites, "red");
    place.Save(content.Path("place/room.place"));
    {
        const auto first = MakeRef<PlaceResourceHolder>(GetGraphics());
        auto second = MakeRef<PlaceResourceHolder>(GetGraphics());
        const auto file = first->Load("place/room.place");
        EXPECT_THAT([&] { second->GetFile("place/room.place"); }, ThrowsWith("Couldn't find place file"));

        EXPECT_EQ(second->Load("PLACE\\Room.place"), file);
        second->Load("place/room.place");
        EXPECT_EQ(second->GetFiles().size(), 1u);
        EXPECT_EQ(Manager().GetCache().GetLoadCount("place/room.place"), 3);
        second = nullptr;
        EXPECT_EQ(Manager().GetCache().GetLoadCount("place/room.place"), 1);
    }
    EXPECT_TRUE(AreCachesEmpty());
}

TEST_F(PlaceFileTest, ADeferredLoadIsFinishedByTheTasks)
{
    AddQuad(layer, "flag", "red").Box(0, 0, 8, 8);
    const auto file = Load(PlaceLoadMode::Deferred);
    const QuadModifier& modifier = ModifierOf(*file, "flag");
    EXPECT_TRUE(modifier.times.empty());

    const auto residentOnly = Manager().CreatePrepareTask(LoadingMode::Resident);
    residentOnly->Build();
    EXPECT_EQ(residentOnly->Count(), 0);
    Manager().CreatePrepareTask(LoadingMode::NonResident)->RunAll();
    Manager().CreatePrepareTask(LoadingMode::All)->RunAll();
    GetGraphics().GetSprFileManager().CreateTaskSource(LoadingMode::All)->RunAll();

    EXPECT_THAT(modifier.times, testing::ElementsAre(0));
    EXPECT_EQ(Render([&] { file->DrawAllLayers(); }).At(4, 4), kRed);
}

TEST_F(PlaceFileTest, AFaultyFileIsNotCached)
{
    const auto expectRefusal = [&](const std::vector<uint8_t>& bytes, std::string_view message) {
        content.Write("bad.place", bytes);
        EXPECT_THAT([&] { holder->Load("bad.place"); }, ThrowsWith(message));
        EXPECT_TRUE(AreCachesEmpty());
    };
    EXPECT_THAT([&] { holder->Load("none.place"); }, ThrowsWith("Unable to open .place file 'none.place'"));

    std::vector<uint8_t> tooLong = place.ToBytes();
    tooLong.push_back(0);
    expectRefusal(tooLong, FormatString("Invalid or corrupted .place file 'bad.place' (Position = %d, Expected = %d)",
                                        tooLong.size() - 1, tooLong.size()));
    AddQuad(layer, "flag", "trimmed");
    layer.Emitter("a", kParticles, "nothing");
    layer.Emitter("b", kParticles, "nothing");
    expectRefusal(place.ToBytes(),
                  "Unable to find glim emitter 'nothing' in 'fx.glim'\n"
                  "Auto Crop and Optimize Part must be turned off for sprite 'trimmed' in object 'flag'");
    layer.Sprite("s", kSprites, "absent");
    expectRefusal(place.ToBytes(), "Can't find sprite 'absent', empty assigned: (Layer: 'room', Object: 's')");
}

TEST_F(PlaceFileTest, SurvivesDamageWhileLoadingAndPlaying)
{
    const SpriteBuilder sprite = layer.Group("g").Sprite("s", kSprites, "blink").Box(0, 0, 8, 8).Animated();
    layer.Emitter("e", kParticles, "dot").Box(0, 0, 8, 8).Mask({{0, 0}, {8, 0}, {0, 8}}).FillMask().Parent(sprite);
    AddQuad(layer, "m", "red").Box(0, 0, 8, 8);
    layer.Camera("camera").Box(0, 0, 8, 8);
    SubScene(place, "idle", 1).Animate(sprite, "Frame", Linear({{0, 0}, {1, 100}}));

    // Keeps the sprites and particles cached, so that they are not decoded for every copy.
    Load();
    ExpectSurvivesDamage(
        place.ToBytes(),
        [&](std::span<const uint8_t> bytes) {
            content.Write("bad.place", bytes);
            const auto file = MakeRef<PlaceResourceHolder>(GetGraphics())->Load("bad.place");
            file->AnimateScene(CPlaceFile::kAllSubScenes, 0.5);
            file->Update(0.5, 0.5);
            file->DrawCamera(file->GetObject("camera"), {64, 64});
        },
        300);
    holder = nullptr;
    EXPECT_TRUE(AreCachesEmpty());
}

TEST_F(PlaceFileTest, LookupsIgnoreCaseAndStayOutOfGroups)
{
    layer.Group("Box").Point("Inner", 0, 0);
    place.Layer("top").Region("box");
    const auto file = Load();

    CPlaceObjectNode& box = file->GetObject("BOX");
    EXPECT_EQ(box.GetLayerNode(), &file->GetLayer("Room"));
    EXPECT_EQ(file->FindLayerIndex("TOP"), 1);
    EXPECT_EQ(file->FindObject("inner"), nullptr);
    EXPECT_EQ(box.FindChild("inner")->GetLayerNode(), box.GetLayerNode());

    CPlaceObjectNode& region = file->GetLayer("top").GetObject("box");
    EXPECT_THAT([&] { file->GetLayer("x"); }, ThrowsWith("Can't find layer 'x' in place file 'room.place'"));
    EXPECT_THAT([&] { file->GetLayer("top").GetObject(""); },
                ThrowsWith("Can't find object '' in place layer 'top' in place file 'room.place'"));
    EXPECT_THAT([&] { region.AsSpriteObject(); }, ThrowsWith("Incompatible region type in 'box', SpriteObject"));
    EXPECT_THAT([&] { region.FindChild("x"); }, ThrowsWith("GroupObject requested"));
}

TEST_F(PlaceFileTest, NodesGiveGeometryAndProperties)
{
    layer.Region("r")
        .Box(10, 20, 40, 20)
        .Anchor(0, 0)
        .Parent(layer.Point("parent", 100, 0))
        .Mask({{10, 20}, {50, 40}})
        .ControlPoint("b", {20, 25})
        .ControlPoint("a", {30.6f, 30})
        .Property("Mode", EnumValue{2})
        .Property("Text", "hello");
    const auto file = Load();
    const CPlaceObjectNode& node = file->GetObject("r");

    EXPECT_EQ(node.GetCenter(), CVector2(30, 30));
    EXPECT_EQ(node.GetWorldBounds(), CRectF(110, 20, 150, 40));
    EXPECT_EQ(node.GetWorldAnchor(), CVector2(110, 20));
    EXPECT_EQ(node.GetWorldQuad()[1], CVector3(110, 40, 0));
    EXPECT_EQ(node.GetWorldSpline().GetPoint(1).position, CVector3(150, 40, 0));
    EXPECT_THAT(node.GetCurvePoints(), testing::ElementsAre(CVector2(10, 20), CVector2(50, 40)));
    EXPECT_EQ(node.GetPixelPointProperty(0), CPoint(31, 30));
    EXPECT_EQ(node.GetIntProperty("Mode"), 2);
    EXPECT_THAT([&] { node.GetPointProperty(2); }, ThrowsWith("Can't find setting named ''"));
    EXPECT_THAT([&] { node.GetIntProperty("Text"); }, ThrowsWith("Unable to convert"));
}

TEST_F(PlaceFileTest, SettingsLeadToObjectsAndIntervals)
{
    layer.Group("a").Group("b").Point("c", 0, 0);
    SubScene(place, "open", 5).Interval("Creak", 2, 4);
    const auto file = Load();

    CSettings settings;
    const auto object = [&](std::vector<CString> path, const PlaceObjectLookup& lookup = {}) {
        settings.Clear();
        settings.AddValue("S", Reflection::CValue(PlaceObjectRef{"room.place", "room", std::move(path)}));
        return GetPlaceObjectFromSetting("S", settings, *holder, lookup);
    };
    EXPECT_EQ(object({"a", "b", "c"})->GetName(), "c");
    EXPECT_EQ(object({"a", "x", "c"}, {.findObject = true}), nullptr);
    EXPECT_EQ(object({"a"}, {.layer = "x", .findLayer = true}), nullptr);
    EXPECT_THAT([&] { object({"a", "x"}); }, ThrowsWith("Can't find child 'x' in place group object"));
    EXPECT_THAT([&] { object({"a", "b", "c", "d"}, {.findObject = true}); }, ThrowsWith("'c', GroupObject"));
    EXPECT_THAT([&] { object({}); }, ThrowsWith("names no object"));
    EXPECT_THAT([&] { GetPlaceFileFromSetting("S", settings, *holder); }, ThrowsWith("Unable to convert"));

    settings.AddValue("Scene", Reflection::CValue(PlaceSceneIntervalRef{"room.place", "open", "creak"}));
    const SceneIntervalRecord creak = CreateSceneIntervalFromSetting("Scene", settings, *holder);
    EXPECT_EQ(std::tuple(creak.start, creak.end, creak.name), std::tuple(2.0, 4.0, CString("Creak")));
    EXPECT_EQ(CreateSceneInterval(*file, "open").GetLength(), 5);
    EXPECT_THAT([&] { CreateSceneInterval(*file, "Open"); }, ThrowsWith("Can't find subscene 'Open'"));
}

TEST_F(PlaceFileTest, ScenesAndSpritesFollowTheTime)
{
    const SpriteBuilder lamp = layer.Sprite("lamp", kSprites, "blink").At(0, 7).Frame(9).Animated();
    SubScene(place, "slide", 2).Animate(lamp, "Position.X", Linear({{0, 10}, {2, 30}}));
    const auto file = Load();
    CPlaceSpriteNode& node = file->GetObject("lamp").AsSpriteObject();
    EXPECT_EQ(node.GetCenter(), CVector2(10, 7));
    EXPECT_EQ(node.GetFrame(), 1) << "the stored frame is clamped";

    file->AnimateSubScene("Slide", 1);
    EXPECT_EQ(node.GetCenter(), CVector2(10, 7));
    file->AnimateSubScene("slide", 1);
    EXPECT_EQ(node.GetCenter(), CVector2(20, 7));
    file->UpdateSpriteAnimations(2.5);
    EXPECT_EQ(node.GetFrame(), 0);

    file->GetDocument().DestroyObject(node.GetObject());
    file->AnimateScene(CPlaceFile::kAllSubScenes, 2);
    file->Update(2, 1);
    EXPECT_EQ(file->FindObject("lamp"), nullptr);
}

TEST_F(PlaceFileTest, TheFirstAnimationReferenceIsShared)
{
    layer.Point("still", 0, 0);
    const SpriteBuilder lamp = layer.Sprite("lamp", kSprites, "blink").Animated();
    SubScene(place, "slide", 2).Animate(lamp, "Position.X", Linear({{0, 10}, {2, 30}}));
    auto file = Load();
    EXPECT_EQ(file->GetObject("still").GetFirstAnimReference(), nullptr);

    const CPlaceObjectNode& node = file->GetObject("lamp");
    Scene::CReferenceTarget* first = node.GetObject().GetAnimObject()->GetReference(0);
    const int32_t uses = first->GetStrongCount();
    auto reference = node.GetFirstAnimReference();
    EXPECT_EQ(reference.Get(), first);
    EXPECT_EQ(first->GetStrongCount(), uses + 1);

    const CWeakPointer<Scene::CReferenceTarget> watched(first);
    file = nullptr;
    holder = nullptr;
    EXPECT_TRUE(watched.IsAlive()) << "the caller's share outlives the place file";
    reference = nullptr;
    EXPECT_FALSE(watched.IsAlive());
}

TEST_F(PlaceFileTest, ASceneClassTakesOverOnlyWhileSwitchedOn)
{
    SceneCodeRegistry::Instance().Add(std::make_unique<RecordingSceneClass>());
    RecordingSceneClass::frames.clear();
    place.Save(content.Path("coded.place"));
    for (const bool enabled : {true, false})
    {
        SetSceneCodeEnabled(enabled);
        MakeRef<PlaceResourceHolder>(GetGraphics())->Load("coded.place")->AnimateScene(0, 12);
    }
    // Twelve seconds at five frames a second, wrapped into 0 to 50.
    EXPECT_THAT(RecordingSceneClass::frames, testing::ElementsAre(0, 10));
}

TEST_F(PlaceFileTest, AMeshOffScreenFallsBehindTheClock)
{
    AddQuad(layer, "flag", "red").Box(0, 0, 8, 8).Get().GetStyle().updateOnlyOnScreen = true;
    const auto file = Load();
    file->UpdateMeshObjects(false, -100, 0, true, 3, 3);
    file->UpdateMeshObjects(false, 0, 0, true, 4, 1);
    file->GetObject("flag").SetHidden(true);
    file->UpdateMeshObjects(false, 0, 0, true, 5, 1);
    EXPECT_THAT(ModifierOf(*file, "flag").times, testing::ElementsAre(0, 1));
}

TEST_F(PlaceFileTest, AMapIsCachedOnlyWithItsSprites)
{
    CMapWriter writer;
    MapLayer& pipes = writer.AddLayer("pipemap", 2, 2, 8, 8);
    writer.SetTile(pipes, 1, 0, kSprites, "blink");
    writer.Save(content.Path("map/minigame-pipes.map"));
    std::vector<uint8_t> tooLong = writer.ToBytes();
    tooLong.push_back(0);
    content.Write("long.map", tooLong);
    writer.SetTile(pipes, 0, 0, "none.spr", "x");
    writer.Save(content.Path("bad.map"));

    const auto maps = MakeRef<MapResourceHolder>(GetGraphics());
    EXPECT_THAT([&] { maps->Load("long.map"); }, ThrowsWith("File corrupted 'long.map'"));
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { maps->Load("bad.map"); }, ThrowsWith("Unable to open .spr file 'none.spr'"));
    EXPECT_EQ(MapFile::Get(*maps), maps->Load("MAP\\minigame-pipes.map"));
    EXPECT_EQ(
        MapFile::Get(*maps)->GetDocument().FindLayer("pipemap")->GetCell(1, 0).tile->GetDrawParams()->GetFrameCount(),
        2);

    maps->ReleaseAll();
    EXPECT_TRUE(AreCachesEmpty());
}
