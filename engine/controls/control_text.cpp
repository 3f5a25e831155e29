#include "engine/controls/control_text.h"

#include "engine/controls/controls_look.h"
#include "engine/controls/draw_context.h"
#include "engine/core/float_to_int.h"

namespace Engine::Controls
{
namespace
{

constexpr float kTabWidth = 16.0f;
// Keeps a sum that fell just short of a whole number from losing a pixel.
constexpr float kRoundingSlack = 0.0001f;

} // namespace

CPoint MeasureLine(const Graphics::CFont* font, std::u16string_view text)
{
    if (!font)
        return {};
    return {FloatToInt(font->MeasureText(text, kTabWidth) + kRoundingSlack), font->GetLineHeight()};
}

void DrawTextInBox(Graphics::CTextObject& textObject, std::string_view text, const CRect& box,
                   Graphics::TextFlags layoutFlags, Graphics::DrawFlags drawFlags)
{
    textObject.Layout(text, box.TopLeft().ToVector2(), box.Size().ToVector2(), {1.0f, 1.0f}, layoutFlags, drawFlags);
}

void DrawItemLabel(CControlsDrawContext& context, Graphics::CFont* font, std::string_view text, const CRect& rect,
                   bool selected, uint32_t highlight, Graphics::DrawFlags flags)
{
    if (selected)
        context.Fill(rect, highlight, flags);
    context.DrawText(font, ToWide(text), rect.TopLeft(), selected ? Palette::White : Palette::Black, flags);
    context.Flush();
}

} // namespace Engine::Controls
