#include "engine/graphics/quad_builder.h"

#include "engine/graphics/anim_sprite.h"
#include "engine/graphics/graphics.h"

#include <cmath>

namespace Engine::Graphics
{
namespace
{

using Corners = std::array<CVector2, 4>;

float Reciprocal(int size)
{
    return size == 0 ? 0 : 1 / static_cast<float>(size);
}

ImageRegion RegionOf(const SprSDK::CSpriteFrame& frame, const SprSDK::CSpritePart& part)
{
    CVector2 step(Reciprocal(part.image->GetWidth()), Reciprocal(part.image->GetHeight()));
    CVector2 uv(static_cast<float>(part.left) * step.x, static_cast<float>(part.top) * step.y);
    if (part.turned)
    {
        std::swap(step.x, step.y);
        std::swap(uv.x, uv.y);
    }
    return {ToVector(frame.width, frame.height),
            ToVector(part.x, part.y),
            ToVector(part.Width(), part.Height()),
            uv,
            step,
            part.turned,
            part.translucent};
}

ImageRegion RegionOf(const CHardwareTexture& texture)
{
    const CVector2 size = texture.GetSize().ToVector2();
    ImageRegion region{size, {}, size, {}, {Reciprocal(texture.GetWidth()), Reciprocal(texture.GetHeight())}};
    // Nothing is known of its texels, which may change at any time.
    region.translucent = true;
    return region;
}

/// What the source window shows of a part, along one axis.
struct Extent
{
    float window;
    /// Where the visible stretch starts, in the window and in the part.
    float inWindow;
    float inPart;
    float length;

