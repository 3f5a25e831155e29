#include "engine/scene/scene_object_registry.h"
#include "tests/engine/scene/probe.h"

namespace Engine::Scene
{
namespace
{
using Reflection::CValue;
using Testing::ThrowsWith;

class SceneTest : public SceneFixture
{
protected:
    SceneTest()
    {
        scene->AddChild(*subScene);
        subScene->AddChild(*probe);
    }

    CRefPointer<CScene> scene = MakeRef<CScene>();
    CRefPointer<CSubScene> subScene = MakeRef<CSubScene>();
    CRefPointer<CProbe> probe = MakeRef<CProbe>();
};

class CChangeCounter : public CReferenceTarget
{
public:
    Reply OnReferenceMessage(CReferenceTarget&, Message message) override
    {
        changes += message == Message::Changed;
        return Reply::Continue;
    }

    int changes = 0;
};

TEST(TimeValueTest, MapsTheClockIntoTheRange)
{
    using enum PlayMode;
    const std::tuple<CTimeValue, double, double> cases[] = {
        {{.mode = Forward}, 120, 20},       {{.mode = Backward}, 120, 30},
        {{.mode = PingPong}, 120, 20},      {{.mode = PingPong}, 70, 30},
        {{.start = 10, .end = 60}, 70, 30}, {{.start = 10, .end = 60, .mode = PlayMode(7)}, 70, 20},
        {{.start = 5, .end = 5}, 70, 75},   {{.mode = Backward, .infinite = true}, 10, 2147483382},
        {{.infinite = true}, 120, 120},     {{}, 5e12 + 7, 7},
    };
    for (const auto& [timeValue, frames, expected] : cases)
        EXPECT_EQ(timeValue.Apply(frames), expected) << frames;
}

TEST_F(SceneTest, PlaysOnlyTheChosenEnabledSubScene)
{
    probe->Control("Level", MakeTable({{0, 0}, {10, 100}}));
    scene->Evaluate(1, 1);
    EXPECT_EQ(probe->level, 0);
    scene->Evaluate(2, 0);
    EXPECT_FLOAT_EQ(probe->level, 20);

    subScene->SetEnabled(false);
    scene->Evaluate(3, -1);
    EXPECT_FLOAT_EQ(probe->level, 20);
    scene->PoseAt(4);
    EXPECT_FLOAT_EQ(probe->level, 40);
    EXPECT_EQ(scene->GetTimeValue().currentTime, 20);
}

TEST_F(SceneTest, ConstantControllersApplyOnlyInAPose)
{
    probe->Control("Level", MakeTable({{0, 7}}));
    scene->Evaluate(0, -1);
    EXPECT_EQ(probe->level, 0);
    scene->PoseAt(0);
    EXPECT_EQ(probe->level, 7);
}

TEST_F(SceneTest, AChangedKeyPosesItsObjectAtTheCurrentTime)
{
    const auto level = MakeTable({{0, 0}, {10, 100}});
    probe->Control("Level", level);
    scene->GetTimeValue().SetInputTime(1);
    level->SetValueAt(10, CValue(50.0f));
    EXPECT_FLOAT_EQ(probe->level, 25);
}

TEST_F(SceneTest, ACompoundControllerSendsOneMessageAndRecoversFromAnError)
{
    const auto position = MakeRef<CVector2Controller>();
    CChangeCounter counter;
    counter.AddReference(position.Get(), 0);
    position->SetValueAt(1, CValue(CVector2(1, 2)));
    EXPECT_EQ(counter.changes, 1);

    EXPECT_THAT([&] { position->SetValueAt(1, CValue(1.0f)); }, ThrowsWith("Unable to convert"));
    position->GetController(0)->SetValueAt(2, CValue(3.0f));
    EXPECT_EQ(counter.changes, 2);
}

TEST_F(SceneTest, AFailedPoseDoesNotLeaveEverythingVarying)
{
    probe->Control("Level", MakeTable<CStepBoolCtrl>({{0, 1}}));
    EXPECT_THAT([&] { scene->PoseAt(0); }, ThrowsWith("Unable to convert"));
    EXPECT_TRUE(probe->IsConstant());
}

TEST_F(SceneTest, CapturingCopiesPropertiesIntoControllers)
{
    const auto loose = MakeRef<CProbe>();
    const auto level = MakeTable({{0, 0}, {10, 100}});
    const auto on = MakeRef<CStepBoolCtrl>();
    loose->Control("Level", level);
    loose->level = 60;
    loose->CaptureValues(5, false);
    EXPECT_EQ(level->GetValue(10), 110);

    loose->Control("On", on);
    loose->CaptureValues(2, true);
    EXPECT_EQ(level->GetValue(2), 60);
    EXPECT_EQ(on->GetKeyCount(), 1);
}

TEST_F(SceneTest, DefaultControllersFollowTheValueType)
{
    const auto loose = MakeRef<CProbe>();
    EXPECT_THAT([&] { loose->CreateDefaultControllers(); },
                ThrowsWith("Can't find default controller for type 'CVector2PointWithControlsValue'"));
    const char* expected[] = {"CLinearFloatCtrl", "CStepBoolCtrl", "CVector2Controller", "CRGBAController"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(loose->GetController(i)->GetClassName(), expected[i]);
    EXPECT_EQ(GetSceneObjectRegistry().GetDefaultControllerClass(Reflection::GetClass<CAXYZ>())->GetShortName(),
              "CEuler3Controller");
}

TEST_F(SceneTest, ASharedControllerShiftsOnceAndOutlivesOneOwner)
{
    const auto position = MakeRef<CVector2Controller>();
    position->SetValueAt(10, CValue(CVector2(10, 20)));
    const auto other = MakeRef<CProbe>();
    subScene->AddChild(*other);
    probe->Control("Position", position);
    other->Control("Position", position);
    scene->ShiftKeys(5);

    other->Control("Position", nullptr);
    scene->Evaluate(10, -1);
    EXPECT_EQ(probe->position, CVector2(5, 10));

    probe->Control("Position", nullptr);
    EXPECT_EQ(position->GetReferenceCount(), 0);
}

TEST_F(SceneTest, DroppingTheSceneFreesEverythingInIt)
{
    probe->Control("Color", MakeRef<CRGBAController>());
    const CWeakPointer<CAnimatable> red = probe->GetControllerByName("Color")->GetControllerByName("r");
    EXPECT_TRUE(red.IsAlive());
    EXPECT_FALSE(subScene->AddChild(*probe));
    subScene = nullptr;
    scene = nullptr;
    EXPECT_FALSE(red.IsAlive());
    EXPECT_EQ(probe->GetStrongCount(), 1);
}

TEST_F(SceneTest, IntervalsAreFoundIgnoringCase)
{
    subScene->AddInterval({"Intro", 5, 12});
    EXPECT_EQ(subScene->GetInterval("intro").GetLength(), 7);
    EXPECT_THAT([&] { subScene->GetInterval("outro"); },
                ThrowsWith("Can't find interval by name 'outro' in subscene 'SubScene1'"));
}
} // namespace
} // namespace Engine::Scene
