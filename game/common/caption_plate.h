#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/text_object.h"

#include <string_view>

/// The one look in which every puzzle says that it is solved, in its frame or in a room: the large face on a dark
/// plate, which keeps it readable over a light board as over a dark one. Lines wider than `width` wrap.
struct CaptionPlate
{
    /// Of the plate, beyond its letters.
    static constexpr float kMarginX = 40;
    static constexpr float kMarginY = 14;

    Engine::Graphics::CGraphics& graphics;
    Engine::CRefPointer<Engine::Graphics::CFont> font;
    /// Three slices, drawn round the measured text; without them the text stands alone.
    const Engine::Graphics::CDrawParams* plate = nullptr;

    /// The widest that its lines may be for its plate to fit into that width.
    static float TextWidthWithin(float width) { return width - 2 * kMarginX; }

    /// Where the plate of that text stands when it is centred on the point.
    Engine::CRectF Measure(std::string_view text, Engine::CVector2 center, float width) const;
    /// The point nearest to `center` on which that plate lies within `bounds`; the middle of the bounds for one that is
    /// larger.
    Engine::CVector2 Fit(std::string_view text, Engine::CVector2 center, float width,
                         const Engine::CRectF& bounds) const;
    void Draw(std::string_view text, Engine::CVector2 center, float width, float alpha) const;
};
