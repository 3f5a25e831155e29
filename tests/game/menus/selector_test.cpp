#include "engine/controls/controls_manager.h"
#include "engine/core/color.h"
#include "engine/core/format.h"
#include "engine/graphics/graphics.h"
#include "game/app/intro/part_intro.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/part_game.h"
#include "game/common/game_cursor.h"
#include "game/interface/notebook_pages.h"
#include "game/menus/completion_sequence.h"
#include "game/menus/main_menu_resources.h"
#include "game/menus/menu_scenes.h"
#include "game/menus/menu_tips.h"
#include "sdk/place/object_iterator.h"
#include "sdk/place/place_layer.h"
#include "sdk/place/place_mesh_object.h"
#include "sdk/place/place_sprite_node.h"
#include "sdk/place/place_sprite_object.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/chapter/altered_package.h"
#include "tests/support/game/threads_sheet.h"
#include "tests/support/matchers.h"
#include "tests/support/walkthrough/walkthrough.h"
#include "tools/authoring/place/place_writer.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

using namespace Engine;
using namespace Testing;
using Platform::VirtualKey;

namespace
{

/// The first row at or below `from` where the picture turns from the hall's blue wall to wood, which is redder than
/// it is blue; the picture's height when none does.
int32_t WainscotBelow(const GameRunner::Picture& picture, CPoint from)
{
    for (int32_t y = from.y; y < picture.height; ++y)
    {
        const uint32_t pixel = picture.At(from.x, y);
        if (RedOf(pixel) > BlueOf(pixel))
            return y;
    }
    return picture.height;
}

/// Counts the pixels in `area` (clipped to the picture) that are plainly green, as a fern's leaves are and nothing else
/// of the hall is.
int32_t LeafPixels(const GameRunner::Picture& picture, const CRect& area)
{
    int32_t count = 0;
    for (int32_t y = std::max(area.top, 0); y < std::min(area.bottom, picture.height); ++y)
    {
        for (int32_t x = std::max(area.left, 0); x < std::min(area.right, picture.width); ++x)
        {
            const uint32_t pixel = picture.At(x, y);
            count += GreenOf(pixel) > RedOf(pixel) + 15 && GreenOf(pixel) > BlueOf(pixel) + 5;
        }
    }
    return count;
}

/// Counts the pixels in `area` (clipped to the pictures) where the two pictures differ.
int32_t ChangedPixels(const GameRunner::Picture& with, const GameRunner::Picture& without, const CRectF& area)
{
    int32_t changed = 0;
    for (int32_t y = std::max(0, static_cast<int32_t>(area.top));
         y < std::min(with.height, static_cast<int32_t>(area.bottom)); ++y)
    {
        for (int32_t x = std::max(0, static_cast<int32_t>(area.left));
             x < std::min(with.width, static_cast<int32_t>(area.right)); ++x)
            changed += with.At(x, y) != without.At(x, y);
    }
    return changed;
}

/// Calls `filter` with the filtering switch of every sprite and mesh of the place.
template <class Filter>
void ForEachFilter(PlaceSDK::CPlaceDocument& document, Filter filter)
{
    for (PlaceSDK::CPlaceObjectIterator it(document); it.Next();)
    {
        PlaceSDK::CPlaceObject& object = it.GetCurrent();
        if (object.GetKind() == PlaceSDK::ObjectKind::Sprite)
            filter(static_cast<PlaceSDK::CPlaceSpriteObject&>(object).GetStyle().smooth);
        else if (object.GetKind() == PlaceSDK::ObjectKind::Mesh)
            filter(static_cast<PlaceSDK::CPlaceMeshObject&>(object).GetStyle().smooth);
    }
}

class SelectorTest : public MenuTest
{
protected:
    using MenuTest::MenuTest;

    /// As a player who has completed that many chapters.
    void StartAfter(int32_t chapters, bool justCompleted = false, std::string_view graphics = {})
    {
        StartAs(u"Ada", graphics);
        for (int32_t position = 0; position < chapters; ++position)
            Profile().MarkChapterComplete(position);
        Profile().storyChapterIndex = chapters;
        Profile().gameModeChosen = true;
        Profile().pictureBroken = true;
        Return(justCompleted);
    }
    /// As the player whose profile has finished those positions, whose story stands at `story` and who has just
    /// finished `justFinished` (-1 for none), however it was played.
    void ReturnWith(const std::set<int32_t>& finished, int32_t story, int32_t justFinished)
    {
        std::ranges::fill(Profile().completionFlags, 0);
        for (const int32_t position : finished)
            Profile().MarkChapterComplete(position);
        Profile().storyChapterIndex = story;
        Profile().lastFinishedPosition = justFinished;
        Profile().gameModeChosen = true;
        Profile().pictureBroken = true;
        Return(justFinished >= 0);
    }
    void PressAndZoom(int32_t id)
    {
        Press(id);
        Wait(1.6);
    }
    /// Runs until the application has left the menu; returns what the menu asked for.
    MainMenuResult Leave()
    {
        const CRefPointer<CPartMainMenu> menu(&Menu());
        EXPECT_TRUE(game.RunUntil([&] { return menu->GetResult() != MainMenuResult::None; }, 15.0, kTick));
        return menu->GetResult();
    }

