#include "engine/graphics/item_pieces.h"

#include "engine/core/log.h"
#include "engine/graphics/anim_sprite.h"
#include "engine/graphics/render_queue.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace Engine::Graphics
{
namespace
{

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
// Pieces are placed in floats and their limits worked out here in doubles, so a tile is only left out when it lies
// further beyond them than rounding could move it: two whole tiles, and a share of the coordinates' size.
constexpr double kSlackTiles = 2;
constexpr double kSlackShare = 1.0 / (1 << 16);

/// The window coordinates along one axis where a piece can show.
struct Reach
{
    double low = -kUnbounded;
    double high = kUnbounded;

    /// Keeps what maps into [from, to] of the list's coordinates, where a window coordinate u lands at
    /// origin + u * step. Limits that no number can follow are ignored, which keeps every tile.
    void Narrow(double from, double to, double origin, double step)
    {
        double first = (from - origin) / step;
        double last = (to - origin) / step;
        if (!std::isfinite(first) || !std::isfinite(last))
            return;
        if (step < 0)
            std::swap(first, last);
        low = std::max(low, first);
        high = std::min(high, last);
    }
};

/// The tiles first, first + 1 ... end - 1 along one axis.
struct TileSpan
{
    std::int64_t first = 0;
    std::int64_t end = 0;

    double Count() const { return static_cast<double>(std::max<std::int64_t>(end - first, 0)); }
    TileSpan Only(std::int64_t tile) const { return {std::max(first, tile), std::min(end, tile + 1)}; }
};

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

    /// The tiles whose copy of a part can meet the reach.
    TileSpan Meeting(const Reach& reach, int partOffset, int partLength) const
    {
        const TileSpan all{0, std::max(count, 0)};
        if (!std::isfinite(reach.low) || !std::isfinite(reach.high))
            return all;
        // Tile k puts the part at k * frame - wrappedStart + partOffset.
        const double shift = static_cast<double>(wrappedStart) - partOffset;
        const double slack =
            kSlackTiles * frame + kSlackShare * (std::abs(reach.low) + std::abs(reach.high) + std::abs(shift));
        const double first = std::floor((reach.low - slack - partLength + shift) / frame);
        const double last = std::ceil((reach.high + slack + shift) / frame);
        const auto clamp = [&](double tile) {
            return static_cast<std::int64_t>(
                std::clamp(tile, static_cast<double>(all.first), static_cast<double>(all.end)));
        };
        return {clamp(first), clamp(last + 1)};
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

    /// The window coordinates of an upright item that can meet the limits, across and down.
    std::pair<Reach, Reach> Reaching(const UprightLimits& limits) const
    {
        Reach across;
        Reach down;
        for (const auto& rect : {limits.visible, limits.clip})
            if (rect)
            {
                across.Narrow(rect->left, rect->right, m_origin.x, m_across.x);
                down.Narrow(rect->top, rect->bottom, m_origin.y, m_down.y);
            }
        return {across, down};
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

const SprFile::CAnimSprite* FindSprite(const DrawItem& item)
{
    return item.source ? item.source->GetAnimSprite() : nullptr;
}

const SprSDK::CSpriteFrame* FindFrame(const DrawItem& item)
{
    const SprFile::CAnimSprite* sprite = FindSprite(item);
    return sprite ? sprite->FindFrame(item.frame) : nullptr;
}

void Refuse(const DrawItem& item, double pieces)
{
    CLog::Instance().WriteLine(
        "Graphics::CDrawList::ExpandParts(...) : FAILED : Too many pieces (%.0f), sprite name = '%s'", pieces,
        FindSprite(item)->name);
}

} // namespace

bool NeedsExpansion(const DrawItem& item)
{
    const SprSDK::CSpriteFrame* frame = FindFrame(item);
    return frame && (frame->parts.size() > 1 || (item.flags & DrawFlag::TilingMask) != 0);
}

void ExpandParts(const DrawItem& item, const UprightLimits& limits, const PieceSink& sink)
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

    const auto spansOf = [&](const SprSDK::CSpritePart& part, const Reach& across, const Reach& down) {
        const TileSpan x = columns.Meeting(across, part.x, part.Width());
        const TileSpan y = rows.Meeting(down, part.y, part.Height());
        if ((item.flags & DrawFlag::HomeTileOnly) != 0)
            return std::pair(x.Only(columns.home), y.Only(rows.home));
        return std::pair(x, y);
    };
    const auto countPieces = [&](const Reach& across, const Reach& down) {
        double pieces = 0;
        for (const SprSDK::CSpritePart& part : frame->parts)
        {
            const auto [x, y] = spansOf(part, across, down);
            pieces += x.Count() * y.Count();
        }
        return pieces;
    };

    // An item of more pieces than the queue holds is flushed while it is cut, under the view, offset and clip of the
    // moment, and an item drawn at once is drawn under them anyway; so leaving out the tiles that they would drop
    // changes nothing. The quad builder culls and clips only upright items: turned and transformed ones keep all.
    Reach across;
    Reach down;
    double pieces = countPieces(across, down);
    const bool upright = item.angle == 0 && (item.flags & DrawFlag::Transformed) == 0;
    if (upright && pieces > RenderQueue::kItemCapacity)
    {
        if (limits.clip && limits.clip->IsEmpty())
            return;
        std::tie(across, down) = placement.Reaching(limits);
        pieces = countPieces(across, down);
    }
    if (pieces > kMostPieces)
        return Refuse(item, pieces);

    for (int index = 0; index < std::ssize(frame->parts); ++index)
    {
        const SprSDK::CSpritePart& part = frame->parts[index];
        const auto [columnSpan, rowSpan] = spansOf(part, across, down);
        // A window may hold billions of rows and no column, or the other way round.
        if (columnSpan.Count() == 0 || rowSpan.Count() == 0)
            continue;
        for (auto row = static_cast<int>(rowSpan.first); row < rowSpan.end; ++row)
            for (auto column = static_cast<int>(columnSpan.first); column < columnSpan.end; ++column)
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
