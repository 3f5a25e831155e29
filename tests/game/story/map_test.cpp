#include "game/chapter/chapter_view.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/interface/chapter_map.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/walkthrough/walkthrough.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Testing;

namespace
{

/// A point of the room's medallion on the map, that far from its middle in the map's own units.
Engine::CPoint OnMedallion(const Player& player, std::string_view room, Engine::CVector2 offset)
{
    const ViewTransform& map = player.Chapter().GetView().GetWorkspace();
    return Engine::CPoint::FromVector2(map.ToScreen(map.FromScreen(player.OnMap(room).ToVector2()) + offset));
}

/// Where a click on the map takes the player; the map opens first unless it is up already.
std::string Arrival(Player& player, Engine::CPoint point)
{
    if (!player.Chapter().GetMapScreen().IsOpen())
    {
        player.Press(HudControl::Map);
        // Until it has faded in: it takes no click before.
        player.Wait(1);
    }
    player.ClickAt(point);
    player.Settle();
    return player.Location();
}

TEST(ObservatoryMapTest, EachMedallionLeadsToItsRoomFromItsMiddleToItsRim)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='2'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());

    // Once the star is free every room of the Observatory is on the map. The rim of a medallion is drawn 73.5 from
    // its middle; each room is visited from another one, so that staying where the player stands cannot pass.
    const Engine::CVector2 points[] = {{0, 0}, {-72, 0}, {72, 0}, {0, -72}, {0, 72}};
    int clicks = 0;
    const auto visitEachRoom = [&](std::string_view moment) {
        if (moment != "star")
            return;
        // A name plate takes clicks where it was drawn last.
        game.SetDrawing(true);
        for (const Engine::CVector2& offset : points)
        {
            for (const char* room : {"summit", "charts", "dome", "gallery"})
            {
                EXPECT_EQ(Arrival(player, OnMedallion(player, room, offset)), room)
                    << "at " << offset.x << "," << offset.y << " from the middle";
                ++clicks;
            }
        }
        throw WalkLeftOff();
    };
    EXPECT_THROW(PlayChapter4(player, visitEachRoom), WalkLeftOff);
    EXPECT_EQ(clicks, 20);
}

TEST(HouseMapTest, EveryNewPlateEndsWholeWhateverTheFramesAndTheOpenings)
{
    struct Case
    {
        double frame;
        /// The map is left for the room the player stands in while the plates still swing in, and opened again.
        bool reopened;
    };
    // The longest frame is more than the steps that a frame may be cut into, so part of it is lost.
    const Case cases[] = {{1.0 / 30, false}, {0.5, false}, {4, false}, {1.0 / 30, true}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << "frames of " << each.frame << " s" << (each.reopened ? ", reopened" : ""));
        GameRunner game;
        Player player{game};
        game.Start("move_to_game='1' move_to_game_chapter='1'");
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
        const auto openTheMapInTheAttic = [&](std::string_view moment) {
            if (moment != "cellar")
                return;
            // Up to the attic on foot, so that it, the cellar and the rooms between come onto the map together, the
            // room where the player stands last of all.
            player.Press(HudControl::Back);
            player.Click("stairs");
            player.Use("palette", "canvas");
            player.Click("painted_cog");
            player.Click("ladder");
            player.frame = each.frame;
            player.Press(HudControl::Map);
            const CChapterMap& map = player.Chapter().GetMapScreen().GetMap();
            if (each.reopened)
            {
                player.ClickAt(player.OnMap("attic"));
                player.Settle();
                player.Press(HudControl::Map);
                ASSERT_TRUE(std::ranges::any_of(map.GetLocations(), [](const CChapterMapLocation& location) {
                    return location.GetRevealProgress().value_or(1) < 1;
                }));
            }
            // Five plates 0.5 s apart, each over 1.75 s, and the frame that shows the last one ended.
            player.Wait(2 + 1.75 + each.frame);
            for (const CChapterMapLocation& location : map.GetLocations())
            {
                if (location.enabled)
                {
                    EXPECT_EQ(location.GetRevealProgress().value_or(1), 1)
                        << "location " << location.GetLocationIndex();
                }
            }
            throw WalkLeftOff();
        };
        EXPECT_THROW(PlayChapter3(player, openTheMapInTheAttic), WalkLeftOff);
    }
}

} // namespace
