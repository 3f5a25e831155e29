#include "game/scenes/scene_classes.h"

#include "engine/scene/objects/ani_mesh_modifiers.h"
#include "tools/authoring/place/animation_builder.h"

#include <gmock/gmock.h>

using namespace Authoring;
using namespace Engine;
using testing::Pair;

namespace
{

class SceneClassTest : public testing::Test
{
protected:
    SceneClassTest() { RegisterSceneCode(); }

    void Run(std::string_view file, double frame, int subScene = -1)
    {
        SceneCodeRegistry::Instance().Find(file)->Update(place.GetScene(), frame, subScene);
    }

    SpriteBuilder AddSprite() const { return layer.Sprite("sprite", "art.spr", "picture").Box(0, 0, 10, 10); }

    CPlaceWriter place{100, 100};
    const LayerBuilder layer = place.Layer("room");
};

} // namespace

TEST_F(SceneClassTest, EveryFileHasOneClass)
{
    std::set<std::string_view> files;
    std::map<std::string_view, int> perFolder;
    for (const auto& code : SceneCodeRegistry::Instance().GetClasses())
    {
        EXPECT_TRUE(files.insert(code->GetFileName()).second);
        ++perFolder[code->GetFileName().substr(0, code->GetFileName().rfind('/'))];
    }
    EXPECT_THAT(perFolder, testing::UnorderedElementsAre(Pair("place/chapter1", 34), Pair("place/chapter2", 33),
                                                         Pair("place/chapter3", 37), Pair("place/chapter4", 26),
                                                         Pair("place/chapter10", 3), Pair("place/chapter11", 1)));
}

TEST_F(SceneClassTest, AClassPosesASceneLikeItsControllersButForItsConstants)
{
    SubScene(place, "main", 1);
    const SpriteBuilder door = AddSprite();
    const MeshBuilder shade = layer.Mesh("shade");
    SubScene(place, "open", 2)
        .Animate(door, "Angle", Smooth({{0, 0}, {2, 90}}))
        .Animate(door, "Hide", Steps({{0, false}, {0.5, true}}))
        .Animate(shade, "Zoom", Smooth({{0, {10, 10}}, {2, {50, 70}}}))
        .Animate(shade, "Opacity", Smooth({{0, 100}, {2, 0}}));

    place.GetScene().Evaluate(20, -1);
    const float angle = door.Get().GetTransform().angle;
    const float zoomY = shade.Get().GetTransform().scale.y;
    const float alpha = shade.Get().GetColor().a;

    place.GetScene().Evaluate(0, -1);
    Run("PLACE/chapter4/location13.place", 20, 0);
    EXPECT_FALSE(door.Get().IsHidden());

    Run("place/chapter4/location13.place", 20, 1);
    EXPECT_TRUE(door.Get().IsHidden());
    EXPECT_EQ(door.Get().GetTransform().angle, angle);
    EXPECT_EQ(shade.Get().GetTransform().scale, CVector3(1, zoomY, 0));
    EXPECT_EQ(shade.Get().GetColor().a, alpha);
}

TEST_F(SceneClassTest, AStatementReachesAModifier)
{
    for (int index = 0; index < 12; ++index)
        SubScene(place, std::to_string(index), 1);
    auto& highlight = layer.Mesh("glint").AddModifier<PlaceSDK::CPlaceMeshSplineHighlightModifier>();
    SubScene(place, "11", 1).Animate(highlight, "Offset", Linear({{0, 0}, {1, 100}}));

    Run("place/chapter4/location6.place", kFramesPerSecond / 4);
    EXPECT_FLOAT_EQ(highlight.offset, 0.25f);
}

TEST_F(SceneClassTest, EveryClassIsHarmlessOnASceneThatIsNotItsOwn)
{
    const auto runAll = [&] {
        for (const auto& code : SceneCodeRegistry::Instance().GetClasses())
            code->Update(place.GetScene(), 15, -1);
    };
    runAll();

    // No table expects steps for these, so each statement must be skipped whole, constants and all.
    const SpriteBuilder sprite = AddSprite();
    SubScene(place, "main", 1).Animate(sprite, "Angle", Steps({{0, 0}, {0.1, 90}}));
    const PlainBuilder point = layer.Point("point", 5, 5);
    SubScene(place, "other", 1).Animate(point, "Size", Steps({{0, {0, 0}}, {0.1, {9, 9}}}));
    runAll();
    EXPECT_EQ(sprite.Get().GetTransform().angle, 0);
    EXPECT_EQ(point.Get().GetTransform().size, CVector3(0, 0, 0));
}
