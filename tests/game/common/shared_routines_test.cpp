#include "game/common/item_groups.h"
#include "game/common/place_object_name.h"
#include "game/common/screen_drawing.h"
#include "tests/game/common/screen_fixture.h"

using namespace Engine;
using namespace Testing;

TEST(PlaceObjectName, HasThreeOrFourParts)
{
    const PlaceObjectName three = ParsePlaceObjectName("a:b:c");
    EXPECT_EQ(FormatString("%s|%s|%s", three.file, three.layer, three.object), "a|b|c");
    EXPECT_FALSE(three.child);
    const PlaceObjectName four = ParsePlaceObjectName("a:b:c:d:e");
    EXPECT_EQ(FormatString("%s|%s", four.object, four.child.value()), "c|d:e");

    for (const char* path : {"abc", "a:b", "a:b:", "a:b:c:"})
        EXPECT_THAT([&] { ParsePlaceObjectName(path); }, ThrowsWith("Incorrect place object name")) << path;
}

TEST_F(ScreenTest, OnlyNamedOrSharedSpriteFilesStayInUse)
{
    place.Layer("room").Sprite("dot", "art.spr", "blank");
    const CPlaceFile& file = LoadPlace();
    const CString keep[] = {CString("art.spr")};

    EXPECT_FALSE(ItemGroups::EnableOnly(file, keep));
    EXPECT_FALSE(ItemGroups::EnableOnly(file, {}, &file));
    EXPECT_TRUE(Art().GetImage(0).used);
    EXPECT_TRUE(ItemGroups::EnableOnly(file, {}));
    EXPECT_FALSE(Art().GetImage(0).used);
    ItemGroups::EnableAll(file);
    EXPECT_TRUE(Art().GetImage(0).used);
}

TEST_F(ScreenTest, ABarIsCentredAndNeverNarrowerThanItsEnds)
{
    Paint("bar", 10, 8, kRed);
    Paint("bar", 4, 8, kGreen);
    Paint("bar", 10, 8, kBlue);
    LoadPlace();
    const auto draw = [&](const CRect& rect) {
        return graphics.Render([&] {
            Graphics::CDrawList list(*graphics);
            DrawThreeSliceBar(list, rect, {1, 1, 1, 1}, Art().GetAnimSprite("bar"));
        });
    };

    const Picture wide = draw({100, 100, 200, 120});
    EXPECT_EQ(BoundsOfDrawing(wide), CRect(100, 106, 200, 114));
    for (const auto& [x, color] : {std::pair{105, kRed}, {112, kGreen}, {187, kGreen}, {195, kBlue}})
        EXPECT_TRUE(SameColor(wide.At(x, 110), color)) << x;
    EXPECT_EQ(BoundsOfDrawing(draw({100, 100, 110, 108})), CRect(94, 100, 116, 108));
}

TEST_F(ScreenTest, FadeToBlackCoversTheScreenUnderAnyTransform)
{
    const Picture faded = graphics.Render(
        [&] {
            const ScopedTransform moved(*graphics, CMatrix23::Translation(300, 300));
            app.FadeToBlack(0.5f);
        },
        kWhite);
    EXPECT_TRUE(SamePicture(faded, Picture(640, 480, 0xFF808080), 1));
}
