#include "tools/content/story/story_compiler.h"

#include "tools/content/stages.h"

#include <algorithm>

using namespace LogicSDK;

namespace Content
{

struct StoryCompiler::Keyword
{
    std::string_view word;
    /// One for each pass; most are null.
    void (StoryCompiler::*compile[4])(Statement&);
    bool hasBody = false;
};

const StoryCompiler::Keyword& StoryCompiler::FindKeyword(const Statement& statement)
{
    using Self = StoryCompiler;
    static constexpr Keyword kKeywords[] = {
        {"location", {&Self::DeclareLocation, nullptr, &Self::WireStage}},
        {"close-up", {&Self::DeclareCloseUp, nullptr, &Self::WireStage}},
        {"scene", {&Self::DeclareScene, nullptr, &Self::WireStage}},
        {"object", {nullptr, nullptr, &Self::DeclareObjects}},
        {"item", {nullptr, nullptr, &Self::DeclareItem}},
        {"parts", {nullptr, &Self::DeclareParts}, true},
        {"coin", {nullptr, &Self::DeclareCoins}},
        {"search", {nullptr, &Self::DeclareSearch, &Self::WireSearch}, true},
        {"minigame", {nullptr, &Self::DeclareMiniGame}},
        {"lock", {nullptr, &Self::DeclareLock}},
        {"all", {nullptr, &Self::DeclareGate}},
        {"any", {nullptr, &Self::DeclareGate}},
        {"first", {nullptr, &Self::DeclareGate}},
        {"every", {nullptr, &Self::DeclareGate}},
        {"test", {nullptr, &Self::DeclareTest}, true},
        {"click", {nullptr, nullptr, nullptr, &Self::CompileClick}, true},
        {"use", {nullptr, nullptr, nullptr, &Self::CompileUse}, true},
        {"start", {nullptr, nullptr, nullptr, &Self::CompileEvent}, true},
        {"enter", {nullptr, nullptr, nullptr, &Self::CompileEvent}, true},
        {"won", {nullptr, nullptr, nullptr, &Self::CompileEvent}, true},
        {"on", {nullptr, nullptr, nullptr, &Self::CompileEvent}, true},
        {"otherwise", {nullptr, nullptr, nullptr, &Self::CompileEvent}, true},
    };

    const Phrase& head = statement.head;
    const std::string word = Phrase(head).TakeWord("the first word");
    const Keyword* keyword = std::ranges::find(kKeywords, word, &Keyword::word);
    if (keyword == std::end(kKeywords))
        head.Fail("no line begins with '%s'", word);
    if (!keyword->hasBody && !statement.body.empty())
        head.Fail("'%s' takes neither a colon nor further lines", word);
    return *keyword;
}

StoryCompiler::StoryCompiler(const Sources& sources, const std::string& name)
    : m_sources(sources), m_chapter(std::filesystem::path(name).stem().string()),
      m_statements(ParseStory(ReadFile(sources.PathOf(name)), sources.PathOf(name).string()))
{
    for (const auto& [kind, stageName, stem] :
         {std::tuple{Stage::Kind::Store, "store", "place/" + m_chapter + "/location0"},
          std::tuple{Stage::Kind::Notebook, "notebook", std::string("place/notebook")}})
    {
        if (exists(sources.PathOf(stem + ".svg")))
            m_stages.push_back({kind, stageName, StoryPlace(sources, stem), &m_main});
    }
}

CompiledStory StoryCompiler::Compile()
{
    for (const Pass pass : {Pass::Stages, Pass::Blocks, Pass::Wiring, Pass::Rules})
        RunPass(pass);
    SettlePassiveThings();
    CountPickups();

    CompiledStory story{{{"logic/" + m_chapter + ".logic", m_main.Write()}}, m_texts};
    for (const Stage& stage : m_stages)
    {
        if (stage.kind == Stage::Kind::Scene)
            story.documents.push_back({stage.logicFile, stage.logic->Write()});
    }
    return story;
}

void StoryCompiler::RunPass(Pass pass)
{
    m_section = nullptr;
    for (Statement statement : m_statements)
    {
        const Keyword& keyword = FindKeyword(statement);
        const bool beginsSection = keyword.compile[static_cast<int>(Pass::Stages)] != nullptr;
        if (beginsSection && pass != Pass::Stages)
            m_section = FindStage(statement.head.words.at(2));

        try
        {
            if (const auto compile = keyword.compile[static_cast<int>(pass)])
                (this->*compile)(statement);
        }
        catch (const CLogicException& refusal)
        {
            statement.head.Fail("%s", refusal.GetMessage());
        }
    }
}

void StoryCompiler::SettlePassiveThings()
{
    for (const Thing& thing : m_things)
    {
        if (thing.takesClicks)
            continue;
        thing.node.Inactive();
        for (CLogicConnector* connector : thing.node.GetBlock().Pin(ObjectPin::Input).GetIncoming())
        {
            ConnectorFlags flags = LogicBlock::GetConnectorFlags(*connector);
            flags.Clear(ConnectorFlag::Activate);
            SetConnectorFlags(*connector, flags);
        }
    }
}

std::vector<CompiledStory> CompileStories(const Sources& sources)
{
    std::vector<CompiledStory> stories;
    for (const std::string& name : sources.List("logic", ".story"))
        stories.push_back(StoryCompiler(sources, name).Compile());
    return stories;
}

Jobs PlanStories(const Sources& sources)
{
    // Compiling is the cheapest way to learn whether anything has changed.
    Jobs jobs;
    for (const CompiledStory& story : CompileStories(sources))
    {
        for (const Product& document : story.documents)
            jobs.push_back(
                {document.name, {document.bytes.begin(), document.bytes.end()}, [=] { return Products{document}; }});
    }
    return jobs;
}

} // namespace Content