    SelectorDoors& Doors() const { return Menu().GetSelector().GetDoors(); }
    Graphics::CursorId Cursor() const { return game.App().GetControlsManager().GetCursor(); }
    CPlaceObjectNode& Object(std::string_view name) const
    {
        return Menu().GetSelectorPlace().GetFile().GetObject(name);
    }
    bool Sees(std::string_view group, std::string_view child) const
    {
        const PlaceSDK::CPlaceObject& object = FindPlaceGroupChild(Object(group), child).GetObject();
        return !object.GetInheritedFlag() && object.GetColor().a > 0.99f;
    }
    /// The positions whose pieces the tapestry shows.
    std::set<int32_t> Woven() const
    {
        std::set<int32_t> woven;
        for (int32_t position = 0; position < 6; ++position)
        {
            if (Sees(FormatString("chapter%d_pieces", position + 1).AsView(), "piece"))
                woven.insert(position);
        }
        return woven;
    }
};

TEST_F(SelectorTest, NewPlayerBreaksThePictureAndPaintsTheFirstDoorOpen)
{
    StartAs(u"Ada");
    Press(MainControl::Play);
    Press(ModeControl::Back);
    EXPECT_FALSE(Profile().gameModeChosen);
    Press(MainControl::Play);
    Press(ModeControl::Expert);
    Look("mode");
    Press(ModeControl::Ok);
    Look("zooming");
    Wait(1.5);
    EXPECT_TRUE(Profile().expert);
    EXPECT_FALSE(Shows(kBackButton));
    Look("whole-picture");

    game.Click(ScreenCenter());
    EXPECT_TRUE(Profile().pictureBroken);
    OpenDoor(0);
    Look("breaking");
    EXPECT_TRUE(Doors().IsClosed());
    Wait(3.0);
    Look("broken");
    EXPECT_EQ(Cursor(), GameCursor::Finger);
    OpenDoor(1);
    EXPECT_TRUE(Doors().IsClosed());
    EXPECT_EQ(Cursor(), GameCursor::Arrow);

    OpenDoor(0);
    const GameRunner::Picture dusty = game.Screenshot();
    Brush(-150);
    EXPECT_EQ(Cursor(), GameCursor::Brush);
    Look("painting");
    Wait(1.5);
    const GameRunner::Picture brushed = game.Screenshot();
    const CPoint scale(dusty.width, dusty.height);
    const auto changedAt = [&](int y) {
        const int row = (384 + y) * scale.y / 768;
        return dusty.At(scale.x / 2 - 200, row) != brushed.At(scale.x / 2 - 200, row);
    };
    EXPECT_TRUE(changedAt(-150));
    EXPECT_FALSE(changedAt(150));
    EXPECT_FALSE(Profile().pictureRevealed);

    Brush(0);
    Brush(150);
    Wait(1.0);
    EXPECT_TRUE(Profile().pictureRevealed);
    EXPECT_EQ(Cursor(), GameCursor::Location);
    game.Click(ScreenCenter());
    Wait(0.4);
    Look("entering");
    EXPECT_EQ(Leave(), MainMenuResult::ChapterIntro);
    EXPECT_TRUE(game.Shows<CPartIntro>());
}

// The scene is scaled to fit every screen, so a place file that asks for sharp pictures is filtered all the same.
TEST_F(SelectorTest, TheSceneIsFilteredWhateverItsFileSays)
{
    AlteredPackage package(GameRunner::GetGameFolder() + "/DuskWeave.pak");
    Authoring::CPlaceWriter sharp(package.files.at("place/selector.place"));
    int pictures = 0;
    ForEachFilter(sharp.GetDocument(), [&](bool& smooth) {
        smooth = false;
        ++pictures;
    });
    ASSERT_GT(pictures, 0);
    game.Overlay().Write("place/selector.place", sharp.ToBytes());

    Start();
    int sharpLeft = 0;
    ForEachFilter(Menu().GetFiles().selector->GetDocument(), [&](bool& smooth) { sharpLeft += smooth ? 0 : 1; });
    EXPECT_EQ(sharpLeft, 0);
}

/// Puts the selector scene into the overlay with its width times the factor, and gives its own width.
int OverlaySelectorWidth(GameRunner& game, int factor)
{
    AlteredPackage package(GameRunner::GetGameFolder() + "/DuskWeave.pak");
    Authoring::CPlaceWriter selector(package.files.at("place/selector.place"));
    PlaceSDK::CPlaceViewSettings& size = selector.GetDocument().GetViewSettings();
    const int width = size.width;
    size.width *= factor;
    game.Overlay().Write("place/selector.place", selector.ToBytes());
    return width;
}

TEST_F(SelectorTest, ASceneOfNegativeWidthIsScaledByIt)
{
    const int width = OverlaySelectorWidth(game, -1);
    Start();
    const CVector2 screen = game.App().GetGraphics().GetSize().ToVector2();
    const CVector2 right = Menu().GetView().ToScreen({static_cast<float>(-width), 0});
    const CVector2 bottom =
        Menu().GetView().ToScreen({0, static_cast<float>(Menu().GetSelectorPlace().GetFile().GetHeight())});
    EXPECT_NEAR(right.x, screen.x, 0.01);
    EXPECT_NEAR(right.y, 0, 0.01);
    EXPECT_NEAR(bottom.x, 0, 0.01);
    EXPECT_NEAR(bottom.y, screen.y, 0.01);
}

TEST_F(SelectorTest, ASceneOfNoWidthIsRefused)
{
    OverlaySelectorWidth(game, 0);
    EXPECT_THAT([&] { Start(); }, ThrowsWith("has no size"));
}

// With several faults, the start names the first that it meets: the boy's timing is drawn before anything loads, the
// dialogs are built before the sounds are fetched, and the trophies and free play's doors are read once the music
// plays.
TEST_F(SelectorTest, TheMenuNamesTheFirstFaultOfItsStart)
{
    Start();
    const SelectorPlace& place = Menu().GetSelectorPlace();
    const std::string lastDoor = place.GetDoorLayer(place.GetChapterCount() - 1).GetName().c_str();
    ASSERT_NE(lastDoor, place.GetDoorLayer(0).GetName().c_str());

    AlteredPackage package(GameRunner::GetGameFolder() + "/DuskWeave.pak");
    // The first `from` after `after`, as `to`.
    const auto replaced = [&](const char* name, std::string_view after, std::string_view from, std::string_view to) {
        std::string text(package.files.at(name).begin(), package.files.at(name).end());
        const size_t at = text.find(from, text.find(after));
        EXPECT_NE(at, std::string::npos) << name;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const auto withoutLayer = [&](const char* name, const std::string& layerName) {
        Authoring::CPlaceWriter writer(package.files.at(name));
        for (const auto& layer : writer.GetDocument().GetLayers())
        {
            if (layer->GetName() == layerName)
                layer->SetName("gone");
        }
        return writer.ToBytes();
    };
    const std::string noTune = replaced("xml/sound.xml", R"("mainmenu")", R"(id="music")", R"(id="tune")");
    game.Overlay().Write("xml/game.xml", replaced("xml/game.xml", "", "selector_time_to_boy_scene_max", "boy_max"));
    game.Overlay().Write("place/mainmenu.place", withoutLayer("place/mainmenu.place", "ExitDlg"));
    game.Overlay().Write("xml/sound.xml", replaced("xml/sound.xml", "", R"("mainmenu")", R"("menu")"));
    game.Overlay().Write("xml/trophy.xml", "<trophies><trophy cost='1'/></trophies>");
    game.Overlay().Write("place/selector.place", withoutLayer("place/selector.place", lastDoor));

    // After each message its fault is mended, so that the next one is met.
    const std::vector<std::pair<std::string, std::function<void()>>> kFaults = {
        {"selector_time_to_boy_scene_max", [&] { std::filesystem::remove(game.Overlay().Path("xml/game.xml")); }},
        {"Can't find layer 'ExitDlg'", [&] { std::filesystem::remove(game.Overlay().Path("place/mainmenu.place")); }},
        {"Can't find sound part 'mainmenu'", [&] { game.Overlay().Write("xml/sound.xml", noTune); }},
        {"Can't find Music by id = 'music'", [&] { std::filesystem::remove(game.Overlay().Path("xml/sound.xml")); }},
        {"place_object", [&] { std::filesystem::remove(game.Overlay().Path("xml/trophy.xml")); }},
        {"Can't find layer '" + lastDoor + "'",
         [&] { std::filesystem::remove(game.Overlay().Path("place/selector.place")); }},
    };
    for (const auto& [message, mend] : kFaults)
    {
        EXPECT_THAT([&] { game.Start("move_to_menu='1'"); }, ThrowsWith(message));
        mend();
    }
    game.Start("move_to_menu='1'");
    EXPECT_TRUE(game.Shows<CPartMainMenu>());
}

TEST_F(SelectorTest, TheFirstChapterIsPlayedFromTheMenuAndCelebratedThere)
{
    StartAs(u"Ada");
    Press(MainControl::Play);
    PressAndZoom(ModeControl::Ok);
    game.Click(ScreenCenter());
    Wait(4.5);
    OpenDoor(0);
    for (const int y : {-150, 0, 150})
        Brush(y);
    Wait(2.5);
    game.Click(ScreenCenter());
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>(300, 0.1));

    Player player(game);
    PlayChapter3(player);
    ASSERT_TRUE(game.RunUntilScreen<CPartMainMenu>(60, kTick));
    EXPECT_EQ(Profile().storyChapterIndex, 1);
    EXPECT_FALSE(Sees("chapter_3", "chapter_3_complete"));
    EXPECT_TRUE(game.RunUntil([&] { return Sees("chapter_3", "chapter_3_complete"); }, 15.0, kTick));
}

TEST_F(SelectorTest, BackClosesTheDoorAndThenReturnsToTheMenu)
{
    StartAfter(2);
    EXPECT_TRUE(Sees("chapter2_pieces", "piece"));
    EXPECT_FALSE(Sees("chapter3_pieces", "piece"));
    Look("main-two-done");
    PressAndZoom(MainControl::Play);
    game.MoveMouse(Door(5));
    Wait(0.6);
    EXPECT_EQ(Menu().GetSelector().GetSecretWorldTipAlpha(), 1.0f);
    Look("secret-world-tip");

    OpenDoor(2);
    ASSERT_TRUE(Doors().IsOpen());
    PressAndZoom(kBackButton);
    EXPECT_TRUE(Doors().IsClosed());
    EXPECT_FALSE(Shows(MainControl::Play));
    PressAndZoom(kBackButton);
    EXPECT_FALSE(Shows(kBackButton));
    Press(MainControl::Exit);
    EXPECT_TRUE(Shows(ExitControl::Yes));
}

// A click on the wall as it comes in, or one that is read only with the frame that ends its zoom, waits for the wall to
// arrive: there it breaks the picture or opens the door. The click that sent the view in is not the wall's.
TEST_F(SelectorTest, AClickOnTheWallAsItComesInIsTakenOnceItArrives)
{
    struct Row
    {
        const char* name;
        bool returning;
        /// How far the zoom has come when the player clicks; below 0, no click.
        float clickAt;
    };
    // In the frame after 0.98 the zoom ends.
    for (const Row& row :
         {Row{"a new player who does not click", false, -1.0f}, Row{"a new player", false, 0.5f},
          Row{"a new player, at the end", false, 0.98f}, Row{"a returning player who does not click", true, -1.0f},
          Row{"a returning player, at the end", true, 0.98f}})
    {
        SCOPED_TRACE(row.name);
        if (row.returning)
        {
            StartAfter(0);
        }
        else
        {
            // As new, also after an earlier row.
            StartAs(u"Ada");
            Profile().gameModeChosen = false;
            Profile().pictureBroken = false;
            Return();
        }
        Press(MainControl::Play);
        if (!row.returning)
            game.ClickControl(ModeControl::Ok);
        game.MoveMouse(Door(0));
        const Selector& selector = Menu().GetSelector();
        const bool clicks = row.clickAt >= 0.0f;
        if (clicks)
        {
            ASSERT_TRUE(game.RunUntil([&] { return selector.GetCloseness() > row.clickAt; }, 3.0));
            ASSERT_FALSE(selector.IsZoomedIn());
            game.PressButton();
            game.ReleaseButton();
        }
        ASSERT_TRUE(game.RunUntil([&] { return selector.IsZoomedIn(); }, 3.0));
        Wait(0.2);
        EXPECT_EQ(Profile().pictureBroken, row.returning || clicks);
        EXPECT_EQ(Doors().IsClosed(), !(row.returning && clicks)) << "the door opens only for a returning player";
    }
}

// A painting that the story has not reached answers a click with when it opens, for as long as the pointer stays on
// it; a finished one takes no such word, nor the chained one, whose own balloon speaks as the pointer comes over it.
TEST_F(SelectorTest, APaintingNotYetOpenSaysWhenItOpens)
{
    struct Row
    {
        int32_t position;
        bool answers;
    };
    constexpr Row kRows[] = {{3, true}, {4, true}, {0, false}, {1, false}, {5, false}};
    StartAfter(2);
    PressAndZoom(MainControl::Play);
    const Selector& selector = Menu().GetSelector();
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.position);
        game.Click(Door(row.position));
        Wait(0.6);
        EXPECT_EQ(selector.GetLockedTipPosition(), row.answers ? row.position : -1);
        EXPECT_EQ(selector.GetLockedTipAlpha(), row.answers ? 1.0f : 0.0f);
        EXPECT_TRUE(Doors().IsClosed());
        if (row.answers)
            Look(FormatString("locked-painting-%d", row.position).AsView());
        game.MoveMouse(ScreenCenter());
        Wait(0.6);
        EXPECT_EQ(selector.GetLockedTipPosition(), -1);
    }
}

