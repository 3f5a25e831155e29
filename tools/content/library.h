#pragma once

#include "tools/content/expression.h"

#include <set>

namespace Content
{

/// What sources share by id: the children of <defs> (symbols, gradients, sounds...) and <d:template> elements.
/// Each document has a library of its own, which falls back on the common one.
class Library
{
public:
    explicit Library(const Library* fallback = nullptr) : m_fallback(fallback) {}

    /// Takes the documents' templates and definitions into the library, and returns the documents without them,
    /// with every <d:insert>, <d:for>, <d:if>, <d:let> and "${...}" worked out.
    std::vector<Element> Absorb(std::vector<Element> documents);

    const Element& GetDefinition(std::string_view id, const Element& user) const;
    /// A <defs> with whatever the element refers to by "#id", directly or not.
    Element CollectDefinitions(const Element& user) const;

private:
    using Table = std::map<std::string, Element, std::less<>>;

    /// What an element sees while it is expanded.
    struct Scope
    {
        Variables variables;
        /// The children of the <d:insert> that is being expanded, for <d:content>.
        const std::vector<Element>* content = nullptr;
    };

    const Element* Find(Table Library::*table, std::string_view id) const;
    static void Add(Table& table, Element element);
    void TakeTemplates(Element& parent);
    void Collect(const Element& user, std::set<std::string>& seen, Element& definitions) const;

    void ExpandAll(const std::vector<Element>& sources, Scope scope, std::vector<Element>& results) const;
    void ExpandInsert(const Element& insert, const Element& source, const Scope& scope,
                      std::vector<Element>& results) const;
    void ExpandLoop(const Element& loop, const Element& source, Scope scope, std::vector<Element>& results) const;

    const Library* m_fallback;
    Table m_templates;
    Table m_definitions;
};

/// A source file, expanded, with what it defines.
struct Document
{
    Document(Element source, const Library& common);

    /// Changes whenever anything that the document shows changes.
    std::string Fingerprint() const { return root.ToXml() + library.CollectDefinitions(root).ToXml(); }

    Library library;
    Element root;
};

} // namespace Content
