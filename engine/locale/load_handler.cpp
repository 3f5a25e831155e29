#include "engine/locale/load_handler.h"

#include "engine/core/exception.h"
#include "engine/core/number_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Engine
{
namespace
{

using Element = CLocaleManager::CLoadHandler::Element;

struct ElementRule
{
    std::string_view name;
    Element element;
    Element parent;
};

constexpr ElementRule kElements[] = {
    {"locales", Element::Locales, Element::Document},
    {"locale", Element::Locale, Element::Locales},
    {"strings", Element::Strings, Element::Locale},
    {"string", Element::String, Element::Strings},
    {"fonts", Element::Fonts, Element::Locale},
    {"font", Element::Font, Element::Fonts},
    {"char", Element::Char, Element::Font},
    {"kern_pair", Element::KernPair, Element::Font},
    {"external_docs", Element::ExternalDocs, Element::Locales},
    {"doc", Element::Doc, Element::ExternalDocs},
    {"fonts_strings", Element::FontsStrings, Element::Locales},
    {"font_strings", Element::FontStrings, Element::FontsStrings},
    {"font_string", Element::FontString, Element::FontStrings},
    {"images", Element::Images, Element::Locales},
    {"image", Element::Image, Element::Images},
    {"layer", Element::Layer, Element::Image},
};

[[noreturn]] void RejectElement(std::string_view name)
{
    throw CException("Unable to parse '%s' element in locale file", name);
}

const CString& Required(const CXMLAttrList& attributes, std::string_view name)
{
    const CXMLAttr* attribute = attributes.TryGet(name);
    if (!attribute)
        throw CException("Unable to find attribute '%s'", name);
    return attribute->GetValue();
}

/// The integer that the text starts with, or 0.
int ReadLeadingInt(std::string_view text)
{
    size_t position = 0;
    SkipBlanks(text, position);
    const bool negative = MatchToken(text, position, "-");
    if (!negative)
        MatchToken(text, position, "+");

    uint32_t magnitude = 0;
    if (std::from_chars(text.data() + position, text.data() + text.size(), magnitude).ec ==
        std::errc::result_out_of_range)
        magnitude = INT32_MAX;
    const auto value = static_cast<int>(std::min<uint32_t>(magnitude, INT32_MAX));
    return negative ? -value : value;
}

int OptionalInt(const CXMLAttrList& attributes, std::string_view name, int fallback)
{
    const CXMLAttr* attribute = attributes.TryGet(name);
    return attribute ? ReadLeadingInt(attribute->GetValue()) : fallback;
}

/// A count in the document only says how much room to set aside, and is not trusted with more than a little.
size_t ReadCountHint(const CXMLAttrList& attributes, std::string_view name)
{
    constexpr int kLargestHint = 4096;
    return static_cast<size_t>(std::clamp(OptionalInt(attributes, name, 0), 0, kLargestHint));
}

FontPadding ReadPadding(const CXMLAttrList& attributes, const char* kind)
{
    const auto read = [&](const char* side) {
        return OptionalInt(attributes, FormatString("%s_padding_%s", kind, side), 0);
    };
    return {read("left"), read("top"), read("right"), read("bottom")};
}

/// Nothing unless the attribute is one character that fits in sixteen bits.
std::optional<char16_t> ReadSymbol(const CXMLAttrList& attributes, std::string_view name)
{
    constexpr int kLongestSequence = 3;
    const CString& text = Required(attributes, name);
    const CWString wide = ToWide(text);
    if (wide.Length() != 1 || text.Length() > kLongestSequence)
        return std::nullopt;
    return wide[0];
}

} // namespace

CLocaleManager::CLoadHandler::CLoadHandler(CLocaleManager& manager, bool onlyActive)
    : m_manager(manager), m_onlyActive(onlyActive)
{
}

void CLocaleManager::CLoadHandler::OnStartElement(std::string_view name, const CXMLAttrList& attributes)
{
    const ElementRule* rule = std::ranges::find(kElements, name, &ElementRule::name);
    if (rule == std::end(kElements) || rule->parent != m_element)
        RejectElement(name);
    m_element = rule->element;

    if (m_element == Element::Locales)
        m_manager.m_defaultLanguage = attributes.GetValueOrEmpty("active");
    else if (m_element == Element::Locale)
        StartLocale(attributes);
    else if (m_locale)
        StartInsideLocale(attributes);
}

void CLocaleManager::CLoadHandler::StartLocale(const CXMLAttrList& attributes)
{
    const CString& language = Required(attributes, "lang");
    const CString& active = m_manager.GetDefaultLanguage();
    if (m_onlyActive && (active.IsEmpty() || language != active))
        return;
    if (language.IsEmpty())
        throw CException("Engine::CLocaleManager::Load(...) : FAILED : Attribute 'lang' is undefined");
    m_locale = std::make_unique<CLocale>(language);
}

void CLocaleManager::CLoadHandler::StartInsideLocale(const CXMLAttrList& attributes)
{
    switch (m_element)
    {
    case Element::Strings:
        m_locale->ReserveStrings(ReadCountHint(attributes, "count"));
        break;
    case Element::String:
        m_stringId = Required(attributes, "id");
        m_text.clear();
        break;
    case Element::Font:
        StartFont(attributes);
        break;
    case Element::Char:
        AddCharacter(attributes);
        break;
    case Element::KernPair:
        AddKerningPair(attributes);
        break;
    default:
        break;
    }
}

void CLocaleManager::CLoadHandler::StartFont(const CXMLAttrList& attributes)
{
    m_font = {};
    m_font.height = OptionalInt(attributes, "height", -1);
    m_font.texturePadding = ReadPadding(attributes, "texture");
    m_font.letterPadding = ReadPadding(attributes, "letter");
    m_font.ascent = ReadLeadingInt(Required(attributes, "ascent"));
    m_font.sprite = Required(attributes, "sprite");
    m_font.id = Required(attributes, "id");
    if (m_locale->GetFonts().contains(m_font.id))
        throw CException("Engine::CLocaleManager::Load(...) : FAILED : Duplicate font has been found for '%s' locale, "
                         "id = '%s'",
                         m_locale->GetLanguage(), m_font.id);
    m_font.characters.reserve(ReadCountHint(attributes, "chars"));
    m_font.kerningPairs.reserve(ReadCountHint(attributes, "kerning_pairs"));
}

void CLocaleManager::CLoadHandler::AddCharacter(const CXMLAttrList& attributes)
{
    const std::optional<char16_t> symbol = ReadSymbol(attributes, "symbol");
    if (!symbol)
        throw CException("Font symbol is invalid (id = '%s')", m_font.id);
    m_font.characters.push_back({.symbol = *symbol,
                                 .offsetX = OptionalInt(attributes, "bitmap_offset_x", 0),
                                 .offsetY = OptionalInt(attributes, "bitmap_offset_y", 0),
                                 .advance = OptionalInt(attributes, "horz_advance", -1)});
}

void CLocaleManager::CLoadHandler::AddKerningPair(const CXMLAttrList& attributes)
{
    const std::optional<char16_t> first = ReadSymbol(attributes, "first");
    const std::optional<char16_t> second = ReadSymbol(attributes, "second");
    if (!first || !second)
        throw CException("Font kerning pair is invalid (id = '%s')", m_font.id);
    m_font.kerningPairs.push_back({*first, *second, ReadLeadingInt(Required(attributes, "amount"))});
}

void CLocaleManager::CLoadHandler::OnCharacterData(std::string_view text)
{
    if (m_locale && m_element == Element::String)
        m_text += text;
}

void CLocaleManager::CLoadHandler::OnEndElement(std::string_view name)
{
    const ElementRule* rule = std::ranges::find(kElements, m_element, &ElementRule::element);
    if (rule == std::end(kElements))
        RejectElement(name);

    if (m_locale)
        EndInsideLocale();
    else if (m_element == Element::Locales && !m_manager.GetDefaultLanguage().IsEmpty())
        m_manager.SetActiveLocale(m_manager.GetDefaultLanguage());
    m_element = rule->parent;
}

void CLocaleManager::CLoadHandler::EndInsideLocale()
{
    switch (m_element)
    {
    case Element::String:
        m_locale->AddString(m_stringId, m_text);
        break;
    case Element::Strings:
        m_locale->SortStrings();
        break;
    case Element::Font:
        m_locale->GetFonts().emplace(CString(m_font.id), std::move(m_font));
        break;
    case Element::Locale:
        m_manager.m_locales.push_back(std::move(m_locale));
        break;
    default:
        break;
    }
}

} // namespace Engine