// The balloon of a painting not yet open stands over the painting, else above it or below it, so as to meet neither
// the story's line nor a button; where every place meets one, over the painting.
TEST(LockedPaintingTipTest, StandsWhereItMeetsNeitherTheLineNorAButton)
{
    const CVector2 size(365, 120);
    const CVector2 screen(1024, 768);
    const CRectF lowerLeft(52, 452, 278, 630);
    const CRectF upperLeft(52, 52, 278, 228);
    const CRectF line(318, 540, 708, 595);
    const CRectF back(25, 713, 172, 760);
    struct Row
    {
        const char* name;
        CRectF painting;
        std::vector<CRectF> keepClear;
        CVector2 corner;
    };
    const Row kRows[] = {
        {"nothing near", lowerLeft, {back}, {0, 481}},
        {"the line beside", lowerLeft, {line, back}, {0, 332}},
        {"no room above", upperLeft, {CRectF(300, 100, 400, 200)}, {0, 228}},
        {"no place clear", lowerLeft, {CRectF(0, 0, 1024, 768)}, {0, 481}},
    };
    for (const Row& row : kRows)
    {
        SCOPED_TRACE(row.name);
        const CVector2 corner = PlaceLockedPaintingTip(row.painting, size, screen, row.keepClear);
        EXPECT_FLOAT_EQ(corner.x, row.corner.x);
        EXPECT_FLOAT_EQ(corner.y, row.corner.y);
    }
}

