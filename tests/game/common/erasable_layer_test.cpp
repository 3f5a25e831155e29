#include "game/common/erasable_layer.h"
#include "tests/game/common/screen_fixture.h"

using namespace Engine;
using namespace Testing;

namespace
{

/// Red dirt over a green picture, both stretched over (100, 100) to (200, 200), and a brush of 10 x 10 texels.
class ErasableLayerTest : public ScreenTest
{
protected:
    struct Setup
    {
        float percent = 90;
        uint32_t dirt = kRed;
        uint32_t brush = kWhite;
        int pictureWidth = 50;
        int dirtWidth = 50;
    };

    CErasableLayer& Make(const Setup& setup)
    {
        Paint("picture", setup.pictureWidth, 50, kGreen);
        Paint("dirt", setup.dirtWidth, 50, setup.dirt);
        Paint("brush", 10, 10, setup.brush);
        Paint("border", 4, 4, kBlue);
        const Authoring::LayerBuilder door = place.Layer("door");
        door.Sprite("Background", "art.spr", "picture").Box(100, 100, 100, 100);
        door.Sprite("Texture", "art.spr", "dirt").Box(100, 100, 100, 100);
        door.Sprite("door_border", "art.spr", "border").Box(0, 0, 10, 10);

        CPlaceLayerNode& node = LoadPlace().GetLayer("door");
        layer.emplace(app, Art().GetAnimSprite("brush"), node,
                      CErasableLayer::Options{.completePercent = setup.percent});
        layer->SetAlphaFactor(1);
        return *layer;
    }

    Picture Render()
    {
        return graphics.Render([&] { layer->Draw(); });
    }

    std::optional<CErasableLayer> layer;
};

} // namespace

TEST_F(ErasableLayerTest, TheBrushClearsWhatLiesUnderTheCursor)
{
    CErasableLayer& door = Make({});
    door.SetTransforms({2, 0, 50, 0, 2, -100}, CMatrix23::Translation(20, 20));
    door.EraseAt(350, 200, 0);

    const Picture picture = Render();
    const std::pair<CPoint, uint32_t> probes[] = {{{350, 200}, kGreen}, {{365, 215}, kGreen}, {{375, 200}, kRed},
                                                  {{440, 290}, kRed},   {{455, 200}, kBlack}, {{25, 25}, kBlue}};
    for (const auto& [at, color] : probes)
        EXPECT_TRUE(SameColor(picture.At(at.x, at.y), color)) << at.x << ' ' << at.y;
    EXPECT_TRUE(door.HitTest({450, 300}));
    EXPECT_FALSE(door.HitTest({451, 300}));
}

TEST_F(ErasableLayerTest, EnoughRubbingCompletesItAndTheRestFades)
{
    // A stamp clears 4 per cent, and half of that at the edge.
    CErasableLayer& door = Make({.percent = 9});
    for (const CPoint at : {CPoint(110, 110), CPoint(100, 150)})
    {
        door.EraseAt(static_cast<float>(at.x), static_cast<float>(at.y), 0);
        door.EndStroke();
    }
    door.EraseAt(1e9f, -1e9f, 0);
    door.EndStroke();
    EXPECT_NEAR(door.GetProgress(), 6.0 / 9, 1e-4);

    door.EraseAt(150, 150, 0);
    EXPECT_TRUE(door.IsComplete());
    door.Update(0.6);
    EXPECT_FALSE(door.IsFinished());
    door.Update(0.1);
    EXPECT_TRUE(door.IsFinished());
    EXPECT_TRUE(SameColor(Render().At(190, 190), kGreen));
}

// However long the frames, and so however far apart the points that a stroke reaches the layer at.
TEST_F(ErasableLayerTest, AStrokeCleansTheWholeWayBetweenItsPointsAndTheNextStartsAfresh)
{
    CErasableLayer& door = Make({});
    door.EraseAt(110, 150, 0);
    door.EraseAt(190, 150, 0);
    door.EndStroke();
    door.EraseAt(110, 120, 0);
    door.EndStroke();
    door.EraseAt(190, 120, 0);

    const Picture picture = Render();
    const std::pair<CPoint, uint32_t> probes[] = {{{130, 150}, kGreen}, {{150, 150}, kGreen}, {{170, 150}, kGreen},
                                                  {{110, 120}, kGreen}, {{150, 120}, kRed},   {{190, 120}, kGreen}};
    for (const auto& [at, color] : probes)
        EXPECT_TRUE(SameColor(picture.At(at.x, at.y), color)) << at.x << ' ' << at.y;
}

TEST_F(ErasableLayerTest, ASoftBrushDoesNotWearDownWhatItHasThinned)
{
    CErasableLayer& door = Make({.brush = 0x80FFFFFF});
    door.EraseAt(150, 150, 0);
    const float once = door.GetProgress();
    door.EraseAt(150, 150, 0);
    EXPECT_GT(once, 0);
    EXPECT_EQ(door.GetProgress(), once);
}

TEST_F(ErasableLayerTest, WithoutDirtItIsComplete)
{
    EXPECT_TRUE(Make({.dirt = 0}).IsComplete());
}

TEST_F(ErasableLayerTest, ALayerThatAsksForNothingToGoIsDirtyUntilTheFirstStroke)
{
    CErasableLayer& door = Make({.percent = 0});
    EXPECT_FALSE(door.IsComplete());
    EXPECT_TRUE(SameColor(Render().At(150, 150), kRed));
    door.EraseAt(1e9f, -1e9f, 0);
    EXPECT_TRUE(door.IsComplete());
    EXPECT_EQ(door.GetProgress(), 1);
}

TEST_F(ErasableLayerTest, DirtOfAnotherSizeIsRefused)
{
    EXPECT_THAT([&] { Make({.dirtWidth = 51}); }, ThrowsWith("Texture size of picture (50, 50) <> dirt (51, 50) "));
}

TEST_F(ErasableLayerTest, DirtWiderThanTheScreenTargetStillErases)
{
    CErasableLayer& door = Make({.pictureWidth = 1100, .dirtWidth = 1100});
    EXPECT_TRUE(SameColor(Render().At(150, 150), kRed));
    for (const float x : {101.0f, 150.0f, 1050.0f})
    {
        door.EraseAt(x, 150, 0);
        door.EndStroke();
    }
    EXPECT_GT(door.GetProgress(), 0);
    EXPECT_FALSE(door.IsComplete());
    Render();
}
