#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/quad.h"

#include <optional>

namespace Engine::Graphics
{

/// Where the picture of an item lies, in its frame and in its texture.
struct ImageRegion
{
    Geometry::CVector2 frameSize{1, 1};
    Geometry::CVector2 offsetInFrame;
    Geometry::CVector2 size{1, 1};
    /// The top-left texture coordinates and their step per pixel, along the frame's axes.
    Geometry::CVector2 uv;
    Geometry::CVector2 texelStep{1, 1};
    bool turned = false;
    bool translucent = false;
};

/// An item of one part with all it needs from its sprite, so that the sprite may go while the item waits.
struct ImageDraw
{
    explicit ImageDraw(const DrawItem& drawItem) : item(drawItem) {}

    DrawItem item;
    ImageRegion region;

    /// Completes the flags and looks the part and its texture up; false when the sprite has no such part.
    bool Resolve(const CGraphics& graphics);
    /// Switches an item to opaque drawing when blending would change nothing.
    void PrepareBlend(float drawAlpha);
};

/// What an upright item, neither turned nor transformed, must meet to be drawn: each rectangle that is given, in the
/// list's coordinates. An empty clip lets nothing through.
struct UprightLimits
{
    std::optional<Geometry::CRectF> visible;
    std::optional<Geometry::CRectF> clip;
};

/// Makes quads under the graphics object's current view transform, draw alpha and culling.
class QuadBuilder
{
public:
    explicit QuadBuilder(const CGraphics& graphics, Geometry::CVector2 offset = {}, std::optional<DrawRect> clip = {});

    /// False when nothing of the item is visible.
    bool Build(const ImageDraw& draw, Quad& quad) const;
    /// Where `Build` culls and clips upright items.
    UprightLimits GetUprightLimits() const { return {m_visible, m_clip}; }

private:
    bool CullAndClip(Geometry::CRectF& area, Geometry::CRectF& uv) const;

    Geometry::CVector2 m_offset;
    std::optional<Geometry::CRectF> m_clip;
    std::optional<Geometry::CRectF> m_visible;
    std::optional<Geometry::CMatrix23> m_view;
    VertexColorizer m_colorize;
};

} // namespace Engine::Graphics
