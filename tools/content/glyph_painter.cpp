#include "tools/content/glyph_painter.h"

#include "engine/core/color.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

using namespace Engine;

namespace Content
{
namespace
{

constexpr float kUnitsPerPixel = 64.0f;
constexpr float kAscentPerSize = 0.88f;
constexpr float kLineHeightPerSize = 1.16f;
constexpr int kRim = 1;
constexpr const char* kDigitNames[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

/// With `lining`, a digit takes the face's figure of capital height where the face has one under its usual name.
FT_UInt GlyphIndex(FT_Face face, char16_t character, bool lining)
{
    if (lining && character >= u'0' && character <= u'9')
    {
        const std::string name = std::string(kDigitNames[character - u'0']) + ".lnum";
        if (const FT_UInt index = FT_Get_Name_Index(face, name.c_str()))
            return index;
    }
    return FT_Get_Char_Index(face, character);
}

FT_Library StartFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw CException(CString("FreeType does not start"));
    return library;
}

std::string FindFontFile(const std::string& name)
{
    using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    FcChar8* file = nullptr;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    const bool known = found && FcPatternGetString(found.get(), FC_FILE, 0, &file) == FcResultMatch;
    return known ? reinterpret_cast<const char*>(file) : "";
}

int CoverageAt(const FT_Bitmap& bitmap, int x, int y)
{
    const bool inside = x >= 0 && y >= 0 && x < int(bitmap.width) && y < int(bitmap.rows);
    return inside ? bitmap.buffer[y * bitmap.pitch + x] : 0;
}

int CoverageAround(const FT_Bitmap& bitmap, int x, int y)
{
    int most = 0;
    for (int down = -kRim; down <= kRim; ++down)
        for (int across = -kRim; across <= kRim; ++across)
            most = std::max(most, CoverageAt(bitmap, x + across, y + down));
    return most;
}

CColor Mix(const CColor& from, const CColor& to, float share)
{
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share), 1.0f};
}

} // namespace

GlyphPainter::GlyphPainter(const Element& font)
    : m_font(font), m_freeType(StartFreeType(), FT_Done_FreeType),
      m_ascent(RoundToInt(font.Number("size") * kAscentPerSize)),
      m_lineHeight(RoundToInt(font.Number("size") * kLineHeightPerSize)), m_topColor(font.Color("color", "#ffffff")),
      m_bottomColor(font.Color("foot-color", font.Text("color", "#ffffff"))), m_rimColor(font.Color("rim", "#00000000"))
{
    for (const std::string& pattern : Split(font.Text("families"), ";"))
        m_faces.push_back(OpenFace(pattern));
}

GlyphPainter::Face GlyphPainter::OpenFace(const std::string& pattern) const
{
    FT_Face face = nullptr;
    if (FT_New_Face(m_freeType.get(), FindFontFile(pattern).c_str(), 0, &face) != 0)
        m_font.Fail("cannot open the font '%s'", pattern);
    FT_Set_Pixel_Sizes(face, 0, m_font.Integer("size"));
    return {face, FT_Done_Face};
}

FT_FaceRec_& GlyphPainter::LoadGlyph(char16_t character) const
{
    const bool lining = m_font.Text("figures", "") == "lining";
    for (const Face& face : m_faces)
    {
        const FT_UInt index = GlyphIndex(face.get(), character, lining);
        if (index != 0 &&
            FT_Load_Glyph(face.get(), index, FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP) == 0)
            return *face;
    }
    m_font.Fail("has no glyph for U+%04X", static_cast<unsigned>(character));
}

Glyph GlyphPainter::Paint(char16_t character) const
{
    FT_GlyphSlotRec& slot = *LoadGlyph(character).glyph;
    const float weight = m_font.Number("weight", 0.0f);
    const FT_Pos thickening = RoundToInt(weight * kUnitsPerPixel);
    FT_Outline_EmboldenXY(&slot.outline, thickening, thickening / 2);
    FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL);

    constexpr float kUnitsPerLinearPixel = 65536.0f;
    Glyph glyph{.picture = Picture(int(slot.bitmap.width) + 2 * kRim, int(slot.bitmap.rows) + 2 * kRim),
                .offsetX = slot.bitmap_left - kRim,
                .offsetY = m_ascent - slot.bitmap_top - kRim,
                .advance = RoundToInt(float(slot.linearHoriAdvance) / kUnitsPerLinearPixel + weight)};
    for (int y = 0; y < glyph.picture.height; ++y)
        for (int x = 0; x < glyph.picture.width; ++x)
            glyph.picture.At(x, y) = Shade(glyph.offsetY + y, CoverageAt(slot.bitmap, x - kRim, y - kRim),
                                           CoverageAround(slot.bitmap, x - kRim, y - kRim));
    return glyph;
}

uint32_t GlyphPainter::Shade(int yInLine, int fill, int rim) const
{
    const CColor ink =
        Mix(CColor::FromRGBA(m_topColor), CColor::FromRGBA(m_bottomColor), ClampUnit(float(yInLine) / float(m_ascent)));
    const CColor rimColor = CColor::FromRGBA(m_rimColor);
    const float inkAlpha = float(fill) / 255.0f;
    const float alpha = inkAlpha + float(rim) / 255.0f * rimColor.a * (1.0f - inkAlpha);

    CColor result = alpha > 0.0f ? Mix(rimColor, ink, inkAlpha / alpha) : rimColor.a > 0.0f ? rimColor : ink;
    result.a = alpha;
    return result.ToRGBA();
}

} // namespace Content
