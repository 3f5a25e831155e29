#include "engine/locale/locale.h"

#include <algorithm>

namespace Engine
{
namespace
{

std::string_view IdOf(const LocaleString& entry)
{
    return entry.id;
}

} // namespace

const LocaleString* CLocale::LookupString(std::string_view id) const
{
    const auto found = std::ranges::lower_bound(m_strings, id, {}, IdOf);
    return found != m_strings.end() && found->id == id ? &*found : nullptr;
}

void CLocale::AddString(std::string_view id, std::string_view text)
{
    m_strings.push_back({id, text, ToWide(text)});
}

void CLocale::SortStrings()
{
    std::ranges::stable_sort(m_strings, {}, IdOf);
}

} // namespace Engine
