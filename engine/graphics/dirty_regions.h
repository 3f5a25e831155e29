#pragma once

#include "engine/graphics/quad_recorder.h"
#include "engine/image/dirty_rect_grid.h"

namespace Engine::Graphics
{

/// Dirty-region mode: a frame's quads are recorded, compared with those of the frame that the back buffer holds, and
/// drawn only where something changed. The driver presents the dirty cells; the application then clears the grid.
class CDirtyRegions
{
public:
    explicit CDirtyRegions(CGraphics& graphics);

    CDirtyRectGrid& GetGrid() { return m_grid; }

    /// Adds a quad to the frame, with the graphics object's recorder blend state.
    void Record(const Quad& quad, CRefPointer<CTextureHandle> texture);
    /// Ends the frame. With three recorders it is compared with the frame two before, which a flipped buffer holds.
    void Redraw(bool threeRecorders);

    /// Forgets the recorded frames, so that the next one is drawn whole.
    void ClearRecorders();
    /// The same, with a clean grid fitted to the screen.
    void Reset();

private:
    void MarkMissing(const QuadRecorder& quads, const QuadRecorder& from);
    void RedrawQuad(const QuadRecord& record);

    CGraphics& m_graphics;
    CDirtyRectGrid m_grid;
    std::array<QuadRecorder, 3> m_recorders;
    QuadRecorder* m_current = &m_recorders[0];
    QuadRecorder* m_previous = &m_recorders[1];
    QuadRecorder* m_spare = &m_recorders[2];
    std::vector<UpdateRect> m_rects;
    std::vector<QuadVertex> m_triangles;
};

} // namespace Engine::Graphics
