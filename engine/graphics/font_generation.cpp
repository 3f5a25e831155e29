#include "engine/core/exception.h"
#include "engine/graphics/font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file_manager.h"
#include "platform/system_font.h"
#include "sdk/spr/spr_project.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <set>

namespace Engine::Graphics
{
namespace
{

constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr std::size_t kMaxFaceNameLength = 31;
/// FreeType measures in 64ths.
constexpr int kSubunits = 64;
constexpr char16_t kLastKernedCharacter = 0xFF;
constexpr const char* kGlyphSpriteName = "font";

[[noreturn]] void Fail(const char* reason)
{
    throw CException("Graphics::CGraphics::GenerateFont(...) : FAILED : %s", reason);
}

CBitmapData ToPicture(const FT_Bitmap& coverage)
{
    const bool subpixels = coverage.pixel_mode == FT_PIXEL_MODE_LCD;
    const auto width = static_cast<int>(subpixels ? coverage.width / 3 : coverage.width);
    const auto height = static_cast<int>(coverage.rows);
    if (width == 0 || height == 0 || (!subpixels && coverage.pixel_mode != FT_PIXEL_MODE_GRAY))
        return {1, 1};

    CBitmapData picture(width, height);
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* in = coverage.buffer + y * coverage.pitch;
        for (int x = 0; x < width; ++x, in += subpixels ? 3 : 1)
            picture.At(x, y) = subpixels ? PackPixel(in[0], in[1], in[2], (in[0] + in[1] + in[2]) / 3)
                                         : WithAlpha(kPackedWhite, in[0]);
    }
    return picture;
}

/// An installed face at one size.
class CTypeface
{
public:
    CTypeface(std::string_view name, float points)
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            Fail("FT_Init_FreeType");
        m_library.reset(library);

        m_file = Platform::ReadSystemFont(name.substr(0, kMaxFaceNameLength),
                                          FloatToInt(points * kDotsPerInch / kPointsPerInch));
        if (!m_file)
            Fail("GetFontData");
        if (FT_New_Memory_Face(library, m_file->data.data(), std::ssize(m_file->data), m_file->faceIndex, &m_face) != 0)
            Fail(m_file->faceIndex != 0 ? "Can't find TTC font face index" : "FT_New_Memory_Face");

        const int size = std::max(FloatToInt(points * kSubunits), kSubunits);
        FT_Set_Char_Size(m_face, size, size, kDotsPerInch, kDotsPerInch);
        FT_Select_Charmap(m_face, FT_ENCODING_UNICODE);
    }

    int GetAscent() const { return static_cast<int>(m_face->size->metrics.ascender / kSubunits); }
    int GetLineHeight() const { return GetAscent() - static_cast<int>(m_face->size->metrics.descender / kSubunits); }

    /// A character that the face lacks gets its missing-glyph outline.
    CBitmapData Render(CLocaleFont::Character& character) const
    {
        constexpr FT_Int32 kLoadFlags =
            FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH | FT_LOAD_RENDER;
        character.advance = 0;
        if (FT_Load_Char(m_face, character.symbol, kLoadFlags) != 0)
            return {1, 1};
        const FT_GlyphSlot glyph = m_face->glyph;
        FT_BBox box;
        FT_Outline_Get_CBox(&glyph->outline, &box);
        character.advance = std::max(static_cast<int>(glyph->metrics.horiAdvance / kSubunits), 0);
        character.offsetX = glyph->bitmap_left;
        character.offsetY = GetAscent() - FloatToInt(std::ceil(static_cast<double>(box.yMax) / kSubunits));
        return ToPicture(glyph->bitmap);
    }

    std::vector<KerningPair> FindKerning(const std::set<char16_t>& characters) const
    {
        const std::vector<char16_t> kerned(characters.begin(), characters.upper_bound(kLastKernedCharacter));
        std::vector<KerningPair> pairs;
        for (const char16_t first : kerned)
            for (const char16_t second : kerned)
            {
                FT_Vector kerning{};
                FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, first), FT_Get_Char_Index(m_face, second),
                               FT_KERNING_UNFITTED, &kerning);
                if (const int amount = RoundToInt(static_cast<double>(kerning.x) / kSubunits); amount != 0)
                    pairs.push_back({first, second, amount});
            }
        return pairs;
    }

private:
    std::optional<Platform::SystemFont> m_file;
    /// Closing the library closes the face.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, FT_Done_FreeType};
    FT_Face m_face = nullptr;
};

SprSDK::CSprProjectSprite& AddGlyphSprite(SprSDK::CSprProject& project)
{
    SprSDK::CompressionProfile& profile = SprSDK::CompressionProfile::GetDefault(project);
    profile.colorCodec = SprSDK::ColorCodec::Png;
    profile.colorQuality = 100;
    profile.border = true;
    return *project.AddSprite(kGlyphSpriteName);
}

} // namespace

CRefPointer<CFont> CGraphics::GenerateFont(std::string_view faceName, float points, std::u16string_view characters,
                                           SprResourceHolder& holder, std::string_view spriteFileName)
{
    const CTypeface typeface(faceName, points);
    const std::set<char16_t> symbols(characters.begin(), characters.end());
    CLocaleFont description{.sprite = kGlyphSpriteName,
                            .ascent = typeface.GetAscent(),
                            .height = typeface.GetLineHeight(),
                            .kerningPairs = typeface.FindKerning(symbols)};

    SprSDK::CSprProject project;
    SprSDK::CSprProjectSprite& sprite = AddGlyphSprite(project);
    for (const char16_t symbol : symbols)
        project.CreateSourceImage(sprite, typeface.Render(description.characters.emplace_back(symbol)));

    const auto file = MakeRef<CSprFile>(*this, spriteFileName);
    file->Build(project);
    file->CreateTextures();
    CRefPointer<CFont> font = CreateFont(*file, description);
    holder.Adopt(*file);
    return font;
}

} // namespace Engine::Graphics
