#include "engine/graphics/font.h"

#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/spr_file.h"

#include <algorithm>

namespace Engine::Graphics
{
namespace
{

std::pair<char16_t, char16_t> CharactersOf(const KerningPair& pair)
{
    return {pair.first, pair.second};
}

} // namespace

CRefPointer<CFont> CGraphics::CreateFont(CSprFile& glyphs, const CLocaleFont& description)
{
    return MakeRef<CFont>(*this, glyphs, description);
}

CFont::CFont(CGraphics& graphics, CSprFile& file, const CLocaleFont& description)
    : m_graphics(graphics), m_glyphHandle(file.NewDrawParams(description.sprite)), m_name(description.id),
      m_lineHeight(description.height), m_ascent(description.ascent), m_letterPadding(description.letterPadding),
      m_texturePadding(description.texturePadding), m_kerning(description.kerningPairs)
{
    const bool heightFromFrames = description.height < 0;
    CheckForValidSprite(static_cast<int>(description.characters.size()), heightFromFrames);
    if (heightFromFrames)
        m_lineHeight = m_glyphHandle->GetFrameSize(0).y - m_texturePadding.top - m_texturePadding.bottom;
    m_lineHeight += m_letterPadding.top + m_letterPadding.bottom;
    AddGlyphs(description);
    std::ranges::stable_sort(m_kerning, {}, CharactersOf);
}

CFont::~CFont() = default;

void CFont::CheckForValidSprite(int characterCount, bool heightsMustMatch)
{
    const int frameCount = m_glyphHandle->GetFrameCount();
    if (frameCount != characterCount)
        throw CException(
            "CFont::CheckForValidSprite(...) : Invalid number of frames (%d - found, %d - should be, sprite = %s)",
            frameCount, characterCount, m_glyphHandle->GetAnimSprite()->name);
    const CPoint first = m_glyphHandle->GetFrameSize(0);
    m_uniformWidth = first.x;
    for (int frame = 1; frame < frameCount; ++frame)
    {
        const CPoint size = m_glyphHandle->GetFrameSize(frame);
        if (heightsMustMatch && size.y != first.y)
            throw CException("CFont::CheckForValidSprite(...) : Font characters must have same height");
        if (size.x != first.x)
            m_uniformWidth = -1;
    }
}

void CFont::AddGlyphs(const CLocaleFont& description)
{
    for (const CLocaleFont::Character& character : description.characters)
    {
        const auto frame = static_cast<int>(m_glyphs.size());
        // The top padding, not the right one: glyph sheets are made to suit this.
        const int advanceOfFrame = m_glyphHandle->GetFrameSize(frame).x - m_texturePadding.left - m_texturePadding.top;
        m_glyphs.push_back({character.symbol, character.advance < 0 ? advanceOfFrame : character.advance, frame,
                            character.offsetX, character.offsetY});
    }
    std::ranges::stable_sort(m_glyphs, {}, &FontGlyph::character);
}

const FontGlyph* CFont::FindGlyph(char16_t character) const
{
    const auto found = std::ranges::lower_bound(m_glyphs, character, {}, &FontGlyph::character);
    return found != m_glyphs.end() && found->character == character ? &*found : nullptr;
}

FontGlyph CFont::GetGlyph(char16_t character, std::u16string_view text) const
{
    if (const FontGlyph* glyph = FindGlyph(character))
        return *glyph;
    if (!m_name.IsEmpty())
        m_graphics.GetListener().OnMissingCharacter(m_name, character, text);
    return {character};
}

int CFont::GetKerning(char16_t previous, char16_t current) const
{
    const std::pair characters(previous, current);
    const auto found = std::ranges::lower_bound(m_kerning, characters, {}, CharactersOf);
    return found != m_kerning.end() && CharactersOf(*found) == characters ? found->amount : 0;
}

int CFont::GetCharAdvance(char16_t character) const
{
    const FontGlyph* glyph = FindGlyph(character);
    return glyph ? m_letterPadding.left + m_letterPadding.right + glyph->advance : 0;
}

float CFont::MeasureText(std::u16string_view text, float tabWidth, float scale, float extraTracking) const
{
    float width = 0;
    char16_t previous = u'\t';
    for (const char16_t character : text.substr(0, text.find(u'\0')))
    {
        if (character != u'\t' && previous != u'\t')
            width += (static_cast<float>(GetKerning(previous, character)) + (m_tracking + extraTracking)) * scale;
        width += (character == u'\t' ? tabWidth : static_cast<float>(GetCharAdvance(character))) * scale;
        previous = character;
    }
    return width;
}

float CFont::GetTextWidth(std::string_view utf8, float tabWidth, float scale) const
{
    return MeasureText(ToWide(utf8), tabWidth, scale);
}

} // namespace Engine::Graphics
