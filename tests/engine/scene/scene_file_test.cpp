#include "engine/scene/noise_float_control.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/damage.h"

namespace Engine::Scene
{
namespace
{
using Reflection::CValue;
using Testing::ThrowsWith;
using Bytes = std::vector<uint8_t>;
using SceneFileTest = SceneFixture;

// Files are put together field by field, without the archive.

Bytes ToBytes(const Bytes& bytes)
{
    return bytes;
}

Bytes ToBytes(const std::string& text)
{
    Bytes bytes(text.begin(), text.end());
    bytes.insert(bytes.begin(), static_cast<uint8_t>(text.size()));
    return bytes;
}

template <class Number>
requires std::is_arithmetic_v<Number> Bytes ToBytes(Number number)
{
    const auto bytes = std::bit_cast<std::array<uint8_t, sizeof number>>(number);
    return {bytes.begin(), bytes.end()};
}

template <class... Fields>
Bytes Join(const Fields&... fields)
{
    Bytes all;
    for (const Bytes& field : std::initializer_list<Bytes>{ToBytes(fields)...})
        all.insert(all.end(), field.begin(), field.end());
    return all;
}

template <class... Fields>
Bytes Chunk(int id, int version, const Fields&... fields)
{
    const Bytes body = Join(fields...);
    return Join(id, version, static_cast<int>(body.size()), body);
}

constexpr int kScen = 0x4E454353;
constexpr int kSbsc = 0x43534253;
const std::string kScope = "Engine::Scene::";
const std::string kLinear = kScope + "CLinearFloatCtrl";

Bytes Head(const std::string& name, int serial, int controllerCount = 0, const Bytes& controllers = {})
{
    return Join(name, serial, Chunk(0xCCDD, 0x102, 0, name, controllerCount, controllers));
}

/// A line from 0 to 100 over ten frames that then starts over. It takes three serials.
Bytes Ramp(int serial, int easeCurveCount = 0, const Bytes& easeCurves = {})
{
    const Bytes ease =
        Join(Head(kScope + "CEaseCurveList", serial + 1), Chunk(0xECEC, 0x101, easeCurveCount, easeCurves));
    const Bytes mult = Join(Head(kScope + "CMultCurveList", serial + 2), Chunk(0x2AC7, 0x101, 0));
    return Join(Head(kLinear, serial), Chunk(0x1080, 1, 0, 1), Chunk(0x0C0B, 0x101, ease, mult),
                Chunk(0x1020, 1, 2, 0, 0.0, 0.0f, 0, 10.0, 100.0f), Chunk(0x1111, 0x101));
}

/// The same with the controller chunks of version 0x101.
Bytes OldRamp(int serial)
{
    const Bytes flagsOnly = Chunk(0xCCDD, 0x101, 0);
    const Bytes lists = Join(kScope + "CEaseCurveList", serial + 1, flagsOnly, Chunk(0xECEC, 0x101, 0),
                             kScope + "CMultCurveList", serial + 2, flagsOnly, Chunk(0x2AC7, 0x101, 0));
    return Join(kLinear, serial, Chunk(0xCCDD, 0x101, 0, Chunk(0x12D2, 0x101, uint8_t{0})), Chunk(0x1080, 1, 0, 1),
                Chunk(0x0C0B, 0x101, lists), Chunk(0x1020, 1, 2, 0, 0.0, 0.0f, 0, 10.0, 100.0f), Chunk(0x1111, 0x101));
}

const Bytes kTimeValue = Chunk(0x5CE0, 0x101, 2.0, 40.0, 25.0f, 2, 1);
constexpr size_t kCounterOffset = 12 + 5 + 12 + 28;

Bytes SceneOf(const Bytes& object)
{
    const Bytes subScene =
        Join(Head(kScope + "CSubScene", 1), Chunk(kSbsc, 0x107, 1, "in", 1.0, 3.0, "idle", 1, 12.0, 1, object));
    return Chunk(kScen, 0x106, "hall", kTimeValue, 0, 1, subScene);
}

Bytes SceneWithLevel(const Bytes& controller)
{
    return SceneOf(Head("CProbe", 2, 1, Join("Level", controller)));
}

CRefPointer<CScene> Read(std::span<const uint8_t> bytes)
{
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::Mode::Read);
    CRefPointer<CScene> scene = MakeRef<CScene>();
    scene->Serialize(archive);
    if (stream.BytesLeft() != 0)
        throw CException("Bytes left");
    scene->PoseAt(0);
    return scene;
}

/// With the serial counter blanked. The scene must be named "hall".
Bytes Write(CScene& scene)
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    scene.Serialize(archive);
    Bytes bytes = stream.CopyBytes();
    std::fill_n(bytes.begin() + kCounterOffset, 4, 0);
    return bytes;
}

