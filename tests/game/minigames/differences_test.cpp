#include "game/minigames/differences.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/differences.h"

using namespace Engine;
using namespace Testing;

namespace
{

class DifferencesTest : public MiniGameTest
{
protected:
    CMiniGameDifferences& Puzzle() const { return player.Game<CMiniGameDifferences>(); }

    MiniGameSetup setup{.className = "CMiniGameDifferences",
                        .placeFile = "place/chapter3/puzzle-differences.place",
                        .menuPlaceFile = "place/minigame-menu-counter.place",
                        .hintTextID = "HINT_PUZZLE_DIFFERENCES"};
};

} // namespace

TEST_F(DifferencesTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveDifferences(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(DifferencesTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

TEST_F(DifferencesTest, EachCountsOnceAndOnlyInsideItsOutline)
{
    Open(setup);
    const auto counter = [&] {
        game.Draw();
        return Puzzle().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kLabelID).GetText();
    };
    // The key lies aslant, so a corner of its box is empty.
    player.Click(player.Place().GetLayer("objects").GetObject("key").GetPixelRect().TopLeft() + CPoint(2, 2));
    EXPECT_EQ(counter(), "0 of 8");
    player.Click(player.CenterOf("objects", "owl"));
    player.Click(player.CenterOf("objects", "owl"));
    player.Wait(0.2);
    Look("differences");
    EXPECT_EQ(counter(), "1 of 8");

    SolveDifferences(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// A thing found turns gold and glows while it swells and fades away: lighter than it stood and gold, whatever its own
// colour, so that it never looks missed. The glow only lightens a thing's own colours, so a red one would stay red and
// read as still there: none of the board's things may be.
TEST_F(DifferencesTest, EveryThingFoundShowsLighterAndGoldWhileItVanishes)
{
    Open(setup);
    for (const CPlaceObjectNode& object : player.Place().GetLayer("objects").GetObjects())
    {
        const std::string name(object.GetName());
        SCOPED_TRACE(name);
        const CRect box = object.GetPixelRect();
        struct Mean
        {
            int64_t red = 0, green = 0, blue = 0;
        };
        const auto mean = [&](const GameRunner::Picture& picture) {
            Mean sum;
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x)
                {
                    const uint32_t pixel = picture.At(player.Game().GetOrigin().x + x, player.Game().GetOrigin().y + y);
                    sum.red += RedOf(pixel);
                    sum.green += GreenOf(pixel);
                    sum.blue += BlueOf(pixel);
                }
            const int64_t count = box.Width() * box.Height();
            return Mean{sum.red / count, sum.green / count, sum.blue / count};
        };
        const Mean before = mean(Look("differences-before-" + name));
        player.Click(player.CenterOf("objects", name));
        // Past the sparks of the find, as it swells.
        player.Wait(1);
        const Mean found = mean(Look("differences-found-" + name));
        EXPECT_GT(found.red + found.green + found.blue, before.red + before.green + before.blue + 3 * 8);
        // Gold has nearly as much green as red; a red thing under the glow has a third as much.
        EXPECT_GE(found.green * 10, found.red * 6);
        player.Wait(2);
    }
}

TEST_F(DifferencesTest, ClicksInTheMirrorFindNothing)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("mirror").Box(130, 80, 80, 80); });
    Open(setup);
    SolveDifferences(player);
    game.Draw();
    EXPECT_EQ(Puzzle().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kLabelID).GetText(), "7 of 8");
}

TEST_F(DifferencesTest, ABoardWithoutDifferencesIsWonOnceItIsShown)
{
    ShortenLayer(setup.placeFile, "objects", 0);
    // Opening waits until the game plays, which a win inside the opening would never let it do.
    Open(setup);
    Look("differences-empty");
    EXPECT_FALSE(Puzzle().IsCompleted());
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(DifferencesTest, ADifferenceOfAnotherKindIsFoundUndrawnAndTheClipMayBeEmpty)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        PlaceSDK::CPlaceObject& owl = place.Object("owl").Get();
        const CRectF box = owl.GetTransform().GetBounds();
        const float left = box.left, top = box.top, right = box.right, bottom = box.bottom;
        PlaceSDK::CPlaceObject& outline =
            place.Layer("spare")
                .Spline("owl",
                        Authoring::MakePolyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, true))
                .Get();
        const auto& objects = owl.GetOwnerLayer()->GetObjects();
        const int index = static_cast<int>(std::ranges::find(objects, &owl) - objects.begin());
        PlaceSDK::CPlaceLayer& layer = *owl.GetOwnerLayer();
        owl.Detach();
        layer.AddObject(outline, index);
        place.Object("clip").Box(0, 0, 0, 0);
    });
    Open(setup);
    player.Click(player.CenterOf("objects", "owl"));
    game.Draw();
    EXPECT_EQ(Puzzle().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kLabelID).GetText(), "1 of 8");
    Look("differences-odd");
    SolveDifferences(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(DifferencesTest, AMissingMirrorIsRefused)
{
    ShortenLayer(setup.placeFile, "MirrorsRects", 1);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("'MirrorsRects' has 1 objects, needs 2"));
}