// The mark of a finished chapter is not drawn beside or over the enlarged painting, and is back once it is closed.
TEST_F(SelectorTest, TheFinishedMarksMakeWayForTheEnlargedPainting)
{
    StartAfter(1);
    PressAndZoom(MainControl::Play);
    EXPECT_TRUE(Sees("chapter_3", "chapter_3_complete"));
    OpenDoor(1);
    ASSERT_TRUE(Doors().IsOpen());
    EXPECT_FALSE(Sees("chapter_3", "chapter_3_complete"));
    Look("open-beside-finished");
    PressAndZoom(kBackButton);
    EXPECT_TRUE(Doors().IsClosed());
    EXPECT_TRUE(Sees("chapter_3", "chapter_3_complete"));
}

// Both lines under the tapestry are read below the enlarged painting on a four-by-three screen and a wide one, and
// they are back in their place once it is closed.
TEST_F(SelectorTest, TheLinesUnderTheTapestryStepDownBelowTheEnlargedPainting)
{
    const auto lines = [&] { return Menu().GetView().ToScreen(Object("after").GetWorldBounds()); };
    for (const CPoint size : {CPoint(1024, 768), CPoint(1680, 1050)})
    {
        SCOPED_TRACE(FormatString("%d x %d", size.x, size.y).c_str());
        StartAfter(1, false,
                   FormatString("fullscreen='Off' window_width='%d' window_height='%d'", size.x, size.y).AsView());
        PressAndZoom(MainControl::Play);
        ASSERT_EQ(game.App().GetGraphics().GetSize(), size);
        const CRectF atRest = lines();
        EXPECT_FALSE(Object("after").IsHidden());

        OpenDoor(1);
        ASSERT_TRUE(Doors().IsOpen());
        const CRectF painting = Doors().GetCurrentDoor()->GetScreenFrameRect();
        Look(FormatString("lines-below-%d", size.x));
        EXPECT_GE(lines().top, painting.bottom - 0.01f);
        EXPECT_LE(lines().bottom, static_cast<float>(size.y));
        EXPECT_FLOAT_EQ(lines().Height(), atRest.Height());
        EXPECT_GT(Object("after").GetObject().GetColor().a, 0.99f);

        PressAndZoom(kBackButton);
        ASSERT_TRUE(Doors().IsClosed());
        EXPECT_FLOAT_EQ(lines().top, atRest.top);
    }
}

// In free play a painting with no save of its own wants a second click to be stepped into, as on the first visit, and
// its dust is not there to say so: free play's own line, which says it, stands clear of every frame at rest, steps down
// below the painting, and back once it is closed. The line that every thread is home, which the line covers at rest,
// does not show while the painting stands enlarged.
TEST_F(SelectorTest, FreePlaysLineStandsClearOfTheFramesAndStepsDownBelowTheEnlargedPainting)
{
    const auto line = [&] {
        const CPlaceObjectNode& shown = Object("shine").IsHidden() ? Object("shine_non_ce") : Object("shine");
        return Menu().GetView().ToScreen(shown.GetWorldBounds());
    };
    const auto drawsWholeWeaveLine = [&] {
        const CRectF area = Menu().GetView().ToScreen(Object("home").GetWorldBounds());
        const GameRunner::Picture with = game.Screenshot();
        Object("home").SetHidden(true);
        const GameRunner::Picture without = game.Screenshot();
        Object("home").SetHidden(false);
        return ChangedPixels(with, without, area) > 0;
    };
    for (const CPoint size : {CPoint(1024, 768), CPoint(1680, 1050)})
    {
        SCOPED_TRACE(FormatString("%d x %d", size.x, size.y).c_str());
        StartAfter(6, false,
                   FormatString("fullscreen='Off' window_width='%d' window_height='%d'", size.x, size.y).AsView());
        Profile().restartPending = true;
        Profile().gameCompleted = true;
        Return();
        ASSERT_FALSE(Object("home").IsHidden());
        Press(MainControl::Extras);
        game.ClickControl(ExtrasControl::FreePlay);
        Wait(2.3);
        ASSERT_TRUE(Menu().GetSelector().IsFreePlay());
        const CRectF atRest = line();
        for (int32_t i = 0; i < 6; ++i)
        {
            const CRectF frame =
                Menu().GetView().ToScreen(Object(FormatString("frame %d", i).AsView()).GetWorldBounds());
            EXPECT_FALSE(atRest.Overlaps(frame)) << "over frame " << i;
        }

        OpenDoor(3);
        ASSERT_TRUE(Doors().GetChoice());
        const CRectF painting = Doors().GetChoice()->GetScreenFrameRect();
        Look(FormatString("free-play-line-below-%d", size.x));
        EXPECT_FALSE(drawsWholeWeaveLine());
        EXPECT_GE(line().top, painting.bottom - 0.01f);
        EXPECT_LE(line().bottom, static_cast<float>(size.y));
        EXPECT_FLOAT_EQ(line().Height(), atRest.Height());

        PressAndZoom(kBackButton);
        EXPECT_FLOAT_EQ(line().top, atRest.top);
        ASSERT_EQ(game.Stop(), "");
        std::filesystem::remove_all(game.DataFolder());
    }
}

