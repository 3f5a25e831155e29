#include "game/interface/chapter_map.h"

#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/matchers.h"

#include <optional>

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

/// What two new places and one that is not new say of their order, and whether the new ones then appear last first.
struct AppearOrder
{
    std::optional<bool> yard;
    std::optional<bool> attic;
    std::optional<bool> cellar;
    bool lastFirst;
};

class AppearOrderTest : public ChapterMapTest, public testing::WithParamInterface<AppearOrder>
{
};

TEST_P(AppearOrderTest, TheLastNewPlaceThatSaysDecides)
{
    TestRoom& yard = chapter.AddRoom("yard", Paint::Green);
    TestRoom& attic = chapter.AddRoom("attic", Paint::Blue);
    TestRoom& cellar = chapter.AddRoom("cellar", Paint::Red);
    if (GetParam().yard)
        yard.Block().Set("SwapLocationAppearOrder", *GetParam().yard);
    if (GetParam().attic)
        attic.Block().Set("SwapLocationAppearOrder", *GetParam().attic);
    if (GetParam().cellar)
        cellar.Block().Set("SwapLocationAppearOrder", *GetParam().cellar);
    logic.Start().Activate(yard.Block()).Activate(attic.Block());
    OpenMap(0.2);

    // The first reveal starts at once, the next one two seconds later.
    ASSERT_EQ(MapLocations().size(), 3u);
    const CChapterMapLocation& first = MapLocations()[GetParam().lastFirst ? 2 : 1];
    const CChapterMapLocation& second = MapLocations()[GetParam().lastFirst ? 1 : 2];
    EXPECT_GT(first.GetRevealProgress().value_or(1), 0.0f);
    EXPECT_EQ(second.GetRevealProgress().value_or(-1), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Places, AppearOrderTest,
                         testing::Values(AppearOrder{true, false, std::nullopt, false},
                                         AppearOrder{false, true, std::nullopt, true},
                                         AppearOrder{true, std::nullopt, false, true},
                                         AppearOrder{std::nullopt, std::nullopt, true, false}));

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
