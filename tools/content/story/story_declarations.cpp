// The lines of a story that say what there is.

#include "tools/content/story/story_compiler.h"

#include <algorithm>

using namespace Engine;
using namespace LogicSDK;

namespace Content
{
namespace
{

constexpr char kCounted[] = "CountThisQuest";
constexpr char kName[] = "NameID";

constexpr std::pair<std::string_view, ConditionFlag> kStates[] = {
    {"active", ConditionFlag::Active}, {"inactive", ConditionFlag::Inactive}, {"visible", ConditionFlag::Visible},
    {"hidden", ConditionFlag::Hidden}, {"found", ConditionFlag::Found},       {"unfound", ConditionFlag::NotFound},
};

/// The head without its first word.
Phrase& Arguments(Statement& statement)
{
    statement.head.TakeWord("the first word");
    return statement.head;
}

std::string NeedText(Phrase& phrase)
{
    if (const std::optional<std::string> text = phrase.TakeText())
        return *text;
    phrase.Fail("a name in quotes is missing");
}

/// "paint_brush2" is listed as "Paint brush".
std::string ListNameOf(std::string name)
{
    name.erase(name.find_last_not_of("0123456789") + 1);
    std::ranges::replace(name, '_', ' ');
    if (name[0] >= 'a' && name[0] <= 'z')
        name[0] += 'A' - 'a';
    return name;
}

} // namespace

void StoryCompiler::DeclareStage(Statement& statement, Stage::Kind kind)
{
    Phrase& head = Arguments(statement);
    const int number = head.TakeNumber("the number of the place file");
    const std::string name = head.TakeWord("the name");
    const bool isScene = kind == Stage::Kind::Scene;

    Stage& stage =
        AddStage(kind, name, fmt::format("place/{}/{}{}", m_chapter, isScene ? "ho" : "location", number), head);
    stage.logicFile = isScene ? fmt::format("logic/{}_ho{}.logic", m_chapter, number) : "";
    AddBlock(name, {m_main.Location(name, stage.place.file), &m_main, &stage}, head);
    if (const std::optional<std::string> title = head.TakeText())
        PutOnMap(GetBlock(name, head).node, number, *title, head);
}

void StoryCompiler::PutOnMap(const Node& location, int number, const std::string& title, const Phrase& where)
{
    const CString& name = location.GetBlock().GetName();
    const StoryPlace map(m_sources, "place/" + m_chapter + "/map");
    const StoryPlace::Object* spot = map.Find("locations/" + name);
    if (!spot)
        where.Fail("the map has no spot '%s'", name);

    location.Set("MapPlaceObject", spot->reference);
    m_texts[fmt::format("CHAPTER{}_MAP_LOCATION{}", m_chapter.substr(m_chapter.find_first_of("0123456789")), number)] =
        title;
    // The map shows the others from the first visit on.
    if (number != 1)
        location.Inactive().Trigger(m_main.Once("discover_" + name).Activate(location));
}

void StoryCompiler::WireStage(Statement& statement)
{
    Phrase& head = Arguments(statement);
    Stage& stage = GetSection(head);
    head.words.erase(head.words.begin(), head.words.begin() + 2);
    head.TakeText();

    const Node location = GetBlock(stage.name, head).node;
    const bool isCloseUp = stage.kind == Stage::Kind::CloseUp;
    const std::optional<std::string> back = head.TakeOption(isCloseUp ? "of" : "back");
    if (isCloseUp && !back)
        head.Fail("a close-up needs of=LOCATION");
    if (isCloseUp)
    {
        stage.parent = &GetStage(*back, head);
        location.Set("BgPlaceFile", PlaceFileRef{stage.parent->place.file});
        location.Set("ExitOnEmptyClick", true).Set("ZoomInOnCrossFade", true);
    }
    if (back)
    {
        const Node destination = GetBlock(*back, head).node;
        GetClick(GetClickable(stage.name + (isCloseUp ? ".exit" : ".back"), head, &m_main)).MoveTo(destination);
        if (const auto* ambient = destination.GetBlock().GetProperties().Find<CString>("AmbientSound"))
            location.Set("AmbientSound", *ambient);
    }

    if (const std::optional<std::string> ambient = head.TakeOption("ambient"))
        location.Set("AmbientSound", *ambient);
    TakeProperties(head, location.GetBlock().GetProperties(), &stage);
    head.RejectRest();
}

void StoryCompiler::DeclareObjects(Statement& statement)
{
    Phrase& head = Arguments(statement);
    const bool hidden = head.TakeKeyword("hidden");
    const bool inactive = head.TakeKeyword("inactive");
    const std::optional<std::string> message = head.TakeText();
    const std::optional<std::string> cursor = head.TakeOption("cursor");
    if (cursor && !FindCursor(*cursor))
        head.Fail("there is no cursor '%s'", *cursor);

    for (const std::string& name : head.TakeWords("the object"))
    {
        const Node node = GetClickable(name, head).node;
        if (hidden)
            node.Hidden();
        if (hidden || inactive)
            node.Inactive();
        if (message)
            node.Set("ClickMessage", AddText(*message));
        if (cursor)
            node.Set("CursorType", *FindCursor(*cursor));

        Phrase rest = head;
        TakeProperties(rest, node.GetBlock().GetProperties(), m_section);
        rest.RejectRest();
    }
}

void StoryCompiler::MakeCollectable(Thing& thing)
{
    if (thing.stage.kind == Stage::Kind::Store || thing.stage.kind == Stage::Kind::Scene)
        return;
    Flow flow{GetClick(thing), &thing.logic, &thing.stage};
    ApplyToThing(flow, thing, ConnectorFlag::Pickup);
    thing.collectable = true;
}

void StoryCompiler::CountPickups()
{
    const auto isShown = [](const CLogicConnector* cause) {
        return LogicBlock::GetConnectorFlags(*cause).Has(ConnectorFlag::Show);
    };
    for (Thing& thing : m_things)
    {
        // One that starts hidden and that no rule shows is handed over by the lock of its place: the player never
        // clicks it, so the map must not wait for that click.
        const CLogicBlock& item = thing.node.GetBlock();
        if (thing.collectable && (LogicBlock::GetInitFlags(item).Has(InitFlag::Visible) ||
                                  std::ranges::any_of(item.GetAllIncoming(), isShown)))
            thing.click->Set(kCounted, true);
    }
}

void StoryCompiler::DeclareItem(Statement& statement)
{
    Phrase& head = Arguments(statement);
    Thing& item = GetClickable(head.TakeWord("the item"), head, &m_main);
    item.node.Set(kName, AddText(NeedText(head)));
    MakeCollectable(item);
    TakeProperties(head, item.node.GetBlock().GetProperties(), m_section);
    head.RejectRest();
}

void StoryCompiler::DeclareParts(Statement& statement)
{
    Phrase& head = Arguments(statement);
    const std::string name = head.TakeWord("the item");
    const std::string nameId = AddText(NeedText(head));
    Thing& whole = GetClickable(name, head);
    const Node counter = m_main.Counter(name + "_count", whole.node.Set(kName, nameId));
    AddBlock(name, {counter.From(CounterPin::All), &m_main}, head);

    for (Phrase& phrase : statement.body)
    {
        for (const std::string& partName : phrase.TakeWords("a part"))
        {
            Thing& part = GetClickable(partName, phrase, &m_main);
            part.node.Set(kName, nameId);
            part.counter = counter;
            MakeCollectable(part);
            ++whole.parts;
        }
        phrase.RejectRest();
    }
    TakeProperties(head, whole.node.GetBlock().GetProperties(), m_section);
    head.RejectRest();
}

void StoryCompiler::DeclareCoins(Statement& statement)
{
    Phrase& head = Arguments(statement);
    for (const std::string& name : head.TakeWords("the coin"))
    {
        Thing& coin = GetClickable(name, head);
        GetClick(coin).PickUp(coin.node.Set("Coin", true));
    }
    head.RejectRest();
}

void StoryCompiler::DeclareSearch(Statement& statement)
{
    Phrase& head = Arguments(statement);
    Stage& scene = GetSection(head);
    if (scene.kind != Stage::Kind::Scene)
        head.Fail("a search must stand under the line of a scene");

    std::vector<Node> wanted;
    for (Phrase& entry : statement.body)
    {
        const std::optional<std::string> title = entry.TakeText();
        for (const std::string& name : entry.TakeWords("an object to find"))
        {
            const Thing& thing = GetClickable(scene.name + '.' + name, entry);
            wanted.push_back(thing.node.Set(kName, AddText(title.value_or(ListNameOf(name)))));
            Phrase rest = entry;
            TakeProperties(rest, thing.node.GetBlock().GetProperties(), &scene);
            rest.RejectRest();
        }
    }
    if (wanted.empty())
        head.Fail("there is nothing to find");

    const int index = scene.searches++;
    const std::string name = head.TakeWord("the name");
    scene.logic->ListToFind(wanted, index);
    const Node search = m_main.Search(name, scene.logicFile, index).Set("PictureHidden", head.TakeKeyword("pictures"));
    head.TakeOption("from");
    AddActivity(name, search, head);
    if (index == 0)
        m_start.Activate(search);
}

void StoryCompiler::WireSearch(Statement& statement)
{
    Phrase& head = Arguments(statement);
    NamedBlock& search = GetBlock(head.TakeWord("the name"), head);
    const std::optional<std::string> from = head.TakeOption("from");
    if (!from)
        return;

    Thing& entrance = GetClickable(*from, head);
    if (!entrance.click)
    {
        Flow way{GetClick(entrance), &m_main, &entrance.stage, &entrance};
        Go(way, GetSection(head), head);
    }

    Flow won{search.node, &m_main, m_section};
    ApplyToThing(won, entrance, ConnectorFlag::Deactivate);
    Go(won, entrance.stage, head);
    search.stage = &entrance.stage;
}

void StoryCompiler::AddActivity(const std::string& name, const Node& node, Phrase& head)
{
    Flags<ActionObjectFlag> flags;
    flags.Set(ActionObjectFlag::Enabled, !head.TakeKeyword("disabled"));
    flags.Set(ActionObjectFlag::SecondOption, !head.TakeKeyword("no-skip"));
    node.Set(PropertyName::kActionObjectFlags, AsFlags(flags)).Set(kCounted, true);
    TakeProperties(head, node.GetBlock().GetProperties(), m_section);
    head.RejectRest();
    AddBlock(name, {node, &m_main, m_section}, head);
}

void StoryCompiler::DeclareMiniGame(Statement& statement)
{
    Phrase& head = Arguments(statement);
    const auto placeFile = [&](const std::string& stem) {
        if (!exists(m_sources.PathOf("place/" + stem + ".svg")))
            head.Fail("there is no place/%s.svg", stem);
        return "place/" + stem + ".place";
    };

    const std::string name = head.TakeWord("the name");
    const std::string className = head.TakeWord("the class");
    const std::string board = placeFile(head.TakeWord("the place"));
    const Node game =
        m_main.MiniGame(name, className, board, placeFile(head.TakeOption("menu").value_or("minigame-menu")));
    if (const std::optional<std::string> hint = head.TakeText())
        game.Set("HintTextLocaleID", LocaleStringRef{AddText(*hint)});
    AddActivity(name, game, head);
}

void StoryCompiler::DeclareLock(Statement& statement)
{
    Phrase& head = Arguments(statement);
    const std::string name = head.TakeWord("the name");
    const Stage& stage = GetSection(head);
    // A solved lock is praised on a plate over its close-up's frame; without one the plate would stand over the
    // middle of the whole place, off the close-up.
    if (stage.kind == Stage::Kind::CloseUp && !stage.place.Find("bg/rect"))
        head.Fail("the close-up '%s' has no frame: its layer 'bg' needs an area 'rect'", stage.name);
    AddActivity(name, m_main.Lock(name, head.TakeWord("the class"), stage.place.file), head);
}

void StoryCompiler::DeclareGate(Statement& statement)
{
    Phrase& head = statement.head;
    Builder& logic = m_section ? *m_section->logic : m_main;
    const std::string kind = head.TakeWord("the first word");
    const int count = kind == "every" ? head.TakeNumber("the count") : 0;
    const std::string name = head.TakeWord("the name");
    const Node gate = kind == "all"     ? logic.AllOf(name)
                      : kind == "any"   ? logic.AnyOf(name)
                      : kind == "first" ? logic.Once(name)
                                        : logic.Every(name, count);
    TakeProperties(head, gate.GetBlock().GetProperties(), m_section);
    head.RejectRest();
    AddBlock(name, {gate, &logic}, head);
}

void StoryCompiler::DeclareTest(Statement& statement)
{
    Phrase& head = Arguments(statement);
    Builder& logic = m_section ? *m_section->logic : m_main;
    const auto takeOperation = [](Phrase& phrase) {
        return phrase.TakeKeyword("any") ? ConditionOperation::Any : ConditionOperation::All;
    };

    const std::string name = head.TakeWord("the name");
    const Node test = logic.If(name, takeOperation(head));
    for (Phrase& phrase : statement.body)
    {
        const Thing& thing = GetThing(phrase.TakeWord("the object"), m_section, phrase);
        ConditionFlags states;
        for (const auto& [word, flag] : kStates)
            states.Set(flag, phrase.TakeKeyword(word));
        test.Tests(thing.node, states, takeOperation(phrase));
        phrase.RejectRest();
        if (states == ConditionFlags())
            phrase.Fail("a state to test is missing");
    }
    head.RejectRest();
    AddBlock(name, {test, &logic}, head);
}

} // namespace Content