    float FromWindowCenter() const { return window / 2 - inWindow; }
};

std::optional<Extent> CropPart(float window, float sourceStart, float partOffset, float partLength, bool mirrored)
{
    const float inPart = sourceStart - partOffset;
    const float room = inPart >= 0 ? window : inPart + window;
    if (partLength <= inPart || room < 0)
        return std::nullopt;
    const float inWindow = std::max(mirrored ? window - partLength - partOffset : -inPart, 0.0f);
    const float skipped = std::max(inPart, 0.0f);
    return Extent{window, inWindow, skipped, std::min(partLength - skipped, room)};
}

bool FindExtents(const ImageDraw& draw, Extent& x, Extent& y)
{
    const auto& [item, region] = draw;
    const DrawRect& source = item.sourceRect;
    const bool cropped = source.width >= 0 && source.height >= 0;
    const CVector2 window = cropped ? CVector2(source.width, source.height) : region.frameSize;
    if (!item.placeInFrame || (region.offsetInFrame == CVector2() && region.size == region.frameSize))
    {
        const CVector2 size = cropped ? window : region.size;
        x = {window.x, 0, source.x, size.x};
        y = {window.y, 0, source.y, size.y};
        return true;
    }
    const auto across =
        CropPart(window.x, source.x, region.offsetInFrame.x, region.size.x, (item.flags & DrawFlag::MirrorX) != 0);
    const auto down =
        CropPart(window.y, source.y, region.offsetInFrame.y, region.size.y, (item.flags & DrawFlag::MirrorY) != 0);
    if (!across || !down)
        return false;
    x = *across;
    y = *down;
    return true;
}

CRectF TexCoords(const ImageDraw& draw, const Extent& x, const Extent& y)
{
    const CVector2& step = draw.region.texelStep;
    const CVector2 start = draw.region.uv + CVector2(x.inPart * step.x, y.inPart * step.y);
    CRectF uv = CRectF::FromPoints(start, start + CVector2(x.length * step.x, y.length * step.y));
    if ((draw.item.flags & DrawFlag::MirrorX) != 0)
        std::swap(uv.left, uv.right);
    if ((draw.item.flags & DrawFlag::MirrorY) != 0)
        std::swap(uv.top, uv.bottom);
    return uv;
}

Corners CornersOf(const CRectF& rect)
{
    return {{{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}}};
}

CRectF UprightArea(const DrawItem& item, const Extent& x, const Extent& y, CVector2 scale)
{
    const CVector2 start =
        item.centered ? CVector2(-x.FromWindowCenter(), -y.FromWindowCenter()) : CVector2(x.inWindow, y.inWindow);
    const CVector2 topLeft = item.position + CVector2(scale.x * start.x, scale.y * start.y);
    return CRectF::FromPoints(topLeft, topLeft + CVector2(scale.x * x.length, scale.y * y.length));
}

Corners RotatedCorners(const DrawItem& item, const Extent& x, const Extent& y)
{
    const float sine = std::sin(item.angle);
    const float cosine = std::cos(item.angle);
    const CVector2 half(x.length / 2, y.length / 2);
    CVector2 toPivot;
    if (item.placeInFrame)
        toPivot = item.pivot - CVector2(item.scale.x * (x.inWindow + half.x - x.window / 2),
                                        item.scale.y * (y.inWindow + half.y - y.window / 2));
    const CVector2 center = item.position + item.pivot -
                            CVector2(cosine * toPivot.x - sine * toPivot.y, sine * toPivot.x + cosine * toPivot.y);
    const CVector2 across = item.scale.x * half.x * CVector2(cosine, sine);
    const CVector2 down = item.scale.y * half.y * CVector2(-sine, cosine);
    return {center - across - down, center + across - down, center + across + down, center - across + down};
}

Corners TransformedCorners(const DrawItem& item, const Extent& x, const Extent& y)
{
    Corners corners = CornersOf(UprightArea(item, x, y, item.centered ? CVector2(1, 1) : item.scale));
    if (item.centered)
        for (CVector2& corner : corners)
            corner = item.transform.TransformPoint(corner);
    return corners;
}

bool LiesOutside(const CRectF& area, const CRectF& bounds)
{
    return std::max(area.left, area.right) < bounds.left || std::min(area.left, area.right) > bounds.right ||
           std::max(area.top, area.bottom) < bounds.top || std::min(area.top, area.bottom) > bounds.bottom;
}

/// Moves both ends between the limits, and their texture coordinates in proportion.
void ClipEdges(float& start, float& end, float& uvStart, float& uvEnd, float low, float high)
{
    const float clippedStart = std::clamp(start, low, high);
    const float clippedEnd = std::clamp(end, low, high);
    if (clippedStart == start && clippedEnd == end)
        return;
    const float slope = (uvEnd - uvStart) / (end - start);
    uvStart += (clippedStart - start) * slope;
    uvEnd += (clippedEnd - end) * slope;
    start = clippedStart;
    end = clippedEnd;
}

} // namespace

VertexColorizer::VertexColorizer(const CGraphics& graphics)
    : m_alphaFactor(FloatToInt<std::uint32_t>(ClampUnit(graphics.GetDrawAlpha()) * kFullAlphaFactor)),
      m_swapRedAndBlue(!graphics.AreColorsInEngineOrder())
{
}

bool ImageDraw::Resolve(const CGraphics& graphics)
{
    if (graphics.GetMode().scaledOutput)
        item.flags |= DrawFlag::Smooth;
    if ((item.flags & DrawFlag::BlendMask) == 0)
        item.flags |= DrawFlag::AlphaBlend;

    const CDrawParams* handle = std::exchange(item.source, nullptr);
    const SprFile::CAnimSprite* sprite = handle ? handle->GetAnimSprite() : nullptr;
    if (!sprite)
    {
        if (const CHardwareTexture* texture = item.GetHardwareTexture())
            region = RegionOf(*texture);
        return true;
    }
    const SprSDK::CSpritePart* part = sprite->FindPart(item.frame, item.part);
    if (!part)
        return false;
    region = RegionOf(*sprite->FindFrame(item.frame), *part);
    item.texture = SprFile::CImage::Of(*part).texture;
    return true;
}

void ImageDraw::PrepareBlend(float drawAlpha)
{
    const bool solid = drawAlpha >= 1 && item.color >= kPackedBlack && !region.translucent;
    if (solid && (item.flags & DrawFlag::BlendMask) == DrawFlag::AlphaBlend)
        item.flags = (item.flags & ~DrawFlag::BlendMask) | DrawFlag::Opaque;
}

QuadBuilder::QuadBuilder(const CGraphics& graphics, CVector2 offset, std::optional<DrawRect> clip)
    : m_offset(offset), m_colorize(graphics)
{
    if (clip)
        m_clip = CRectF(clip->x, clip->y, clip->x + clip->width, clip->y + clip->height);
    const Geometry::CTransform2D& view = graphics.GetTransform2D();
    if (!view.isIdentity)
        m_view = view.matrix;
    if (graphics.IsCullingOffScreen() && view.isAxisAligned)
    {
        m_visible = graphics.GetVisibleRect();
        m_visible->Offset(-offset);
    }
}

bool QuadBuilder::CullAndClip(CRectF& area, CRectF& uv) const
{
    if (m_visible && LiesOutside(area, *m_visible))
        return false;
    if (!m_clip)
        return true;
    if (m_clip->IsEmpty() || LiesOutside(area, *m_clip))
        return false;
    ClipEdges(area.left, area.right, uv.left, uv.right, m_clip->left, m_clip->right);
    ClipEdges(area.top, area.bottom, uv.top, uv.bottom, m_clip->top, m_clip->bottom);
    return true;
}

bool QuadBuilder::Build(const ImageDraw& draw, Quad& quad) const
{
    const DrawItem& item = draw.item;
    Extent x{};
    Extent y{};
    if (!FindExtents(draw, x, y))
        return false;

    CRectF uv = TexCoords(draw, x, y);
    Corners corners;
    if (item.angle != 0)
        corners = RotatedCorners(item, x, y);
    else if ((item.flags & DrawFlag::Transformed) != 0)
        corners = TransformedCorners(item, x, y);
    else if (CRectF area = UprightArea(item, x, y, item.scale); CullAndClip(area, uv))
        corners = CornersOf(area);
    else
        return false;

    const Corners uvs = CornersOf(uv);
    const std::uint32_t color = m_colorize(item.color);
    for (std::size_t i = 0; i < quad.size(); ++i)
    {
        const CVector2 moved = corners[i] + m_offset;
        const CVector2 point = m_view ? m_view->TransformPoint(moved) : moved;
        const CVector2 texel = draw.region.turned ? CVector2(uvs[i].y, uvs[i].x) : uvs[i];
        quad[i] = {point.x, point.y, 0, color, texel.x, texel.y};
    }
    return true;
}

} // namespace Engine::Graphics
