#include "engine/core/color.h"
#include "tools/content/encoder.h"
#include "tools/content/rasteriser.h"
#include "tools/content/stages.h"

#include <numbers>

using namespace Engine;

namespace Content
{
namespace
{

/// A child of the film's root. It is painted once; its d:alpha, d:x, d:y, d:zoom and d:angle are expressions of t.
struct Cel
{
    const Element* element;
    Surface surface;
};

void DrawCel(cairo_t* painter, const Cel& cel, const CRect& canvas, const Variables& time)
{
    const Element& element = *cel.element;
    const auto now = [&](const char* name, const char* atRest) {
        return Evaluate(element.Text(name, atRest), time, element);
    };
    const double alpha = now("d:alpha", "1");
    if (alpha <= 0.0)
        return;

    const std::vector<float> pivot =
        element.Has("d:pivot") ? element.Numbers("d:pivot", 2) : std::vector{canvas.right / 2.0f, canvas.bottom / 2.0f};
    const double zoom = now("d:zoom", "1");
    cairo_identity_matrix(painter);
    cairo_translate(painter, pivot[0] + now("d:x", "0"), pivot[1] + now("d:y", "0"));
    cairo_rotate(painter, now("d:angle", "0") * std::numbers::pi / 180.0);
    cairo_scale(painter, zoom, zoom);
    cairo_set_source_surface(painter, cel.surface.get(), -pivot[0], -pivot[1]);
    cairo_pattern_set_filter(cairo_get_source(painter), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(painter, alpha);
}

/// Planar 4:2:0. Luma keeps the full range, which is how the game's player shows it.
std::vector<uint8_t> ToYuv(const Picture& frame)
{
    const size_t lumaSize = frame.PixelCount();
    std::vector<uint8_t> planes(lumaSize * 3 / 2);
    uint8_t* luma = planes.data();
    uint8_t* blueDifference = luma + lumaSize;
    uint8_t* redDifference = blueDifference + lumaSize / 4;

    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
        {
            const uint32_t pixel = frame.At(x, y);
            const int brightness = (77 * RedOf(pixel) + 150 * GreenOf(pixel) + 29 * BlueOf(pixel)) / 256;
            *luma++ = static_cast<uint8_t>(brightness);
            if (x % 2 == 0 && y % 2 == 0)
            {
                *blueDifference++ = static_cast<uint8_t>(128 + (BlueOf(pixel) - brightness) * 126 / 256);
                *redDifference++ = static_cast<uint8_t>(128 + (RedOf(pixel) - brightness) * 148 / 256);
            }
        }
    return planes;
}

Products MakeFilm(const Document& document, const std::string& stem)
{
    const CRect canvas = CanvasOf(document);
    if (canvas.right % 2 != 0 || canvas.bottom % 2 != 0)
        document.root.Fail("a film's width and height must be even");

    std::vector<Cel> cels;
    for (const Element& element : document.root.children)
        cels.push_back({&element, Paint(element, document, canvas)});

    const int rate = document.root.Integer("d:fps");
    Encoder encoder(fmt::format("vpxenc --quiet --codec=vp8 --ivf --i420 --passes=1 --good --cpu-used=5 "
                                "--target-bitrate=2500 --width={} --height={} --fps={}/1",
                                canvas.right, canvas.bottom, rate));
    for (int index = 0; index <= document.root.Integer("d:seconds") * rate; ++index)
    {
        const Surface frame = MakeSurface(canvas.right, canvas.bottom);
        const Painter painter(cairo_create(frame.get()), cairo_destroy);
        cairo_paint(painter.get());
        for (const Cel& cel : cels)
            DrawCel(painter.get(), cel, canvas, {{"t", fmt::to_string(double(index) / rate)}});
        cairo_surface_flush(frame.get());
        encoder.Feed<uint8_t>(ToYuv(ToPicture(*frame)));
    }
    return {{stem + ".ivf", encoder.Finish()}};
}

} // namespace

Jobs PlanFilms(const Sources& sources)
{
    return sources.JobPerDocument("video", ".svg", MakeFilm);
}

} // namespace Content
