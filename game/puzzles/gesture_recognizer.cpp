#include "game/puzzles/gesture_recognizer.h"

#include "engine/geometry/rect.h"

#include <algorithm>

using Engine::CVector2;
using Points = CGestureRecognizer::Points;

namespace
{

/// A stroke narrower or flatter than this is a line, and shows no symbol.
constexpr float kLeastStrokeExtent = 1e-6f;

Engine::CRectF GetExtent(const Points& points)
{
    Engine::CRectF extent = Engine::CRectF::FromPoints(points.front(), points.front());
    for (const CVector2& point : points)
        extent.Include(point);
    return extent;
}

void StretchOverUnitSquare(Points& points, const Engine::CRectF& extent)
{
    const CVector2 scale(1.0f / extent.Width(), 1.0f / extent.Height());
    for (CVector2& point : points)
        point = {(point.x - extent.left) * scale.x, (point.y - extent.top) * scale.y};
}

bool LiesAlong(const Points& points, const Points& others, float tolerance)
{
    return std::ranges::all_of(points, [&](const CVector2& point) {
        return std::ranges::any_of(
            others, [&](const CVector2& other) { return (point - other).LengthSquared() < tolerance * tolerance; });
    });
}

} // namespace

void CGestureRecognizer::AddSymbol(std::string_view name, std::span<const Points> templates)
{
    m_names.emplace_back(name);
    std::vector<Points>& symbol = m_symbols.emplace_back();
    for (Points points : templates)
    {
        // One without width or height could never match; however thin, any other is a shape.
        const Engine::CRectF extent = points.empty() ? Engine::CRectF() : GetExtent(points);
        if (extent.Width() == 0 || extent.Height() == 0)
            continue;
        StretchOverUnitSquare(points, extent);
        symbol.push_back(std::move(points));
    }
}

int32_t CGestureRecognizer::Recognize(Points stroke, int32_t requested) const
{
    if (stroke.size() < 2)
        return kNoSymbol;
    const Engine::CRectF extent = GetExtent(stroke);
    if (extent.Width() < kLeastStrokeExtent || extent.Height() < kLeastStrokeExtent)
        return kNoSymbol;
    StretchOverUnitSquare(stroke, extent);

    for (const float dividend : m_tuning.dividends)
    {
        const float tolerance = dividend / m_tuning.divider;
        const auto matches = [&](const Points& model) {
            return LiesAlong(model, stroke, tolerance) && LiesAlong(stroke, model, tolerance);
        };
        for (int32_t index = 0; index < std::ssize(m_symbols); ++index)
        {
            if ((requested == kNoSymbol || requested == index) && std::ranges::any_of(m_symbols[index], matches))
                return index;
        }
    }
    return kNoSymbol;
}
