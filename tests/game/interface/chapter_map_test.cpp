#include "game/interface/chapter_map.h"

#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/matchers.h"

using namespace Testing;

namespace
{

class ChapterMapTest : public ChapterTest
{
protected:
    /// Until it has faded in.
    void OpenMap(double seconds = 1)
    {
        Start();
        player.Press(HudControl::Map);
        player.Wait(seconds);
    }

    const std::vector<CChapterMapLocation>& MapLocations() const
    {
        return player.Chapter().GetMapScreen().GetMap().GetLocations();
    }
};

TEST_F(ChapterMapTest, NewPlacesAppearLastFirstWhenAnyOfThemAsksForIt)
{
    TestRoom& yard = chapter.AddRoom("yard", Paint::Green);
    TestRoom& attic = chapter.AddRoom("attic", Paint::Blue);
    yard.Block().Set("SwapLocationAppearOrder", true);
    attic.Block().Set("SwapLocationAppearOrder", false);
    logic.Start().Activate(yard.Block()).Activate(attic.Block());
    OpenMap(0.2);

    // The first reveal starts at once, the next one two seconds later.
    ASSERT_EQ(MapLocations().size(), 3u);
    EXPECT_GT(MapLocations()[2].GetRevealProgress().value_or(1), 0.0f);
    EXPECT_EQ(MapLocations()[1].GetRevealProgress().value_or(-1), 0.0f);
}

/// The map's tuning without one of its keys.
class MapTuningTest : public ChapterMapTest, public testing::WithParamInterface<const char*>
{
protected:
    void AlterPackage(AlteredPackage& package) override
    {
        FileBytes& bytes = package.files.at("xml/game.xml");
        std::string text(bytes.begin(), bytes.end());
        const std::string key = std::string(" ") + GetParam() + "=";
        const size_t found = text.find(key);
        ASSERT_NE(found, std::string::npos) << key;
        text.insert(found + key.size() - 1, "_gone");
        bytes.assign(text.begin(), text.end());
    }
};

TEST_P(MapTuningTest, RequiresEachOfItsKeys)
{
    chapter.AddRoom("yard", Paint::Green);
    EXPECT_THAT([&] { OpenMap(); }, ThrowsWith(std::string("Can't find setting named '") + GetParam() + "'"));
}

INSTANTIATE_TEST_SUITE_P(Keys, MapTuningTest,
                         testing::Values("map_location_min_scale", "map_location_fade_time",
                                         "map_location_highlight_fade_time", "map_location_click_fade_time"));

} // namespace
