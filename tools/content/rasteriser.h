#pragma once

#include "engine/geometry/rect.h"
#include "engine/image/bitmap_data.h"
#include "tools/content/library.h"

#include <cairo.h>

namespace Content
{

using Picture = Engine::Graphics::CBitmapData;
using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Painter = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// An element turned into pixels: one picture, or one for each child that is marked d:frame.
struct Drawing
{
    /// Where the frames lie in the document.
    Engine::CRect box;
    std::vector<Picture> frames;
};

/// (0, 0, width, height) of the document's root.
Engine::CRect CanvasOf(const Document& document);
/// From the attributes x, y, width and height.
Engine::CRectF RectangleOf(const Element& element);

Surface MakeSurface(int width, int height);
/// Paints what the element shows inside the area, at that fraction of its size.
Surface Paint(const Element& element, const Document& document, const Engine::CRect& area, float scale = 1.0f);
Picture ToPicture(cairo_surface_t& surface);

/// The box is the element's d:box ("x y width height", or "own" for its own rectangle), else what it covers of the
/// area. An element that covers nothing fails. With d:scale the frames are that fraction of the box, which then needs
/// to be stated.
Drawing Rasterise(const Element& element, const Document& document, const Engine::CRect& area);

/// The element's d:scale: how much smaller than its box its frames are stored.
float ScaleOf(const Element& element);

} // namespace Content
