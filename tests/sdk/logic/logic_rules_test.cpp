#include "sdk/logic/ho_controller.h"
#include "sdk/logic/logic_condition.h"
#include "sdk/logic/message_persons.h"
#include "tests/sdk/logic/logic_testing.h"

namespace LogicSDK
{
namespace
{

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class LogicRulesTest : public testing::Test
{
protected:
    /// What the game makes of the built document.
    void LoadAsTheGameDoes()
    {
        Read(loaded, logic.Write());
        loaded.MergeAliasConnectors();
        loaded.RemoveAllChildren();
        loaded.RewriteConnectors();
        ConnectMessagePersons(loaded.GetController(), loaded);
    }

    Authoring::CLogicBuilder logic;
    CLogicBaseController& controller = logic.GetDocument().GetController();
    CLogicDocument loaded;
};

TEST_F(LogicRulesTest, ACounterBecomesTwoSummatorsWithEveryConnection)
{
    const auto gem = logic.Object(InHall("gem"));
    const auto gems = logic.Object(InHall("gems"));
    const auto guide = logic.Object(InHall("guide"));
    const auto counter = logic.Counter("count", gems).Set("Note", "kept");
    logic.If("any").Tests(gems, ConditionFlag::Visible);
    logic.Click(gem).PickUp(gem).Trigger(counter).After(2.0f);
    const auto alias = Authoring::CLogicNode(logic.GetDocument().CreateAlias(counter.GetBlock()));
    logic.MiniGame("pipes", "CMiniGamePipes", "pipes.place", "menu.place").Trigger(alias);
    alias.From(CounterPin::All).Trigger(logic.Speech("praise", "PRAISE", guide));

    LoadAsTheGameDoes();
    EXPECT_THAT(Wiring(loaded),
                ElementsAre("any.3 > gems.3 0", "click_gem.1 > gem.1 0", "click_gem.2 > gem.2 10",
                            "click_gem.2 > count_OR.0 0", "click_gem.2 > count_AND.0 0", "pipes.1 > count_OR.0 0",
                            "pipes.1 > count_AND.0 0", "praise.1 > guide.0 4", "count_OR.1 > gems.2 20",
                            "count_AND.1 > praise.0 0", "count_AND.1 > guide.0 8"));

    const auto halves = loaded.GetBlocks<CLogicSummatorBlock>();
    EXPECT_TRUE(loaded.GetBlocks<CLogicCounterBlock>().empty());
    EXPECT_EQ(LogicBlock::GetSummatorType(*halves.at(0)), SummatorType::Or);
    EXPECT_EQ(LogicBlock::GetSummatorType(*halves.at(1)), SummatorType::And);
    EXPECT_EQ(halves[1]->GetProperties().GetString("Note"), "kept");
    EXPECT_EQ(LogicBlock::GetDelay(*halves[1]->GetAllIncoming().at(0)), 2.0f);
}

TEST_F(LogicRulesTest, PersonsComeBeforeARunOfMessagesAndLeaveAfterIt)
{
    const auto ann = logic.Object(InHall("ann"));
    logic.Object(InHall("bob"));
    const auto first = logic.Speech("first", "A", ann).Set("PersonDialogDelay", 1.5f);
    first.Set("Person2PlaceObject", InHall("bob")).Trigger(logic.Speech("last", "B", ann));
    logic.Start().Trigger(first);

    LoadAsTheGameDoes();
    EXPECT_THAT(Wiring(loaded), ElementsAre("first.1 > last.0 0", "last.1 > ann.0 4", "start.0 > first.0 0",
                                            "start.0 > ann.0 8", "start.0 > bob.0 8"));
    EXPECT_EQ(LogicBlock::GetDelay(*loaded.GetBlocks()[1]->GetAllIncoming().at(0)), 1.5f);

    first.Set("PersonPlaceObject", InHall("nobody"));
    EXPECT_THAT([&] { LoadAsTheGameDoes(); }, ThrowsWith<CLogicException>("message block 'first'"));
}

TEST_F(LogicRulesTest, FreePortsConnectByTheirDirection)
{
    using enum BlockKind;
    constexpr std::pair kRefused(-1, -1);
    const std::tuple<BlockKind, int, BlockKind, int, std::pair<int, int>> cases[] = {
        {Object, 0, Action, 0, {0, 0}},       {Action, 1, Object, 0, {1, 1}},
        {Action, 2, Object, 0, {2, 2}},       {Condition, 3, Object, 7, {3, 3}},
        {Condition, 1, Summator, 1, {1, 0}},  {Summator, 2, ActionObject, 0, {1, 2}},
        {ActionObject, 1, Memory, 0, {1, 0}}, {Counter, 1, Condition, 2, {1, 2}},
        {Object, 0, Object, 2, kRefused},     {Object, 0, Summator, 0, kRefused},
        {Terminator, 0, Object, 2, kRefused}, {Action, 2, Init, 0, kRefused},
        {Summator, 1, Message, 0, kRefused},  {Init, 0, Location, 1, kRefused},
    };
    for (const auto& [source, sourcePort, target, targetPort, pins] : cases)
    {
        const CConnectionCheck check = controller.CanConnect(logic.Add(source, "").GetBlock(), sourcePort,
                                                             logic.Add(target, "").GetBlock(), targetPort);
        SCOPED_TRACE(FormatString("%d:%d to %d:%d", int(source), sourcePort, int(target), targetPort).c_str());
        EXPECT_EQ(check.allowed, pins != kRefused);
        EXPECT_EQ(std::pair(check.sourcePin, check.targetPin), pins);
    }
}

TEST_F(LogicRulesTest, APortInUseKeepsItsSignal)
{
    const auto door = logic.Object(InHall("door"));
    const CLogicBlock& click = logic.Click(door).GetBlock();
    const CLogicBlock& start = logic.Start().Show(door).GetBlock();
    const CLogicBlock& sum = logic.AllOf("sum").GetBlock();
    EXPECT_FALSE(controller.CanConnect(click, 1, sum, 0).allowed);
    EXPECT_FALSE(controller.CanConnect(sum, 2, door.GetBlock(), 1).allowed);
    EXPECT_FALSE(controller.CanConnect(start, 0, door.GetBlock(), 1).allowed);
    EXPECT_TRUE(controller.CanConnect(start, 0, door.GetBlock(), 2).allowed);
    EXPECT_FALSE(loaded.GetController().CanConnect(start, 0, sum, 0).allowed);
}

TEST_F(LogicRulesTest, GivesStylesAndRefusesASecondBlockForAnObject)
{
    const PlaceObjectRef drawer{"hall.place", "workspace", {"desk", "drawer"}};
    const auto object = logic.Object(drawer);
    EXPECT_THAT([&] { controller.CreateObjectBlockForPlaceObject(drawer); },
                ThrowsWith("Block with PlaceObject = 'hall.place:workspace:desk' already exists with name 'drawer'"));
    logic.Object({"f", "l", {}});
    EXPECT_THAT([&] { controller.CreateObjectBlockForPlaceObject({"f", "l", {}}); }, ThrowsWith("'f:l:'"));

    ConnectorStyle style;
    controller.GetConnectorStyle(logic.Click(object).Hide(object).GetConnector(), style);
    controller.GetConnectorStyle(logic.Start().Show(object).GetConnector(), style);
    EXPECT_EQ(std::pair(style.color, style.width), std::pair(CColor{1, 0, 0, 1}, 1.0f));
}

TEST_F(LogicRulesTest, ValidationReportsRepeatableActionsAndMissingProperties)
{
    struct CReportingDocument : CLogicDocument
    {
        void ReportBlockError(CLogicBlock& block, std::string_view text) override
        {
            reports.push_back(block.GetName() + ": " + text);
        }
        void ReportConnectorError(CLogicConnector& connector, std::string_view text) override
        {
            ReportBlockError(connector.GetSourceBlock(), text);
        }

        std::vector<CString> reports;
    };

    const auto door = logic.Object(InHall("door"));
    logic.Click(door, "repeatable").Show(door);
    logic.Click(door, "takes").PickUp(door).Remove(door).Trigger(logic.AllOf("sum"));
    logic.Use(door, door).UsesUpItem().HidesClicked().Show(door);
    Authoring::Connect(logic.Add(BlockKind::Init, "bare").GetBlock().Pin(InitPin::Output),
                       door.GetBlock().Pin(ObjectPin::Input));

    CReportingDocument document;
    Read(document, logic.Write());
    document.GetController().Validate();
    EXPECT_THAT(document.reports, ElementsAre("repeatable: Quest error", "bare: Property ConnectorFlags does not exist",
                                              "bare: Property HiddenObjectIndex does not exist\n"));
}

TEST_F(LogicRulesTest, AccessorsNameWhatIsMissingOrMistyped)
{
    const auto game = logic.Add(BlockKind::ActionObject, "game").Set("FadeTime", 2);
    EXPECT_THAT([&] { LogicBlock::GetActionObjectFlags(game.GetBlock()); },
                ThrowsWith("'ActionObjectFlags' not specified for action object block 'game'"));
    EXPECT_THAT([&] { LogicBlock::GetFadeTime(game.GetBlock()); }, ThrowsWith("'FadeTime'"));

    const auto door = logic.Object(InHall("door")).Hidden();
    EXPECT_EQ(LogicBlock::GetKeepFlags(door.GetBlock(), InitFlag::Visible), InitFlag::Active);
    EXPECT_EQ(LogicBlock::GetKeepFlags(door.Set("KeepFlags", true).GetBlock(), InitFlag::Visible), InitFlag::Visible);
}

TEST_F(LogicRulesTest, ConditionsCombineTheirTests)
{
    using enum ConditionFlag;
    using enum ConditionOperation;
    const auto door = logic.Object(InHall("door"));
    const auto holds = [](const Authoring::CLogicNode& condition) {
        return LogicCondition::Evaluate(condition.GetBlock(), [](const CLogicObjectBlock&) {
            return LogicCondition::ObjectState{.active = true, .hidden = true, .found = false};
        });
    };

    const std::tuple<ConditionFlags, ConditionOperation, bool> cases[] = {
        {{Active, Hidden, NotFound}, All, true},  {{Active, Visible}, All, false},  {{Active, Visible}, Any, true},
        {{Inactive, Visible, Found}, Any, false}, {{Active, Inactive}, Any, false}, {{}, All, false},
        {Active, ConditionOperation{}, false},
    };
    for (const auto& [flags, operation, expected] : cases)
        EXPECT_EQ(holds(logic.If("if").Tests(door, flags, operation)), expected) << flags.Bits();

    EXPECT_TRUE(holds(logic.If("none", All)));
    EXPECT_FALSE(holds(logic.If("none", Any)));
    EXPECT_FALSE(holds(logic.If("both", All).Tests(door, Active).Tests(door, Found)));
    EXPECT_TRUE(holds(logic.If("either", Any).Tests(door, Found).Tests(door, Active)));

    const auto orphan = logic.If("orphan").Tests(door, Active);
    EXPECT_THAT([&] { LogicCondition::Evaluate(orphan.GetBlock(), [](auto&) { return std::nullopt; }); },
                ThrowsWith("'orphan' tests block 'door'"));
}

TEST_F(LogicRulesTest, TheBuilderWiresAStoryAndASearch)
{
    const auto key = logic.Object(InHall("key"));
    const auto chest = logic.Object(InHall("chest"));
    logic.Use(key, chest).Trigger(logic.Once("once").Hide(key).Otherwise().Reveal(key));
    logic.ListToFind({logic.Object(InHall("key"))}, 1);
    EXPECT_THAT(Wiring(logic.GetDocument()),
                testing::UnorderedElementsAre("key.0 > key_on_chest.0 0", "key_on_chest.1 > chest.1 0",
                                              "key_on_chest.2 > once.0 0", "once.1 > key.2 4", "once.2 > key.2 9",
                                              "start.0 > key.2 1", "click_key.1 > key.1 0", "click_key.2 > key.2 10",
                                              "click_key.2 > all_found_1.0 0", "all_found_1.1 > search_end.0 0"));

    EXPECT_THAT([&] { key.Show(chest); }, ThrowsWith("Block 'key' has no output"));
    EXPECT_THAT([&] { logic.If("if").From(ConditionPin::Tests).Show(key); }, ThrowsWith("Can't connect 'if' to 'key'"));
}

} // namespace
} // namespace LogicSDK