CProbe& GetProbe(const CScene& scene, int index = 0)
{
    return dynamic_cast<CProbe&>(*scene.GetSubScene(0)->GetObject(index));
}

CRefPointer<CScene> MakeFullScene()
{
    const auto first = MakeRef<CProbe>();
    const auto second = MakeRef<CProbe>();

    const auto shared = MakeTable<CBezierFloatCtrl>({{10, 0}, {20, 10}});
    shared->SetOutOfRangeType(OutOfRangeType::OrtPingPong, RangeSide::After);
    first->Control("Level", shared);
    second->Control("Level", shared);
    first->Control("On", MakeTable<CStepBoolCtrl>({{10, 0}, {12, 1}}));

    const auto position = MakeRef<CVector2Controller>();
    position->SetValueAt(0, CValue(CVector2(0, 33)));
    position->SetController(0, MakeTable({{10, 100}, {20, 200}}));
    first->Control("Position", position);

    const auto noise = MakeRef<CNoiseFloatControl>();
    noise->SetSettings({.frequency = 2, .strength = 8, .offset = 1, .halfShift = true});
    const auto eased = MakeTable({{0, 0}, {10, 100}});
    eased->AddEaseCurve(*MakeTable({{0, 0}, {100, 10}}));
    const auto color = MakeRef<CRGBAController>();
    color->SetController(0, noise);
    color->SetController(1, MakeTable<CStepFloatCtrl>({{10, 1}, {20, 2}}));
    color->SetController(2, MakeTable<CConstFloatController>({{0, 3}}));
    color->SetController(3, eased);
    second->Control("Color", color);

    const auto points = MakeRef<CVector2PointWithControlsListCtrl>();
    points->SetValueAt(10, CValue(MakePoints({0})));
    points->SetValueAt(20, CValue(MakePoints({8})));
    second->Control("Points", points);

    const auto subScene = MakeRef<CSubScene>();
    subScene->AddChild(*first);
    subScene->AddChild(*second);
    CRefPointer<CScene> scene = MakeRef<CScene>();
    scene->SetName("hall");
    scene->AddChild(*subScene);
    return scene;
}

TEST_F(SceneFileTest, AHandMadeSceneLoadsAndIsWrittenBackUnchanged)
{
    const Bytes file = SceneWithLevel(Ramp(10));
    const CRefPointer<CScene> scene = Read(file);
    const CTimeValue& time = scene->GetTimeValue();
    EXPECT_EQ(std::tuple(time.start, time.end, time.rate, time.mode, time.infinite),
              std::tuple(2.0, 40.0, 25.0f, PlayMode::PingPong, true));
    EXPECT_EQ(scene->FindSubScene("idle")->GetLength(), 12);
    EXPECT_EQ(scene->FindSubScene("idle")->GetInterval("in").end, 3);
    scene->Evaluate(13, -1);
    EXPECT_FLOAT_EQ(GetProbe(*scene).level, 30);
    EXPECT_EQ(Write(*scene), file);
}

TEST_F(SceneFileTest, EveryOlderLayoutLoads)
{
    const Bytes legacyObject = Join("unused", 0, Chunk(0xCCDD, 0x101, 0), Chunk(0x12D2, 0x101, uint8_t{1}), "CProbe", 2,
                                    "Gone", OldRamp(20), "Level", OldRamp(10), Chunk(0xA1B3, 0x101));
    const Bytes oldControllers = Chunk(0x12D2, 0x101, uint8_t{1}, "CProbe", 2, "On", OldRamp(20), "Level", OldRamp(10));
    const Bytes oldRecord = Join("CProbe", 2, Chunk(0xCCDD, 0x101, 0, oldControllers));
    const Bytes flagsOnly = Chunk(0xCCDD, 0x101, 0);
    const Bytes oldHead = Join(kScope + "CSubScene", 1, flagsOnly);
    const std::pair<Bytes, const char*> cases[] = {
        {Chunk(kScen, 0x101, "hall", kTimeValue, 1, legacyObject), "SubScene1"},
        {Chunk(kScen, 0x102, "hall", kTimeValue, 0, 1, legacyObject), "SubScene1"},
        {Chunk(kScen, 0x103, "hall", kTimeValue, 0, 1, Chunk(kSbsc, 0x102, "a", 1, legacyObject)), "a"},
        {Chunk(kScen, 0x103, "hall", kTimeValue, 0, 1, Chunk(kSbsc, 0x103, "b", 1, 5.0, legacyObject)), "b"},
        {Chunk(kScen, 0x103, "hall", kTimeValue, 0, 1, Chunk(kSbsc, 0x105, flagsOnly, "c", 1, 5.0, 1, legacyObject)),
         "c"},
        {Chunk(kScen, 0x104, "hall", kTimeValue, 0, 2, "NULL", oldHead,
               Chunk(kSbsc, 0x105, "d", 1, 5.0, 1, legacyObject)),
         "d"},
        {Chunk(kScen, 0x105, "hall", kTimeValue, 0, 1, oldHead, Chunk(kSbsc, 0x106, "e", 1, 5.0, 1, oldRecord)), "e"},
    };
    for (const auto& [file, subSceneName] : cases)
    {
        SCOPED_TRACE(subSceneName);
        const CRefPointer<CScene> scene = Read(file);
        EXPECT_EQ(scene->GetSubAnimName(0), subSceneName);
        scene->Evaluate(4, -1);
        EXPECT_FLOAT_EQ(GetProbe(*scene).level, 40);
        EXPECT_EQ(GetProbe(*scene).GetControllerByName("On"), nullptr);
    }
}

