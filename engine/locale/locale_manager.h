#pragma once

#include "engine/locale/locale.h"

#include <memory>

namespace Engine
{

class CStream;

/// Reads the locale document and answers for the strings and fonts of the active language.
/// What it returns lives as long as its locale stays loaded. Failures throw CException.
class CLocaleManager
{
public:
    class CLoadHandler;

    /// Adds the document's locales, or with `onlyActive` just the one that it names as active, and activates that one.
    /// After a failure the locales that were read completely stay loaded.
    void Load(std::string_view fileName, bool onlyActive);
    void LoadFromStream(CStream& stream, bool onlyActive);
    /// The language that the last document named as active; may be empty.
    const CString& GetDefaultLanguage() const { return m_defaultLanguage; }

    bool HasLocale(std::string_view language) const { return FindLocale(language) != nullptr; }
    void SetActiveLocale(std::string_view language);
    void UnloadInactiveLocales();
    void UnloadAllLocales();

    bool HasString(std::string_view id) const { return !id.empty() && LookupString(id); }
    /// Null when the string is missing.
    const LocaleString* LookupString(std::string_view id) const;
    /// Both throw when the string is missing; the second gives just the UTF-8 text.
    const LocaleString& FindString(std::string_view id) const;
    const CString& FindStringOrThrow(std::string_view id) const { return FindString(id).text; }

    const CLocaleFont& FindFont(std::string_view id) const { return GetFont(id); }
    const CLocaleFont* FindFontOrNull(std::string_view id) const { return LookupFont(id); }

    /// Notes that a font lacks a character which `text` needs.
    void AddMissedCharacter(std::string_view fontId, char16_t character, std::u16string_view text);
    /// Writes the missed characters to the log, and then throws if there were any.
    void ReportMissedCharacters() const;

private:
    CLocale* FindLocale(std::string_view language) const;
    CLocaleFont* LookupFont(std::string_view id) const;
    CLocaleFont& GetFont(std::string_view id) const;
    void CheckForDuplicateStrings() const;
    void WarnOfMissingStrings() const;

    std::vector<std::unique_ptr<CLocale>> m_locales;
    CLocale* m_activeLocale = nullptr;
    CString m_defaultLanguage;
};

} // namespace Engine
