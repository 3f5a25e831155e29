#include "game/common/tip_frame.h"

#include "engine/core/format.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

/// Between the text box and the balloon.
constexpr CPoint kTextInset{20, 10};
constexpr int32_t kWrapAllowance = 12;
constexpr int32_t kExtraWidth = 41;
constexpr int32_t kExtraHeight = 60;
constexpr int32_t kPictureGap = 16;
constexpr float kMinimumWidth = 100;

// The tail takes room on one side, so the contents shift with it.
constexpr int32_t kTextRiseBelow = 15;
constexpr int32_t kTextDropBelow = 14;
constexpr int32_t kContentShift = 10;

} // namespace

/// Draws the rows of one frame. Columns are measured from the side on which the left pieces end up.
class TipFrame::Painter
{
public:
    Painter(const TipFrame& frame, CDrawList& list, int32_t x, int32_t width)
        : m_frame(frame), m_list(list), m_x(x), m_width(width),
          m_flags(DrawFlag::Smooth | (frame.m_mirrored ? DrawFlag::MirrorX : 0) |
                  (frame.m_below ? DrawFlag::MirrorY : 0))
    {
    }

    void DrawRow(const Row& row, int32_t y, TipTail tailOfRow) const
    {
        const int32_t start = row.left->GetFrameWidth();
        const int32_t end = m_width - row.right->GetFrameWidth();
        const Piece tail = TailAt(tailOfRow);

        DrawPiece(row.left, 0, y, {1, 1});
        if (tail && tail->GetFrameWidth() < end - start)
        {
            const int32_t tailStart = start + (end - start - tail->GetFrameWidth()) / 2;
            const int32_t tailEnd = tailStart + tail->GetFrameWidth();
            DrawPiece(row.middle, start, y, {tailStart - start, 1});
            DrawPiece(tail, tailStart, y, {1, 1});
            DrawPiece(row.middle, tailEnd, y, {end - tailEnd, 1});
        }
        else
        {
            DrawPiece(row.middle, start, y, {end - start, 1});
        }
        DrawPiece(row.right, end, y, {1, 1});
    }

    void DrawBand(const Row& band, int32_t y, int32_t height) const
    {
        const int32_t start = band.left->GetFrameWidth();
        const int32_t end = m_width - band.right->GetFrameWidth();
        DrawSide(band.left, 0, y, height, TailAt(TipTail::Left));
        DrawSide(band.right, end, y, height, TailAt(TipTail::Right));
        DrawPiece(band.middle, start, y, {end - start, height});
    }

private:
    Piece TailAt(TipTail place) const { return m_frame.m_tail == place ? m_frame.m_tailPiece : nullptr; }

    void DrawSide(Piece edge, int32_t column, int32_t y, int32_t height, Piece tail) const
    {
        if (!tail || tail->GetFrameHeight() >= height)
            return DrawPiece(edge, column, y, {1, height});

        const int32_t above = (height - tail->GetFrameHeight()) / 2;
        const int32_t tailEnd = above + tail->GetFrameHeight();
        DrawPiece(edge, column, y, {1, above});
        DrawPiece(tail, column, y + above, {1, 1});
        DrawPiece(edge, column, y + tailEnd, {1, height - tailEnd});
    }

    void DrawPiece(Piece piece, int32_t column, int32_t y, CPoint scale) const
    {
        if (scale.x <= 0 || scale.y <= 0)
            return;
        const int32_t left = m_frame.m_mirrored ? m_width - column - piece->GetFrameWidth() * scale.x : column;
        m_list.DrawScaledIAtXYEx(*piece, m_x + left, y, scale.x, scale.y, m_flags);
    }

    const TipFrame& m_frame;
    CDrawList& m_list;
    int32_t m_x;
    int32_t m_width;
    DrawFlags m_flags;
};

void TipFrame::Setup(CGraphics& graphics, const CRect& frameRect, CSprFile& sprites, CRefPointer<CFont> font,
                     TipTail tail)
{
    m_graphics = &graphics;
    m_frameRect = frameRect;
    m_sprites = &sprites;
    m_font = std::move(font);
    LoadPieces(tail);
    m_screenSize = graphics.GetSize();
}

