#include "engine/controls/edit_base.h"

#include "engine/controls/controls_manager.h"
#include "engine/graphics/font.h"

namespace Engine::Controls
{

char16_t CEditBase::FilterChar(char16_t character) const
{
    const Graphics::CFont* font = GetFont();
    if (character < u' ' || (font && !font->HasGlyph(character)))
        return 0;
    const CWString& allowed = GetManager().GetAllowedCharacters();
    return allowed.IsEmpty() || allowed.FindChar(character) >= 0 ? character : u'\0';
}

uint32_t CEditBase::GetTextColor() const
{
    return Palette::Black;
}

uint32_t CEditBase::GetSelectionColor() const
{
    constexpr uint32_t kSelectionBlue = 0xFFC56A31;
    return kSelectionBlue;
}

} // namespace Engine::Controls
