#include "engine/graphics/item_pieces.h"

#include "engine/graphics/anim_sprite.h"

#include <cmath>
#include <optional>

namespace Engine::Graphics
{
namespace
{

/// The stretch of a part that one tile shows, along one axis.
struct Stretch
{
    float inWindow;
    float inPart;
    float length;
};

/// How copies of the frame fill the source window along one axis.
struct Tiling
{
    Tiling(int frameLength, float sourceStart, float windowLength, bool fromWrappedOrigin)
        : frame(static_cast<float>(frameLength)), window(windowLength), wrappedStart(std::fmod(sourceStart, frame))
    {
        if (wrappedStart < 0)
            wrappedStart += frame;
        const float first = std::floor((fromWrappedOrigin ? -wrappedStart : sourceStart) / frame);
        const float end = std::ceil((fromWrappedOrigin ? window : window + sourceStart) / frame);
        count = FloatToInt(end - first);
        home = FloatToInt(-first);
    }

    std::optional<Stretch> Cut(int tile, int partOffset, int partLength) const
    {
        const float start = static_cast<float>(tile) * frame - wrappedStart + static_cast<float>(partOffset);
        const float hiddenBefore = std::max(-start, 0.0f);
        const float hiddenAfter = std::max(start + static_cast<float>(partLength) - window, 0.0f);
        const float length = static_cast<float>(partLength) - hiddenAfter - hiddenBefore;
        return length > 0 ? std::optional(Stretch{std::max(start, 0.0f), hiddenBefore, length}) : std::nullopt;
    }

    float frame;
    float window;
    float wrappedStart;
    int count;
    /// The tile that holds the frame in its own place.
    int home;
};

/// Maps the source window onto the screen, as the whole item would be placed.
class Placement
{
public:
    Placement(const DrawItem& item, CVector2 window)
        : m_item(item), m_centered(item.centered || item.angle != 0), m_mirrorX((item.flags & DrawFlag::MirrorX) != 0),
          m_mirrorY((item.flags & DrawFlag::MirrorY) != 0)
    {
        const float sine = std::sin(item.angle);
        const float cosine = std::cos(item.angle);
        m_across = CVector2(cosine, sine) * (m_mirrorX ? -item.scale.x : item.scale.x);
        m_down = CVector2(-sine, cosine) * (m_mirrorY ? -item.scale.y : item.scale.y);
        m_origin = item.position + item.pivot -
                   PivotInWindow(window.x, item.pivot.x / item.scale.x, m_mirrorX) * m_across -
                   PivotInWindow(window.y, item.pivot.y / item.scale.y, m_mirrorY) * m_down;
    }

    DrawItem MakePiece(int part, const Stretch& x, const Stretch& y) const
    {
        DrawItem piece = m_item;
        piece.part = part;
        piece.placeInFrame = false;
        piece.sourceRect = {x.inPart, y.inPart, x.length, y.length};
        piece.pivot = {};
        piece.position = m_origin + Anchor(x, m_mirrorX) * m_across + Anchor(y, m_mirrorY) * m_down;
        return piece;
    }

private:
    float PivotInWindow(float window, float pivot, bool mirrored) const
    {
        const float start = m_centered ? window / 2 : mirrored ? window : 0;
        return mirrored ? start - pivot : start + pivot;
    }

    float Anchor(const Stretch& stretch, bool mirrored) const
    {
        return stretch.inWindow + (m_centered ? stretch.length / 2 : mirrored ? stretch.length : 0);
    }

    const DrawItem& m_item;
    bool m_centered;
    bool m_mirrorX;
    bool m_mirrorY;
    CVector2 m_across;
    CVector2 m_down;
    CVector2 m_origin;
};

DrawItem AsColorFill(DrawItem piece)
{
    piece.source = nullptr;
    piece.texture = nullptr;
    piece.scale = {piece.scale.x * piece.sourceRect.width, piece.scale.y * piece.sourceRect.height};
    piece.sourceRect = {};
    return piece;
}

void EmitOtherTile(const DrawItem& item, const DrawItem& piece, const PieceSink& sink)
{
    if ((item.flags & DrawFlag::HomeTileOnly) != 0)
        return;
    const bool fill = (item.flags & DrawFlag::FillOtherTiles) != 0 && item.sourceRect.width >= 0;
    sink(fill ? AsColorFill(piece) : piece);
}

const SprSDK::CSpriteFrame* FindFrame(const DrawItem& item)
{
    const SprFile::CAnimSprite* sprite = item.source ? item.source->GetAnimSprite() : nullptr;
    return sprite ? sprite->FindFrame(item.frame) : nullptr;
}

} // namespace

bool NeedsExpansion(const DrawItem& item)
{
    const SprSDK::CSpriteFrame* frame = FindFrame(item);
    return frame && (frame->parts.size() > 1 || (item.flags & DrawFlag::TilingMask) != 0);
}

void ExpandParts(const DrawItem& item, const PieceSink& sink)
{
    const SprSDK::CSpriteFrame* frame = FindFrame(item);
    if (!frame || frame->width <= 0 || frame->height <= 0 || item.scale.x == 0 || item.scale.y == 0)
        return;
    const DrawRect& source = item.sourceRect;
    const CVector2 window =
        source.width >= 0 ? CVector2(source.width, source.height) : ToVector(frame->width, frame->height);
    const Tiling columns(frame->width, source.x, window.x, (item.flags & DrawFlag::TileX) != 0);
    const Tiling rows(frame->height, source.y, window.y, (item.flags & DrawFlag::TileY) != 0);
    const Placement placement(item, window);

    for (int index = 0; index < std::ssize(frame->parts); ++index)
    {
        const SprSDK::CSpritePart& part = frame->parts[index];
        for (int row = 0; row < rows.count; ++row)
            for (int column = 0; column < columns.count; ++column)
            {
                const auto x = columns.Cut(column, part.x, part.Width());
                const auto y = rows.Cut(row, part.y, part.Height());
                if (!x || !y)
                    continue;
                if (column == columns.home && row == rows.home)
                    sink(placement.MakePiece(index, *x, *y));
                else
                    EmitOtherTile(item, placement.MakePiece(index, *x, *y), sink);
            }
    }
}

} // namespace Engine::Graphics
