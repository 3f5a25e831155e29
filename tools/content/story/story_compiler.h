#pragma once

#include "tools/authoring/logic/logic_builder.h"
#include "tools/content/story/story_place.h"
#include "tools/content/story/story_text.h"

#include <list>

namespace Content
{

struct CompiledStory
{
    /// The chapter's logic document and those of its hidden-object scenes.
    Products documents;
    /// What stood in quotes, by locale id.
    std::map<std::string, std::string> texts;
};

/// Turns the story of one chapter into logic documents; content/README.md describes the language.
/// Every fault throws Engine::CException with the story's file and line.
class StoryCompiler
{
public:
    /// The name is the source's: "logic/chapter3.story".
    StoryCompiler(const Sources& sources, const std::string& name);

    CompiledStory Compile();

private:
    using Node = Authoring::CLogicNode;
    using Builder = Authoring::CLogicBuilder;

    /// A place that the story refers to: a location of any kind, the shelf of prizes, or the notebook.
    struct Stage
    {
        enum class Kind
        {
            Location,
            CloseUp,
            Scene,
            Store,
            Notebook,
        };

        Kind kind;
        std::string name;
        StoryPlace place;
        /// Takes the blocks of its objects.
        Builder* logic;
        std::string logicFile{};
        /// Under a close-up.
        Stage* parent = nullptr;
        int searches = 0;
    };

    /// A place object that has a block.
    struct Thing
    {
        Node node;
        const StoryPlace::Object& object;
        Stage& stage;
        Builder& logic;
        /// The others never become active: they are only shown and hidden.
        bool takesClicks = false;
        /// The one action of a plain click.
        std::optional<Node> click{};
        /// That click picks it up.
        bool collectable = false;
        /// For a part: what counts it. For the object that stands for the parts: how many there are.
        std::optional<Node> counter{};
        int parts = 0;
    };

    struct NamedBlock
    {
        Node node;
        Builder* logic;
        /// Where the player is when it fires; null when only the story's section can tell.
        Stage* stage = nullptr;
    };

    /// Where the next effect of a rule is attached.
    struct Flow
    {
        Node source;
        Builder* logic;
        Stage* stage;
        Thing* clicked = nullptr;
        /// Of the conversation that `source` is the latest line of.
        std::vector<Node> lines{};
        std::vector<Thing*> speakers{};
    };

    enum class Pass
    {
        Stages,
        Blocks,
        Wiring,
        Rules,
    };

    struct Keyword;
    static const Keyword& FindKeyword(const Statement& statement);
    void RunPass(Pass pass);
    void SettlePassiveThings();

    // Names and values (story_names.cpp).
    Stage& AddStage(Stage::Kind kind, const std::string& name, const std::string& stem, const Phrase& where);
    Stage* FindStage(std::string_view name);
    Stage& GetStage(std::string_view name, const Phrase& where);
    Stage& GetSection(const Phrase& where) const;
    std::pair<Stage*, const StoryPlace::Object*> GetObject(std::string_view name, Stage* near, const Phrase& where);
    Thing& GetThing(std::string_view name, Stage* near, const Phrase& where, Builder* logic = nullptr);
    Thing& GetClickable(std::string_view name, const Phrase& where, Builder* logic = nullptr);
    Node GetClick(Thing& thing);
    void AddBlock(const std::string& name, NamedBlock block, const Phrase& where);
    NamedBlock& GetBlock(std::string_view name, const Phrase& where);
    std::string AddText(const std::string& text);
    /// Takes the options that begin with a capital.
    void TakeProperties(Phrase& phrase, Engine::CCustomPropertyList& properties, Stage* near);
    void SetValue(Engine::CCustomPropertyList& properties, const std::string& name, std::string value, Stage* near,
                  const Phrase& where);

    // Declarations (story_declarations.cpp).
    void DeclareStage(Statement& statement, Stage::Kind kind);
    void DeclareLocation(Statement& statement) { DeclareStage(statement, Stage::Kind::Location); }
    void DeclareCloseUp(Statement& statement) { DeclareStage(statement, Stage::Kind::CloseUp); }
    void DeclareScene(Statement& statement) { DeclareStage(statement, Stage::Kind::Scene); }
    void WireStage(Statement& statement);
    void PutOnMap(const Node& location, int number, const std::string& title, const Phrase& where);
    void DeclareObjects(Statement& statement);
    void DeclareItem(Statement& statement);
    void DeclareParts(Statement& statement);
    void DeclareCoins(Statement& statement);
    void DeclareSearch(Statement& statement);
    void WireSearch(Statement& statement);
    void DeclareMiniGame(Statement& statement);
    void DeclareLock(Statement& statement);
    void DeclareGate(Statement& statement);
    void DeclareTest(Statement& statement);
    void AddActivity(const std::string& name, const Node& node, Phrase& head);
    void MakeCollectable(Thing& thing);
    void CountPickups();

    // Rules (story_rules.cpp).
    void CompileClick(Statement& statement);
    void CompileUse(Statement& statement);
    void CompileEvent(Statement& statement);
    void CompileEffects(Statement& statement, Flow flow);
    void CompileEffect(Flow& flow, Phrase& phrase);
    void Apply(Flow& flow, const std::string& verb, const std::string& target, Phrase& phrase);
    /// Also to the thing's sparkles, if it has any: they come and go with its showing and hiding, and with `atOnce`
    /// a hiding takes them at once rather than leave them to die out over what the rule shows next.
    Node ApplyToThing(Flow& flow, Thing& thing, LogicSDK::ConnectorFlags flags, bool atOnce = false);
    Node Go(Flow& flow, Stage& destination, const Phrase& where);
    Node Speak(Flow& flow, const std::string& person, const std::string& text, const Phrase& where);
    Node Animate(Flow& flow, Phrase& phrase);
    /// Leads the flow through a block that only passes events on. Returns the connector into it.
    static Node Relay(Flow& flow);
    /// A connector that is there for its properties alone.
    static Node Signal(const Flow& flow);
    void TakeConnectorOptions(Phrase& phrase, const Node& connector, Stage* near);
    static void SuggestCursor(const Flow& flow, std::string_view cursor);
    static std::optional<int> FindCursor(std::string_view name);

    const Sources& m_sources;
    /// "chapter3"
    std::string m_chapter;
    std::vector<Statement> m_statements;
    /// The chapter's comes first.
    std::list<Builder> m_documents{1};
    Builder& m_main = m_documents.front();
    Node m_start = m_main.Start();
    std::list<Stage> m_stages;
    /// The one under whose line the current statement stands.
    Stage* m_section = nullptr;
    std::list<Thing> m_things;
    std::map<std::string, NamedBlock, std::less<>> m_blocks;
    std::map<std::string, std::string> m_texts;
};

/// Every story of the folder "logic".
std::vector<CompiledStory> CompileStories(const Sources& sources);

} // namespace Content
