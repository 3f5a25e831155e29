#include "tests/support/walkthrough/drawing_lock.h"

#include "game/objects/quest_object.h"

using Engine::CVector2;

namespace Testing
{
namespace
{

/// The corners of each sign in a square of 100, as an unsteady hand would place them.
const std::vector<CVector2> kSigns[] = {
    {{54, 0}, {100, 96}, {0, 100}, {48, 3}},
    {{50, 0}, {14, 16}, {0, 52}, {17, 86}, {52, 100}, {86, 84}, {100, 48}, {84, 13}, {55, 2}},
    {{4, 0}, {100, 5}, {0, 96}, {96, 100}},
    {{0, 4}, {28, 100}, {52, 36}, {73, 96}, {100, 0}},
    {{0, 0}, {97, 100}, {100, 4}, {3, 96}, {2, 5}},
    {{0, 40}, {100, 35}, {22, 100}, {52, 0}, {80, 96}, {3, 42}},
};

} // namespace

Engine::CPoint OnSign(const Player& player, const CVector2& point, float size)
{
    const CVector2 center = player.Object("board").GetBounds().Center();
    return Engine::CPoint::FromVector2(center + (point - CVector2(50, 50)) * (size / 100));
}

void TraceStroke(Player& player, std::span<const CVector2> corners, float size, int movesPerSide)
{
    const auto pointAt = [&](const CVector2& point) { player.PointAt(player.OnScreen(OnSign(player, point, size))); };

    pointAt(corners.front());
    player.Runner().PressButton();
    // The pointer leaves the press point at once, and each corner is passed only once.
    for (size_t side = 1; side < corners.size(); ++side)
    {
        for (int move = 1; move <= movesPerSide; ++move)
            pointAt(corners[side - 1] +
                    (corners[side] - corners[side - 1]) * (static_cast<float>(move) / movesPerSide));
    }
}

void TraceSign(Player& player, int sign, float size, int movesPerSide)
{
    TraceStroke(player, kSigns[sign], size, movesPerSide);
}

void DrawSign(Player& player, int sign, float size, int movesPerSide)
{
    TraceSign(player, sign, size, movesPerSide);
    player.Runner().ReleaseButton();
    player.Settle();
}

void SolveDrawingLock(Player& player, int firstSign)
{
    for (int sign = firstSign; sign < std::ssize(kSigns); ++sign)
        DrawSign(player, sign);
}

} // namespace Testing
