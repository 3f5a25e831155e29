#pragma once

#include "engine/core/color.h"
#include "engine/core/referenced.h"
#include "engine/geometry/matrix.h"
#include "engine/geometry/vector.h"
#include "engine/graphics/texture_manager.h"

#include <cstdint>

namespace Engine::Graphics
{

class CDrawParams;

/// Red in the lowest byte, alpha in the highest.
using PackedColor = std::uint32_t;

/// Multiplies the alpha byte, truncating and clamping.
constexpr PackedColor ApplyAlphaScale(PackedColor color, float factor)
{
    return WithAlpha(color, FloatToInt<std::uint8_t>(static_cast<float>(Engine::AlphaOf(color)) * factor));
}

using DrawFlags = std::uint32_t;

namespace DrawFlag
{
constexpr DrawFlags None = 0;
constexpr DrawFlags MirrorX = 0x1;
constexpr DrawFlags MirrorY = 0x2;
/// Linear filtering.
constexpr DrawFlags Smooth = 0x4;
/// Where the source window reaches beyond the frame, draw nothing, or fill with the colour.
constexpr DrawFlags HomeTileOnly = 0x8;
constexpr DrawFlags FillOtherTiles = 0x10;
/// Source alpha, inverse source alpha: what an item gets that names no blend.
constexpr DrawFlags AlphaBlend = 0x40;
/// One, one.
constexpr DrawFlags Add = 0x80;
/// One, inverse source alpha.
constexpr DrawFlags Premultiplied = 0x100;
/// Source alpha, one.
constexpr DrawFlags AddAlpha = 0x200;
constexpr DrawFlags Opaque = 0x400;
constexpr DrawFlags TileX = 0x800;
constexpr DrawFlags TileY = 0x1000;
/// The item is placed by its own transform.
constexpr DrawFlags Transformed = 0x80000000;

constexpr DrawFlags SmoothBlend = Smooth | AlphaBlend;
constexpr DrawFlags BlendMask = AlphaBlend | Add | Premultiplied | AddAlpha | Opaque;
constexpr DrawFlags TilingMask = HomeTileOnly | FillOtherTiles | TileX | TileY;
} // namespace DrawFlag

/// A source or clip rectangle. As a source, a negative size means the whole frame.
struct DrawRect
{
    float x = 0;
    float y = 0;
    float width = -1;
    float height = -1;
};

/// One 2D draw. Start from `CDrawParams::At` and chain what differs from the handle's template:
/// `list.Draw(sprite.At(x, y).Centered().Rotated(angle).Colored(color))`.
struct DrawItem
{
    static constexpr int kAllParts = -1;

    /// The handle that supplies the sprite. It is read during the draw call only.
    const CDrawParams* source = nullptr;
    /// What a handle without a sprite draws; without either, a rectangle of 1 x 1 times the scale.
    CRefPointer<CTextureHandle> texture;
    int frame = 0;
    int part = kAllParts;
    Geometry::CVector2 position{0, 0};
    DrawRect sourceRect;
    /// Radians, clockwise on screen. A turned frame is always placed by its centre.
    float angle = 0;
    Geometry::CVector2 scale{1, 1};
    /// Relative to the frame's centre.
    Geometry::CVector2 pivot{0, 0};
    Geometry::CMatrix23 transform;
    /// Put a part at its offset in the frame and crop it to the source rectangle.
    bool placeInFrame = true;
    bool centered = false;
    DrawFlags flags = DrawFlag::None;
    PackedColor color = kPackedWhite;

    /// Null without a texture, or once it has been given back.
    const CHardwareTexture* GetHardwareTexture() const { return texture ? texture->GetTexture() : nullptr; }

    DrawItem& Centered() { return Set(centered, true); }
    DrawItem& Rotated(float radians) { return Set(angle, radians); }
    DrawItem& Scaled(Geometry::CVector2 factors) { return Set(scale, factors); }
    DrawItem& Scaled(float x, float y) { return Set(scale, {x, y}); }
    DrawItem& Pivoted(Geometry::CVector2 point) { return Set(pivot, point); }
    DrawItem& Colored(PackedColor value) { return Set(color, value); }
    DrawItem& WithFrame(int index) { return Set(frame, index); }
    /// Replaces the flags.
    DrawItem& WithFlags(DrawFlags value) { return Set(flags, value); }
    DrawItem& Smooth() { return WithFlags(DrawFlag::Smooth); }
    DrawItem& Cropped(const DrawRect& rect) { return Set(sourceRect, rect); }
    DrawItem& Cropped(int x, int y, int width, int height)
    {
        return Cropped(
            {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)});
    }
    /// Centres the frame on the position and maps it through the matrix; replaces the flags.
    DrawItem& Transformed(const Geometry::CMatrix23& matrix, DrawFlags value)
    {
        return Set(transform, matrix).Centered().WithFlags(value | DrawFlag::Transformed);
    }

private:
    template <typename T>
    DrawItem& Set(T& field, const T& value)
    {
        field = value;
        return *this;
    }
};

} // namespace Engine::Graphics
