#include "engine/graphics/locale_font.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Engine
{

void CLocaleFont::AddMissedCharacter(char16_t character, std::u16string_view text)
{
    if (std::ranges::count(missedCharacters, character) == 0)
        missedCharacters.push_back(character);
    if (std::ranges::count(textsWithMissedCharacters, text, &CWString::AsView) == 0)
        textsWithMissedCharacters.emplace_back(text);
}

bool CLocaleFont::ReportMissedCharacters() const
{
    if (missedCharacters.empty())
        return false;
    CLog& log = CLog::Instance();
    const ScopedLogSection section(FormatString("Font '%s'", id));
    log.BeginSection("Strings");
    for (const CWString& text : textsWithMissedCharacters)
        log.WriteLine("%s", FromWide(text));
    log.EndSection();
    log.WriteLine("Characters : '%s'", FromWide({missedCharacters.data(), missedCharacters.size()}));
    return true;
}

} // namespace Engine
