#include "engine/core/archive.h"
#include "tests/support/matchers.h"
#include "tests/support/temp_folder.h"
#include "tools/content/story/story_compiler.h"

using namespace LogicSDK;
using Engine::PlaceObjectRef;

namespace
{

class StoryTest : public testing::Test
{
protected:
    StoryTest()
    {
        folder.Write("place/chapter1/location1.svg", R"(<svg><g id="bg"><g id="key"/><g id="chest"/><g id="lamp"/>
            <g id="dials" d:group="plain"><g id="left"/><g id="right"/></g></g>
            <g id="top"><g id="map" d:hidden="true"/><g id="glow" d:hidden="true"/></g></svg>)");
        folder.Write("place/chapter1/location2.svg", R"(<svg><g id="bg"><g id="back"/><g id="lamp"/></g></svg>)");
        folder.Write("place/chapter1/location4.svg", R"(<svg><g id="bg"><g id="exit"/></g></svg>)");
    }

    void Compile(std::string_view story)
    {
        folder.Write("logic/chapter1.story", story);
        Content::CompiledStory compiled = Content::CompileStories(Content::Sources(folder.Path(""))).at(0);
        texts = compiled.texts;
        Engine::CMemoryStream stream(std::move(compiled.documents.at(0).bytes));
        RegisterLogic();
        Engine::CArchive(stream, Engine::CArchive::Mode::Read).Serialize(document);
    }

    const CLogicBlock& Block(std::string_view name) const
    {
        const auto blocks = document.GetBlocks();
        const auto block = std::ranges::find(blocks, Engine::CString(name), &CLogicBlock::GetName);
        return *blocks.at(static_cast<size_t>(block - blocks.begin()));
    }

    Testing::TempFolder folder;
    CLogicDocument document;
    std::map<std::string, std::string> texts;
};

TEST_F(StoryTest, OnlyWhatTakesClicksIsActivatedWhenShown)
{
    Compile(
        "location 1 hall\nitem map \"Map: torn, # faded\"  # a comment\nuse key on chest:\n  show map glow after=2\n");

    const auto effects = Block("key_on_chest").Pin(ActionPin::Consequences).GetOutgoing();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(LogicBlock::GetConnectorFlags(*effects[0]),
              ConnectorFlags({ConnectorFlag::Show, ConnectorFlag::Activate}));
    EXPECT_EQ(LogicBlock::GetConnectorFlags(*effects[1]), ConnectorFlag::Show);
    EXPECT_EQ(LogicBlock::GetDelay(*effects[1]), 2.0f);

    const Engine::CSettings& map = Block("map").GetProperties();
    EXPECT_EQ(map.Get<PlaceObjectRef>("PlaceObject"),
              (PlaceObjectRef{"place/chapter1/location1.place", "top", {"map"}}));
    EXPECT_EQ(LogicBlock::GetInitFlags(Block("map")), InitFlags());
    EXPECT_EQ(texts.at(map.GetString("NameID").c_str()), "Map: torn, # faded");
}

TEST_F(StoryTest, PickingUpIsATaskOnlyWhereThePlayerCanSeeTheItem)
{
    // The map and the glow start hidden; only the glow is ever shown, so only a lock can hand the map over.
    Compile("location 1 hall\nitem key \"Key\"\nitem map \"Map\"\nitem glow \"Glow\"\nclick chest: unveil glow\n");

    const std::pair<const char*, bool> kCases[] = {{"click_key", true}, {"click_map", false}, {"click_glow", true}};
    for (const auto& [click, counted] : kCases)
        EXPECT_EQ(Block(click).GetProperties().GetOr("CountThisQuest", false), counted) << click;
}

TEST_F(StoryTest, PropertiesReferToObjectsPlacesAndTexts)
{
    Compile("location 1 hall\nlock safe CSafe Obj*=@left,@cellar.lamp Room=@cellar Help=text:\"Turn it\" "
            "Code=string:\"1 2\"\n"
            "location 2 cellar back=hall\n");

    const Engine::CSettings& safe = Block("safe").GetProperties();
    EXPECT_EQ(safe.Get<PlaceObjectRef>("Obj1"),
              (PlaceObjectRef{"place/chapter1/location1.place", "bg", {"dials", "left"}}));
    EXPECT_EQ(safe.Get<PlaceObjectRef>("Obj2").file, "place/chapter1/location2.place");
    EXPECT_EQ(safe.Get<Engine::PlaceFileRef>("Room").file, "place/chapter1/location2.place");
    EXPECT_EQ(texts.at(safe.Get<Engine::LocaleStringRef>("Help").id.c_str()), "Turn it");
    EXPECT_EQ(safe.GetString("Code"), "1 2");
}

TEST_F(StoryTest, FaultsNameTheFileAndTheLine)
{
    const std::pair<const char*, const char*> kCases[] = {
        {"location 1 hall\nclick chest:\n  show key\n  show ghost", "chapter1.story:4: no place of the chapter has"},
        {"click lamp: end\nlocation 1 hall\nlocation 2 cellar",
         "chapter1.story:1: 'lamp' may be hall.lamp or cellar.lamp"},
        {"location 1 hall\nclick chest: smash key", ":2: there is no effect 'smash'"},
        {"location 1 hall\nclick chest: show key later=1", ":2: there is no option 'later'"},
        {"location 1 hall\nclick chest: say \"Hm", ":2: a quote is not closed"},
        {"location 1 hall\nclick chest: wren \"Hm\"", ":2: 'wren' cannot speak here"},
        {"location 1 hall\nclick chest: animate lid", ":2: no place of the chapter has a scene 'lid'"},
        {"location 1 hall\nall both\notherwise both: end", ":3: Block 'both' has no second output"},
        {"location 1 hall\nfirst hall", ":2: the name 'hall' is taken"},
        {"location 7 attic", ":1: there is no place/chapter1/location7.svg"},
        {"location hall", ":1: 'hall' stands where the number"},
        {"location 1 hall\nobject map VisibleWith=@glow\nclick chest: hide map",
         ":3: 'map' comes and goes with what it is visible with: no rule may hide it"},
        {"location 1 hall\nclose-up 4 lamp_close of=hall\nlock safe CSafe",
         ":3: the close-up 'lamp_close' has no frame: its layer 'bg' needs an area 'rect'"},
    };
    for (const auto& [story, complaint] : kCases)
        EXPECT_THAT([&] { Compile(story); }, testing::ThrowsMessage<Engine::CException>(testing::HasSubstr(complaint)));
}

} // namespace