TEST_F(SceneFileTest, AControllerOfAnotherValueTypeIsDroppedAndTheRestPlays)
{
    // "On" takes a bool and a ramp gives floats.
    const Bytes legacyObject = Join("unused", 0, Chunk(0xCCDD, 0x101, 0), Chunk(0x12D2, 0x101, uint8_t{1}), "CProbe", 2,
                                    "On", OldRamp(20), "Level", OldRamp(10), Chunk(0xA1B3, 0x101));
    const std::pair<Bytes, const char*> cases[] = {
        {SceneOf(Head("CProbe", 2, 2, Join("On", Ramp(10), "Level", Ramp(20)))), "object record"},
        {Chunk(kScen, 0x101, "hall", kTimeValue, 1, legacyObject), "legacy object"},
    };
    for (const auto& [file, layout] : cases)
    {
        SCOPED_TRACE(layout);
        const CRefPointer<CScene> scene = Read(file);
        scene->Evaluate(4, -1);
        EXPECT_EQ(GetProbe(*scene).GetControllerByName("On"), nullptr);
        EXPECT_FLOAT_EQ(GetProbe(*scene).level, 40);
    }
}

TEST_F(SceneFileTest, ASubSceneKeepsAndPlaysAControllerAmongItsObjects)
{
    const Bytes objects = Join(Ramp(10), Head("CProbe", 2, 1, Join("Level", Ramp(20))));
    const Bytes subScene =
        Join(Head(kScope + "CSubScene", 1), Chunk(kSbsc, 0x107, 1, "in", 1.0, 3.0, "idle", 2, 12.0, 1, objects));
    const Bytes file = Chunk(kScen, 0x106, "hall", kTimeValue, 0, 1, subScene);

    const CRefPointer<CScene> scene = Read(file);
    ASSERT_EQ(scene->GetSubScene(0)->GetSubAnimCount(), 2);
    scene->Evaluate(4, -1);
    EXPECT_FLOAT_EQ(GetProbe(*scene, 1).level, 40);
    EXPECT_EQ(Write(*scene), file);
}

TEST_F(SceneFileTest, AnEaseCurveThatGivesNoFloatIsDroppedAndItsControllerPlaysUneased)
{
    const auto probe = MakeRef<CProbe>();
    const auto ramp = MakeTable({{0, 0}, {10, 100}});
    ramp->AddEaseCurve(*MakeTable<CStepBoolCtrl>({{0, 0}, {10, 1}}));
    probe->Control("Level", ramp);
    const auto subScene = MakeRef<CSubScene>();
    subScene->AddChild(*probe);
    const auto scene = MakeRef<CScene>();
    scene->SetName("hall");
    scene->AddChild(*subScene);

    const CRefPointer<CScene> read = Read(Write(*scene));
    read->Evaluate(4, -1);
    EXPECT_FLOAT_EQ(GetProbe(*read).level, 40);
}

TEST_F(SceneFileTest, NoiseAndBezierFieldsAreReadInTheirStoredOrder)
{
    const Bytes noise = Join(Head(kScope + "CNoiseFloatControl", 10), Chunk(0x1080, 1, 0, 0));
    const Bytes fields = Join(5.0f, 1.0f, 8.0f, 0.0f, 99.0f, uint8_t{1});
    EXPECT_EQ(GetProbe(*Read(SceneWithLevel(Join(noise, Chunk(0x01CE, 0x101, fields))))).level, 4);
    EXPECT_EQ(GetProbe(*Read(SceneWithLevel(Join(noise, Chunk(0x01CE, 0x102, fields, 3.0f))))).level, 7);

    const CRefPointer<CScene> scene = Read(SceneWithLevel(
        Join(Head(kScope + "CBezierFloatCtrl", 10), Chunk(0x1080, 1, 0, 0), Chunk(0x0C0B, 0x101, "NULL", "NULL"),
             Chunk(0x1020, 1, 1, 0, 0.0, 9.0f, 0.1f, 0.2f, 0.3f, 0.4f, 1, 2))));
    const BezierKey& key = dynamic_cast<CBezierFloatCtrl&>(*GetProbe(*scene).GetController(0)).GetKeys().at(0);
    EXPECT_EQ(GetProbe(*scene).level, 9);
    EXPECT_EQ(std::tuple(key.in.tangent, key.in.length, key.out.tangent, key.out.length, key.in.type, key.out.type),
              std::tuple(0.1f, 0.2f, 0.3f, 0.4f, TangentType::Line, TangentType::Step));
}

