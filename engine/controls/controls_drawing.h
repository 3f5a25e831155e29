#pragma once

#include "engine/geometry/rect.h"

#include <cstdint>

class CPlaceObjectNode;

namespace Engine::Graphics
{
class CDrawList;
}

namespace Engine::Controls
{

class CControlsDrawContext;
class CControlsManager;

/// The two rings of an edge.
namespace Edge
{
inline constexpr uint32_t RaisedOuter = 1;
inline constexpr uint32_t SunkenOuter = 2;
inline constexpr uint32_t RaisedInner = 4;
inline constexpr uint32_t SunkenInner = 8;

inline constexpr uint32_t Raised = RaisedOuter | RaisedInner;
inline constexpr uint32_t Sunken = SunkenOuter | SunkenInner;
} // namespace Edge

/// Which sides of an edge are drawn, and how.
namespace EdgeFlag
{
inline constexpr uint32_t Left = 1;
inline constexpr uint32_t Top = 2;
inline constexpr uint32_t Right = 4;
inline constexpr uint32_t Bottom = 8;
inline constexpr uint32_t FillMiddle = 0x800;
inline constexpr uint32_t Soft = 0x1000;
inline constexpr uint32_t Adjust = 0x2000; ///< More drawing follows: no flush at the end.
inline constexpr uint32_t Flat = 0x4000;
inline constexpr uint32_t Mono = 0x8000;

inline constexpr uint32_t AllSides = Left | Top | Right | Bottom;
} // namespace EdgeFlag

enum class FrameControl
{
    None = 0,
    Caption = 1,
    Scroll = 3,
    Button = 4,
};

/// The state of a frame control: one glyph of its type, and any of the flags.
namespace FrameState
{
inline constexpr uint32_t CaptionClose = 0;
inline constexpr uint32_t CaptionRestore = 1;
inline constexpr uint32_t CaptionMaximize = 2;
inline constexpr uint32_t CaptionMinimize = 3;
inline constexpr uint32_t CaptionHelp = 4;

inline constexpr uint32_t ScrollUp = 0;
inline constexpr uint32_t ScrollDown = 1;
inline constexpr uint32_t ScrollLeft = 2;
inline constexpr uint32_t ScrollRight = 3;
inline constexpr uint32_t ScrollDropDown = 5;

inline constexpr uint32_t ButtonCheck = 0;
inline constexpr uint32_t ButtonRadio = 4;

inline constexpr uint32_t GlyphMask = 0x1F;

inline constexpr uint32_t Inactive = 0x100;
inline constexpr uint32_t Pushed = 0x200;
inline constexpr uint32_t Checked = 0x400;
inline constexpr uint32_t Transparent = 0x800;
inline constexpr uint32_t MeasureOnly = 0x2000;
inline constexpr uint32_t Flat = 0x4000;
inline constexpr uint32_t Mono = 0x8000;
} // namespace FrameState

/// The primitives of the classic look. Rectangles are relative to the context's origin.
class CControlsDrawing
{
public:
    /// The frame control states that the reflection registry knows.
    enum CFrameControlDrawingFlags : int32_t
    {
        C_DFCS_CAPTIONCLOSE = FrameState::CaptionClose,
    };

    explicit CControlsDrawing(CControlsManager& manager);
    virtual ~CControlsDrawing() = default;

    virtual void DrawEdge(CControlsDrawContext& context, const CRect& rect, uint32_t edge, uint32_t flags);
    virtual void DrawCaptionBar(CControlsDrawContext& context, const CRect& rect);
    virtual void DrawButtonFace(CControlsDrawContext& context, const CRect& rect, bool pushed);
    virtual void Draw3DBorder(CControlsDrawContext& context, const CRect& rect, bool sunken);
    /// With FrameState::MeasureOnly nothing is drawn and `rect` receives the control's natural size.
    /// The glyphs come from the manager's symbol font and are left out when there is none.
    virtual void DrawFrameControl(CControlsDrawContext& context, CRect& rect, FrameControl type, uint32_t state);
    /// The natural size of a frame control, as a rectangle at (0, 0).
    CRect MeasureFrameControl(FrameControl type, uint32_t state);

    /// Moves the origin by (x, y) and narrows the clip to `rect`, which is relative to the new origin.
    /// While clipping is off, the origin becomes (x, y) and the clip rectangle stays. Either way clipping is then on.
    static void PushClipRect(CControlsDrawContext& context, int32_t x, int32_t y, const CRect& rect);
    /// Undoes the last push; false when there is none.
    static bool PopClipRect(CControlsDrawContext& context);

    /// The unrotated box of a place object, in whole pixels.
    static CRect GetPlaceObjectBounds(const CPlaceObjectNode& object);
    /// Draws a place object so that the top left corner of its bounds lands on (x, y).
    static void DrawPlaceObjectAt(CPlaceObjectNode& object, Graphics::CDrawList& list, int32_t x, int32_t y,
                                  float opacity);

private:
    void DrawButtonGlyphs(CControlsDrawContext& context, CRect& rect, uint32_t state);

    CControlsManager& m_manager;
};

} // namespace Engine::Controls
