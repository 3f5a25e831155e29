// How a story's names and values are resolved.

#include "tools/content/properties.h"
#include "tools/content/story/story_compiler.h"

#include <algorithm>

using namespace Engine;

namespace Content
{

StoryCompiler::Stage& StoryCompiler::AddStage(Stage::Kind kind, const std::string& name, const std::string& stem,
                                              const Phrase& where)
{
    if (!exists(m_sources.PathOf(stem + ".svg")))
        where.Fail("there is no %s.svg", stem);
    if (std::ranges::count(m_stages, stem + ".place", [](const Stage& stage) { return stage.place.file; }) != 0)
        where.Fail("%s.svg has a name already", stem);

    Builder& logic = kind == Stage::Kind::Scene ? m_documents.emplace_back() : m_main;
    return m_stages.emplace_back(Stage{kind, name, StoryPlace(m_sources, stem), &logic});
}

StoryCompiler::Stage* StoryCompiler::FindStage(std::string_view name)
{
    const auto stage = std::ranges::find(m_stages, name, &Stage::name);
    return stage != m_stages.end() ? &*stage : nullptr;
}

StoryCompiler::Stage& StoryCompiler::GetStage(std::string_view name, const Phrase& where)
{
    if (Stage* stage = FindStage(name))
        return *stage;
    where.Fail("there is no location '%s'", name);
}

StoryCompiler::Stage& StoryCompiler::GetSection(const Phrase& where) const
{
    if (!m_section)
        where.Fail("this must stand under the line of a location");
    return *m_section;
}

std::pair<StoryCompiler::Stage*, const StoryPlace::Object*> StoryCompiler::GetObject(std::string_view name, Stage* near,
                                                                                     const Phrase& where)
{
    if (const size_t dot = name.find('.'); dot != name.npos)
    {
        Stage& stage = GetStage(name.substr(0, dot), where);
        if (const StoryPlace::Object* object = stage.place.Find(name.substr(dot + 1)))
            return {&stage, object};
        where.Fail("%s has no object '%s'", stage.place.file, name.substr(dot + 1));
    }
    if (const StoryPlace::Object* object = near ? near->place.Find(name) : nullptr)
        return {near, object};

    Stage* owner = nullptr;
    for (Stage& stage : m_stages)
    {
        if (!stage.place.Find(name))
            continue;
        if (owner)
            where.Fail("'%s' may be %s.%s or %s.%s", name, owner->name, name, stage.name, name);
        owner = &stage;
    }
    if (!owner)
        where.Fail("no place of the chapter has an object '%s'", name);
    return {owner, owner->place.Find(name)};
}

StoryCompiler::Thing& StoryCompiler::GetThing(std::string_view name, Stage* near, const Phrase& where, Builder* logic)
{
    const auto [stage, object] = GetObject(name, near, where);
    const auto known = std::ranges::find(m_things, object, [](const Thing& thing) { return &thing.object; });
    if (known != m_things.end())
        return *known;

    Builder& document = logic ? *logic : *stage->logic;
    const Node node = document.Object(object->reference);
    if (object->hidden)
        node.Hidden().Inactive();
    if (stage->kind == Stage::Kind::Notebook)
        node.Set("NoteBook", true).Set("DontShowNotebook", true).Set("ShowNotebookGlim", true);
    return m_things.emplace_back(Thing{node, *object, *stage, document});
}

StoryCompiler::Thing& StoryCompiler::GetClickable(std::string_view name, const Phrase& where, Builder* logic)
{
    Thing& thing = GetThing(name, m_section, where, logic);
    thing.takesClicks = true;
    return thing;
}

StoryCompiler::Node StoryCompiler::GetClick(Thing& thing)
{
    if (!thing.click)
        thing.click = thing.logic.Click(thing.node);
    return *thing.click;
}

void StoryCompiler::AddBlock(const std::string& name, NamedBlock block, const Phrase& where)
{
    if (!m_blocks.emplace(name, block).second)
        where.Fail("the name '%s' is taken", name);
}

StoryCompiler::NamedBlock& StoryCompiler::GetBlock(std::string_view name, const Phrase& where)
{
    const auto block = m_blocks.find(name);
    if (block == m_blocks.end())
        where.Fail("nothing is declared as '%s'", name);
    return block->second;
}

std::string StoryCompiler::AddText(const std::string& text)
{
    const auto known = std::ranges::find(m_texts, text, [](const auto& entry) { return entry.second; });
    if (known != m_texts.end())
        return known->first;

    const std::string id = fmt::format("{}_text{}", m_chapter, m_texts.size() + 1);
    m_texts[id] = text;
    return id;
}

void StoryCompiler::TakeProperties(Phrase& phrase, CCustomPropertyList& properties, Stage* near)
{
    const auto isProperty = [](const Phrase::Option& option) { return option.name[0] >= 'A' && option.name[0] <= 'Z'; };
    for (const Phrase::Option& option : phrase.options)
    {
        if (isProperty(option) && !option.name.ends_with('*'))
        {
            SetValue(properties, option.name, option.value, near, phrase);
        }
        else if (isProperty(option))
        {
            int number = 0;
            for (const std::string& value : Split(option.value, ","))
                SetValue(properties, option.name.substr(0, option.name.size() - 1) + std::to_string(++number), value,
                         near, phrase);
        }
    }
    std::erase_if(phrase.options, isProperty);
}

void StoryCompiler::SetValue(CCustomPropertyList& properties, const std::string& name, std::string value, Stage* near,
                             const Phrase& where)
{
    if (value.starts_with('@'))
    {
        if (const Stage* stage = FindStage(value.substr(1)))
            properties.Set(name, PlaceFileRef{stage->place.file});
        else
            properties.Set(name, GetObject(value.substr(1), near, where).second->reference);
        return;
    }

    if (const size_t quote = value.find('"'); quote != value.npos)
    {
        const std::string type = value.substr(0, quote);
        const std::string text = value.substr(quote + 1, value.size() - quote - 2);
        value = type + (type.empty() || type == "text:" ? AddText(text) : text);
    }
    SetProperty(properties, name, value, where.where);
}

} // namespace Content
