#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/draw_params.h"

namespace Engine::Graphics
{

/// The handle through which 2D draws are queued. All lists of a graphics object share one queue, and a flush applies
/// the flushing list's offset and clip to everything in it: flush before changing them, and at the end of a pass.
class CDrawList
{
public:
    using Image = const CDrawParams&;
    using Vector = Geometry::CVector2;
    using Point = Geometry::CPoint;

    explicit CDrawList(CGraphics& graphics) : m_graphics(&graphics) {}

    CGraphics& GetGraphics() const { return *m_graphics; }

    Vector offset{0, 0};
    /// In the list's own coordinates. Rotated and transformed items ignore it.
    DrawRect clip;
    bool clipEnabled = false;
    /// Cuts what follows to the rectangle, of the list's own coordinates, and turns the cut on: with an empty
    /// rectangle nothing is drawn until `clipEnabled` is cleared again.
    void ClipTo(const Geometry::CRectF& rect)
    {
        clip = {rect.left, rect.top, rect.Width(), rect.Height()};
        clipEnabled = true;
    }
    /// Lets a flush group items by texture and blending, which changes the order in which they overlap.
    bool sortByTexture = true;

    /// Queues the item; a full queue is flushed first.
    void Draw(const DrawItem& item);

    /// Draws and empties the whole queue.
    void Flush(bool sort);
    void Flush() { Flush(sortByTexture); }
    void FlushIfAny() { Flush(); }

