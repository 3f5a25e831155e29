#include "engine/graphics/text_object.h"

#include "engine/graphics/line_break.h"

#include <algorithm>
#include <cmath>

namespace Engine::Graphics
{
namespace
{

constexpr TextFlags kHorizontalFlags = TextFlag::Center | TextFlag::Right;
constexpr TextFlags kVerticalFlags = TextFlag::Bottom | TextFlag::VCenter;

bool IsLineEnd(char16_t character)
{
    return character == u'\n' || character == u'\r';
}

} // namespace

struct CTextObject::Request
{
    std::u16string_view text;
    Vector position;
    Vector boxSize;
    Vector scale;
    TextFlags flags;
    DrawFlags drawFlags;
};

/// A word, with the spaces that follow it, and the white space before it.
struct CTextObject::Segment
{
    enum class Start
    {
        SameLine,
        AfterLineEnd,
        Wrapped
    };

    Start start = Start::SameLine;
    float gap = 0;
    std::u16string_view text;
    float width = 0;
    /// From the start of its line.
    float x = 0;
};

CTextObject::CTextObject(CGraphics& graphics) : m_ownList(graphics), m_activeList(&m_ownList) {}

CTextObject::CTextObject(CDrawList& list) : m_ownList(list.GetGraphics()), m_activeList(&list) {}

CTextObject::~CTextObject()
{
    m_activeList->FlushIfAny();
}

void CTextObject::SetFont(CRefPointer<CFont> font)
{
    m_font = std::move(font);
    if (m_font)
        lineHeight = static_cast<float>(m_font->GetLineHeight());
}

void CTextObject::Layout(std::u16string_view text, Vector position, Vector boxSize, Vector scale, TextFlags flags,
                         DrawFlags drawFlags)
{
    const Request request{text.substr(0, text.find(u'\0')), position, boxSize, scale, flags, drawFlags};
    if (request.text.empty() || !m_font)
        return;
    m_pen = position;
    if ((flags & TextFlag::WordWrap) != 0)
        LayoutWrapped(request);
    else
        LayoutLines(request);
}

void CTextObject::Layout(std::string_view text, Vector position, Vector boxSize, Vector scale, TextFlags flags,
                         DrawFlags drawFlags)
{
    Layout(ToWide(text), position, boxSize, scale, flags, drawFlags);
}

void CTextObject::LayoutInRect(std::u16string_view text, float left, float top, float right, float bottom,
                               TextFlags flags, DrawFlags drawFlags)
{
    Layout(text, {left, top}, {right - left, bottom - top}, {1, 1}, flags, drawFlags);
}

void CTextObject::LayoutInRect(std::string_view text, float left, float top, float right, float bottom, TextFlags flags,
                               DrawFlags drawFlags)
{
    LayoutInRect(ToWide(text), left, top, right, bottom, flags, drawFlags);
}

CVector2 CTextObject::MeasureText(std::u16string_view text, float boxWidth, TextFlags flags)
{
    m_measuredSize = {};
    Layout(text, {0, 0}, {boxWidth, 0}, {1, 1}, (flags & ~kVerticalFlags) | TextFlag::MeasureOnly);
    return m_measuredSize;
}

CVector2 CTextObject::MeasureText(std::string_view text, float boxWidth, TextFlags flags)
{
    return MeasureText(ToWide(text), boxWidth, flags);
}

void CTextObject::Draw()
{
    for (const TextGlyph& glyph : glyphs)
    {
        glyph.handle->SetFrame(glyph.frame);
        m_activeList->DrawGlyph(*glyph.handle, glyph.position, glyph.pivot, glyph.angle, glyph.scale, glyph.color,
                                glyph.flags);
    }
}

void CTextObject::LayoutLines(const Request& request)
{
    AlignVertically(request, 1 + static_cast<int>(std::ranges::count(request.text, u'\n')));
    for (std::u16string_view rest = request.text;; StartNextLine(request))
    {
        const std::u16string_view line = rest.substr(0, rest.find(u'\n'));
        const float width = m_font->MeasureText(line, tabWidth, request.scale.x, letterSpacing);
        const float x = AlignLine(request, request.flags & kHorizontalFlags, width);
        m_pen.x = x + EmitGlyphs(request, {x, m_pen.y}, line);
        if (line.size() == rest.size())
            return;
        rest.remove_prefix(line.size() + 1);
    }
}

void CTextObject::LayoutWrapped(const Request& request)
{
    std::vector<Segment> segments = BuildWords(request);
    AlignVertically(request, BreakIntoLines(segments, request.boxSize.x));

    const auto startsLine = [](const Segment& segment) { return segment.start != Segment::Start::SameLine; };
    for (auto first = segments.begin(); first != segments.end();)
    {
        const auto next = std::find_if(first + 1, segments.end(), startsLine);
        if (startsLine(*first))
            StartNextLine(request);
        PlaceLine(request, {first, next}, next != segments.end() && next->start == Segment::Start::Wrapped);
        first = next;
    }
}

std::vector<CTextObject::Segment> CTextObject::BuildWords(const Request& request) const
{
    const std::u16string_view text = request.text;
    std::vector<LineBreak> breaks;
    ClassifyLineBreaks(text, breaks);

    std::vector<Segment> segments;
    for (std::size_t at = 0; at < text.size();)
    {
        Segment& segment = segments.emplace_back();
        for (; at < text.size() && (text[at] == u' ' || text[at] == u'\t') && breaks[at] != LineBreak::Prohibited; ++at)
            segment.gap += MeasureWord(text.substr(at, 1), request.scale.x);
        if (at < text.size() && IsLineEnd(text[at]))
        {
            segment.start = Segment::Start::AfterLineEnd;
            at += text.substr(at).starts_with(u"\r\n") ? 2 : 1;
        }

        const std::size_t wordStart = at;
        for (bool joined = true; joined && at < text.size() && !IsLineEnd(text[at]); ++at)
            joined = breaks[at] == LineBreak::Prohibited;
        segment.text = text.substr(wordStart, at - wordStart);
        segment.width = MeasureWord(segment.text, request.scale.x);
    }
    return segments;
}

// Unlike a whole line, a word is also spaced after its last character.
float CTextObject::MeasureWord(std::u16string_view word, float scale) const
{
    const bool spaced = !word.empty() && word.back() != u'\t';
    return m_font->MeasureText(word, tabWidth, scale, letterSpacing) +
           (spaced ? (m_font->GetTracking() + letterSpacing) * scale : 0);
}

int CTextObject::BreakIntoLines(std::span<Segment> segments, float boxWidth)
{
    int lineCount = 1;
    float lineWidth = 0;
    for (Segment& segment : segments)
    {
        if (segment.start == Segment::Start::SameLine && lineWidth != 0 &&
            lineWidth + segment.gap + segment.width > boxWidth)
            segment.start = Segment::Start::Wrapped;
        if (segment.start != Segment::Start::SameLine)
        {
            ++lineCount;
            lineWidth = 0;
        }
        segment.x = lineWidth == 0 ? 0 : lineWidth + segment.gap;
        lineWidth = segment.x + segment.width;
    }
    return lineCount;
}

void CTextObject::PlaceLine(const Request& request, std::span<Segment> words, bool wrapped)
{
    if ((request.flags & TextFlag::Justify) != 0 && wrapped && words.size() > 1)
        Justify(words, request.boxSize.x);
    // Asking for justification switches the other alignments off, also on the lines that it leaves alone.
    const float x =
        AlignLine(request, request.flags & (kHorizontalFlags | TextFlag::Justify), words.back().x + words.back().width);
    for (const Segment& word : words)
        m_pen.x = x + word.x + EmitGlyphs(request, {x + word.x, m_pen.y}, word.text);
}

void CTextObject::Justify(std::span<Segment> words, float boxWidth) const
{
    float room = boxWidth;
    for (const Segment& word : words)
        room -= word.width;
    const float gap = room / static_cast<float>(words.size() - 1);
    float x = 0;
    for (Segment& word : words)
    {
        word.x = snapToPixels ? std::floor(x) : x;
        x += word.width + gap;
    }
}

void CTextObject::AlignVertically(const Request& request, int lineCount)
{
    const auto lines = static_cast<float>(lineCount);
    const float blockHeight =
        ((m_font->GetLineGap() + lineSpacing) * (lines - 1) + lineHeight * lines) * request.scale.y;
    const float room = request.boxSize.y - blockHeight;
    if ((request.flags & TextFlag::VCenter) != 0)
        m_pen.y += std::floor(room / 2);
    else if ((request.flags & TextFlag::Bottom) != 0)
        m_pen.y += room;
}

float CTextObject::AlignLine(const Request& request, TextFlags alignment, float width) const
{
    const float room = request.boxSize.x - width;
    if (alignment == TextFlag::Center)
        return request.position.x + (snapToPixels ? std::floor(room / 2) : room / 2);
    return request.position.x + (alignment == TextFlag::Right ? room : 0);
}

void CTextObject::StartNextLine(const Request& request)
{
    m_pen = {request.position.x, m_pen.y + (m_font->GetLineGap() + lineHeight + lineSpacing) * request.scale.y};
}

float CTextObject::EmitGlyphs(const Request& request, Vector start, std::u16string_view characters)
{
    Vector pen = start;
    char16_t previous = u'\t';
    for (const char16_t character : characters)
    {
        if (character == u'\t')
            pen.x += tabWidth * request.scale.x;
        else
        {
            if (previous != u'\t')
                pen.x += (static_cast<float>(m_font->GetKerning(previous, character)) + m_font->GetTracking() +
                          letterSpacing) *
                         request.scale.x;
            pen.x += EmitGlyph(request, pen, m_font->GetGlyph(character, request.text));
        }
        previous = character;
    }
    return pen.x - start.x;
}

float CTextObject::EmitGlyph(const Request& request, Vector pen, const FontGlyph& glyph)
{
    const auto scaled = [&](int x, int y) {
        return Vector(request.scale.x * static_cast<float>(x), request.scale.y * static_cast<float>(y));
    };
    const FontPadding& letter = m_font->GetLetterPadding();
    const FontPadding& texture = m_font->GetTexturePadding();
    const Vector cell =
        scaled(letter.left + letter.right + glyph.advance, m_font->GetLineHeight() + letter.top + letter.bottom);
    const Vector corner =
        pen + scaled(letter.left + glyph.offsetX - texture.left, letter.top + glyph.offsetY - texture.top);
    CDrawParams& handle = m_font->GetGlyphHandle();

    if ((request.flags & TextFlag::MeasureOnly) != 0)
        m_measuredSize = {std::max(m_measuredSize.x, pen.x + cell.x), std::max(m_measuredSize.y, pen.y + cell.y)};
    else if (keepGlyphs)
        glyphs.push_back({corner, request.scale, pen + cell / 2, 0, &handle, glyph.frame, glyph.character, color,
                          request.drawFlags});
    else
    {
        handle.SetFrame(glyph.frame);
        m_activeList->Draw(handle.At(corner).Scaled(request.scale).Colored(color).WithFlags(request.drawFlags));
    }
    return cell.x;
}

} // namespace Engine::Graphics
