#pragma once

#include "engine/graphics/draw_item.h"
#include "engine/graphics/quad_builder.h"

#include <functional>

namespace Engine::Graphics
{

using PieceSink = std::function<void(const DrawItem&)>;

/// The most pieces that one item is cut into: tiles of a few pixels each over the largest screens.
constexpr double kMostPieces = 1 << 16;

/// True for a sprite item that is tiled or whose frame has several parts.
bool NeedsExpansion(const DrawItem& item);
/// Hands over an item for every visible piece: part by part, row by row, column by column. Of an upright item of more
/// pieces than the render queue holds, only the tiles that can meet the limits are cut, since the quad builder would
/// drop the others. An item that would still make more than kMostPieces is refused: it draws nothing, and the log
/// says so.
void ExpandParts(const DrawItem& item, const UprightLimits& limits, const PieceSink& sink);

/// Calls `sink` with the item itself when one quad can show it, else with its pieces. `limits` is called only for
/// an item that is cut.
template <class Limits, class Sink>
void ForEachPiece(const DrawItem& item, const Limits& limits, const Sink& sink)
{
    if (NeedsExpansion(item))
        ExpandParts(item, limits(), std::ref(sink));
    else
        sink(item);
}

} // namespace Engine::Graphics
