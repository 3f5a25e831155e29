#include "tools/content/rasteriser.h"

#include "engine/core/color.h"

#include <cmath>
#include <librsvg/rsvg.h>

using namespace Engine;

namespace Content
{
namespace
{

const uint32_t* RowOf(cairo_surface_t& surface, int y)
{
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(&surface) +
                                             ptrdiff_t{y} * cairo_image_surface_get_stride(&surface));
}

/// Cairo's pixels are premultiplied and have blue lowest.
uint32_t FromCairo(uint32_t pixel)
{
    const uint8_t alpha = AlphaOf(pixel);
    pixel = SwapRedBlue(pixel);
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto restore = [&](int channel) { return std::min(255, (channel * 255 + alpha / 2) / alpha); };
    return PackRGBA(restore(RedOf(pixel)), restore(GreenOf(pixel)), restore(BlueOf(pixel)), alpha);
}

/// Gives clear pixels the colour of a visible neighbour, so that filtering brings no dark fringe.
void BleedEdges(Picture& picture)
{
    constexpr std::pair<int, int> kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            for (const auto& [across, down] : kNeighbours)
            {
                if (picture.At(x, y) != 0)
                    break;
                const uint32_t neighbour = picture.At(std::clamp(x + across, 0, picture.width - 1),
                                                      std::clamp(y + down, 0, picture.height - 1));
                if (AlphaOf(neighbour) != 0)
                    picture.At(x, y) = WithAlpha(neighbour, 0);
            }
}

void IncludeInk(cairo_surface_t& surface, CRect& ink)
{
    const int width = cairo_image_surface_get_width(&surface);
    for (int y = 0; y < cairo_image_surface_get_height(&surface); ++y)
    {
        const uint32_t* row = RowOf(surface, y);
        for (int x = 0; x < width; ++x)
            if (row[x] != 0)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
    }
}

Picture Crop(cairo_surface_t& surface, const CRect& part)
{
    Picture picture(part.Width(), part.Height());
    for (int y = 0; y < picture.height; ++y)
    {
        const uint32_t* row = RowOf(surface, part.top + y) + part.left;
        std::transform(row, row + picture.width, picture.Row(y), FromCairo);
    }
    BleedEdges(picture);
    return picture;
}

/// Each frame is the element with that one of its frames; the other children show in all of them.
std::vector<Element> SplitIntoFrames(const Element& element)
{
    std::vector<Element> frames;
    for (const Element& marked : element.children)
    {
        if (!marked.Has("d:frame"))
            continue;
        Element& frame = frames.emplace_back(Element{element.tag, element.attributes, {}, {}, element.origin});
        if (marked.Has("d:box"))
            frame.Set("d:box", marked.Text("d:box"));
        for (const Element& child : element.children)
            if (&child == &marked || !child.Has("d:frame"))
                frame.children.push_back(child);
    }
    return frames.empty() ? std::vector{element} : frames;
}

/// librsvg lets a symbol spill out of the rectangle that it is used in, but it does clip a nested picture.
void ClipSymbols(Element& element, const Library& library)
{
    for (Element& child : element.children)
        ClipSymbols(child, library);
    if (element.tag != "use" ||
        library.GetDefinition(element.Text("href").substr(1), element).Text("overflow", "") != "hidden")
        return;

    const std::pair<std::string, std::string> width = {"width", element.Text("width")};
    const std::pair<std::string, std::string> height = {"height", element.Text("height")};
    element.tag = "g";
    element.children = {{.tag = "svg",
                         .attributes = {{"x", element.Text("x", "0")}, {"y", element.Text("y", "0")}, width, height},
                         .children = {{.tag = "use", .attributes = {{"href", element.Text("href")}, width, height}}}}};
}

std::optional<CRect> StatedBox(const Element& element)
{
    if (!element.Has("d:box"))
        return std::nullopt;
    if (element.Text("d:box") == "own")
        return CRect::FromRectF(RectangleOf(element));
    const std::vector<float> box = element.Numbers("d:box", 4);
    return CRect::FromRectF({box[0], box[1], box[0] + box[2], box[1] + box[3]});
}

} // namespace

CRect CanvasOf(const Document& document)
{
    return {0, 0, document.root.Integer("width"), document.root.Integer("height")};
}

CRectF RectangleOf(const Element& element)
{
    const float x = element.Number("x", 0.0f);
    const float y = element.Number("y", 0.0f);
    return {x, y, x + element.Number("width"), y + element.Number("height")};
}

Surface MakeSurface(int width, int height)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface Paint(const Element& element, const Document& document, const CRect& area, float scale)
{
    if (area.Width() <= 0 || area.Height() <= 0)
        element.Fail("has an empty box");
    const int width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(area.Width()) * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(area.Height()) * scale)));

    // The definitions come first, so that an object that is named like one of them does not hide it.
    Element art{.tag = "g", .children = {document.library.CollectDefinitions(element), element}};
    ClipSymbols(art, document.library);
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{4}" height="{5}" viewBox="{0} {1} {2} {3}" )"
                    R"(color-interpolation-filters="sRGB" font-family="'EB Garamond 12'">{6}</svg>)",
                    area.left, area.top, area.Width(), area.Height(), width, height, art.ToXml(true));

    Surface surface = MakeSurface(width, height);
    const Painter painter(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport = {0.0, 0.0, double(width), double(height)};

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const uint8_t*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error))
    {
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        element.Fail("cannot be drawn: %s", error->message);
    }
    cairo_surface_flush(surface.get());
    return surface;
}

float ScaleOf(const Element& element)
{
    const float scale = element.Number("d:scale", 1.0f);
    if (!(scale > 0.0f && scale <= 1.0f))
        element.Fail("has a d:scale outside (0, 1]");
    return scale;
}

Picture ToPicture(cairo_surface_t& surface)
{
    return Crop(surface, {0, 0, cairo_image_surface_get_width(&surface), cairo_image_surface_get_height(&surface)});
}

Drawing Rasterise(const Element& element, const Document& document, const CRect& area)
{
    Drawing drawing;
    const std::vector<Element> frames = SplitIntoFrames(element);
    const float scale = ScaleOf(element);
    if (const std::optional<CRect> box = StatedBox(frames.front()))
    {
        drawing.box = *box;
        for (const Element& frame : frames)
            drawing.frames.push_back(ToPicture(*Paint(frame, document, StatedBox(frame).value_or(*box), scale)));
        return drawing;
    }
    if (scale != 1.0f)
        element.Fail("needs a d:box for its d:scale");

    std::vector<Surface> surfaces;
    CRect ink = {area.Width(), area.Height(), 0, 0};
    for (const Element& frame : frames)
        IncludeInk(*surfaces.emplace_back(Paint(frame, document, area)), ink);
    if (ink.right == 0)
        element.Fail("shows nothing on the canvas; give it a d:box if that is meant");

    drawing.box = {area.left + ink.left, area.top + ink.top, area.left + ink.right, area.top + ink.bottom};
    for (const Surface& surface : surfaces)
        drawing.frames.push_back(Crop(*surface, ink));
    return drawing;
}

} // namespace Content
