#include "tools/content/element.h"

#include "engine/core/color.h"

#include <expat.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace Content
{
namespace
{

class TreeBuilder
{
public:
    explicit TreeBuilder(std::string fileName) : m_fileName(std::move(fileName))
    {
        XML_SetUserData(m_parser.get(), this);
        XML_SetElementHandler(m_parser.get(), OnStart, OnEnd);
        XML_SetCharacterDataHandler(m_parser.get(), OnText);
    }

    Element Build(std::string_view xml)
    {
        if (XML_Parse(m_parser.get(), xml.data(), static_cast<int>(xml.size()), true) != XML_STATUS_OK)
            throw Engine::CException("%s: %s", Origin(), XML_ErrorString(XML_GetErrorCode(m_parser.get())));
        return std::move(m_open.front().children.front());
    }

private:
    static void OnStart(void* user, const char* tag, const char** attributes)
    {
        auto& self = *static_cast<TreeBuilder*>(user);
        Element& element = self.m_open.emplace_back(Element{.tag = tag, .origin = self.Origin()});
        for (; *attributes; attributes += 2)
            element.attributes.emplace_back(attributes[0], attributes[1]);
    }

    static void OnEnd(void* user, const char*)
    {
        auto& open = static_cast<TreeBuilder*>(user)->m_open;
        Element element = std::move(open.back());
        open.pop_back();
        std::erase_if(element.children,
                      [](const Element& child) { return child.tag.empty() && Split(child.text, " \t\n").empty(); });
        open.back().children.push_back(std::move(element));
    }

    static void OnText(void* user, const char* text, int length)
    {
        auto& self = *static_cast<TreeBuilder*>(user);
        auto& siblings = self.m_open.back().children;
        if (siblings.empty() || !siblings.back().tag.empty())
            siblings.push_back({.origin = self.Origin()});
        siblings.back().text.append(text, length);
    }

    std::string Origin() const { return m_fileName + ':' + std::to_string(XML_GetCurrentLineNumber(m_parser.get())); }

    std::string m_fileName;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> m_parser{XML_ParserCreate("UTF-8"), XML_ParserFree};
    std::vector<Element> m_open = std::vector<Element>(1);
};

void AppendEscaped(std::string& xml, std::string_view text)
{
    for (const char character : text)
    {
        if (std::string_view("<>&\"\n").find(character) == std::string_view::npos)
            xml += character;
        else
            xml += "&#" + std::to_string(character) + ';';
    }
}

bool IsOurs(std::string_view name)
{
    return name.starts_with("d:") || name.starts_with("p:");
}

void AppendXml(std::string& xml, const Element& element, bool plain)
{
    if (element.tag.empty())
        return AppendEscaped(xml, element.text);
    if (plain && IsOurs(element.tag))
        return;

    xml += '<' + element.tag;
    for (const auto& [name, value] : element.attributes)
    {
        if (plain && IsOurs(name))
            continue;
        xml += ' ' + name + "=\"";
        AppendEscaped(xml, value);
        xml += '"';
    }
    xml += '>';
    for (const Element& child : element.children)
        AppendXml(xml, child, plain);
    xml += "</" + element.tag + '>';
}

} // namespace

Element Element::Load(const std::filesystem::path& file)
{
    return Parse(ReadFile(file), file.string());
}

Element Element::Parse(std::string_view xml, const std::string& fileName)
{
    return TreeBuilder(fileName).Build(xml);
}

const std::string* Element::Find(std::string_view name) const
{
    for (const auto& attribute : attributes)
        if (attribute.first == name)
            return &attribute.second;
    return nullptr;
}

void Element::Set(std::string_view name, std::string value)
{
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
    attributes.emplace_back(name, std::move(value));
}

const std::string& Element::Text(std::string_view name) const
{
    if (const std::string* value = Find(name))
        return *value;
    Fail("needs the attribute '%s'", name);
}

std::string Element::Text(std::string_view name, std::string_view fallback) const
{
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

float Element::Number(std::string_view name, std::optional<float> fallback) const
{
    return fallback && !Has(name) ? *fallback : ToNumber(Text(name));
}

int Element::Integer(std::string_view name, std::optional<int> fallback) const
{
    return fallback && !Has(name) ? *fallback : Engine::RoundToInt(Number(name));
}

bool Element::Flag(std::string_view name, bool fallback) const
{
    const std::string value = Text(name, fallback ? "true" : "false");
    if (value != "true" && value != "false")
        Fail("'%s' must be true or false", name);
    return value == "true";
}

std::vector<float> Element::Numbers(std::string_view name, size_t count) const
{
    std::vector<float> numbers = ToNumbers(Text(name));
    if (numbers.size() != count)
        Fail("'%s' must hold %d numbers", name, count);
    return numbers;
}

uint32_t Element::Color(std::string_view name, std::string_view fallback) const
{
    return ToColor(Text(name, fallback));
}

float Element::ToNumber(std::string_view word) const
{
    float number = 0.0f;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end())
        Fail("'%s' is not a number", word);
    return number;
}

std::vector<float> Element::ToNumbers(std::string_view words) const
{
    std::vector<float> numbers;
    for (const std::string& word : Split(words))
        numbers.push_back(ToNumber(word));
    return numbers;
}

uint32_t Element::ToColor(std::string_view word) const
{
    const std::string digits = std::string(word) + (word.size() == sizeof "rrggbb" ? "ff" : "");
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != sizeof "rrggbbaa" || digits[0] != '#' ||
        std::from_chars(&digits[1], end, value, 16).ptr != end)
        Fail("'%s' is not a colour of the form #rrggbb or #rrggbbaa", word);
    return Engine::PackRGBA(value >> 24, value >> 16, value >> 8, value);
}

std::string Element::ToXml(bool plain) const
{
    std::string xml;
    AppendXml(xml, *this, plain);
    return xml;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;)
    {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string ReadFile(const std::filesystem::path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Engine::CException("%s: cannot be read", file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

} // namespace Content
