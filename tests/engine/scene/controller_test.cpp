#include "engine/geometry/noise.h"
#include "engine/scene/noise_float_control.h"
#include "tests/engine/scene/probe.h"

namespace Engine::Scene
{
namespace
{
using Reflection::CValue;
using Testing::ThrowsWith;
using enum OutOfRangeType;
using ControllerTest = SceneFixture;

void SetBothSides(CController& controller, OutOfRangeType type)
{
    controller.SetOutOfRangeType(type, RangeSide::Before);
    controller.SetOutOfRangeType(type, RangeSide::After);
}

TEST_F(ControllerTest, KeyTablesGiveTheirPlainValues)
{
    const auto step = MakeTable<CStepFloatCtrl>({{0, 1}, {2, 5}});
    const auto linear = MakeTable({{10, 10}, {0, 0}, {20, -10}});
    const auto constant = MakeTable<CConstFloatController>({{3, 7}, {4, 9}});
    const auto empty = MakeTable({});
    const auto emptyConstant = MakeTable<CConstFloatController>({});
    const std::tuple<CController*, double, float> cases[] = {
        {step.Get(), -1, 1},    {step.Get(), 1.9, 1},     {step.Get(), 2, 5},         {step.Get(), 7, 5},
        {linear.Get(), -4, 0},  {linear.Get(), 2.5, 2.5}, {linear.Get(), 15, 0},      {linear.Get(), 22, -10},
        {constant.Get(), 9, 7}, {empty.Get(), 1, 0},      {emptyConstant.Get(), 1, 0}};
    for (const auto& [controller, time, expected] : cases)
        EXPECT_FLOAT_EQ(ValueAt(*controller, time), expected) << controller->GetClassName().c_str() << " at " << time;
}

TEST_F(ControllerTest, KeyTablesFollowAllSevenOutOfRangeTypes)
{
    const auto table = MakeTable({{10, 1}, {20, 3}});
    const std::tuple<OutOfRangeType, double, float> cases[] = {
        {OrtConstant, 35, 3},       {OrtCycle, 35, 2},         {OrtCycle, 20, 1},
        {OrtCycle, 8, 2.6f},        {OrtLoop, 21, 1.2f},       {OrtPingPong, 23, 2.4f},
        {OrtPingPong, 35, 2},       {OrtPingPong, 9, 1.2f},    {OrtLinear, 99, 3},
        {OrtLinear, 15, 2},         {OrtIdentity, 22, 5},      {OrtIdentity, 7, -2},
        {OrtRelativeRepeat, 35, 6}, {OrtRelativeRepeat, 5, 0}, {OutOfRangeType(9), 21, 1.2f}};
    for (const auto& [type, time, expected] : cases)
    {
        SetBothSides(*table, type);
        EXPECT_NEAR(ValueAt(*table, time), expected, 1e-5) << "type " << static_cast<int>(type) << " at " << time;
    }

    table->SetOutOfRangeType(OrtConstant, RangeSide::Before);
    EXPECT_EQ(ValueAt(*table, 5), 1);
    EXPECT_EQ(ValueAt(*table, 25), 2);
}

TEST_F(ControllerTest, ABoolKeyOfAThirdIsOnOnlyThroughTheOutOfRangeEntry)
{
    const auto table = MakeTable<CStepBoolCtrl>({{0, 0.3f}});
    CValue plain;
    table->EvaluateAt(0, plain);
    EXPECT_FALSE(Reflection::GetValue<bool>(plain));
    EXPECT_TRUE(ValueAt<bool>(*table, 0));

    table->OffsetKeyValues(CValue(0.9f), false);
    EXPECT_EQ(table->GetKey(0)->value, 1);
    table->OffsetKeyValues(CValue(-0.6f), false);
    table->SnapKeyValues(false);
    EXPECT_EQ(table->GetKey(0)->value, 0);
}

TEST_F(ControllerTest, BezierSegmentsFollowTheirSides)
{
    const auto curve = MakeTable<CBezierFloatCtrl>({{0, 0}, {2, 10}});
    BezierSide& out = curve->GetKey(0)->out;
    BezierSide& in = curve->GetKey(1)->in;
    EXPECT_FLOAT_EQ(curve->GetValue(0.5), 1.5625f);

    out.type = in.type = TangentType::Line;
    EXPECT_FLOAT_EQ(curve->GetValue(0.5), 2.5f);

    out.type = TangentType::Step;
    EXPECT_EQ(curve->GetValue(1.99), 0);
    EXPECT_EQ(curve->GetValue(2), 10);

    // Equal lengths keep the middle in place; the first control value is 160 * 0.25 * 2 * sqrt(2).
    out = {.tangent = 1, .length = 0.25f};
    in = {.tangent = 0, .length = 0.25f};
    EXPECT_NEAR(curve->GetValue(1), 0.375 * 113.137 + 5, 1e-2);
}

TEST_F(ControllerTest, SolveEaseFindsTheParameterAndAlwaysEnds)
{
    // At s = 0.2 the cubic is 3 * 0.2 * 0.64 * 0.6 + 3 * 0.04 * 0.8 * 0.4 + 0.008.
    EXPECT_NEAR(SolveEase(0.6f, 0.4f, 0.2768f), 0.2f, 1e-5);
    EXPECT_EQ(SolveEase(0.9f, 0.1f, 1), 1);
    EXPECT_EQ(SolveEase(NAN, 0.4f, 0.3f), 0.3f);
    EXPECT_TRUE(std::isnan(SolveEase(0.6f, 0.4f, NAN)));
}

TEST_F(ControllerTest, BezierHandlesAreEditedAsPoints)
{
    const auto curve = MakeTable<CBezierFloatCtrl>({{0, 0}, {4, 10}, {12, 0}});
    curve->SetKeyHandles(1, {.in = {3, 4}, .out = {8, 30}});
    EXPECT_FLOAT_EQ(curve->GetKey(1)->in.length, 0.25f);

    KeyHits hits;
    curve->FindKeysInBox(hits, {7, 9, 31, 29}, FindFlag::Keys);
    ASSERT_EQ(hits, (KeyHits{{1, KeyPart::OutHandle}}));
    curve->SelectKeys(SelectMode::Select, hits);
    curve->OffsetKeyValues(CValue(5.0f), true);
    curve->RemapKeyTimes([](double time) { return time + 2; }, RemapFlag::Selected);

    const BezierHandles handles = curve->GetKeyHandles(1);
    EXPECT_NEAR(handles.in.time, 3, 1e-4);
    EXPECT_NEAR(handles.in.value, 4, 1e-3);
    EXPECT_NEAR(handles.out.time, 10, 1e-4);
    EXPECT_NEAR(handles.out.value, 35, 1e-3);
    EXPECT_EQ(curve->GetKey(1)->value, 10);

    curve->SetKeyHandles(1, {.in = {4, 99}, .out = {4, 10}});
    EXPECT_TRUE(std::isfinite(curve->GetValue(3)) && std::isfinite(curve->GetValue(5)));
}

TEST_F(ControllerTest, KeysAreFoundSelectedMovedAndDeleted)
{
    const auto table = MakeTable({{0, 0}, {1, 10}, {2, 20}, {3, 10}});
    const auto times = [&] {
        std::vector<double> all;
        for (const FloatKey& key : table->GetKeys())
            all.push_back(key.time);
        return all;
    };
    KeyHits hits;
    EXPECT_EQ(table->FindKeysInBox(hits, {0, 9, 0, 99}, 0), FindResult::NotSupported);
    table->FindKeysInBox(hits, {0, 9, 15, 5}, FindFlag::Keys);
    EXPECT_EQ(hits, (KeyHits{{1}, {3}}));
    table->FindKeysInBox(hits, {0, 9, 15, 5}, FindFlag::Keys | FindFlag::FirstKeyOnly);
    table->SelectKeys(SelectMode::Select, hits);
    EXPECT_EQ(table->GetSelectedKeyCount(), 1);
    EXPECT_EQ(table->GetNextSelectedKey(-1), 1);

    const auto later = [](double time) { return time + 1.5; };
    table->RemapKeyTimes(later, RemapFlag::Selected | RemapFlag::SlideUnselected);
    EXPECT_THAT(times(), testing::ElementsAre(0, 2.5, 3.5, 4.5));
    table->RemapKeyTimes(later, RemapFlag::Selected);
    EXPECT_THAT(times(), testing::ElementsAre(0, 3.5, 4, 4.5));

    table->DeleteKeys(2);
    table->DeleteKeys(DeleteMode::Selected);
    table->SetValueAt(3.5, CValue(-1.0f));
    table->SetValueAt(1, CValue(8.0f));
    EXPECT_THAT(times(), testing::ElementsAre(0, 1, 3.5, 4.5));
    EXPECT_EQ(table->GetValue(3.5), -1);
}

TEST_F(ControllerTest, TheLastEaseCurveMapsTheTimeOfReadingButNotOfStoring)
{
    const auto table = MakeTable({{0, 0}, {10, 100}});
    table->AddEaseCurve(*MakeTable({{0, 9}}));
    table->AddEaseCurve(*MakeTable({{0, 0}, {10, 5}}));
    EXPECT_FLOAT_EQ(ValueAt(*table, 4), 20);
    table->SetValueAt(4, CValue(1.0f));
    EXPECT_TRUE(table->HasKeyAt(4));

    EXPECT_EQ(table->GetSubAnimName(1), "CLinearFloatCtrl");
    table->RemoveController(1);
    EXPECT_EQ(table->GetEasedTime(4), 9);
}

TEST_F(ControllerTest, NoiseIsScaledShiftedAndFadedIn)
{
    const auto noise = MakeRef<CNoiseFloatControl>();
    EXPECT_FALSE(noise->IsConstant());
    EXPECT_EQ(ValueAt(*noise, 3), 0);

    noise->SetSettings({.strength = 10, .fadeIn = 2, .offset = 7, .halfShift = true});
    EXPECT_FLOAT_EQ(ValueAt(*noise, -1), 12);
    EXPECT_FLOAT_EQ(ValueAt(*noise, 1), 9.5f);
    EXPECT_FLOAT_EQ(ValueAt(*noise, 2), 12);

    noise->SetSettings({.phase = 3, .frequency = 0.25f, .strength = 4, .offset = 1});
    VisitedSet visited;
    noise->ScaleValues(visited, {2, 0, 0});
    EXPECT_FLOAT_EQ(ValueAt(*noise, 1), 2 + 8 * Geometry::Noise1D(3.25f));
}

TEST_F(ControllerTest, PointListsBlendOverTheirCommonLength)
{
    const auto table = MakeRef<CVector2PointWithControlsListCtrl>();
    EXPECT_TRUE(table->GetValue(0).empty());
    table->SetValueAt(0, CValue(MakePoints({0, 9})));
    table->SetValueAt(2, CValue(MakePoints({4})));
    EXPECT_EQ(table->GetValue(0.5), MakePoints({0.5f, 9}));
    EXPECT_EQ(ValueAt<PointList>(*table, 3), MakePoints({4}));

    SetBothSides(*table, OrtCycle);
    EXPECT_EQ(ValueAt<PointList>(*table, -1.5), MakePoints({0.5f, 9}));
    SetBothSides(*table, OrtPingPong);
    EXPECT_EQ(ValueAt<PointList>(*table, 3.5), MakePoints({0.5f, 9}));
    EXPECT_THAT([&] { table->SetValueAt(1, CValue(1.0f)); }, ThrowsWith("Unable to convert"));

    const auto probe = MakeRef<CProbe>();
    probe->points = MakePoints({77});
    probe->Control("Points", table);
    SetBothSides(*table, OrtLinear);
    probe->Animate(5);
    EXPECT_EQ(probe->points, MakePoints({77}));
}

TEST_F(ControllerTest, EulerAnglesBecomeAnAngleAndAnAxis)
{
    const auto rotation = MakeRef<CEuler3Controller>();
    rotation->SetController(0, MakeTable({{0, 0}, {1, 90}}));
    EXPECT_EQ(ValueAt<CAXYZ>(*rotation, 0), CAXYZ(0, 0, 0, 0));
    const auto quarterTurn = ValueAt<CAXYZ>(*rotation, 1);
    EXPECT_NEAR(quarterTurn.angle, 1.570796, 1e-6);
    EXPECT_NEAR(quarterTurn.x, 1, 1e-6);
}

TEST_F(ControllerTest, ScalingReachesSharedComponentsOnceAndNeverTheFourthOrAColour)
{
    const auto vector = MakeRef<CVector4Controller>();
    const auto color = MakeRef<CRGBAController>();
    VisitedSet visited;
    for (CController* controller : std::initializer_list<CController*>{vector.Get(), color.Get()})
    {
        controller->SetValueAt(0, CValue(CVector4(1, 2, 3, 4)));
        controller->SetValueAt(1, CValue(CVector4(1, 2, 3, 4)));
        controller->SetController(1, controller->GetController(0));
        controller->ScaleValues(visited, {2, 2, 3});
        controller->ScaleValues(visited, {2, 2, 3});
    }
    EXPECT_EQ(ValueAt<CVector4>(*vector, 0), CVector4(2, 2, 9, 4));
    EXPECT_EQ(ValueAt<CVector4>(*color, 0), CVector4(1, 1, 3, 4));
}
} // namespace
} // namespace Engine::Scene