void TipFrame::LoadPieces(TipTail tail)
{
    if (!m_sprites || (m_piecesFile && tail == m_tail))
        return;

    const auto piece = [&](const char* name) -> Piece {
        return &m_sprites->GetAnimSprite(FormatString("tip_%s", name));
    };
    Row top{piece("left_top"), piece("top"), piece("right_top")};
    const Row band{piece("left"), piece("center"), piece("right")};
    Row bottom{piece("left_bottom"), piece("bottom"), piece("right_bottom")};
    Piece edgeTail = nullptr;

    const struct
    {
        TipTail tail;
        const char* name;
        Piece* slot;
    } footnotes[] = {
        {TipTail::LeftBottom, "left_bottom_footnote", &bottom.left},
        {TipTail::Left, "left_footnote", &edgeTail},
        {TipTail::Right, "right_footnote", &edgeTail},
        {TipTail::LeftTop, "left_top_footnote", &top.left},
        {TipTail::Top, "top_footnote", &edgeTail},
        {TipTail::RightTop, "right_top_footnote", &top.right},
        {TipTail::Bottom, "bottom_footnote", &edgeTail},
        {TipTail::RightBottom, "right_bottom_footnote", &bottom.right},
    };
    for (const auto& footnote : footnotes)
    {
        if (footnote.tail == tail)
            *footnote.slot = piece(footnote.name);
    }

    m_top = top;
    m_band = band;
    m_bottom = bottom;
    m_tailPiece = edgeTail;
    m_tail = tail;
    m_piecesFile = m_sprites;
}

void TipFrame::LayoutAround(BalloonRects& rects, TextFlags textFlags, bool minimumWidth) const
{
    CVector2 measured(0, 0);
    if (m_graphics)
    {
        CTextObject layout(*m_graphics);
        layout.SetFont(m_font);
        measured = layout.MeasureText(m_text, static_cast<float>(rects.text.Width() + kWrapAllowance), textFlags);
    }
    const CPoint size(FloatToInt(measured.x), FloatToInt(measured.y));
    const CPoint corner = rects.text.TopLeft() + kTextInset;
    rects.text = {corner.x, corner.y, corner.x + size.x + 1, corner.y + size.y + 1};

    const int32_t slack =
        minimumWidth ? FloatToInt(std::max(measured.x, kMinimumWidth)) : rects.balloon.Width() - rects.text.Width();
    int32_t height = rects.text.Height() + kExtraHeight;
    if (rects.hasPicture)
    {
        rects.picture.Offset(0, rects.text.bottom + kPictureGap - rects.picture.top);
        height += rects.picture.Height() + kPictureGap;
    }
    rects.balloon.right = rects.balloon.left + size.x + kExtraWidth + slack;
    rects.balloon.bottom = rects.balloon.top + height;
}

void TipFrame::PositionAt(BalloonRects& rects, bool chooseSide, int32_t x, int32_t y)
{
    if (chooseSide)
        return PositionOnSide(rects, x, y, y < m_screenSize.y / 2);
    m_mirrored = false;
    m_below = true;
    MoveTo(rects, x, y);
}

void TipFrame::PositionOnSide(BalloonRects& rects, int32_t x, int32_t y, bool below)
{
    PositionOnSides(rects, x, y, below, x > m_screenSize.x / 2);
}

void TipFrame::PositionOnSides(BalloonRects& rects, int32_t x, int32_t y, bool below, bool mirrored)
{
    m_mirrored = mirrored;
    m_below = below;
    MoveTo(rects, x, y);
}

void TipFrame::MoveTo(BalloonRects& rects, int32_t x, int32_t y) const
{
    const int32_t dx = m_mirrored ? x - rects.balloon.Width() - 2 * m_frameRect.left : x;
    const int32_t drop = m_below ? rects.balloon.bottom - m_frameRect.top : 0;
    rects.balloon.Offset(dx, y + m_frameRect.Height() - rects.balloon.Height() + drop);

    if (!rects.hasPicture)
    {
        rects.text.Offset(0, rects.picture.Height() - (m_below ? kTextRiseBelow : kContentShift));
    }
    else if (m_below)
    {
        rects.text.Offset(0, kTextDropBelow);
        rects.picture.Offset(0, -kContentShift);
    }
    else
    {
        rects.text.Offset(-kContentShift, 0);
        rects.picture.Offset(-kContentShift, -kContentShift);
    }
}

void TipFrame::Draw(CDrawList& list, int32_t x, int32_t y, int32_t width, int32_t height) const
{
    if (!m_piecesFile)
        return;
    const int32_t topHeight = m_top.left->GetFrameHeight();
    const int32_t bottomHeight = m_bottom.left->GetFrameHeight();
    const int32_t bandHeight = height - m_top.middle->GetFrameHeight() - m_bottom.middle->GetFrameHeight();

    const Painter painter(*this, list, x, width);
    painter.DrawRow(m_top, m_below ? y + height - topHeight : y, TipTail::Top);
    painter.DrawBand(m_band, y + (m_below ? bottomHeight : topHeight), bandHeight);
    painter.DrawRow(m_bottom, m_below ? y : y + height - bottomHeight, TipTail::Bottom);
    list.FlushIfAny();
}
