#include "engine/core/xml_file.h"

#include "engine/core/exception.h"
#include "engine/core/file_manager.h"

#include <expat.h>

#include <algorithm>

namespace Engine
{
namespace
{

// Trees are walked and destroyed recursively.
constexpr int kMaxDepth = 256;

/// Hands Expat's events to a handler, and keeps the handler's exceptions out of Expat's frames.
class CExpatParser
{
public:
    explicit CExpatParser(IXMLHandler& handler)
        : m_handler(handler), m_parser(XML_ParserCreate(nullptr), XML_ParserFree)
    {
        if (!m_parser)
            return;
        XML_SetUserData(m_parser.get(), this);
        XML_SetElementHandler(m_parser.get(), OnStart, OnEnd);
        XML_SetCharacterDataHandler(m_parser.get(), OnText);
    }

    bool Feed(CStream& stream, int32_t count, bool last)
    {
        void* const buffer = m_parser ? XML_GetBuffer(m_parser.get(), count) : nullptr;
        if (!buffer || stream.Read(buffer, count) != count)
            return false;

        const XML_Status status = XML_ParseBuffer(m_parser.get(), count, last);
        if (m_error)
            std::rethrow_exception(m_error);
        return status == XML_STATUS_OK;
    }

private:
    template <class Event>
    static void Deliver(void* owner, Event event) noexcept
    {
        auto& self = *static_cast<CExpatParser*>(owner);
        // A stopped parser may still deliver an event or two.
        if (self.m_stopped)
            return;
        try
        {
            event(self);
        }
        catch (...)
        {
            self.m_error = std::current_exception();
            self.Stop();
        }
    }

    static void OnStart(void* owner, const char* name, const char** pairs)
    {
        Deliver(owner, [=](CExpatParser& self) { self.StartElement(name, pairs); });
    }

    static void OnEnd(void* owner, const char* name)
    {
        Deliver(owner, [=](CExpatParser& self) { self.EndElement(name); });
    }

    static void OnText(void* owner, const char* text, int length)
    {
        Deliver(owner, [=](CExpatParser& self) {
            self.m_handler.OnCharacterData({text, static_cast<size_t>(length)});
        });
    }

    void StartElement(const char* name, const char** pairs)
    {
        if (++m_depth > kMaxDepth)
            return Stop();
        CXMLAttrList attributes;
        for (; *pairs; pairs += 2)
            attributes.Add(pairs[0], pairs[1]);
        m_handler.OnStartElement(name, attributes);
    }

    void EndElement(const char* name)
    {
        --m_depth;
        m_handler.OnEndElement(name);
    }

    void Stop()
    {
        m_stopped = true;
        XML_StopParser(m_parser.get(), XML_FALSE);
    }

    IXMLHandler& m_handler;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> m_parser;
    std::exception_ptr m_error;
    int m_depth = 0;
    bool m_stopped = false;
};

} // namespace

class CXMLTreeBuilder final : public IXMLHandler
{
public:
    explicit CXMLTreeBuilder(std::optional<CXMLNode>& root) : m_root(root) {}

    // An element gains no sibling while it is open, so the pointers on the stack stay good.
    void OnStartElement(std::string_view name, const CXMLAttrList& attributes) override
    {
        m_open.push_back(m_open.empty() ? &m_root.emplace(name, attributes)
                                        : &m_open.back()->m_children.emplace_back(name, attributes));
    }

    void OnEndElement(std::string_view) override { m_open.pop_back(); }

    void OnCharacterData(std::string_view text) override
    {
        if (!m_open.empty())
            m_open.back()->m_text.Append(text);
    }

private:
    std::optional<CXMLNode>& m_root;
    std::vector<CXMLNode*> m_open;
};

const CXMLNode* CXMLNode::FindNextChild(std::string_view name, const CXMLNode* after) const
{
    const auto previous = std::ranges::find(m_children, after, [](const CXMLNode& child) { return &child; });
    const auto found = std::find_if(previous == m_children.end() ? m_children.begin() : previous + 1, m_children.end(),
                                    [name](const CXMLNode& child) { return child.m_name == name; });
    return found == m_children.end() ? nullptr : &*found;
}

std::vector<const CXMLNode*> CXMLNode::FindChildren(std::string_view name) const
{
    std::vector<const CXMLNode*> children;
    for (const CXMLNode& child : m_children)
        if (child.m_name == name)
            children.push_back(&child);
    return children;
}

bool CXMLFile::Parse(CStream& stream)
{
    CXMLTreeBuilder builder(m_root);
    if (Parse(stream, builder))
        return true;
    m_root.reset();
    return false;
}

bool CXMLFile::Parse(CStream& stream, IXMLHandler& handler, int32_t chunkSize)
{
    CExpatParser parser(handler);
    for (int32_t remaining = stream.BytesLeft(); remaining > 0; remaining -= chunkSize)
        if (!parser.Feed(stream, std::min(chunkSize, remaining), chunkSize >= remaining))
            return false;
    return true;
}

const CXMLNode& CXMLFile::Load(std::string_view name)
{
    CFile file;
    file.OpenOrThrow(name);
    m_root.reset();
    if (!Parse(file) || !m_root)
        throw CException("CXMLFile::Parse(...) : FAILED : Can't parse xml file");
    return *m_root;
}

} // namespace Engine