// The story's lines under the tapestry ask for clicks that only the picture takes: they come with the zoom into it and
// go with the zoom out, and free play, which asks for no such click, shows none of them. The line that every thread is
// home stands beside the menu, whose Play begins the story again. On a four-by-three screen and a wide one.
TEST_F(SelectorTest, TheStorysLinesStandOnlyWhereThePictureTakesTheirClick)
{
    // Whether the lines are drawn: the place where the lines under the tapestry stand changes when they are taken out.
    const auto draws = [&](std::initializer_list<std::string_view> lines) {
        CRectF area = Menu().GetView().ToScreen(Object("before").GetWorldBounds());
        for (const char* line : {"after", "home"})
        {
            const CRectF bounds = Menu().GetView().ToScreen(Object(line).GetWorldBounds());
            area.Include(bounds.TopLeft());
            area.Include(bounds.BottomRight());
        }
        const GameRunner::Picture with = game.Screenshot();
        std::vector<std::pair<CPlaceObjectNode*, bool>> hidden;
        for (const std::string_view line : lines)
        {
            hidden.emplace_back(&Object(line), Object(line).IsHidden());
            Object(line).SetHidden(true);
        }
        const GameRunner::Picture without = game.Screenshot();
        for (const auto& [line, wasHidden] : hidden)
            line->SetHidden(wasHidden);

        // A line of text changes hundreds of pixels.
        return ChangedPixels(with, without, area) > 50;
    };
    const auto story = {std::string_view("before"), std::string_view("after")};
    const auto home = {std::string_view("home")};

    struct Row
    {
        const char* name;
        std::function<void(std::string_view graphics)> start;
        /// Into the picture; none where the menu has no way there that keeps the state.
        std::function<void()> enter;
        bool storyInside = false;
        bool homeBesideTheMenu = false;
    };
    const Row rows[] = {
        {"a first start, and into the picture as a new player", [&](std::string_view graphics) { Start(graphics); },
         [&] {
             EnterName(u"Ada");
             EXPECT_FALSE(draws(story)) << "beside the menu, once the player has signed";
             Press(MainControl::Play);
             PressAndZoom(ModeControl::Ok);
         },
         true},
        {"a player in the middle of the story", [&](std::string_view graphics) { StartAfter(2, false, graphics); },
         [&] { PressAndZoom(MainControl::Play); }, true},
        {"after the ending",
         [&](std::string_view graphics) {
             StartAfter(6, false, graphics);
             Profile().restartPending = true;
             Profile().gameCompleted = true;
             Return();
         },
         {},
         false,
         true},
        {"free play in a story begun again",
         [&](std::string_view graphics) {
             StartAfter(2, false, graphics);
             Profile().gameCompleted = true;
             Return();
         },
         [&] {
             Press(MainControl::Extras);
             game.ClickControl(ExtrasControl::FreePlay);
             Wait(0.8);
             ASSERT_TRUE(Menu().GetSelector().IsFreePlay());
             EXPECT_FALSE(draws(story)) << "while free play's own line fades in";
             Wait(1.5);
         }},
    };
    for (const CPoint size : {CPoint(1024, 768), CPoint(1680, 1050)})
    {
        for (const Row& row : rows)
        {
            const auto look = [&](std::string_view where) {
                Look(FormatString("lines-%.*s-%d-%d", int(where.size()), where.data(), int(&row - rows), size.x));
            };
            SCOPED_TRACE(FormatString("%s, %d x %d", row.name, size.x, size.y).c_str());
            // Each begins without the players of the one before.
            if (!game.DataFolder().empty())
            {
                ASSERT_EQ(game.Stop(), "");
                std::filesystem::remove_all(game.DataFolder());
            }
            row.start(FormatString("fullscreen='Off' window_width='%d' window_height='%d'", size.x, size.y).AsView());
            ASSERT_EQ(game.App().GetGraphics().GetSize(), size);
            look("menu");
            EXPECT_FALSE(draws(story)) << "beside the menu";
            EXPECT_EQ(draws(home), row.homeBesideTheMenu);
            if (!row.enter)
                continue;

            row.enter();
            ASSERT_TRUE(Menu().GetSelector().IsZoomedIn());
            look("picture");
            EXPECT_EQ(draws(story), row.storyInside) << "in the picture";
            if (!Shows(kBackButton))
            {
                game.Click(ScreenCenter());
                ASSERT_TRUE(game.RunUntil([&] { return Shows(kBackButton); }, 10.0, kTick));
                EXPECT_TRUE(draws(story)) << "once the picture is broken";
            }
            ASSERT_TRUE(game.RunUntil([&] { return IsEnabled(kBackButton); }, 10.0, kTick));
            PressAndZoom(kBackButton);
            ASSERT_FALSE(Menu().GetSelector().IsZoomedIn());
            EXPECT_FALSE(draws(story)) << "back beside the menu";
        }
    }
}

// The menu's buttons stand on bare wall: the window, its curtains and their tie-backs hang whole on the screen and
// keep a margin round the column, and the wainscot begins below it, on a screen of four by three, five by four,
// sixteen by ten and sixteen by nine.
TEST_F(SelectorTest, TheMenusButtonsStandOnBareWallOnEveryScreen)
{
    constexpr float kMargin = 16.0f;
    constexpr int32_t kRailMargin = 8;
    for (const CPoint size : {CPoint(1024, 768), CPoint(1280, 1024), CPoint(1680, 1050), CPoint(1366, 768)})
    {
        SCOPED_TRACE(FormatString("%d x %d", size.x, size.y).c_str());
        StartAs(u"Ada", FormatString("fullscreen='Off' window_width='%d' window_height='%d'", size.x, size.y).AsView());
        ASSERT_EQ(game.App().GetGraphics().GetSize(), size);
        Look(FormatString("window-%d", size.x));

        const CRectF window = Menu().GetView().ToScreen(Object("window").GetWorldBounds());
        EXPECT_GE(window.left, 0.0f);
        EXPECT_GE(window.top, 0.0f);
        EXPECT_LE(window.right, static_cast<float>(size.x));
        EXPECT_LE(window.bottom, static_cast<float>(size.y));
        for (const int32_t id :
             {MainControl::Play, MainControl::Extras, MainControl::TrophyRoom, MainControl::Options, MainControl::Exit})
        {
            ASSERT_TRUE(Shows(id)) << id;
            CRectF button = game.FindControl(id)->GetScreenRect().ToRectF();
            button.Inflate(kMargin, kMargin);
            EXPECT_FALSE(button.Overlaps(window))
                << "button " << id << " at " << button.left << ", " << button.top << " to " << button.right << ", "
                << button.bottom << "; window " << window.left << ", " << window.top << " to " << window.right << ", "
                << window.bottom;
        }

        // Down the wall beside the lowest button, to the first pixel of the wainscot's wood.
        const CRect exit = game.FindControl(MainControl::Exit)->GetScreenRect();
        EXPECT_GE(WainscotBelow(game.Screenshot(), {exit.right + 8, exit.top}), exit.bottom + kRailMargin);
    }
}

