#include "engine/locale/locale_manager.h"

#include "engine/core/file_manager.h"
#include "engine/core/log.h"
#include "engine/locale/load_handler.h"

#include <algorithm>
#include <span>

namespace Engine
{

void CLocaleManager::Load(std::string_view fileName, bool onlyActive)
{
    CFile file;
    if (!file.Open(fileName))
        throw CException("Engine::CLocaleManager::Load(...) : FAILED : Can't open '%s' for reading", fileName);
    LoadFromStream(file, onlyActive);
}

void CLocaleManager::LoadFromStream(CStream& stream, bool onlyActive)
{
    CLoadHandler handler(*this, onlyActive);
    if (!CXMLFile::Parse(stream, handler))
        throw CException("Unable to parse locale file");
    CheckForDuplicateStrings();
    WarnOfMissingStrings();
}

void CLocaleManager::CheckForDuplicateStrings() const
{
    for (const auto& locale : m_locales)
    {
        const auto duplicate = std::ranges::adjacent_find(locale->GetStrings(), {}, &LocaleString::id);
        if (duplicate != locale->GetStrings().end())
            throw CException("Engine::CLocaleManager::Load(...) : FAILED : Duplicate string ID found for '%s' locale, "
                             "ID = '%s'",
                             locale->GetLanguage(), duplicate->id);
    }
}

// The first locale is the one that the others were translated from.
void CLocaleManager::WarnOfMissingStrings() const
{
    if (m_locales.empty())
        return;
    for (const auto& translation : std::span(m_locales).subspan(1))
    {
        for (const LocaleString& entry : m_locales.front()->GetStrings())
        {
            if (!translation->LookupString(entry.id))
                CLog::Instance().WriteLine(
                    "Engine::CLocaleManager::Load(...) : WARNING : String '%s' not found in '%s' locale", entry.id,
                    translation->GetLanguage());
        }
    }
}

CLocale* CLocaleManager::FindLocale(std::string_view language) const
{
    const auto found =
        std::ranges::find_if(m_locales, [language](const auto& locale) { return locale->GetLanguage() == language; });
    return found == m_locales.end() ? nullptr : found->get();
}

void CLocaleManager::SetActiveLocale(std::string_view language)
{
    CLocale* locale = FindLocale(language);
    if (!locale)
        throw CException("CLocaleManager::SetActiveLocale(...) : FAILED : Can't find '%s' locale", language);
    m_activeLocale = locale;
}

void CLocaleManager::UnloadInactiveLocales()
{
    std::erase_if(m_locales, [this](const auto& locale) { return locale.get() != m_activeLocale; });
}

void CLocaleManager::UnloadAllLocales()
{
    m_activeLocale = nullptr;
    m_locales.clear();
}

const LocaleString* CLocaleManager::LookupString(std::string_view id) const
{
    return m_activeLocale ? m_activeLocale->LookupString(id) : nullptr;
}

const LocaleString& CLocaleManager::FindString(std::string_view id) const
{
    const LocaleString* entry = LookupString(id);
    if (!entry)
        throw CException("Engine::CLocaleManager::FindString(...) : FAILED: Can't find string for '%s'", id);
    return *entry;
}

CLocaleFont* CLocaleManager::LookupFont(std::string_view id) const
{
    if (!m_activeLocale)
        return nullptr;
    CLocale::Fonts& fonts = m_activeLocale->GetFonts();
    const auto found = fonts.find(id);
    return found == fonts.end() ? nullptr : &found->second;
}

CLocaleFont& CLocaleManager::GetFont(std::string_view id) const
{
    CLocaleFont* font = LookupFont(id);
    if (!font)
        throw CException("Engine::CLocaleManager::FindFont(...) : FAILED: Can't find font '%s'", id);
    return *font;
}

void CLocaleManager::AddMissedCharacter(std::string_view fontId, char16_t character, std::u16string_view text)
{
    GetFont(fontId).AddMissedCharacter(character, text);
}

void CLocaleManager::ReportMissedCharacters() const
{
    if (!m_activeLocale)
        return;

    const ScopedLogSection section("Missed Characters");
    bool missed = false;
    for (const auto& [id, font] : m_activeLocale->GetFonts())
        missed |= font.ReportMissedCharacters();
    if (missed)
        throw CException("Some chars were missed. Please check log for details.");
}

} // namespace Engine
