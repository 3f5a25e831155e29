#include "tests/support/chapter/chapter_fixture.h"

#include "engine/graphics/graphics.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_panel.h"
#include "tools/authoring/place/animation_builder.h"

using namespace Testing;
using Engine::CRect;

namespace
{

class LocationDrawingTest : public ChapterTest
{
protected:
    int PanelHeight() const { return player.Chapter().GetInventoryPanel().GetPanelRect().Height(); }

    static void ExpectNear(const CRect& actual, const CRect& expected)
    {
        EXPECT_NEAR(actual.left, expected.left, 2);
        EXPECT_NEAR(actual.top, expected.top, 2);
        EXPECT_NEAR(actual.right, expected.right, 2);
        EXPECT_NEAR(actual.bottom, expected.bottom, 2);
    }
};

TEST_F(LocationDrawingTest, ARoomKeepsItsShapeOnANarrowScreen)
{
    hall.Picture("square", {345, 167, 679, 501}, Paint::Red);
    Start();
    const int half = (768 - PanelHeight()) / 2;
    ExpectNear(FindOnScreen(kRed), {512 - half / 2, half / 2, 512 + half / 2, half * 3 / 2});
}

TEST_F(LocationDrawingTest, ARoomIsStretchedOverAWideScreen)
{
    hall.Picture("middle", {256, 167, 768, 501}, Paint::Red);
    windowSize = {1680, 1050};
    Start();
    const Engine::CPoint screen = player.Chapter().GetView().GetScreenSize();
    ASSERT_GT(screen.x * 3, screen.y * 4);
    const int height = screen.y - PanelHeight();
    ExpectNear(FindOnScreen(kRed), {screen.x / 4, height / 4, screen.x * 3 / 4, height * 3 / 4});
}

TEST_F(LocationDrawingTest, DebugOutlinesLieOnTheirObjectsInAStretchedRoom)
{
    hall.Object("box", {256, 167, 768, 501}, Paint::Red);
    windowSize = {1680, 1050};
    Start();
    game.UnlockDebugKeys();
    game.PressKey(Platform::VirtualKeyOf('D'));
    player.Settle();
    const Engine::CPoint screen = player.Chapter().GetView().GetScreenSize();
    const int height = screen.y - PanelHeight();
    ExpectNear(FindOnScreen(kWhite), {screen.x / 4, height / 4, screen.x * 3 / 4, height * 3 / 4});
}

TEST_F(LocationDrawingTest, AWindowIsCentredUnscaledOrShrunkToFitAboveThePanel)
{
    const auto addWindow = [&](const char* name, const CRect& box, const char* property, bool value) {
        TestRoom& room = chapter.AddRoom(name, Paint::Grey);
        room.place.Layer("rect").Sprite("bg", room.SpriteFile(), "red").Box(0, 0, box.Width(), box.Height());
        room.Block().Set(property, value);
        logic.Click(hall.Object(name, {box.left, 100, box.left + 50, 150})).MoveTo(room.Block());
    };
    addWindow("plain", {200, 0, 400, 100}, "TransformLikeMiniGameUpper", false);
    addWindow("raised", {300, 0, 500, 100}, "TransformLikeMiniGameUpper", true);
    addWindow("tall", {400, 0, 500, 2000}, "TransformWindowAboveInventory", true);
    Start();
    const auto windowOf = [&](const char* name) {
        player.Click(name);
        const CRect window = FindOnScreen(kRed);
        player.Press(HudControl::Back);
        return window;
    };

    const int raisedCenter = 384 - PanelHeight() / 2;
    ExpectNear(windowOf("plain"), {412, 334, 612, 434});
    ExpectNear(windowOf("raised"), {412, raisedCenter - 50, 612, raisedCenter + 50});
    EXPECT_NEAR(windowOf("tall").top, 15, 2);
}

TEST_F(LocationDrawingTest, AWindowFramedByAFlatRectangleIsStillCentredUnscaled)
{
    // A frame without height gives nothing to scale by, so the window keeps its own size.
    const auto addWindow = [&](const char* name, int left, const char* property) {
        TestRoom& room = chapter.AddRoom(name, Paint::Grey);
        room.place.Layer("rect").Region("bg").Box(400, 300, 200, 0);
        room.Picture("mark", {450, 250, 550, 350}, Paint::Red);
        room.Block().Set(property, true);
        logic.Click(hall.Object(name, {left, 100, left + 50, 150})).MoveTo(room.Block());
    };
    addWindow("unscaled", 200, "TransformLikeMiniGame");
    addWindow("above", 300, "TransformWindowAboveInventory");
    Start();
    const auto markOf = [&](const char* name) {
        player.Click(name);
        const CRect mark = FindOnScreen(kRed);
        player.Press(HudControl::Back);
        return mark;
    };

    const int raisedCenter = 384 - PanelHeight() / 2;
    ExpectNear(markOf("unscaled"), {462, 334, 562, 434});
    ExpectNear(markOf("above"), {462, raisedCenter - 50, 562, raisedCenter + 50});
}

TEST_F(LocationDrawingTest, ServiceLayersStayUndrawnAndTheClipEndsAtItsMarker)
{
    hall.place.Layer("bg").Region("cliprect").Box(0, 0, 500, 668);
    hall.Picture("clipped", {400, 100, 600, 150}, Paint::Red);
    hall.place.Layer("bg").Region("noclip").Box(0, 0, 1, 1);
    hall.Picture("whole", {400, 200, 600, 250}, Paint::Red);
    float left = 100;
    for (const char* layer : {"pickup", "notes@editor", "pickups"})
        hall.place.Layer(layer).Sprite("mark", hall.SpriteFile(), "green").Box(left += 100, 300, 50, 50);
    Start();

    EXPECT_TRUE(SameColor(ColorAt({450, 125}), kRed));
    EXPECT_TRUE(SameColor(ColorAt({550, 125}), kBlack));
    EXPECT_TRUE(SameColor(ColorAt({550, 225}), kRed));
    EXPECT_FALSE(SameColor(ColorAt({225, 325}), kGreen));
    EXPECT_FALSE(SameColor(ColorAt({325, 325}), kGreen));
    EXPECT_TRUE(SameColor(ColorAt({425, 325}), kGreen));
}

TEST_F(LocationDrawingTest, ASpeakerStandsMirroredInFrontOfTheDarkenedRoom)
{
    const auto portrait = hall.place.Layer("portrait@");
    portrait.Region("rect").Box(2000, 0, 200, 200);
    // Painted on white, so that the portrait shows in its own colour only if that colour is kept.
    const Engine::CColor orange{1, 0.5f, 0, 1};
    portrait.Sprite("left_half", hall.SpriteFile(), "white").Box(2000, 0, 100, 200).Color(orange);
    hall.Picture("lamp", {700, 350, 800, 450}, Paint::White);
    const auto keeper = hall.Object("keeper", {200, 300, 400, 500}, Paint::Blue).Hidden();
    keeper.Set("Person", true).Set("HeroPerson", true).Set("PersonFlip", true);
    keeper.Set("PersonPlaceLayer", Engine::PlaceLayerRef{hall.Path(), "portrait@"});
    logic.Click(hall.Object("bell", {500, 300, 550, 350})).Trigger(logic.Speech("greeting", "CHAPTER", keeper));
    Start();

    player.Click("bell");
    player.Wait(2);
    const uint8_t shade = Engine::ChannelToByte(1 - player.Chapter().GetSettings().GetFloat("render_black_max_alpha"));
    EXPECT_TRUE(SameColor(ColorAt({750, 400}), Engine::PackRGBA(shade, shade, shade, 255), 2));
    EXPECT_TRUE(SameColor(ColorAt({350, 400}), orange.ToRGBA(), 2));
    EXPECT_FALSE(SameColor(ColorAt({250, 400}), orange.ToRGBA(), 60));

    // Closing, the portrait fades with the darkness around it instead of dropping into it at once.
    const auto& graphics = player.Chapter().GetGraphics();
    player.ClickAt({graphics.GetWidth() / 2, graphics.GetHeight() / 3});
    EXPECT_GT(Engine::RedOf(ColorAt({350, 400})), 180);
    player.Wait(2);
    EXPECT_TRUE(SameColor(ColorAt({750, 400}), kWhite));
    EXPECT_FALSE(player.Sees("keeper"));
}

TEST_F(LocationDrawingTest, AResumedLineDarkensTheRoomOnlyWhileItsSpeakerIsThere)
{
    hall.Picture("lamp", {700, 150, 800, 250}, Paint::White);
    const auto keeper = hall.Object("keeper", {200, 300, 400, 500}).Hidden().Set("Person", true);
    logic.Click(hall.Object("bell", {500, 300, 550, 350})).Trigger(logic.Speech("greeting", "CHAPTER", keeper));
    logic.Click(hall.Object("note", {600, 300, 650, 350}))
        .Trigger(logic.Message("nobody", "CHAPTER").Set("MessageBox", true));
    Start();

    for (const auto& [object, dark] : {std::pair{"bell", true}, {"note", false}})
    {
        player.Click(object);
        Start();
        player.Wait(2);
        EXPECT_EQ(!SameColor(ColorAt({750, 200}), kWhite), dark) << object;
        player.ReadOn();
        player.Wait(2);
        EXPECT_TRUE(SameColor(ColorAt({750, 200}), kWhite)) << object;
    }
}

TEST_F(LocationDrawingTest, TheCameraTakesOverWhileItsScenePlays)
{
    const auto vase = hall.Picture("vase", {0, 0, 300, 200}, Paint::Red);
    hall.place.Layer("camera").Camera("fa").Box(0, 0, 512, 334);
    Authoring::SubScene(hall.place, "fa", 2).Animate(vase, "Position.X", Authoring::Linear({{0, 150}, {2, 150}}));
    logic.Click(hall.Object("bell", {700, 400, 750, 450}))
        .Set("Scene", Engine::PlaceSceneIntervalRef{hall.Path(), "fa", ""});
    Start();

    player.ClickAt(player.Aim("bell"));
    player.Wait(1);
    EXPECT_TRUE(SameColor(ColorAt({500, 300}), kRed));
    player.Wait(2);
    EXPECT_FALSE(SameColor(ColorAt({500, 300}), kRed));
}

TEST_F(LocationDrawingTest, AfterAChangeOfTheDisplayTheRoomAndThePanelAreLaidOutAgain)
{
    hall.Item("key", {800, 100, 840, 140}, Paint::Red);
    Start();
    const Engine::CPoint before = player.OnScreen({820, 120});
    game.Events().Post(Platform::Event::Kind::AltEnter);
    player.Wait(0.5);

    EXPECT_NE(player.OnScreen({820, 120}), before);
    player.Click("key");
    player.Hold("key");
    EXPECT_TRUE(player.Holds("key"));
}

} // namespace