// Zoomed in, the wall shows all six frames whole, also while it leans in to the tapestry to weave a new thread, and
// the hall's fern keeps its leaves away from the Back button. Only the five-by-four screen, too narrow for the whole
// lean, is leant in less.
TEST_F(SelectorTest, TheZoomedWallShowsEveryFrameWholeAndNoLeavesByTheBackButton)
{
    const auto frames = [&] {
        const auto sparks = [&](int32_t n) {
            const CPlaceObjectNode& emitter = FindPlaceGroupChild(Object(FormatString("chapter_%d", n).AsView()),
                                                                  FormatString("chapter%d_emitter", n).AsView());
            return Menu().GetView().ToScreen(emitter.GetWorldBounds());
        };
        CRectF frames = sparks(1);
        for (int32_t n = 2; n <= 6; ++n)
        {
            frames.Include(sparks(n).TopLeft());
            frames.Include(sparks(n).BottomRight());
        }
        // The sparks run along the moulding; the rosettes on its corners stand a little farther out.
        frames.Inflate(8 * Menu().GetView().HeightToScreen(1), 8 * Menu().GetView().HeightToScreen(1));
        return frames;
    };
    const auto expectOnScreen = [](const CRectF& frames, CPoint size) {
        EXPECT_GE(frames.left, 0.0f);
        EXPECT_GE(frames.top, 0.0f);
        EXPECT_LE(frames.right, static_cast<float>(size.x));
        EXPECT_LE(frames.bottom, static_cast<float>(size.y));
    };
    // How far the frames grew, by the screen's width.
    std::map<int32_t, float> lean;
    for (const CPoint size : {CPoint(1024, 768), CPoint(1280, 1024), CPoint(1680, 1050), CPoint(1366, 768)})
    {
        SCOPED_TRACE(FormatString("%d x %d", size.x, size.y).c_str());
        StartAfter(1, false,
                   FormatString("fullscreen='Off' window_width='%d' window_height='%d'", size.x, size.y).AsView());
        PressAndZoom(MainControl::Play);
        ASSERT_TRUE(Shows(kBackButton));
        const CRectF atRest = frames();
        expectOnScreen(atRest, size);
        const CRect back = game.FindControl(kBackButton)->GetScreenRect();
        const CRect nearBack(back.left - 60, back.top - 60, back.right + 60, back.bottom + 60);
        Look(FormatString("zoomed-%d", size.x));
        EXPECT_EQ(LeafPixels(game.Screenshot(), nearBack), 0);

        game.App().SwitchToMainMenuPart(true);
        CRectF widest = atRest;
        bool seenLeaning = false;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                if (Menu().GetScenes().IsScenePlaying("picture_zoom"))
                {
                    const CRectF now = frames();
                    widest.Include(now.TopLeft());
                    widest.Include(now.BottomRight());
                    // Near the end of the first interval, where it leans farthest.
                    if (!seenLeaning && Menu().GetScenes().GetSceneProgress("picture_zoom") > 0.9f)
                    {
                        seenLeaning = true;
                        Look(FormatString("leaning-%d", size.x));
                    }
                }
                return IsEnabled(kBackButton);
            },
            10.0, kTick));
        EXPECT_GT(widest.Width(), atRest.Width() + 10) << "the wall never leaned in";
        expectOnScreen(widest, size);
        lean[size.x] = widest.Width() / atRest.Width();
    }
    EXPECT_NEAR(lean[1024], lean[1680], 0.002);
    EXPECT_NEAR(lean[1366], lean[1680], 0.002);
    EXPECT_LT(lean[1280], lean[1680] - 0.01);
}

TEST_F(SelectorTest, SavedChapterNeedsNoPainting)
{
    StartAfter(0);
    const char byte = 0;
    Profile().storySave.Write(&byte, 1);
    Return();
    PressAndZoom(MainControl::Play);
    game.Click(Door(0));
    game.MoveMouse({0, 0});
    Wait(1.1);
    EXPECT_TRUE(IsEnabled(kBackButton));
    game.MoveMouse(ScreenCenter());
    Wait(0.1);
    EXPECT_FALSE(IsEnabled(kBackButton));
}

TEST_F(SelectorTest, CompletedChapterIsCelebratedForItsPlayerOnly)
{
    StartAfter(1, true);
    EXPECT_FALSE(Shows(MainControl::Play));
    EXPECT_FALSE(Sees("chapter_3", "chapter_3_complete"));
    Wait(1.9);
    Look("thread-flying");
    ASSERT_TRUE(game.RunUntil([&] { return IsEnabled(kBackButton); }, 10.0, kTick));
    Look("thread-home");
    EXPECT_TRUE(Sees("chapter1_pieces", "piece"));
    EXPECT_TRUE(Sees("chapter_3", "chapter_3_complete"));

    PressAndZoom(kBackButton);
    Press(MainControl::ChangePlayer);
    Press(ProfilesControl::Create);
    EnterName(u"Bo");
    EXPECT_FALSE(Profile().pictureBroken);
    EXPECT_TRUE(IsEnabled(MainControl::Play));
    EXPECT_FALSE(Sees("chapter1_pieces", "piece"));
}

TEST_F(SelectorTest, FifthChapterTakesTheChainsOff)
{
    StartAfter(5, true);
    EXPECT_TRUE(Sees("chapter_6", "pic_6_lock_off_scene"));
    ASSERT_TRUE(game.RunUntil([&] { return Menu().GetScenes().IsScenePlaying("chain_off"); }, 10.0, kTick));
    Wait(0.5);
    Look("chains-off");
    Wait(2.0);
    EXPECT_TRUE(IsEnabled(kBackButton));
}

// The glittering frame is the one to enter, so it never wears the chains; where the settings started the story late
// the library can be next before five threads are home.
TEST_F(SelectorTest, TheFrameToEnterNextWearsNoChains)
{
    struct Row
    {
        const char* profile;
        std::set<int32_t> finished;
        int32_t story;
        int32_t justFinished;
        bool chained;
        bool chainsFall;
    };
    const Row rows[] = {
        {"the fourth and fifth played from the settings, the fifth just now", {3, 4}, 5, 4, false, true},
        {"the fourth and fifth played from the settings", {3, 4}, 5, -1, false, false},
        {"the sixth started from the settings and left unfinished", {}, 5, -1, false, false},
        {"the fourth just played, started there", {3}, 4, 3, true, false},
        {"three chapters played", {0, 1, 2}, 3, -1, true, false},
    };
    StartAs(u"Ada");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.profile);
        ReturnWith(row.finished, row.story, row.justFinished);
        bool chainsFell = false;
        EXPECT_TRUE(game.RunUntil(
            [&] {
                chainsFell = chainsFell || Menu().GetScenes().IsScenePlaying("chain_off");
                return !Menu().GetCompletion().IsRunning();
            },
            15.0, kTick));
        EXPECT_EQ(chainsFell, row.chainsFall);
        EXPECT_EQ(Sees("chapter_6", "pic_6_main_scene"), row.chained);
        EXPECT_EQ(Doors().GetCurrentDoor()->GetLayer().GetName() == "chapter6", row.story == 5);

        // A celebration ends in the picture; otherwise Play leads there.
        if (row.justFinished >= 0)
            EXPECT_TRUE(game.RunUntil([&] { return IsEnabled(kBackButton); }, 10.0, kTick));
        else
            PressAndZoom(MainControl::Play);
        game.MoveMouse(Door(5));
        Wait(0.6);
        EXPECT_EQ(Menu().GetSelector().GetSecretWorldTipAlpha() > 0, row.chained);
        Look(FormatString("next-frame-%d-%d", row.story, row.justFinished).AsView());
    }
}

