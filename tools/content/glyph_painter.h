#pragma once

#include "tools/content/rasteriser.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Content
{

struct Glyph
{
    Picture picture;
    /// Of the picture, from the pen position at the top of the line.
    int offsetX = 0;
    int offsetY = 0;
    int advance = 0;
};

/// Paints the glyphs of one <font> of fonts.xml: a gradient fill over an optional rim.
class GlyphPainter
{
public:
    explicit GlyphPainter(const Element& font);

    int Ascent() const { return m_ascent; }
    int LineHeight() const { return m_lineHeight; }

    /// Fails for a character that none of the font's families has.
    Glyph Paint(char16_t character) const;

private:
    using Face = std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)>;

    Face OpenFace(const std::string& pattern) const;
    FT_FaceRec_& LoadGlyph(char16_t character) const;
    uint32_t Shade(int yInLine, int fill, int rim) const;

    const Element& m_font;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_freeType;
    std::vector<Face> m_faces;
    int m_ascent;
    int m_lineHeight;
    uint32_t m_topColor;
    uint32_t m_bottomColor;
    uint32_t m_rimColor;
};

} // namespace Content
