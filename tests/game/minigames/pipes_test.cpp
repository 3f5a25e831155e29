#include "engine/geometry/random.h"
#include "game/minigames/pipes.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/pipes.h"
#include "tools/authoring/place/map_writer.h"

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGamePipes", .placeFile = "place/chapter2/puzzle-pipes.place"};

class PipesTest : public MiniGameTest
{
};

} // namespace

TEST_F(PipesTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        Look("pipes");
        player.tick = tick;
        SolvePipes(player);
        Look("pipes-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(PipesTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

TEST_F(PipesTest, RefusesAMapThatIsNoPuzzle)
{
    for (const auto& [first, fault] : {std::pair("start", "is solved however"), {"0", "no tile 'start'"}})
    {
        Authoring::CMapWriter map;
        MapLayer& layer = map.AddLayer("pipemap", 2, 1, 90, 90);
        map.SetTile(layer, 0, 0, "spr/pipes.spr", first);
        map.SetTile(layer, 1, 0, "spr/pipes.spr", "end");
        game.Overlay().Write("map/minigame-pipes.map", map.ToBytes());
        EXPECT_THAT([&] { Open(kSetup); }, testing::ThrowsMessage<CException>(testing::HasSubstr(fault)));
    }
}

TEST_F(PipesTest, CellsOfNoSizeAreNoFaultButFieldsBeyondAnyScreenAre)
{
    for (const int size : {0, 1 << 29})
    {
        Authoring::CMapWriter map;
        MapLayer& layer = map.AddLayer("pipemap", 4, 1, size, size);
        for (int column = 0; const char* kind : {"start", "0", "0", "end"})
            map.SetTile(layer, column++, 0, "spr/pipes.spr", kind);
        game.Overlay().Write("map/minigame-pipes.map", map.ToBytes());
        if (size == 0)
        {
            Open(kSetup);
            ExpectCloseAndSkipToWork();
        }
        else
            EXPECT_THAT([&] { Open(kSetup); }, ThrowsWith("reach too far"));
    }
}

TEST_F(PipesTest, NamesTheLayerThatIsShort)
{
    const auto intact = package.files;
    for (const char* layer : {"field", "bg"})
    {
        package.files = intact;
        ShortenLayer(kSetup.placeFile, layer, 0);
        EXPECT_THAT([&] { Open(kSetup); },
                    testing::ThrowsMessage<CException>(testing::HasSubstr(FormatString("'%s'", layer).c_str())));
    }
}

TEST_F(PipesTest, AClipOfNoSizeStillPlays)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("clip").Size(0, 0); });
    Open(kSetup);
    SolvePipes(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST(PipeField, NeverStartsSolvedAndCarriesWaterOnlyThroughJoints)
{
    PipeField line(4, 1);
    for (int cell = 0; const char* kind : {"start", "0", "0", "end"})
        line.At(cell++) = Pipe::FromSpriteName(kind);
    ASSERT_TRUE(line.IsSolved());
    EXPECT_THAT(line.TraceFlow(0), testing::ElementsAre(1, 0, 2, 3));

    for (uint32_t seed = 0; seed < 200; ++seed)
    {
        CRandom random(seed);
        PipeField field = line;
        ASSERT_TRUE(field.Shuffle(random));
        EXPECT_FALSE(field.IsSolved());
        EXPECT_THAT(field.TraceFlow(0), testing::Not(testing::Contains(3)));
    }
}