TEST_F(SelectorTest, TheLastChapterFinishedFirstLooksFinishedAndIsNotOfferedAgain)
{
    game.Start("move_to_game='1' move_to_game_chapter='6'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    Wait(2.0);
    game.UnlockDebugKeys();
    game.PressKey(VirtualKey::F8);
    ASSERT_TRUE(game.RunUntilScreen<CPartMainMenu>(60, kTick));
    Wait(8.0);
    Look("last-chapter-first");

    EXPECT_TRUE(Profile().IsChapterComplete(5));
    EXPECT_EQ(Profile().storyChapterIndex, 0);
    EXPECT_EQ(Woven(), std::set<int32_t>{5});
    EXPECT_TRUE(Sees("chapter_6", "chapter_6_complete"));
    EXPECT_FALSE(Sees("chapter_6", "pic_6_main_scene"));
    EXPECT_FALSE(Sees("chapter_6", "pic_6_lock_off_scene"));
    EXPECT_EQ(Doors().GetCurrentDoor()->GetLayer().GetName(), "chapter3");
}

TEST_F(SelectorTest, ChaptersStartedFromTheSettingsBringHomeOnlyTheirOwnThreads)
{
    // Chapters four to six, each started through the settings and finished at once.
    for (const int32_t chapter : {4, 5, 6})
    {
        SCOPED_TRACE(chapter);
        game.Start(FormatString("move_to_game='1' move_to_game_chapter='%d'", chapter).AsView());
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
        Wait(2.0);
        const std::optional<size_t> spools = Testing::CountSpoolsOnThreadsSheet(game.Screen<CPartGame>());
        ASSERT_TRUE(spools);
        EXPECT_EQ(static_cast<int32_t>(*spools), chapter - 4);

        game.UnlockDebugKeys();
        game.PressKey(VirtualKey::F8);
        ASSERT_TRUE(game.RunUntilScreen<CPartMainMenu>(60, kTick));
        Wait(8.0);
        std::set<int32_t> woven;
        for (int32_t position = 3; position < chapter; ++position)
            woven.insert(position);
        EXPECT_EQ(Woven(), woven);
    }
    Look("fourth-to-sixth-from-the-settings");
    EXPECT_EQ(Profile().storyChapterIndex, 0);
}

TEST_F(SelectorTest, TheTapestryHoldsTheThreadsOfTheFinishedChaptersWhereverTheStoryStands)
{
    // The settings can start any chapter, and the story then goes on from where they put it; after the last chapter
    // it goes back to the first that is not finished.
    struct Row
    {
        const char* profile;
        std::set<int32_t> finished;
        int32_t story;
        int32_t justFinished;
        std::set<int32_t> before;
        std::set<int32_t> after;
    };
    const Row rows[] = {
        {"three chapters played", {0, 1, 2}, 3, -1, {0, 1, 2}, {0, 1, 2}},
        {"the third just played", {0, 1, 2}, 3, 2, {0, 1}, {0, 1, 2}},
        {"the fourth chapter started from the settings", {}, 3, -1, {}, {}},
        {"the sixth chapter started from the settings", {}, 5, -1, {}, {}},
        {"the fourth just played, started there", {3}, 4, 3, {}, {3}},
        {"the sixth just played, the fourth and fifth before it", {3, 4, 5}, 0, 5, {3, 4}, {3, 4, 5}},
        {"the sixth just played, started there", {5}, 0, 5, {}, {5}},
        {"the first played after those three", {0, 3, 4, 5}, 1, 0, {3, 4, 5}, {0, 3, 4, 5}},
    };
    StartAs(u"Ada");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.profile);
        ReturnWith(row.finished, row.story, row.justFinished);
        EXPECT_EQ(Woven(), row.before);
        EXPECT_EQ(Menu().GetCompletion().IsRunning(), row.justFinished >= 0);
        EXPECT_TRUE(game.RunUntil([&] { return !Menu().GetCompletion().IsRunning(); }, 15.0, kTick));
        EXPECT_EQ(Woven(), row.after);
        if (row.justFinished >= 0)
        {
            const int32_t chapter = game.App().GetChapterAt(row.justFinished) + 1;
            EXPECT_TRUE(Sees(FormatString("chapter_%d", chapter).AsView(),
                             FormatString("chapter_%d_complete", chapter).AsView()));
        }
    }
}

