#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform
{
class Window;

/// Right and bottom are excluded.
struct PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

/// A picture in ordinary memory, parts of which are copied to a window without any 3D device.
/// It must not outlive its window.
class WindowSurface
{
public:
    /// A black picture that is shown scaled into `viewport`, with black around it. The window must have been made
    /// without a pixel format. Null when the memory cannot be had.
    static std::unique_ptr<WindowSurface> Create(Window& window, int width, int height, const PixelRect& viewport);
    /// Whether the desktop takes pictures from memory for this window.
    static bool IsSupported(Window& window);

    /// Packed rows from top to bottom and one spare row; blue is the lowest byte and the highest is never shown.
    std::uint32_t* GetPixels() { return m_pixels.data(); }

    /// Shows these parts of the picture, which must lie within it. A window that has lost its content gets it all.
    void CopyToWindow(std::span<const PixelRect> rects);
    /// Makes the next copy paint the whole window.
    void ForgetWindowContent() { m_windowIsPainted = false; }

private:
    /// The two neighbouring pixels of the picture that a pixel of the viewport lies between, along one axis.
    struct Tap
    {
        int first;
        int second;
        /// Of the second, out of 256.
        std::uint32_t weight;
    };

    WindowSurface(Window& window, int width, int height, const PixelRect& viewport);

    static std::vector<Tap> MakeTaps(int pictureSize, int viewportSize);
    /// The part of the window that shows a part of the picture.
    PixelRect ToWindow(const PixelRect& rect) const;
    /// The colours of one row of an area of the window; valid until the next call.
    const std::uint32_t* ComposeRow(const PixelRect& area, int y);

    Window& m_window;
    int m_width;
    int m_height;
    PixelRect m_viewport;
    bool m_scaled;
    bool m_windowIsPainted = false;
    std::vector<std::uint32_t> m_pixels;
    std::vector<Tap> m_columns;
    std::vector<Tap> m_rows;
    std::vector<std::uint32_t> m_mixedRow;
    std::vector<std::uint32_t> m_scaledRow;
};
} // namespace Platform
