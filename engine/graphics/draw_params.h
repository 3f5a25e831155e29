#pragma once

#include "engine/graphics/draw_item.h"

namespace Engine::Graphics
{

class CGraphics;
class CSprFile;
namespace SprFile
{
class CAnimSprite;
}

inline Geometry::CVector2 ToVector(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// The drawable handle of an animated sprite, of a texture, or of a plain rectangle. It carries the template that every
/// draw starts from, and with it the current frame. Get a sprite's handle from its `CSprFile`.
class CDrawParams
{
public:
    using Vector = Geometry::CVector2;
    using Point = Geometry::CPoint;

    /// A bare handle: it draws its template's texture, or without one a rectangle whose size is the scale.
    explicit CDrawParams(CGraphics& graphics);
    /// Keeps the sprite's file alive.
    explicit CDrawParams(SprFile::CAnimSprite& sprite);
    ~CDrawParams();
    CDrawParams(const CDrawParams&) = delete;
    CDrawParams& operator=(const CDrawParams&) = delete;

    CGraphics& GetGraphics() const { return *m_graphics; }
    /// Both are null for a bare handle.
    CSprFile* GetSprFile() const;
    SprFile::CAnimSprite* GetAnimSprite() const { return m_sprite; }

    void SetTexture(CRefPointer<CTextureHandle> texture) { m_template.texture = std::move(texture); }

    /// 1 for a bare handle.
    int GetFrameCount() const;
    int GetFrame() const { return m_template.frame; }
    void SetFrame(int index) { m_template.frame = index; }
    /// Takes the index modulo the frame count; -1 is the last frame.
    void SetFrameWrapped(int index);
    /// Runs through the frames forwards, then backwards, as the counter grows.
    void SetFramePingPong(int counter);
    void SelectLastFrame() { SetFrame(GetFrameCount() - 1); }

    /// The size of a frame (negative: the current one), or of a bare handle's texture; 0 x 0 when there is none.
    Point GetFrameSize(int index = -1) const;
    int GetFrameWidth() const { return GetFrameSize().x; }
    int GetFrameHeight() const { return GetFrameSize().y; }

    /// A copy of the template, to be adjusted and drawn.
    DrawItem Item() const { return m_template; }
    DrawItem At(Vector position) const
    {
        DrawItem item = m_template;
        item.position = position;
        return item;
    }
    DrawItem At(Point position) const { return At(position.x, position.y); }
    DrawItem At(float x, float y) const { return At(Vector{x, y}); }
    DrawItem At(int x, int y) const { return At(ToVector(x, y)); }

    /// Draws at once, without touching the queue: whatever is still queued ends up above.
    void DrawNow(const DrawItem& item) const;

    // Shorthands for common immediate draws.
    void DrawNowFromRecord(float x, float y) const { DrawNow(At(x, y).Centered().Colored(kPackedWhite).Smooth()); }
    void DrawNowAtFXY(float x, float y, int sx, int sy, PackedColor color) const
    {
        DrawNow(At(x, y).Scaled(ToVector(sx, sy)).Colored(color).Smooth());
    }
    void DrawNowCenteredAtFPoint(Vector at, PackedColor color) const
    {
        DrawNow(At(at).Centered().Colored(color).WithFlags(DrawFlag::SmoothBlend));
    }
    void DrawNowCenteredAtFFromRecord(Vector at, float sx, float sy) const
    {
        DrawNow(At(at).Centered().Scaled(sx, sy).WithFlags(DrawFlag::SmoothBlend));
    }
    void DrawNowCenteredScaledXYAtF(Vector at, float sx, float sy, PackedColor color) const
    {
        DrawNow(At(at).Centered().Scaled(sx, sy).Colored(color).WithFlags(DrawFlag::SmoothBlend));
    }
    void DrawNowCenteredRotatedAtF(Vector at, float angle, PackedColor color) const
    {
        DrawNow(At(at).Centered().Rotated(angle).Colored(color).WithFlags(DrawFlag::SmoothBlend));
    }
    void DrawNowAdditiveAtFXY(float sx, float sy, PackedColor color) const
    {
        DrawNow(At(0, 0).Scaled(sx, sy).Colored(color).WithFlags(DrawFlag::AddAlpha));
    }
    void DrawNowCenteredScaledXYAtXY(int x, int y, float sx, float sy, PackedColor color) const
    {
        DrawNow(At(x, y).Centered().Scaled(sx, sy).Colored(color).Smooth());
    }
    void DrawNowAtXYFromParams(int sx, int sy, PackedColor color) const
    {
        DrawNow(At(0, 0).Scaled(ToVector(sx, sy)).Colored(color));
    }
    void DrawNowAtXYColored(int sx, int sy, PackedColor color) const
    {
        DrawNow(At(0, 0).Scaled(ToVector(sx, sy)).Colored(color).WithFlags(DrawFlag::AlphaBlend));
    }
    void DrawNowAtSmooth(Point scale, PackedColor color) const
    {
        DrawNow(At(0, 0).Scaled(ToVector(scale.x, scale.y)).Colored(color).Smooth());
    }
    void DrawNowAtColored(Point at, PackedColor color) const
    {
        DrawNow(At(at).Colored(color).WithFlags(DrawFlag::AlphaBlend));
    }
    void DrawNowCroppedAt(Point at, int width, int height, PackedColor color) const
    {
        DrawNow(At(at).Cropped(0, 0, width, height).Colored(color).WithFlags(DrawFlag::TileX | DrawFlag::AlphaBlend));
    }
    void DrawNowCenteredAt(Point at) const { DrawNow(At(at).Centered()); }
    void DrawNowCenteredAtFColored(Point at, PackedColor color) const
    {
        DrawNow(At(at).Centered().Colored(color).WithFlags(DrawFlag::SmoothBlend));
    }
    void DrawNowTransformed(const Geometry::CMatrix23& transform, PackedColor color, DrawFlags flags) const
    {
        DrawNow(Item().Transformed(transform, flags).Colored(color));
    }

private:
    friend class SprFile::CAnimSprite;

    CGraphics* m_graphics;
    /// Empty in the handle that the sprite itself owns.
    CRefPointer<CSprFile> m_heldFile;
    SprFile::CAnimSprite* m_sprite = nullptr;
    DrawItem m_template;
};

} // namespace Engine::Graphics
