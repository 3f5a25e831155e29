#include "tests/support/chapter/chapter_fixture.h"

#include "engine/core/exception.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/common/game_player_profile.h"
#include "game/objects/quest_object.h"

#include <filesystem>

using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;

namespace
{

constexpr Engine::CRect kBox{200, 200, 240, 240};

struct Fault
{
    const char* name;
    void (*spoil)(TestChapter&);
    const char* culprit;
    const char* complaint;
};

const Fault kFaults[] = {
    {"NoPlaceObject", [](TestChapter& chapter) { chapter.logic.Add(LogicSDK::BlockKind::Object, "ghost"); }, "ghost",
     "'PlaceObject' not specified"},
    {"UnknownClass", [](TestChapter& chapter) { chapter.Hall().Object("lever", kBox).Set("Class", "CNoSuchThing"); },
     "lever", "CNoSuchThing"},
    {"ClassOfAnotherFamily",
     [](TestChapter& chapter) { chapter.Hall().Object("lever", kBox).Set("Class", "CPuzzleDlg"); }, "lever",
     "CPuzzleDlg"},
    {"SharedPlaceObject",
     [](TestChapter& chapter) {
         chapter.Hall().Object("lever", kBox);
         chapter.Hall().Object("knob", kBox).Set("PlaceObject", chapter.Hall().Reference("lever"));
     },
     "place объекта", "См.log"},
    {"EmptyWorkspace", [](TestChapter& chapter) { chapter.Hall().place.Object("bg").Size(0, 0); }, "location1.place",
     "Empty view rectangle"},
    {"NoWayBack",
     [](TestChapter& chapter) {
         LogicSDK::CLogicDocument& document = chapter.logic.GetDocument();
         document.DeleteBlock(*document.GetBlocks<LogicSDK::CLogicObjectBlock>().front());
     },
     "location1.place", "'back'"},
    {"MapObjectOfALocation",
     [](TestChapter& chapter) {
         // Its connector is faulty too, but the settings of a location block are read before its connectors.
         const Authoring::CLogicNode& cellar = chapter.AddRoom("cellar", Paint::Blue).Block();
         auto entry = cellar.GetBlock().GetProperties().Get<Engine::PlaceObjectRef>("MapPlaceObject");
         entry.path = {"nowhere"};
         cellar.Set("MapPlaceObject", entry);
         chapter.logic.Click(chapter.Hall().Object("bell", kBox)).Trigger(cellar);
     },
     "'nowhere'", "Can't find object"},
    {"VisibleWithNoObject",
     [](TestChapter& chapter) {
         chapter.Hall().Object("bell", kBox).Set("VisibleWith", chapter.Hall().Reference("nowhere"));
     },
     "'bell'", "'nowhere'"},
    {"VisibleWithAPlaceFile",
     [](TestChapter& chapter) {
         chapter.Hall().Object("bell", kBox).Set("VisibleWith", Engine::PlaceFileRef{chapter.Hall().Path()});
     },
     "'bell'", "Unable to convert"},
    {"PlaceFileOfAnActionScene",
     [](TestChapter& chapter) {
         chapter.logic.Click(chapter.Hall().Object("bell", kBox))
             .Set("Scene", Engine::PlaceSceneIntervalRef{"place/nowhere.place", "ring", ""});
     },
     "place/nowhere.place", "Couldn't find place file"},
};

class FaultyChapterTest : public ChapterTest, public testing::WithParamInterface<Fault>
{
};

TEST_P(FaultyChapterTest, TheMessageNamesTheCulprit)
{
    GetParam().spoil(chapter);
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<Engine::CException>(
                                      AllOf(HasSubstr(GetParam().culprit), HasSubstr(GetParam().complaint))));
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyChapterTest, testing::ValuesIn(kFaults),
                         [](const auto& fault) { return fault.param.name; });

using ChapterLoadingTest = ChapterTest;

TEST_F(ChapterLoadingTest, AFlippedWorkspaceIsScaledToTheHeightLikeAPlainOne)
{
    chapter.Hall().place.Object("bg").Scale(-1, 1);
    Start();
    const LocationView& view = player.Chapter().GetView().GetLocationView();
    EXPECT_GT(view.scale.y, 0);
    EXPECT_EQ(view.scale.x, view.scale.y);
}

TEST_F(ChapterLoadingTest, APortalBlockIsSkipped)
{
    hall.Object("arch", kBox).Set("PortalLocation", 2);
    Start();
    EXPECT_EQ(player.Chapter().GetQuestObjects().FindQuestObjectByName("arch"), nullptr);
}