    // Shorthands for common draws. "AtF" takes a float position, "Ex" takes flags, "Smooth" filters linearly.
    void DrawScaledXYAtFXYColored(Image image, float x, float y, float sx, float sy, PackedColor color)
    {
        Draw(image.At(x, y).Scaled(sx, sy).Colored(color));
    }
    void DrawScaledXYAtFXYColoredEx(Image image, float x, float y, float sx, float sy, PackedColor color,
                                    DrawFlags flags)
    {
        Draw(image.At(x, y).Scaled(sx, sy).Colored(color).WithFlags(flags));
    }
    void DrawAtFEx(Image image, Vector at, DrawFlags flags) { Draw(image.At(at).WithFlags(flags)); }
    void DrawAtFColoredSmooth(Image image, Vector at, PackedColor color) { Draw(image.At(at).Colored(color).Smooth()); }
    /// Draws a column one pixel wide.
    void DrawCroppedAtFColoredSmooth(Image image, Vector at, int srcX, int srcY, int srcHeight, PackedColor color)
    {
        Draw(image.At(at).Cropped(srcX, srcY, 1, srcHeight).Colored(color).Smooth());
    }
    void DrawCenteredAtFColoredSmooth(Image image, Vector at, PackedColor color)
    {
        Draw(image.At(at).Centered().Colored(color).Smooth());
    }
    void DrawCenteredScaledXYAtFColoredSmooth(Image image, Vector at, float sx, float sy, PackedColor color)
    {
        Draw(image.At(at).Centered().Scaled(sx, sy).Colored(color).Smooth());
    }
    void DrawScaledAtFEx(Image image, Vector at, Vector scale, DrawFlags flags)
    {
        Draw(image.At(at).Scaled(scale).WithFlags(flags));
    }
    void DrawScaledAtFBlackSmooth(Image image, Vector at, Vector scale)
    {
        Draw(image.At(at).Scaled(scale).Colored(kPackedBlack).Smooth());
    }
    void DrawCenteredScaledAtFColoredSmooth(Image image, Vector at, Vector scale, PackedColor color)
    {
        Draw(image.At(at).Centered().Scaled(scale).Colored(color).Smooth());
    }
    void DrawCenteredRotatedAtFSmooth(Image image, Vector at, float angle)
    {
        Draw(image.At(at).Centered().Rotated(angle).Smooth());
    }
    void DrawCenteredRotatedAtFColoredEx(Image image, Vector at, float angle, PackedColor color, DrawFlags flags)
    {
        Draw(image.At(at).Centered().Rotated(angle).Colored(color).WithFlags(flags));
    }
    void DrawCenteredRotatedCroppedAtFColoredSmooth(Image image, Vector at, float angle, int width, int height,
                                                    PackedColor color)
    {
        Draw(image.At(at)
                 .Centered()
                 .Rotated(angle)
                 .Cropped(0, 0, width, height)
                 .Colored(color)
                 .WithFlags(DrawFlag::SmoothBlend));
    }
    void DrawCenteredRotatedScaledXYAtFColoredEx(Image image, Vector at, float angle, float sx, float sy,
                                                 PackedColor color, DrawFlags flags)
    {
        Draw(image.At(at).Centered().Rotated(angle).Scaled(sx, sy).Colored(color).WithFlags(flags));
    }
    void DrawCenteredRotatedScaledAtFColoredSmooth(Image image, Vector at, float angle, Vector scale, PackedColor color)
    {
        Draw(image.At(at).Centered().Rotated(angle).Scaled(scale).Colored(color).Smooth());
    }
    void DrawTransformed(Image image, Vector at, Vector pivot, float angle, float sx, float sy, const DrawRect& source,
                         PackedColor color, DrawFlags flags)
    {
        Draw(image.At(at)
                 .Centered()
                 .Pivoted(pivot)
                 .Rotated(angle)
                 .Scaled(sx, sy)
                 .Cropped(source)
                 .Colored(color)
                 .WithFlags(flags));
    }
    void DrawGlyph(Image image, Vector at, Vector pivot, float angle, Vector scale, PackedColor color, DrawFlags flags)
    {
        Draw(image.At(at).Centered().Pivoted(pivot).Rotated(angle).Scaled(scale).Colored(color).WithFlags(flags));
    }
    void DrawCroppedWithParam(Image image, const Geometry::CMatrix23& transform, const DrawRect& source,
                              PackedColor color, DrawFlags flags)
    {
        Draw(image.Item().Transformed(transform, flags).Cropped(source).Colored(color));
    }
    void DrawAtXYEx(Image image, int x, int y, DrawFlags flags) { Draw(image.At(x, y).WithFlags(flags)); }
    void DrawAtXYColored(Image image, int x, int y, PackedColor color) { Draw(image.At(x, y).Colored(color)); }
    void DrawAtXYColoredEx(Image image, int x, int y, PackedColor color, DrawFlags flags)
    {
        Draw(image.At(x, y).Colored(color).WithFlags(flags));
    }
    void DrawCroppedAtXYEx(Image image, int x, int srcX, int srcWidth, int srcHeight, DrawFlags flags)
    {
        Draw(image.At(x, 0).Cropped(srcX, 0, srcWidth, srcHeight).WithFlags(flags));
    }
    void DrawCroppedAtOriginColored(Image image, int width, int height, PackedColor color)
    {
        Draw(image.At(0, 0).Cropped(0, 0, width, height).Colored(color));
    }
    void DrawCroppedAtXYColoredEx(Image image, int x, int y, int width, int height, PackedColor color, DrawFlags flags)
    {
        Draw(image.At(x, y).Cropped(0, 0, width, height).Colored(color).WithFlags(flags));
    }
    void DrawScaledXYAtXYSmooth(Image image, int x, int y, float sx, float sy)
    {
        Draw(image.At(x, y).Scaled(sx, sy).Smooth());
    }
    void DrawScaledXYAtXYColoredSmooth(Image image, int x, int y, float sx, float sy, PackedColor color)
    {
        Draw(image.At(x, y).Scaled(sx, sy).Colored(color).Smooth());
    }
    void DrawCenteredScaledXYAtXY(Image image, int x, int y, float sx, float sy)
    {
        Draw(image.At(x, y).Centered().Scaled(sx, sy));
    }
    void DrawScaledAtXYEx(Image image, int x, int y, Vector scale, DrawFlags flags)
    {
        Draw(image.At(x, y).Scaled(scale).WithFlags(flags));
    }
    void DrawScaledAtOriginColored(Image image, Vector scale, PackedColor color)
    {
        Draw(image.At(0, 0).Scaled(scale).Colored(color));
    }
    void DrawScaledIAtXYEx(Image image, int x, int y, int sx, int sy, DrawFlags flags)
    {
        Draw(image.At(x, y).Scaled(ToVector(sx, sy)).WithFlags(flags));
    }
    void DrawScaledIAtXYColored(Image image, int x, int y, int sx, int sy, PackedColor color)
    {
        Draw(image.At(x, y).Scaled(ToVector(sx, sy)).Colored(color));
    }
    void DrawAt(Image image, Point at) { Draw(image.At(at)); }
    void DrawAtSmooth(Image image, Point at) { Draw(image.At(at).Smooth()); }
    void DrawAtColoredEx(Image image, Point at, PackedColor color, DrawFlags flags)
    {
        Draw(image.At(at).Colored(color).WithFlags(flags));
    }
    void DrawCroppedAtColoredEx(Image image, Point at, int srcX, int srcWidth, int srcHeight, PackedColor color,
                                DrawFlags flags)
    {
        Draw(image.At(at).Cropped(srcX, 0, srcWidth, srcHeight).Colored(color).WithFlags(flags));
    }
    void DrawCenteredAtColoredEx(Image image, Point at, PackedColor color, DrawFlags flags)
    {
        Draw(image.At(at).Centered().Colored(color).WithFlags(flags));
    }
    void DrawScaledXYAtColoredEx(Image image, Point at, float sx, float sy, PackedColor color, DrawFlags flags)
    {
        Draw(image.At(at).Scaled(sx, sy).Colored(color).WithFlags(flags));
    }
    void DrawCenteredScaledXYAtColoredSmooth(Image image, Point at, float sx, float sy, PackedColor color)
    {
        Draw(image.At(at).Centered().Scaled(sx, sy).Colored(color).Smooth());
    }
    void DrawCenteredScaledAtColoredSmooth(Image image, Point at, Vector scale, PackedColor color)
    {
        Draw(image.At(at).Centered().Scaled(scale).Colored(color).Smooth());
    }
    void DrawCenteredRotatedAtSmooth(Image image, Point at, float angle)
    {
        Draw(image.At(at).Centered().Rotated(angle).Smooth());
    }
    void DrawCenteredRotatedAtColoredSmooth(Image image, Point at, float angle, PackedColor color)
    {
        Draw(image.At(at).Centered().Rotated(angle).Colored(color).Smooth());
    }
    void DrawCenteredRotatedScaledXYAtColoredSmooth(Image image, Point at, float angle, float sx, float sy,
                                                    PackedColor color)
    {
        Draw(image.At(at).Centered().Rotated(angle).Scaled(sx, sy).Colored(color).WithFlags(DrawFlag::SmoothBlend));
    }
    void DrawCenteredRotatedScaledAtColoredSmooth(Image image, Point at, float angle, Vector scale, PackedColor color)
    {
        Draw(image.At(at).Centered().Rotated(angle).Scaled(scale).Colored(color).Smooth());
    }

private:
    CGraphics* m_graphics;
};

} // namespace Engine::Graphics
