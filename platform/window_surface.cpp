#include "platform/window_surface.h"

#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace Platform
{
namespace
{
constexpr std::uint32_t kFullWeight = 256;
constexpr std::int64_t kMaxPixelCount = std::int64_t{1} << 28;

SDL_Surface* GetNativeSurface(Window& window)
{
    // Left to itself SDL would go through OpenGL, which may be the very thing that does not work.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(window.GetNative());
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

std::uint32_t Mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight)
{
    const auto mix = [&](std::uint32_t channels) {
        return ((first & channels) * (kFullWeight - weight) + (second & channels) * weight) / kFullWeight & channels;
    };
    return mix(0xFF00FF) | mix(0x00FF00);
}

void WriteRow(SDL_Surface& surface, int x, int y, const std::uint32_t* colors, int count)
{
    auto* target = static_cast<std::byte*>(surface.pixels) + y * surface.pitch + x * surface.format->BytesPerPixel;
    SDL_ConvertPixels(count, 1, SDL_PIXELFORMAT_XRGB8888, colors, count * static_cast<int>(sizeof *colors),
                      surface.format->format, target, surface.pitch);
}
} // namespace

bool WindowSurface::IsSupported(Window& window)
{
    return GetNativeSurface(window) != nullptr;
}

std::unique_ptr<WindowSurface> WindowSurface::Create(Window& window, int width, int height, const PixelRect& viewport)
{
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > kMaxPixelCount || viewport.IsEmpty())
        return nullptr;
    try
    {
        return std::unique_ptr<WindowSurface>(new WindowSurface(window, width, height, viewport));
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

WindowSurface::WindowSurface(Window& window, int width, int height, const PixelRect& viewport)
    : m_window(window), m_width(width), m_height(height), m_viewport(viewport),
      m_scaled(viewport.Width() != width || viewport.Height() != height), m_pixels(width * (height + 1)),
      m_columns(MakeTaps(width, viewport.Width())), m_rows(MakeTaps(height, viewport.Height())), m_mixedRow(width),
      m_scaledRow(viewport.Width())
{
}

std::vector<WindowSurface::Tap> WindowSurface::MakeTaps(int pictureSize, int viewportSize)
{
    std::vector<Tap> taps;
    for (int index = 0; index < viewportSize; ++index)
    {
        const double position = std::max((index + 0.5) * pictureSize / viewportSize - 0.5, 0.0);
        const int first = static_cast<int>(position);
        taps.push_back({first, std::min(first + 1, pictureSize - 1),
                        static_cast<std::uint32_t>((position - first) * kFullWeight)});
    }
    return taps;
}

PixelRect WindowSurface::ToWindow(const PixelRect& rect) const
{
    const auto begin = [](const std::vector<Tap>& taps, int from) {
        return static_cast<int>(std::ranges::lower_bound(taps, from, {}, &Tap::second) - taps.begin());
    };
    const auto end = [](const std::vector<Tap>& taps, int to) {
        return static_cast<int>(std::ranges::lower_bound(taps, to, {}, &Tap::first) - taps.begin());
    };
    const PixelRect area = m_scaled ? PixelRect{begin(m_columns, rect.left), begin(m_rows, rect.top),
                                                end(m_columns, rect.right), end(m_rows, rect.bottom)}
                                    : rect;
    return {area.left + m_viewport.left, area.top + m_viewport.top, area.right + m_viewport.left,
            area.bottom + m_viewport.top};
}

const std::uint32_t* WindowSurface::ComposeRow(const PixelRect& area, int y)
{
    const int left = area.left - m_viewport.left;
    if (!m_scaled)
        return &m_pixels[(y - m_viewport.top) * m_width + left];

    const std::span<const Tap> columns = std::span(m_columns).subspan(left, area.Width());
    const Tap row = m_rows[y - m_viewport.top];
    const std::uint32_t* upper = &m_pixels[row.first * m_width];
    const std::uint32_t* lower = &m_pixels[row.second * m_width];
    for (int x = columns.front().first, last = columns.back().second; x <= last; ++x)
        m_mixedRow[x] = Mix(upper[x], lower[x], row.weight);
    std::ranges::transform(columns, m_scaledRow.begin(), [&](const Tap& column) {
        return Mix(m_mixedRow[column.first], m_mixedRow[column.second], column.weight);
    });
    return m_scaledRow.data();
}

void WindowSurface::CopyToWindow(std::span<const PixelRect> rects)
{
    SDL_Surface* surface = GetNativeSurface(m_window);
    if (!surface)
        return;

    // SDL replaces its surface whenever the window changes size; a new one lacks this mark.
    const bool everything = !m_windowIsPainted || surface->userdata != this;
    surface->userdata = this;
    m_windowIsPainted = true;
    const PixelRect whole{0, 0, m_width, m_height};
    if (everything)
    {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        rects = {&whole, 1};
    }

    std::vector<SDL_Rect> changed;
    for (const PixelRect& rect : rects)
    {
        const PixelRect area = Intersect(ToWindow(rect), {0, 0, surface->w, surface->h});
        if (area.IsEmpty())
            continue;
        for (int y = area.top; y < area.bottom; ++y)
            WriteRow(*surface, area.left, y, ComposeRow(area, y), area.Width());
        changed.push_back({area.left, area.top, area.Width(), area.Height()});
    }

    if (everything)
        SDL_UpdateWindowSurface(m_window.GetNative());
    else if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(m_window.GetNative(), changed.data(), static_cast<int>(changed.size()));
}
} // namespace Platform
