#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/font.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine::Graphics
{

using TextFlags = std::uint32_t;

namespace TextFlag
{
constexpr TextFlags None = 0;
constexpr TextFlags Center = 0x1;
constexpr TextFlags Right = 0x2;
/// With `WordWrap`: stretches the lines that were wrapped.
constexpr TextFlags Justify = 0x4;
constexpr TextFlags Bottom = 0x10;
constexpr TextFlags VCenter = 0x20;
constexpr TextFlags WordWrap = 0x40;
/// Nothing is drawn or kept; the measured size grows instead.
constexpr TextFlags MeasureOnly = 0x100;
} // namespace TextFlag

/// A placed glyph, kept for an effect to animate.
struct TextGlyph
{
    /// Layout leaves the top-left corner and an absolute pivot; an effect turns them into a centre and a relative one.
    Geometry::CVector2 position{0, 0};
    Geometry::CVector2 scale{1, 1};
    Geometry::CVector2 pivot{0, 0};
    float angle = 0;
    /// The font's handle: the record must not outlive the font.
    CDrawParams* handle = nullptr;
    int frame = 0;
    char16_t character = 0;
    PackedColor color = kPackedWhite;
    DrawFlags flags = DrawFlag::None;
};

/// Lays text out in a box and queues its glyphs in a draw list, or keeps them, or only measures them.
/// Destroying it flushes the queue. Without a font it does nothing.
class CTextObject
{
public:
    using Vector = Geometry::CVector2;

    /// Draws through a list of its own.
    explicit CTextObject(CGraphics& graphics);
    /// Draws through the given list, which must outlive it.
    explicit CTextObject(CDrawList& list);
    CTextObject(const CTextObject&) = delete;
    CTextObject& operator=(const CTextObject&) = delete;
    ~CTextObject();

    PackedColor color = kPackedWhite;
    float tabWidth = 16;
    float letterSpacing = 0;
    float lineSpacing = 0;
    /// Taken from the font by `SetFont`.
    float lineHeight = 0;
    /// Floors centred and justified positions.
    bool snapToPixels = true;
    /// Layout appends to `glyphs` instead of queuing draws.
    bool keepGlyphs = false;
    std::vector<TextGlyph> glyphs;

    void SetFont(CRefPointer<CFont> font);
    const CRefPointer<CFont>& GetFont() const { return m_font; }
    CDrawList& GetDrawList() const { return *m_activeList; }

    /// The text ends at its first NUL, if it has one.
    void Layout(std::u16string_view text, Vector position, Vector boxSize, Vector scale = {1, 1},
                TextFlags flags = TextFlag::None, DrawFlags drawFlags = DrawFlag::None);
    /// The same for UTF-8.
    void Layout(std::string_view text, Vector position, Vector boxSize, Vector scale = {1, 1},
                TextFlags flags = TextFlag::None, DrawFlags drawFlags = DrawFlag::None);
    void LayoutInRect(std::u16string_view text, float left, float top, float right, float bottom,
                      TextFlags flags = TextFlag::None, DrawFlags drawFlags = DrawFlag::None);
    void LayoutInRect(std::string_view text, float left, float top, float right, float bottom,
                      TextFlags flags = TextFlag::None, DrawFlags drawFlags = DrawFlag::None);

    /// How far right and down the text reaches from the corner of a box of this width.
    Vector MeasureText(std::u16string_view text, float boxWidth, TextFlags flags = TextFlag::None);
    Vector MeasureText(std::string_view text, float boxWidth, TextFlags flags = TextFlag::None);

    /// Queues the kept glyphs, after an effect or a zoom has been applied to them.
    void Draw();

private:
    struct Request;
    struct Segment;

    void LayoutLines(const Request& request);
    void LayoutWrapped(const Request& request);
    std::vector<Segment> BuildWords(const Request& request) const;
    float MeasureWord(std::u16string_view word, float scale) const;
    /// Returns the number of lines.
    static int BreakIntoLines(std::span<Segment> segments, float boxWidth);
    void Justify(std::span<Segment> words, float boxWidth) const;
    void PlaceLine(const Request& request, std::span<Segment> words, bool wrapped);
    void AlignVertically(const Request& request, int lineCount);
    float AlignLine(const Request& request, TextFlags alignment, float width) const;
    void StartNextLine(const Request& request);
    /// Both return the advance.
    float EmitGlyphs(const Request& request, Vector start, std::u16string_view characters);
    float EmitGlyph(const Request& request, Vector pen, const FontGlyph& glyph);

    CRefPointer<CFont> m_font;
    CDrawList m_ownList;
    CDrawList* m_activeList;
    Vector m_pen{0, 0};
    Vector m_measuredSize{0, 0};
};

} // namespace Engine::Graphics
