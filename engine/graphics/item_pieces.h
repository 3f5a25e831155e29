#pragma once

#include "engine/graphics/draw_item.h"

#include <functional>

namespace Engine::Graphics
{

using PieceSink = std::function<void(const DrawItem&)>;

/// True for a sprite item that is tiled or whose frame has several parts.
bool NeedsExpansion(const DrawItem& item);
/// Hands over an item for every visible piece: part by part, row by row, column by column.
void ExpandParts(const DrawItem& item, const PieceSink& sink);

/// Calls `sink` with the item itself when one quad can show it, else with its pieces.
template <class Sink>
void ForEachPiece(const DrawItem& item, const Sink& sink)
{
    if (NeedsExpansion(item))
        ExpandParts(item, std::ref(sink));
    else
        sink(item);
}

} // namespace Engine::Graphics
