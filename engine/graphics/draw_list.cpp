#include "engine/graphics/draw_list.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/item_pieces.h"
#include "engine/graphics/render_queue.h"

namespace Engine::Graphics
{

void CDrawList::Draw(const DrawItem& item)
{
    RenderQueue& queue = m_graphics->GetRenderQueue();
    ForEachPiece(item, [&](const DrawItem& piece) { queue.Push(piece, *this); });
}

void CDrawList::Flush(bool sort)
{
    m_graphics->GetRenderQueue().Flush(*this, sort);
}

} // namespace Engine::Graphics
