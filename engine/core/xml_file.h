#pragma once

#include "engine/core/xml_attribute.h"

#include <optional>

namespace Engine
{

class CStream;

/// An element of an XML document. All text is UTF-8.
class CXMLNode
{
public:
    CXMLNode(std::string_view name, CXMLAttrList attributes) : m_name(name), m_attributes(std::move(attributes)) {}

    const CString& GetName() const { return m_name; }
    const CXMLAttrList& GetAttributes() const { return m_attributes; }
    /// All the character data that stands directly in the element, white space included.
    const CString& GetText() const { return m_text; }

    const std::vector<CXMLNode>& GetChildren() const { return m_children; }

    /// The next child of exactly that name, or null. The search starts at the first when `after` is no child.
    const CXMLNode* FindNextChild(std::string_view name, const CXMLNode* after = nullptr) const;
    std::vector<const CXMLNode*> FindChildren(std::string_view name) const;

private:
    friend class CXMLTreeBuilder;

    CString m_name;
    CXMLAttrList m_attributes;
    CString m_text;
    std::vector<CXMLNode> m_children;
};

/// Receives a document as it is parsed. What it throws ends the parse and comes out of `CXMLFile::Parse`.
class IXMLHandler
{
public:
    virtual ~IXMLHandler() = default;

    virtual void OnStartElement(std::string_view name, const CXMLAttrList& attributes) = 0;
    virtual void OnEndElement(std::string_view name) = 0;
    /// One run of text may arrive in several pieces.
    virtual void OnCharacterData(std::string_view text) = 0;
};

/// An XML document, read into a tree.
class CXMLFile
{
public:
    static constexpr int32_t kChunkSize = 0x10000;

    /// Parses the rest of the stream. False, leaving no root, for a document that is malformed, cut short or nested
    /// absurdly deep. An empty stream gives true and changes nothing.
    bool Parse(CStream& stream);

    /// The same, for loaders that want the events rather than a tree.
    static bool Parse(CStream& stream, IXMLHandler& handler, int32_t chunkSize = kChunkSize);

    /// Opens a file through the file manager, parses it and returns its root. Throws CException when there is none.
    const CXMLNode& Load(std::string_view name);

    const CXMLNode* GetRoot() const { return m_root ? &*m_root : nullptr; }

private:
    std::optional<CXMLNode> m_root;
};

} // namespace Engine
