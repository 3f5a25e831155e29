#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/line_batch.h"
#include "engine/graphics/text_object.h"

#include <vector>

namespace Engine::Controls
{

class CControlsManager;

/// What controls draw with: a draw list, lines and text that share an origin and a clip rectangle, both of which
/// follow the control being drawn.
class CControlsDrawContext
{
public:
    struct ClipState
    {
        CPoint origin; ///< The desktop position of (0, 0).
        CRect rect;    ///< Relative to the origin.
        bool enabled = false;
    };

    CControlsDrawContext(CControlsManager& manager, Graphics::CGraphics& graphics);

    CControlsManager& GetManager() const { return m_manager; }
    Graphics::CGraphics& GetGraphics() const { return m_drawList.GetGraphics(); }
    Graphics::CDrawList& GetDrawList() { return m_drawList; }
    Graphics::CLineList& GetLineList() { return m_lineList; }
    Graphics::CTextObject& GetTextObject() { return m_textObject; }

    const ClipState& GetClip() const { return m_clip; }
    /// Flushes what was queued under the old origin and clip, and hands the new ones to the draw list and the lines.
    void ApplyClip(const ClipState& clip);
    /// Saves the present state before applying the new one; see also CControlsDrawing::PushClipRect().
    void PushClip(const ClipState& clip);
    /// False when nothing was pushed.
    bool PopClip();
    /// Back to the desktop's origin, with nothing clipped and nothing pushed.
    void Reset();

    /// The desktop position that the rectangle of the control being drawn is relative to.
    CPoint GetBaseOffset() const { return m_baseOffset; }
    void SetBaseOffset(CPoint offset) { m_baseOffset = offset; }

    /// Queues a solid rectangle.
    void Fill(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color,
              Graphics::DrawFlags flags = Graphics::DrawFlag::None);
    void Fill(const CRect& rect, uint32_t color, Graphics::DrawFlags flags = Graphics::DrawFlag::None);
    /// Queues left-aligned text at its natural size. Without a font nothing is drawn.
    void DrawText(Graphics::CFont* font, std::u16string_view text, CPoint position, uint32_t color,
                  Graphics::DrawFlags flags = Graphics::DrawFlag::None);
    /// Adds a black point to the current strip of lines.
    void AddLinePoint(int32_t x, int32_t y);

    /// Blending by source alpha.
    void EnableBlend();
    void DisableBlend();
    void Flush() { m_drawList.FlushIfAny(); }

private:
    CControlsManager& m_manager;
    Graphics::CDrawList m_drawList;
    Graphics::CLineList m_lineList;
    Graphics::CTextObject m_textObject;
    Graphics::CDrawParams m_solid;
    std::vector<ClipState> m_clipStack;
    ClipState m_clip;
    CPoint m_baseOffset;
};

} // namespace Engine::Controls
