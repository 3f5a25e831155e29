#include "engine/controls/controls_drawing.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"

#include <span>

namespace Engine::Controls
{
namespace
{

using Graphics::CFont;

constexpr CPoint kGlyphSizeWithoutFont(10, 10);
constexpr CPoint kRoomAroundGlyph(6, 3);

// Characters of the symbol font, by the glyph number of a FrameState; 0 where a number has none.
constexpr char16_t kCaptionGlyphs[] = {u'r', u'2', u'1', u'0', u's'};
constexpr char16_t kScrollGlyphs[] = {u'5', u'6', u'3', u'4', 0, u'7'};

/// A check box or a radio button is put together from glyphs of different colours.
struct ButtonGlyphs
{
    char16_t background;
    std::array<char16_t, 4> rim;
    char16_t tick;
};

constexpr ButtonGlyphs kRadioGlyphs{u'n', {u'j', u'k', u'l', u'm'}, u'i'};
constexpr ButtonGlyphs kCheckGlyphs{u'g', {u'c', u'd', u'e', u'f'}, u'b'};
constexpr std::array<uint32_t, 4> kRimColors = {Palette::Shadow, Palette::White, Palette::Black, Palette::Face};

char16_t ChooseGlyph(FrameControl type, uint32_t state)
{
    std::span<const char16_t> glyphs;
    if (type == FrameControl::Caption)
        glyphs = kCaptionGlyphs;
    else if (type == FrameControl::Scroll)
        glyphs = kScrollGlyphs;
    const size_t index = state & FrameState::GlyphMask;
    return index < glyphs.size() ? glyphs[index] : u'\0';
}

CPoint MeasureGlyph(const CFont* font, char16_t glyph)
{
    return font ? CPoint(font->GetCharAdvance(glyph), font->GetLineHeight()) : kGlyphSizeWithoutFont;
}

CPoint Center(CPoint size, const CRect& rect)
{
    return rect.TopLeft() + (rect.Size() - size) / 2;
}

void DrawGlyph(CControlsDrawContext& context, char16_t glyph, CPoint position, uint32_t color)
{
    CFont* symbols = context.GetManager().GetSymbolFont();
    if (!symbols)
        return;

    const CRefPointer<CFont> textFont = context.GetTextObject().GetFont();
    context.EnableBlend();
    context.DrawText(symbols, {&glyph, 1}, position, color);
    context.Flush();
    context.DisableBlend();
    context.GetTextObject().SetFont(textFont);
}

uint32_t ChooseEdgeFlags(uint32_t state)
{
    if (state & FrameState::Mono)
        return EdgeFlag::AllSides | EdgeFlag::Mono | EdgeFlag::Adjust;

    const uint32_t flags = EdgeFlag::AllSides | (state & FrameState::Flat ? EdgeFlag::Flat : 0);
    if (state & FrameState::Checked)
        return flags | EdgeFlag::Soft | EdgeFlag::Adjust;
    return state & FrameState::Transparent ? flags : flags | EdgeFlag::FillMiddle;
}

} // namespace

void CControlsDrawing::DrawFrameControl(CControlsDrawContext& context, CRect& rect, FrameControl type, uint32_t state)
{
    if (type == FrameControl::Button)
        return DrawButtonGlyphs(context, rect, state);

    const char16_t glyph = ChooseGlyph(type, state);
    const CPoint size = MeasureGlyph(m_manager.GetSymbolFont(), glyph);
    if (state & FrameState::MeasureOnly)
    {
        if (glyph)
            rect = {0, 0, size.x + kRoomAroundGlyph.x, size.y + kRoomAroundGlyph.y};
        return;
    }

    const bool sunken = (state & (FrameState::Flat | FrameState::Pushed | FrameState::Checked)) != 0;
    DrawEdge(context, rect, sunken ? Edge::Sunken : Edge::Raised, ChooseEdgeFlags(state));
    const CPoint push = state & FrameState::Pushed ? CPoint(1, 1) : CPoint();
    if (glyph)
        DrawGlyph(context, glyph, Center(size, rect) + push, Palette::Black);
    context.Flush();
}

void CControlsDrawing::DrawButtonGlyphs(CControlsDrawContext& context, CRect& rect, uint32_t state)
{
    const bool radio = (state & FrameState::GlyphMask) == FrameState::ButtonRadio;
    const ButtonGlyphs& glyphs = radio ? kRadioGlyphs : kCheckGlyphs;
    const CPoint size = MeasureGlyph(m_manager.GetSymbolFont(), glyphs.background);
    if (state & FrameState::MeasureOnly)
    {
        rect = {0, 0, size.x, size.y};
        return;
    }

    const CPoint position = Center(size, rect);
    if (!(state & FrameState::Inactive))
        DrawGlyph(context, glyphs.background, position, Palette::White);
    for (size_t layer = 0; layer < glyphs.rim.size(); ++layer)
        DrawGlyph(context, glyphs.rim[layer], position, kRimColors[layer]);
    if (state & FrameState::Checked)
        DrawGlyph(context, glyphs.tick, position, Palette::Black);
}

CRect CControlsDrawing::MeasureFrameControl(FrameControl type, uint32_t state)
{
    CRect rect;
    DrawFrameControl(m_manager.GetDrawContext(), rect, type, state | FrameState::MeasureOnly);
    return rect;
}

} // namespace Engine::Controls
