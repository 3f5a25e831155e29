#include "engine/graphics/draw_list.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/item_pieces.h"
#include "engine/graphics/render_queue.h"

namespace Engine::Graphics
{

void CDrawList::Draw(const DrawItem& item)
{
    RenderQueue& queue = m_graphics->GetRenderQueue();
    // The flush culls and clips with this list's offset and clip, which hold until then.
    const auto limits = [&] {
        return QuadBuilder(*m_graphics, offset, clipEnabled ? std::optional(clip) : std::nullopt).GetUprightLimits();
    };
    ForEachPiece(item, limits, [&](const DrawItem& piece) { queue.Push(piece, *this); });
}

void CDrawList::Flush(bool sort)
{
    m_graphics->GetRenderQueue().Flush(*this, sort);
}

} // namespace Engine::Graphics
