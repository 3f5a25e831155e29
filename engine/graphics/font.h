#pragma once

#include "engine/core/referenced.h"
#include "engine/graphics/locale_font.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine::Graphics
{

class CDrawParams;
class CGraphics;
class CSprFile;

struct FontGlyph
{
    char16_t character = 0;
    int advance = 0;
    int frame = 0;
    int offsetX = 0;
    int offsetY = 0;
};

/// A bitmap font whose glyphs are the frames of one animated sprite. It keeps the sprite's file alive.
/// Made by `CGraphics::CreateFont` and `CGraphics::GenerateFont`.
class CFont : public CReferenced
{
public:
    /// Throws when the sprite is missing, has not one frame per character, or has to give the height and cannot.
    CFont(CGraphics& graphics, CSprFile& file, const CLocaleFont& description);
    ~CFont() override;

    /// Empty for a generated font, which reports no missing characters.
    const CString& GetName() const { return m_name; }
    int GetLineHeight() const { return m_lineHeight; }
    int GetAscent() const { return m_ascent; }
    const FontPadding& GetLetterPadding() const { return m_letterPadding; }
    const FontPadding& GetTexturePadding() const { return m_texturePadding; }
    CDrawParams& GetGlyphHandle() const { return *m_glyphHandle; }

    /// Extra advance between two characters, and extra distance between two lines.
    float GetTracking() const { return m_tracking; }
    void SetTracking(float tracking) { m_tracking = tracking; }
    float GetLineGap() const { return m_lineGap; }
    void SetLineGap(float gap) { m_lineGap = gap; }

    /// Null for a character that the font lacks.
    const FontGlyph* FindGlyph(char16_t character) const;
    bool HasGlyph(char16_t character) const { return FindGlyph(character) != nullptr; }
    /// A missing character is reported to the application, with the text that needs it, and gets frame 0 and no
    /// metrics.
    FontGlyph GetGlyph(char16_t character, std::u16string_view text) const;
    int GetKerning(char16_t previous, char16_t current) const;
    /// The advance with the letter paddings; 0 for a missing character.
    int GetCharAdvance(char16_t character) const;

    /// The width of one line, up to the text's end or its first NUL.
    float MeasureText(std::u16string_view text, float tabWidth, float scale = 1, float extraTracking = 0) const;
    float GetTextWidth(std::string_view utf8, float tabWidth, float scale = 1) const;

private:
    void CheckForValidSprite(int characterCount, bool heightsMustMatch);
    void AddGlyphs(const CLocaleFont& description);

    CGraphics& m_graphics;
    std::unique_ptr<CDrawParams> m_glyphHandle;
    CString m_name;
    int m_uniformWidth = -1;
    int m_lineHeight;
    int m_ascent;
    FontPadding m_letterPadding;
    FontPadding m_texturePadding;
    std::vector<FontGlyph> m_glyphs;
    std::vector<KerningPair> m_kerning;
    float m_tracking = 0;
    float m_lineGap = 0;
};

} // namespace Engine::Graphics