TEST_F(SceneFileTest, EveryKindOfControllerSurvivesSavingAndLoading)
{
    const Bytes file = Write(*MakeFullScene());
    const CRefPointer<CScene> scene = Read(file);
    CProbe& first = GetProbe(*scene, 0);
    CProbe& second = GetProbe(*scene, 1);
    EXPECT_EQ(first.GetController(0), second.GetController(0));

    const struct
    {
        double time;
        float level;
        bool on;
        float x;
        float green;
        float point;
    } rows[] = {{5, 0, false, 100, 1, 0}, {12.5, 1.5625f, true, 125, 1, 1}, {22.5, 8.4375f, true, 200, 2, 8}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.time);
        scene->Evaluate(row.time, -1);
        EXPECT_FLOAT_EQ(first.level, row.level);
        EXPECT_FLOAT_EQ(second.level, row.level);
        EXPECT_EQ(first.on, row.on);
        EXPECT_EQ(first.position, CVector2(row.x, 33));
        EXPECT_EQ(second.color, CVector4(5, row.green, 3, static_cast<float>(row.time)));
        EXPECT_EQ(second.points, MakePoints({row.point}));
    }
}

TEST_F(SceneFileTest, ObjectsWhoseSerialsClashStayApart)
{
    const CRefPointer<CScene> scene = MakeFullScene();
    GetProbe(*scene, 1).SetSerial(GetProbe(*scene, 0).GetSerial());
    EXPECT_EQ(Read(Write(*scene))->GetSubScene(0)->GetSubAnimCount(), 2);

    const CRefPointer<CScene> clashing = Read(SceneWithLevel(Ramp(2)));
    EXPECT_NE(GetProbe(*clashing).GetController(0)->GetSerial(), 2);
}

TEST_F(SceneFileTest, UnsoundRecordsAreRefused)
{
    Bytes nested = Ramp(10);
    for (int level = 1; level < 100; ++level)
        nested = Ramp(10 + 3 * level, 1, nested);
    // Each curve uses the one before it twice, so that a walk doubles with every level.
    Bytes doubling = Ramp(10);
    for (int level = 1; level < 40; ++level)
        doubling = Ramp(10 + 3 * level, 2, Join(doubling, kLinear, 7 + 3 * level));
    const Bytes tableHead = Join(Head(kLinear, 10), Chunk(0x1080, 1, 0, 0));

    const std::pair<Bytes, const char*> cases[] = {
        {Chunk(kScen, 0x100), "Scene.h serialization error: File ID Wrong or Old File Version"},
        {Chunk(kScen, 0x103, "hall", kTimeValue, 0, 1, Chunk(kScen, 0x107)), "SubScene serialization error"},
        {Chunk(kScen, 0x106, "hall", kTimeValue, 0, 1, Ramp(10)), "is not a sub-scene"},
        {SceneOf(Join("CMissing", 2)), "Unknown class 'CMissing'"},
        {SceneOf(Join(kScope + "CTimeValue", 2)), "Can't create scene object"},
        {SceneOf(Join(kScope + "CSubScene", 1)), "contains itself"},
        {SceneWithLevel(Head("CProbe", 3)), "is not a controller"},
        {SceneWithLevel(Ramp(10, 1, Join(kLinear, 10))), "contains itself"},
        {SceneWithLevel(nested), "nested too deeply"},
        {SceneWithLevel(doubling), "nested too deeply"},
        {SceneWithLevel(Join(tableHead, Chunk(0x0C0C, 1))), "Chunk 0x0C0B expected"},
        {SceneWithLevel(Join(tableHead, Chunk(0x0C0B, 1, Ramp(20)))), "is not an ease curve list"},
        {SceneWithLevel(Join(tableHead, Chunk(0x0C0B, 1, "NULL", "NULL"), Chunk(0x1020, 1, -1))), "Invalid count"},
    };
    for (const auto& testCase : cases)
        EXPECT_THAT([&] { Read(testCase.first); }, ThrowsWith(testCase.second));
}

TEST_F(SceneFileTest, DamagedScenesLoadAndPlayOrThrow)
{
    Testing::ExpectSurvivesDamage(Write(*MakeFullScene()),
                                  [](std::span<const uint8_t> bytes) { Read(bytes)->Evaluate(13, -1); });
}
} // namespace
} // namespace Engine::Scene
