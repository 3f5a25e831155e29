#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/text_object.h"

#include <string_view>

namespace Engine::Controls
{

class CControlsDrawContext;

/// The width and the height of one line of text, in whole pixels; zero without a font.
CPoint MeasureLine(const Graphics::CFont* font, std::u16string_view text);

/// Lays UTF-8 text out in a box, at its natural size and with the text object's font and colour.
void DrawTextInBox(Graphics::CTextObject& textObject, std::string_view text, const CRect& box,
                   Graphics::TextFlags layoutFlags, Graphics::DrawFlags drawFlags = Graphics::DrawFlag::None);

/// Draws an item of a list or a menu: black, or white on `highlight` when it is selected.
void DrawItemLabel(CControlsDrawContext& context, Graphics::CFont* font, std::string_view text, const CRect& rect,
                   bool selected, uint32_t highlight, Graphics::DrawFlags flags = Graphics::DrawFlag::None);

} // namespace Engine::Controls