TEST_F(ChapterLoadingTest, PlaceNamesLeadToLocationsOnlyWithinTheList)
{
    chapter.AddRoom("cellar", Paint::Blue);
    chapter.AddScene("attic", Paint::Red);
    Start();

    const CLocationList& locations = player.Chapter().GetLocations();
    const std::pair<const char*, int> kCases[] = {
        {"place/chapter3/location0.place", 0}, {"Place/Chapter3/Location2.place", 2},
        {"place/chapter3/ho1.place", 3},       {"place/chapter3/location3.place", -1},
        {"place/chapter3/ho0.place", -1},      {"place/chapter3/ho2.place", -1},
        {"place/notebook.place", -1},          {"place/chapter3/ho99999999999.place", -1},
    };
    for (const auto& [name, index] : kCases)
        EXPECT_EQ(locations.GetLocationIndex(locations.GetLocationFromPlaceName(name)), index) << name;
}

TEST_F(ChapterLoadingTest, AuthorsGetWarningsAndDialogsInTheLogAndTheLogicAsAFile)
{
    hall.Object("poster", {50, 100, 150, 200});
    const auto feather = hall.Object("feather", {300, 100, 340, 140});
    logic.Click(feather).PickUp(feather);
    const auto keeper = hall.Object("keeper", kBox).Set("Person", true);
    logic.Speech("first", "BUTTON_YES", keeper).Trigger(logic.Speech("second", "BUTTON_NO", keeper));
    Start();
    EXPECT_THAT(game.ReadLog(), AllOf(HasSubstr("Object poster (25%) at left invisible part."),
                                      HasSubstr("Object: feather (white sprite not in items.spr)"),
                                      HasSubstr("BUTTON_NO : "), testing::Not(HasSubstr("Dialog 2"))));

    std::filesystem::create_directory("logic_check");
    game.UnlockDebugKeys();
    game.PressKey(Platform::VirtualKeyOf('L'));
    EXPECT_THAT(game.Folder().ReadText("logic_check/chapter3.logic"), HasSubstr("feather"));
}

TEST_F(ChapterLoadingTest, SpritesWithoutFramesAreReportedWithNoFrames)
{
    const auto framelessObject = [&](const char* name, float left) {
        hall.place.Layer("bg").Sprite(name, hall.SpriteFile(), TestRoom::kFramelessSprite).Box(left, 300, 40, 40);
        return logic.Object(hall.Reference(name));
    };
    framelessObject("shade", 300).Set("ClassicHiddenObject", true);
    const auto ghost = framelessObject("ghost", 400);
    logic.Click(ghost).PickUp(ghost);
    Start();
    EXPECT_THAT(
        game.ReadLog(),
        AllOf(HasSubstr("HO   Object: shade (0 frames, should have 1 or 2)"),
              HasSubstr("Inv  Object: ghost (blank 0 frames, should have 4: onLocation,Inventory,Shadow,toFind)"),
              HasSubstr("     Object: ghost (blank incorrect frame? sprite size to small: 0x0)")));
}

TEST_F(ChapterLoadingTest, ADialogLineWithoutItsTextStopsTheStartInsideTheDialogItBelongsTo)
{
    const auto keeper = hall.Object("keeper", kBox).Set("Person", true);
    logic.Speech("greeting", "BUTTON_YES", keeper);
    logic.Speech("first", "BUTTON_NO", keeper).Trigger(logic.Speech("second", "NO_SUCH_LINE", keeper));
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<Engine::CException>(HasSubstr("NO_SUCH_LINE")));
    EXPECT_THAT(game.ReadLog(), AllOf(HasSubstr("BUTTON_YES : Yes"), HasSubstr("[Dialog 2 begin]")));
}

TEST_F(ChapterLoadingTest, QuittingDuringTheClosingSceneKeepsTheCompletion)
{
    logic.Click(hall.Object("gate", kBox))
        .Trigger(logic.ChapterEnd())
        .With("Scene", Engine::PlaceSceneIntervalRef{"place/chapter3/map.place", "main", ""});
    Start();
    player.ClickAt(player.Aim("gate"));
    ASSERT_TRUE(player.Chapter().IsChapterDone());
    ASSERT_FALSE(player.Chapter().HasEnded());

    game.Start("move_to_menu='1'");
    EXPECT_TRUE(game.App().GetCurrentProfile()->IsChapterComplete(0));
}

} // namespace
