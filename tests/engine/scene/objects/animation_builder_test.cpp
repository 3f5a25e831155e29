#include "sdk/place/scene_code.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"
#include "tools/authoring/place/animation_builder.h"

namespace
{
using namespace Authoring;
using namespace Engine;
using PlaceSDK::CPlaceObject;
using Testing::ThrowsWith;

std::vector<uint8_t> MakeAnimatedPlace()
{
    CPlaceWriter place(800, 600);
    const LayerBuilder room = place.Layer("room");
    const SpriteBuilder cloud = room.Region("cloud").At(1, 70);
    const SpriteBuilder lid = room.Region("lid");
    const PlainBuilder hinge = room.Point("hinge", 0, 0);
    const PlainBuilder moth = room.Point("moth", 300, 200);
    SubScene(place, "idle", 4)
        .Animate(cloud, "Position.X", Linear({{0, 100}, {2, 200}}).Loop())
        .Animate(cloud, "Hide", Steps({{0, false}, {3, true}}))
        .Animate(cloud, "Size.X", Flowing({{0, 0}, {1, 10}, {2, 20}, {3, 30}}))
        .Animate(moth, "Position", Noise(20, 2));
    SubScene(place, "open", 2)
        .Interval("creak", 0.5, 1)
        .Animate(lid, "Size", Smooth({{1, {0, 50}}, {2, {100, 50}}}))
        .Animate(lid, "Color", Linear({{0, CColor{0, 0, 1, 1}}, {2, CColor{1, 0, 1, 0}}}))
        .Share(lid, hinge, "Size");
    return place.ToBytes();
}

class AnimationBuilderTest : public testing::Test
{
protected:
    AnimationBuilderTest() { scene.PoseAt(0); }

    void Play(double seconds) { scene.Evaluate(scene.GetTimeValue().SetInputTime(seconds), -1); }
    CPlaceObject& Object(std::string_view name) { return place.Object(name); }

    CPlaceWriter place{MakeAnimatedPlace()};
    Scene::CScene& scene = place.GetScene();
};

TEST_F(AnimationBuilderTest, TracksPlayAfterReloading)
{
    Play(1.25);
    EXPECT_EQ(Object("cloud").GetTransform().position, CVector3(162.5f, 70, 0));
    EXPECT_NEAR(Object("cloud").GetTransform().size.x, 12.5, 1e-3);
    EXPECT_FALSE(Object("cloud").IsHidden());
    EXPECT_EQ(Object("lid").GetTransform().size, CVector3(15.625f, 50, 0));
    EXPECT_EQ(Object("hinge").GetTransform().size, CVector3(15.625f, 50, 0));
    EXPECT_EQ(Object("lid").GetColor().ToRGBA(), PackRGBA(159, 0, 255, 95));
    const CVector2 flutter = Object("moth").GetTransform().position.XY() - CVector2(300, 200);
    EXPECT_LT(flutter.Length(), 20);
    EXPECT_NE(flutter.x, flutter.y);

    Play(100.5);
    EXPECT_EQ(Object("cloud").GetTransform().position, CVector3(125, 70, 0));
    EXPECT_TRUE(Object("cloud").IsHidden());
    EXPECT_EQ(Object("lid").GetTransform().size, CVector3(100, 50, 0));

    EXPECT_EQ(scene.FindSubScene("open")->GetLength(), 60);
    EXPECT_EQ(scene.FindSubScene("open")->GetInterval("creak").start, 15);
}

TEST_F(AnimationBuilderTest, AnimatingLeavesTheStoredObjectsAlone)
{
    CPlaceWriter unposed(MakeAnimatedPlace());
    EXPECT_EQ(unposed.Object("cloud").Get().GetTransform().position, CVector3(1, 70, 0));
}

TEST_F(AnimationBuilderTest, TheSamePlaceGivesTheSameBytes)
{
    EXPECT_EQ(MakeAnimatedPlace(), MakeAnimatedPlace());
}

TEST_F(AnimationBuilderTest, MistakesAreReported)
{
    const SubSceneBuilder idle = SubScene(place, "idle", 4);
    const std::tuple<const char*, const char*, Track, const char*> cases[] = {
        {"lid", "Angle", Noise(1), "animated by another sub-scene"},
        {"moth", "Opacity", Noise(1), "has no property 'Opacity'"},
        {"moth", "Position.Z", Noise(1), "has no property 'Z'"},
        {"moth", "Zoom", Linear({{0, 1}, {1, 2}}), "has 1 numbers instead of 2"},
        {"moth", "Hide", Linear({{0, 0}, {1, 1}}), "takes only steps"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { idle.Animate(Object(get<0>(row)), get<1>(row), get<2>(row)); }, ThrowsWith(get<3>(row)));
}

TEST_F(AnimationBuilderTest, SceneClassesReachControllersByNumber)
{
    using namespace SceneCode;
    const Scene::CAnimatable* cloud = GetChild(GetChild(&scene, 0), 0);
    const Scene::CAnimatable* x = GetChild(GetChild(cloud, 1), 0);
    EXPECT_EQ(EvalKeyCurve(x, 75), 125);
    EXPECT_TRUE(EvalBool(GetChild(cloud, 8), 90));
    EXPECT_EQ(EvalCurveOutOfRange(99, GetChild(GetChild(cloud, 6), 0)), 30);
    EXPECT_EQ(EvalNoise(0, GetChild(GetChild(GetChild(GetChild(&scene, 0), 1), 1), 1)), 200);

    EXPECT_EQ(EvalCurveOutOfRange(75, x), 0);
    EXPECT_EQ(GetChild(GetChild(&scene, 5), 0), nullptr);
}

TEST(AnimatedPlaceTest, DamagedFilesLoadAndPlayOrThrow)
{
    Testing::ExpectSurvivesDamage(MakeAnimatedPlace(), [](std::span<const uint8_t> bytes) {
        CPlaceWriter place(bytes);
        place.GetScene().PoseAt(40);
    });
}
} // namespace