// After the ending the gallery keeps every thread at home; the story begins afresh only once the player has chosen
// to play it again and how.
TEST_F(SelectorTest, CheatingThroughEveryChapterEndsTheStoryAndKeepsItsPictureUntilItIsPlayedAgain)
{
    const std::set<int32_t> everyThread{0, 1, 2, 3, 4, 5};
    const auto coloured = [&] {
        std::set<int32_t> shown;
        for (int32_t chapter = 1; chapter <= 6; ++chapter)
        {
            CPlaceObjectNode& picture = FindPlaceGroupChild(Object(FormatString("chapter_%d", chapter).AsView()),
                                                            FormatString("pic_%d", chapter).AsView());
            if (picture.AsSpriteObject().GetFrame() == 1 && Sees(FormatString("chapter_%d", chapter).AsView(),
                                                                 FormatString("chapter_%d_complete", chapter).AsView()))
                shown.insert(chapter);
        }
        return shown;
    };
    const auto notice = [&] {
        std::string shown;
        for (const char* name : {"before", "after", "home"})
            shown += Object(name).IsHidden() ? "" : name;
        return shown;
    };
    const auto glittering = [&] {
        std::set<int32_t> shown;
        for (int32_t chapter = 1; chapter <= 6; ++chapter)
        {
            if (Sees(FormatString("chapter_%d", chapter).AsView(),
                     FormatString("chapter_%d_picture_shine", chapter).AsView()))
                shown.insert(chapter);
        }
        return shown;
    };
    StartAs(u"Ada");
    game.UnlockDebugKeys();
    for (int chapter = 0; chapter < 6; ++chapter)
        game.PressKey(VirtualKey::F5);
    Wait(6.5);
    Look("all-threads-home");
    EXPECT_TRUE(Menu().GetCompletion().IsRunning());
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(Leave(), MainMenuResult::FinalIntro);

    for (int visit = 0; visit < 2; ++visit)
    {
        SCOPED_TRACE(visit);
        Return();
        Wait(3.0);
        EXPECT_FALSE(Menu().GetCompletion().IsRunning());
        EXPECT_EQ(Woven(), everyThread);
        EXPECT_EQ(coloured(), (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
        EXPECT_FALSE(Sees("chapter_6", "pic_6_main_scene"));
        EXPECT_EQ(notice(), "home");
        EXPECT_TRUE(IsEnabled(MainControl::Play));
        EXPECT_TRUE(Profile().IsGameComplete());
    }
    Look("after-the-credits");

    // A chapter played again through the settings' shortcut, before the story is begun again, comes home to the
    // whole picture: the ending is not played twice, and no painting glitters, for none has a door to open. The
    // garden finished so leaves the story at the Row.
    Profile().storyChapterIndex = 3;
    Profile().lastFinishedPosition = 2;
    Return(true);
    EXPECT_TRUE(Menu().GetCompletion().IsRunning()) << "The finished chapter's thread comes home";
    Wait(12.0);
    Look("replayed-after-the-end");
    ASSERT_TRUE(game.Shows<CPartMainMenu>());
    EXPECT_EQ(Menu().GetResult(), MainMenuResult::None);
    EXPECT_EQ(Woven(), everyThread);
    EXPECT_EQ(glittering(), std::set<int32_t>{});
    EXPECT_EQ(notice(), "home");
    PressAndZoom(kBackButton);
    EXPECT_TRUE(IsEnabled(MainControl::Play));
    Return();

    Press(MainControl::Play);
    ASSERT_TRUE(Shows(ModeControl::Ok));
    Press(ModeControl::Back);
    EXPECT_EQ(Woven(), everyThread);
    EXPECT_TRUE(Profile().IsGameComplete());

    Press(MainControl::Play);
    Press(ModeControl::Ok);
    Wait(1.5);
    EXPECT_EQ(Profile().storyChapterIndex, 0);
    EXPECT_FALSE(Profile().pictureBroken);
    EXPECT_FALSE(Profile().restartPending);
    EXPECT_FALSE(Profile().IsChapterComplete(0));
    EXPECT_EQ(Woven(), std::set<int32_t>{});
    EXPECT_EQ(coloured(), std::set<int32_t>{});
    EXPECT_EQ(notice(), "beforeafter");
    Look("played-again");
    game.Click(ScreenCenter());
    EXPECT_TRUE(Profile().pictureBroken);
    EXPECT_EQ(Doors().GetCurrentDoor()->GetLayer().GetName(), "chapter3");
}

TEST_F(SelectorTest, PositionsOutsideTheOrderAreHarmless)
{
    StartAs(u"Ada");
    for (const int32_t position : {-3, 6, 1'000'000})
    {
        Profile().storyChapterIndex = position;
        Return(true);
        Wait(8.0);
        game.Draw();
        EXPECT_FALSE(Menu().GetCompletion().IsRunning());
        EXPECT_EQ(Doors().GetCurrentDoor()->GetLayer().GetName(), position < 0 ? "chapter3" : "chapter6");
    }
}

TEST_F(SelectorTest, FreePlayOpensAnyChapterAndLeavesTheStoryAlone)
{
    StartAs(u"Ada");
    Press(MainControl::Extras);
    Press(ExtrasControl::FreePlay);
    Look("free-play-locked");
    EXPECT_EQ(TextOf(ExtrasControl::LockMessage), LocaleText("EXTRAS_LOCK"));
    Press(ExtrasControl::CloseLock);

    game.UnlockDebugKeys();
    game.PressKey(VirtualKey::ScrollLock);
    const char byte = 0;
    Profile().GetFreePlaySave(2).Write(&byte, 1);
    PressAndZoom(ExtrasControl::FreePlay);
    game.MoveMouse(Door(3));
    Wait(0.6);
    Look("free-play");
    EXPECT_FALSE(Object("save2").IsHidden());
    EXPECT_TRUE(Object("save3").IsHidden());
    PressAndZoom(kBackButton);

    PressAndZoom(ExtrasControl::FreePlay);
    Wait(0.6);
    OpenDoor(3);
    Look("free-play-door");
    game.Click(ScreenCenter());
    EXPECT_EQ(Leave(), MainMenuResult::ChapterIntro);
    EXPECT_TRUE(Profile().freePlay);
    EXPECT_EQ(Profile().freePlayChapterIndex, 3);
    EXPECT_EQ(Profile().storyChapterIndex, 0);

    Profile().MarkChapterComplete(0);
    Profile().storyChapterIndex = 1;
    Return(true);
    EXPECT_TRUE(Menu().GetSelector().IsFreePlay());
    EXPECT_FALSE(Profile().pictureBroken);
    EXPECT_TRUE(Sees("chapter1_pieces", "piece"));
    EXPECT_TRUE(IsEnabled(kBackButton));
}

TEST_F(SelectorTest, AutoPlayFindsItsWayIntoTheChapter)
{
    StartAs(u"Ada");
    game.SwitchFullAutoOn();
    EXPECT_EQ(Leave(), MainMenuResult::ChapterIntro);
}

class StandardSelectorTest : public SelectorTest
{
protected:
    StandardSelectorTest() : SelectorTest(Edition::Standard) {}
};

TEST_F(StandardSelectorTest, FreePlayButtonFollowsThePlayer)
{
    StartAfter(4);
    EXPECT_FALSE(Shows(MainControl::Extras));
    EXPECT_TRUE(Sees("chapter4_pieces_non_ce", "piece"));
    EXPECT_FALSE(Sees("chapter_6", "pic_6_main_scene"));
    Press(MainControl::FreePlay);
    Look("standard-locked");
    EXPECT_FALSE(Menu().GetSelector().IsFreePlay());

    Profile().gameCompleted = true;
    Return();
    EXPECT_TRUE(IsEnabled(MainControl::FreePlay));
    Press(MainControl::ChangePlayer);
    Press(ProfilesControl::Create);
    EnterName(u"Bo");
    EXPECT_FALSE(IsEnabled(MainControl::FreePlay));
}

} // namespace
