#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/text_object.h"

/// Where a balloon's tail is. Any other value means none.
enum class TipTail : int32_t
{
    None = 0,
    LeftBottom = 1,
    Left = 2,
    Right = 3,
    LeftTop = 4,
    Top = 5,
    RightTop = 6,
    Bottom = 7,
    RightBottom = 8,
};

/// The rectangles that a balloon's layout works on.
struct BalloonRects
{
    Engine::CRect text{};
    Engine::CRect balloon{};
    /// Empty without a picture.
    Engine::CRect picture{};
    bool hasPicture = false;
};

/// The frame of speech bubbles, hints and tool tips: nine "tip_" sprites and a tail, with the text that it is sized
/// around. Edges and centre are one pixel long where they stretch.
class TipFrame
{
public:
    /// Throws Engine::CException for a missing piece. With an unchanged tail the pieces stay, whatever the file.
    void Setup(Engine::Graphics::CGraphics& graphics, const Engine::CRect& frameRect,
               Engine::Graphics::CSprFile& sprites, Engine::CRefPointer<Engine::Graphics::CFont> font, TipTail tail);
    void LoadPieces(TipTail tail);

    const Engine::CString& GetText() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    const Engine::CRefPointer<Engine::Graphics::CFont>& GetFont() const { return m_font; }
    void SetFont(Engine::CRefPointer<Engine::Graphics::CFont> font) { m_font = std::move(font); }
    const Engine::CRect& GetFrameRect() const { return m_frameRect; }

    /// The balloon lies left of, or below, its anchor and is drawn flipped accordingly.
    void SetMirrored(bool mirrored) { m_mirrored = mirrored; }
    void SetBelow(bool below) { m_below = below; }

    /// Sizes the rectangles around the text.
    void LayoutAround(BalloonRects& rects, Engine::Graphics::TextFlags textFlags, bool minimumWidth) const;
    /// Moves them to an anchor; with `chooseSide`, to the side of it that faces the middle of the screen.
    void PositionAt(BalloonRects& rects, bool chooseSide, int32_t x, int32_t y);
    /// Moves them to an anchor, below or above it as asked, and to the side of it that faces the middle of the screen.
    void PositionOnSide(BalloonRects& rects, int32_t x, int32_t y, bool below);
    /// The same, on the side of it that is asked: left of it when mirrored.
    void PositionOnSides(BalloonRects& rects, int32_t x, int32_t y, bool below, bool mirrored);
    /// The frame without the text; flushes the list. Draws nothing before `Setup`.
    void Draw(Engine::Graphics::CDrawList& list, int32_t x, int32_t y, int32_t width, int32_t height) const;

private:
    using Piece = const Engine::Graphics::CDrawParams*;
    class Painter;

    /// Puts the tip at the anchor, on the sides already chosen.
    void MoveTo(BalloonRects& rects, int32_t x, int32_t y) const;

    struct Row
    {
        Piece left = nullptr;
        Piece middle = nullptr;
        Piece right = nullptr;
    };

    Row m_top;
    Row m_band;
    Row m_bottom;
    /// Of an edge only: a corner's tail stands in for that corner.
    Piece m_tailPiece = nullptr;
    TipTail m_tail = TipTail::None;
    Engine::CRefPointer<Engine::Graphics::CSprFile> m_sprites;
    /// The file that the pieces belong to, which a later `Setup` may not have replaced.
    Engine::CRefPointer<Engine::Graphics::CSprFile> m_piecesFile;

    Engine::Graphics::CGraphics* m_graphics = nullptr;
    Engine::CRefPointer<Engine::Graphics::CFont> m_font;
    Engine::CString m_text;
    Engine::CRect m_frameRect;
    Engine::CPoint m_screenSize{1024, 768};
    bool m_mirrored = false;
    bool m_below = false;
};
