#include "tools/content/library.h"

#include "engine/core/depth_guard.h"

namespace Content
{
namespace
{

/// The element without its children, its attributes and text filled in.
Element Substituted(const Element& source, const Variables& variables)
{
    Element result{.tag = source.tag, .text = Substitute(source.text, variables, source), .origin = source.origin};
    for (const auto& [name, value] : source.attributes)
        result.attributes.emplace_back(name, Substitute(value, variables, source));
    return result;
}

/// In order, so that one value may build on those before it.
void Define(const Element& source, Variables& variables, const Element* except = nullptr)
{
    for (const auto& [name, value] : source.attributes)
        if (!except || (name != "id" && !except->Has(name)))
            variables[name] = Substitute(value, variables, source);
}

std::optional<std::string> ReferenceIn(std::string_view attribute, std::string_view value)
{
    if ((attribute == "href" || attribute == "d:play") && value.starts_with('#'))
        return std::string(value.substr(1));

    constexpr std::string_view kOpening = "url(#";
    const size_t opening = value.find(kOpening);
    if (opening == std::string_view::npos)
        return std::nullopt;
    value.remove_prefix(opening + kOpening.size());
    return std::string(value.substr(0, value.find(')')));
}

} // namespace

std::vector<Element> Library::Absorb(std::vector<Element> documents)
{
    for (Element& document : documents)
        TakeTemplates(document);

    std::vector<Element> expanded;
    ExpandAll(documents, {}, expanded);

    const auto isDefinitions = [](const Element& child) { return child.tag == "defs"; };
    for (Element& document : expanded)
    {
        for (Element& child : document.children)
            if (isDefinitions(child))
                for (Element& definition : child.children)
                    Add(m_definitions, std::move(definition));
        std::erase_if(document.children, isDefinitions);
    }
    return expanded;
}

const Element& Library::GetDefinition(std::string_view id, const Element& user) const
{
    if (const Element* definition = Find(&Library::m_definitions, id))
        return *definition;
    user.Fail("'#%s' is defined neither in this file's <defs> nor in the library", id);
}

Element Library::CollectDefinitions(const Element& user) const
{
    Element definitions{.tag = "defs"};
    std::set<std::string> seen;
    Collect(user, seen, definitions);
    return definitions;
}

const Element* Library::Find(Table Library::*table, std::string_view id) const
{
    if (const auto entry = (this->*table).find(id); entry != (this->*table).end())
        return &entry->second;
    return m_fallback ? m_fallback->Find(table, id) : nullptr;
}

void Library::Add(Table& table, Element element)
{
    const std::string id = element.Text("id");
    if (table.contains(id))
        element.Fail("is already defined at %s", table[id].origin);
    table[id] = std::move(element);
}

void Library::TakeTemplates(Element& parent)
{
    const auto isTemplate = [](const Element& child) { return child.tag == "d:template"; };
    for (Element& child : parent.children)
    {
        if (isTemplate(child))
            Add(m_templates, child);
        else
            TakeTemplates(child);
    }
    std::erase_if(parent.children, isTemplate);
}

void Library::Collect(const Element& user, std::set<std::string>& seen, Element& definitions) const
{
    for (const auto& [name, value] : user.attributes)
    {
        const std::optional<std::string> id = ReferenceIn(name, value);
        if (!id || !seen.insert(*id).second)
            continue;
        const Element& definition = GetDefinition(*id, user);
        definitions.children.push_back(definition);
        Collect(definition, seen, definitions);
    }
    for (const Element& child : user.children)
        Collect(child, seen, definitions);
}

void Library::ExpandAll(const std::vector<Element>& sources, Scope scope, std::vector<Element>& results) const
{
    for (const Element& source : sources)
    {
        const Engine::DepthGuard guard(source.origin);
        if (source.tag == "d:let")
        {
            Define(source, scope.variables);
            continue;
        }

        Element element = Substituted(source, scope.variables);
        if (element.tag == "d:insert")
        {
            ExpandInsert(element, source, scope, results);
        }
        else if (element.tag == "d:for")
        {
            ExpandLoop(element, source, scope, results);
        }
        else if (element.tag == "d:if")
        {
            const bool holds = element.Has("test") ? Evaluate(element.Text("test"), scope.variables, element) != 0.0
                                                   : !element.Text("text").empty();
            if (holds)
                ExpandAll(source.children, scope, results);
        }
        else if (element.tag == "d:content")
        {
            if (scope.content)
                results.insert(results.end(), scope.content->begin(), scope.content->end());
        }
        else
        {
            ExpandAll(source.children, scope, element.children);
            results.push_back(std::move(element));
        }
    }
}

void Library::ExpandInsert(const Element& insert, const Element& source, const Scope& scope,
                           std::vector<Element>& results) const
{
    const Element* pattern = Find(&Library::m_templates, insert.Text("template"));
    if (!pattern)
        insert.Fail("there is no template '%s'", insert.Text("template"));

    std::vector<Element> content;
    ExpandAll(source.children, scope, content);

    Scope inner{.variables = {insert.attributes.begin(), insert.attributes.end()}, .content = &content};
    try
    {
        Define(*pattern, inner.variables, &insert);
        ExpandAll(pattern->children, std::move(inner), results);
    }
    catch (const Engine::CException& error)
    {
        throw Engine::CException("%s\n  inserted at %s", error.GetMessage(), insert.origin);
    }
}

void Library::ExpandLoop(const Element& loop, const Element& source, Scope scope, std::vector<Element>& results) const
{
    const std::vector<std::string> names = Split(loop.Text("each"));
    std::vector<std::string> values = Split(loop.Text("in", ""), " ;\t\n");
    if (!loop.Has("in"))
        for (int number = loop.Integer("from", 1); number <= loop.Integer("to"); ++number)
            values.push_back(std::to_string(number));
    if (names.empty() || values.size() % names.size() != 0)
        loop.Fail("%d values do not make whole rounds of '%s'", values.size(), loop.Text("each"));

    for (size_t round = 0; round < values.size() / names.size(); ++round)
    {
        scope.variables["index"] = std::to_string(round);
        for (size_t field = 0; field < names.size(); ++field)
            scope.variables[names[field]] = values[round * names.size() + field];
        ExpandAll(source.children, scope, results);
    }
}

Document::Document(Element source, const Library& common)
    : library(&common), root(std::move(library.Absorb({std::move(source)}).front()))
{
}

} // namespace Content
