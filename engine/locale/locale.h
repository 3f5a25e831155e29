#pragma once

#include "engine/core/string.h"
#include "engine/graphics/locale_font.h"

#include <map>
#include <string_view>
#include <vector>

namespace Engine
{

/// A text of a locale, in both encodings.
struct LocaleString
{
    CString id;
    CString text;
    CWString wideText;
};

/// The strings and the fonts of one language. Identifiers are compared byte for byte.
class CLocale
{
public:
    using Fonts = std::map<CString, CLocaleFont, std::less<>>;

    explicit CLocale(std::string_view language) : m_language(language) {}

    const CString& GetLanguage() const { return m_language; }

    /// Null when there is no such string.
    const LocaleString* LookupString(std::string_view id) const;
    /// In the order of their identifiers.
    const std::vector<LocaleString>& GetStrings() const { return m_strings; }
    Fonts& GetFonts() { return m_fonts; }

    void ReserveStrings(size_t count) { m_strings.reserve(count); }
    /// The string can be looked up after the next SortStrings().
    void AddString(std::string_view id, std::string_view text);
    void SortStrings();

private:
    CString m_language;
    std::vector<LocaleString> m_strings;
    Fonts m_fonts;
};

} // namespace Engine
