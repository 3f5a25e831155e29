// The lines of a story that say what happens.

#include "tools/content/story/story_compiler.h"

#include <algorithm>

using namespace Engine;
using namespace LogicSDK;

namespace Content
{
namespace
{

using Flag = ConnectorFlag;

struct Verb
{
    std::string_view word;
    ConnectorFlags flags;
    /// It acts on declared blocks instead of objects.
    bool onBlock = false;
};

constexpr Verb kVerbs[] = {
    {"show", {Flag::Show, Flag::Activate}},
    {"hide", {Flag::Hide, Flag::Deactivate}},
    {"unveil", Flag::Show},
    {"veil", Flag::Hide},
    {"enable", Flag::Activate},
    {"disable", Flag::Deactivate},
    {"take", Flag::Pickup},
    {"note", Flag::Show},
    {"jot", {}},
    {"count-up", Flag::CountUp},
    {"count-down", Flag::CountDown},
    {"open", Flag::Activate, true},
    {"finish", Flag::Deactivate, true},
    {"play", Flag::StartMiniGame, true},
    {"begin", Flag::Activate, true},
    {"skip", Flag::Deactivate, true},
    {"allow", Flag::EnableBlock, true},
    {"forbid", Flag::DisableBlock, true},
    {"allow-skip", Flag::SetSecondOption, true},
    {"forbid-skip", Flag::ClearSecondOption, true},
    {"fire", {}, true},
};

constexpr std::pair<std::string_view, int> kCursors[] = {
    {"active", 0}, {"zoom", 1}, {"walk", 3}, {"talk", 4}, {"finger", 6}, {"take", 7}, {"chalk", 8}, {"grab", 9},
};

/// The game fades an object that is visible with another for as long, in game/objects/quest_object.cpp: the two go
/// together.
constexpr float kDefaultFade = 0.5f;
/// Long enough for the last sparks to die.
constexpr float kEmitterFade = 2.0f;

} // namespace

std::optional<int> StoryCompiler::FindCursor(std::string_view name)
{
    const auto* cursor = std::ranges::find(kCursors, name, [](const auto& entry) { return entry.first; });
    return cursor != std::end(kCursors) ? std::optional(cursor->second) : std::nullopt;
}

void StoryCompiler::SuggestCursor(const Flow& flow, std::string_view cursor)
{
    if (flow.clicked && !flow.clicked->node.GetBlock().GetProperties().Has("CursorType") &&
        !flow.clicked->node.GetBlock().GetProperties().Has("NameID"))
        flow.clicked->node.Set("CursorType", *FindCursor(cursor));
}

void StoryCompiler::CompileClick(Statement& statement)
{
    Phrase& head = statement.head;
    head.TakeWord("the first word");
    const bool once = head.TakeKeyword("once");
    const std::vector<std::string> names = head.TakeWords("the object");

    Thing& first = GetClickable(names.front(), head);
    const Node action = GetClick(first);
    for (size_t index = 1; index < names.size(); ++index)
    {
        Thing& other = GetClickable(names[index], head);
        if (other.click)
            head.Fail("'%s' has a click of its own", names[index]);
        other.click = action.AlsoOn(other.node);
    }
    if (once)
        action.DeactivatesClicked().Set("ForceHint", true).Set("CountThisQuest", true);

    TakeProperties(head, action.GetBlock().GetProperties(), m_section);
    CompileEffects(statement, {action, &first.logic, &first.stage, &first});
}

void StoryCompiler::CompileUse(Statement& statement)
{
    Phrase& head = statement.head;
    head.TakeWord("the first word");
    const Thing& item = GetClickable(head.TakeWord("the item"), head);
    if (head.TakeWord("'on'") != "on")
        head.Fail("this is not of the form 'use ITEM on OBJECT'");
    Thing& target = GetClickable(head.TakeWord("the object"), head);

    const Node action = target.logic.Use(item.node, target.node).Set("CountThisQuest", true);
    if (!head.TakeKeyword("again"))
        action.DeactivatesClicked();
    if (head.TakeKeyword("keep"))
    {
        action.Set("ClearSelection", true);
    }
    else
    {
        action.UsesUpItem();
        for (int part = 0; part < item.parts; ++part)
            action.CountDown(item.node);
    }

    TakeProperties(head, action.GetBlock().GetProperties(), m_section);
    CompileEffects(statement, {action, &target.logic, &target.stage});
}

void StoryCompiler::CompileEvent(Statement& statement)
{
    Phrase& head = statement.head;
    const std::string word = head.TakeWord("the first word");
    const bool once = head.TakeKeyword("once");
    const NamedBlock block = word == "start" ? NamedBlock{m_start, &m_main} : GetBlock(head.TakeWord("the name"), head);

    Flow flow{word == "otherwise" ? block.node.Otherwise() : block.node, block.logic,
              block.stage ? block.stage : m_section};
    if (once)
    {
        const Node first = flow.logic->Once("first_" + block.node.GetBlock().GetName());
        std::exchange(flow.source, first).Trigger(first);
    }
    CompileEffects(statement, std::move(flow));
}

void StoryCompiler::CompileEffects(Statement& statement, Flow flow)
{
    statement.head.RejectRest();
    for (Phrase& phrase : statement.body)
    {
        try
        {
            CompileEffect(flow, phrase);
        }
        catch (const CLogicException& refusal)
        {
            phrase.Fail("%s", refusal.GetMessage());
        }
        phrase.RejectRest();
    }
}

void StoryCompiler::CompileEffect(Flow& flow, Phrase& phrase)
{
    const std::string verb = phrase.TakeWord("the effect");
    const std::optional<std::string> text = phrase.TakeText();
    std::optional<Node> connector;
    if (text && verb == "say")
    {
        // The speakers leave only after a line that leads to no other message.
        Flow aside = flow;
        if (!aside.lines.empty())
            Relay(aside);
        const std::string id = AddText(*text);
        connector = aside.source.Trigger(flow.logic->Message(id, id));
    }
    else if (text)
        connector = Speak(flow, verb, *text, phrase);
    else if (verb == "go")
        connector = Go(flow, GetStage(phrase.TakeWord("the location"), phrase), phrase);
    else if (verb == "wait")
        connector = Relay(flow).After(phrase.where.ToNumber(phrase.TakeWord("the time")));
    else if (verb == "animate")
        connector = Animate(flow, phrase);
    else if (verb == "sound")
        connector = Signal(flow).With("PlaySoundFX", SampleRef{m_chapter, phrase.TakeWord("the sound")});
    else if (verb == "end")
        connector = flow.source.Trigger(flow.logic->ChapterEnd());

    if (connector)
        return TakeConnectorOptions(phrase, *connector, flow.stage);
    if (std::ranges::count(kVerbs, verb, &Verb::word) == 0)
        phrase.Fail("there is no effect '%s'", verb);

    const std::vector<std::string> targets = phrase.TakeWords("what to " + verb);
    const Phrase options = phrase;
    for (const std::string& target : targets)
        Apply(flow, verb, target, phrase = options);
}

void StoryCompiler::Apply(Flow& flow, const std::string& word, const std::string& target, Phrase& phrase)
{
    const Verb& verb = *std::ranges::find(kVerbs, word, &Verb::word);
    if (verb.flags.Has(Flag::StartMiniGame))
        SuggestCursor(flow, "zoom");
    if (verb.onBlock)
        return TakeConnectorOptions(phrase, flow.source.Trigger(GetBlock(target, phrase).node, verb.flags), flow.stage);

    Thing& thing = GetThing(target, flow.stage, phrase);
    // The game shows and hides such an object itself, and would undo the rule's fade at once.
    if (verb.flags.Has({Flag::Show, Flag::Hide}) && thing.node.GetBlock().GetProperties().Find("VisibleWith"))
        phrase.Fail("'%s' comes and goes with what it is visible with: no rule may %s it", target, word);
    thing.takesClicks = thing.takesClicks || word == "enable";
    const auto fade = std::ranges::find(phrase.options, "fade", &Phrase::Option::name);
    const bool atOnce = fade != phrase.options.end() && phrase.where.ToNumber(fade->value) == 0;
    TakeConnectorOptions(phrase, ApplyToThing(flow, thing, verb.flags, atOnce), flow.stage);
}

StoryCompiler::Node StoryCompiler::ApplyToThing(Flow& flow, Thing& thing, ConnectorFlags flags, bool atOnce)
{
    const Node connector = flow.source.Trigger(thing.node, flags);
    if (flags.Has({Flag::Show, Flag::Hide}) && thing.stage.kind != Stage::Kind::Notebook)
        connector.With(PropertyName::kFadeTime, thing.object.emitter ? kEmitterFade : kDefaultFade);
    if (flags.Has(Flag::Pickup) && thing.counter)
        flow.source.Trigger(*thing.counter);

    const std::string sparkles = std::string(thing.object.reference.path.back()) + "_sparkles";
    if (!flags.Has({Flag::Activate, Flag::Deactivate}) || !thing.stage.place.Find(sparkles))
        return connector;
    const bool shown = flags.Has(Flag::Activate);
    const Node glitter = ApplyToThing(flow, GetThing(sparkles, &thing.stage, {}), shown ? Flag::Show : Flag::Hide);
    if (atOnce && !shown)
        glitter.With(PropertyName::kFadeTime, 0.0f).With("HideGlimWithoutFade", true);
    return connector;
}

StoryCompiler::Node StoryCompiler::Go(Flow& flow, Stage& destination, const Phrase& where)
{
    const Node connector = flow.source.MoveTo(GetBlock(destination.name, where).node);
    SuggestCursor(flow, destination.kind == Stage::Kind::Location ? "walk" : "zoom");
    if (flow.clicked && destination.kind != Stage::Kind::CloseUp && flow.stage->kind == Stage::Kind::Location)
        connector.With("ZoomOnMoveToLocation", true).With("ZoomToObject", flow.clicked->object.reference);
    flow.stage = &destination;
    return connector;
}

StoryCompiler::Node StoryCompiler::Speak(Flow& flow, const std::string& person, const std::string& text,
                                         const Phrase& where)
{
    // The game leaves a close-up when somebody speaks.
    const Stage* stage = flow.stage && flow.stage->parent ? flow.stage->parent : flow.stage;
    if (!stage || !stage->place.Find("speaker_" + person))
        where.Fail("'%s' cannot speak here", person);

    Thing& speaker = GetThing(stage->name + ".speaker_" + person, nullptr, where);
    if (std::ranges::count(flow.speakers, &speaker) == 0)
        flow.speakers.push_back(&speaker);
    if (flow.speakers.size() > 2)
        where.Fail("a conversation has two speakers at most; end it with a wait");
    SuggestCursor(flow, "talk");

    const std::string id = AddText(text);
    flow.lines.push_back(flow.logic->Speech(id, id, speaker.node.Set("HeroPerson", true)));
    // The first line brings both speakers on, and the last takes both off.
    for (const Node& line : flow.lines)
    {
        for (const Thing* other : flow.speakers)
        {
            if (other->object.reference != line.GetBlock().GetProperties().Get<PlaceObjectRef>(PropertyName::kPerson))
                line.Set(PropertyName::kSecondPerson, other->object.reference);
        }
    }
    return std::exchange(flow.source, flow.lines.back()).Trigger(flow.lines.back());
}

StoryCompiler::Node StoryCompiler::Animate(Flow& flow, Phrase& phrase)
{
    const bool backward = phrase.TakeKeyword("backward");
    const std::string scene = phrase.TakeWord("the scene");
    const auto plays = [&](const Stage& stage) { return stage.place.scenes.contains(scene); };
    const auto other = std::ranges::find_if(m_stages, plays);
    if (other == m_stages.end())
        phrase.Fail("no place of the chapter has a scene '%s'", scene);

    const Stage& owner = flow.stage && plays(*flow.stage) ? *flow.stage : *other;
    const PlaceSceneIntervalRef reference{owner.place.file, scene, phrase.TakeOption("interval").value_or("")};
    return Signal(flow).With("Scene", reference).With("ScenePlayForward", !backward);
}

StoryCompiler::Node StoryCompiler::Relay(Flow& flow)
{
    const Node relay = flow.logic->Every("relay", 1);
    flow.lines.clear();
    flow.speakers.clear();
    return std::exchange(flow.source, relay).Trigger(relay);
}

StoryCompiler::Node StoryCompiler::Signal(const Flow& flow)
{
    return flow.source.Trigger(flow.logic->Add(BlockKind::Terminator, "signal"));
}

void StoryCompiler::TakeConnectorOptions(Phrase& phrase, const Node& connector, Stage* near)
{
    for (const auto& [option, property] : {std::pair{"after", PropertyName::kDelay}, {"fade", PropertyName::kFadeTime}})
    {
        if (const std::optional<std::string> seconds = phrase.TakeOption(option))
            connector.With(property, phrase.where.ToNumber(*seconds));
    }
    TakeProperties(phrase, connector.GetConnector().GetProperties(), near);
}

} // namespace Content
