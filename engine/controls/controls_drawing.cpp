#include "engine/controls/controls_drawing.h"

#include "engine/controls/control_frame.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "sdk/place/place_object_node.h"

namespace Engine::Controls
{
namespace
{

/// The colours of the two rings of a three-dimensional border or edge.
struct RingColors
{
    uint32_t outerTopLeft;
    uint32_t innerTopLeft;
    uint32_t innerBottomRight;
    uint32_t outerBottomRight;
};

constexpr RingColors kRaisedBorder{Palette::Face, Palette::White, Palette::Shadow, Palette::Black};
constexpr RingColors kSunkenBorder{Palette::Shadow, Palette::Black, Palette::Face, Palette::White};
constexpr RingColors kPushedBorder{Palette::Black, Palette::Shadow, Palette::Shadow, Palette::Black};

void DrawBorder(CControlsDrawContext& context, const CRect& rect, const RingColors& colors)
{
    const auto [left, top, right, bottom] = rect;
    const auto [width, height] = rect.Size();
    context.Fill(left, top, width - 1, 1, colors.outerTopLeft);
    context.Fill(left, top + 1, 1, height - 2, colors.outerTopLeft);
    context.Fill(left + 1, top + 1, width - 2, 1, colors.innerTopLeft);
    context.Fill(left + 1, top + 2, 1, height - 3, colors.innerTopLeft);
    context.Fill(left, bottom - 1, width - 1, 1, colors.outerBottomRight);
    context.Fill(right - 1, top, 1, height, colors.outerBottomRight);
    context.Fill(left + 1, bottom - 2, width - 3, 1, colors.innerBottomRight);
    context.Fill(right - 2, top + 1, 1, height - 2, colors.innerBottomRight);
    context.Flush();
}

/// For each combination of Edge bits, the index of a colour of the look; negative where the ring has none.
using EdgeTable = std::array<int8_t, 16>;

// clang-format off
constexpr EdgeTable kInnerTopLeft     = {-1, -1, -1, -1, -1, 20, 20, -1, -1, 21, 21, -1, -1, -1, -1, -1};
constexpr EdgeTable kOuterTopLeft     = {-1, 22, 16, -1, 20, 22, 16, -1, 21, 22, 16, -1, -1, 22, 16, -1};
constexpr EdgeTable kInnerBottomRight = {-1, -1, -1, -1, -1, 16, 16, -1, -1, 22, 22, -1, -1, -1, -1, -1};
constexpr EdgeTable kOuterBottomRight = {-1, 21, 20, -1, 16, 21, 20, -1, 22, 21, 20, -1, -1, 21, 20, -1};
constexpr EdgeTable kSoftInnerTopLeft = {-1, -1, -1, -1, -1, 22, 22, -1, -1, 16, 16, -1, -1, -1, -1, -1};
constexpr EdgeTable kSoftOuterTopLeft = {-1, 20, 21, -1, 22, 20, 21, -1, 16, 20, 21, -1, -1, 20, 21, -1};
constexpr EdgeTable kMonoOuter        = {-1,  6,  6,  6,  5,  6,  6,  6,  5,  6,  6,  6,  5,  6,  6,  6};
constexpr EdgeTable kMonoInner        = {-1, -1, -1, -1, -1,  5,  5,  5, -1,  5,  5,  5, -1,  5,  5,  5};
constexpr EdgeTable kFlatOuter        = {-1, 16, 16, 16, 15, 16, 16, 16, 15, 16, 16, 16, 15, 16, 16, 16};
constexpr EdgeTable kFlatInner        = {-1, -1, -1, -1, -1, 15, 15, 15, -1, 15, 15, 15, -1, 15, 15, 15};
// clang-format on

constexpr uint32_t kBothOuter = Edge::RaisedOuter | Edge::SunkenOuter;
constexpr uint32_t kBothInner = Edge::RaisedInner | Edge::SunkenInner;

RingColors ChooseEdgeColors(const ControlsLook& look, uint32_t edge, uint32_t flags)
{
    const auto color = [&](const EdgeTable& table) {
        return table[edge] < 0 ? Palette::White : look.colors[static_cast<size_t>(table[edge])];
    };
    if (flags & EdgeFlag::Mono)
        return {color(kMonoOuter), color(kMonoInner), color(kMonoInner), color(kMonoOuter)};
    if (flags & EdgeFlag::Flat)
        return {color(kFlatOuter), color(kFlatInner), color(kFlatInner), color(kFlatOuter)};
    if (flags & EdgeFlag::Soft)
        return {color(kSoftOuterTopLeft), color(kSoftInnerTopLeft), color(kInnerBottomRight), color(kOuterBottomRight)};
    return {color(kOuterTopLeft), color(kInnerTopLeft), color(kInnerBottomRight), color(kOuterBottomRight)};
}

void DrawEdgeLines(CControlsDrawContext& context, const CRect& rect, const RingColors& colors, uint32_t flags)
{
    using namespace EdgeFlag;
    const auto [left, top, right, bottom] = rect;
    const auto [width, height] = rect.Size();
    const auto line = [&](uint32_t side, int32_t x, int32_t y, int32_t lineWidth, int32_t lineHeight, uint32_t color) {
        if (flags & side)
            context.Fill(x, y, lineWidth, lineHeight, color);
    };
    line(Top, left, top, width, 1, colors.outerTopLeft);
    line(Left, left, top, 1, height, colors.outerTopLeft);
    line(Bottom, left - 1, bottom - 1, width, 1, colors.outerBottomRight);
    line(Right, right - 1, top, 1, height, colors.outerBottomRight);

    // Where two sides meet, the inner lines give way to the outer ones.
    const auto corner = [flags](uint32_t sides) { return (flags & sides) == sides ? 1 : 0; };
    const int32_t topLeft = corner(Top | Left);
    const int32_t topRight = corner(Top | Right);
    const int32_t bottomLeft = corner(Bottom | Left);
    const int32_t bottomRight = corner(Bottom | Right);
    line(Top, left + topLeft, top + 1, width - topRight - topLeft, 1, colors.innerTopLeft);
    line(Left, left + 1, top + topLeft, 1, height - topLeft - bottomLeft, colors.innerTopLeft);
    line(Bottom, left + bottomLeft - 1, bottom - 2, width - bottomRight - bottomLeft, 1, colors.innerBottomRight);
    line(Right, right - 2, top + topRight, 1, height - bottomRight - topRight, colors.innerBottomRight);
}

bool CanFillMiddle(uint32_t edge, uint32_t flags)
{
    const bool contradictory = (edge & kBothInner) == kBothInner || (edge & kBothOuter) == kBothOuter;
    return !contradictory || (flags & (EdgeFlag::Flat | EdgeFlag::Mono)) != 0;
}

CRect GetMiddle(const CRect& rect, uint32_t edge, uint32_t flags)
{
    const int32_t rings = (kMonoOuter[edge] >= 0) + (kMonoInner[edge] >= 0);
    const auto inset = [&](uint32_t side) { return (flags & side) != 0 ? rings : 0; };
    return {rect.left + inset(EdgeFlag::Left), rect.top + inset(EdgeFlag::Top), rect.right - inset(EdgeFlag::Right),
            rect.bottom - inset(EdgeFlag::Bottom)};
}

} // namespace

CControlsDrawing::CControlsDrawing(CControlsManager& manager) : m_manager(manager) {}

void CControlsDrawing::DrawEdge(CControlsDrawContext& context, const CRect& rect, uint32_t edge, uint32_t flags)
{
    edge &= kBothOuter | kBothInner;
    const ControlsLook& look = m_manager.GetLook();
    DrawEdgeLines(context, rect, ChooseEdgeColors(look, edge, flags), flags);

    if ((flags & EdgeFlag::FillMiddle) && CanFillMiddle(edge, flags))
    {
        const LookColor color = flags & EdgeFlag::Mono ? LookColor::Window : LookColor::Face;
        context.Fill(GetMiddle(rect, edge, flags), look.GetColor(color));
    }
    if (!(flags & EdgeFlag::Adjust))
        context.Flush();
}

void CControlsDrawing::DrawCaptionBar(CControlsDrawContext& context, const CRect& rect)
{
    context.Fill(rect, Palette::Navy);
    context.Flush();
}

void CControlsDrawing::DrawButtonFace(CControlsDrawContext& context, const CRect& rect, bool pushed)
{
    context.Fill(Shrunk(rect, k3DBorderThickness), Palette::Face);
    DrawBorder(context, rect, pushed ? kPushedBorder : kRaisedBorder);
}

void CControlsDrawing::Draw3DBorder(CControlsDrawContext& context, const CRect& rect, bool sunken)
{
    DrawBorder(context, rect, sunken ? kSunkenBorder : kRaisedBorder);
}

void CControlsDrawing::PushClipRect(CControlsDrawContext& context, int32_t x, int32_t y, const CRect& rect)
{
    CControlsDrawContext::ClipState clip = context.GetClip();
    if (clip.enabled)
    {
        clip.origin += {x, y};
        clip.rect.Offset(-x, -y);
        clip.rect = clip.rect.ClippedTo(rect);
    }
    else
    {
        clip.origin = {x, y};
        clip.enabled = true;
    }
    context.PushClip(clip);
}

bool CControlsDrawing::PopClipRect(CControlsDrawContext& context)
{
    return context.PopClip();
}

CRect CControlsDrawing::GetPlaceObjectBounds(const CPlaceObjectNode& object)
{
    return object.GetPixelRect();
}

void CControlsDrawing::DrawPlaceObjectAt(CPlaceObjectNode& object, Graphics::CDrawList& list, int32_t x, int32_t y,
                                         float opacity)
{
    const CVector2 shift = (CPoint(x, y) - GetPlaceObjectBounds(object).TopLeft()).ToVector2();
    object.Draw(list, shift.x, shift.y, true, opacity);
}

} // namespace Engine::Controls
