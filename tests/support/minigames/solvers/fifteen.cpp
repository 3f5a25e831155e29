#include "tests/support/minigames/solvers/fifteen.h"

#include "engine/core/exception.h"
#include "game/minigames/fifteen.h"

#include <functional>
#include <map>
#include <set>

using namespace Engine;

namespace Testing
{
namespace
{

constexpr int kColumns = FifteenOrder::kColumns;
constexpr double kStartDelay = 1.1;

/// The same for orders that differ only in cells without a home.
std::vector<int> PositionsThatMatter(const FifteenOrder& order)
{
    std::vector<int> positions;
    for (int cell = 0; cell < FifteenOrder::kPositions; ++cell)
        if (order.HasHome(cell) || cell == FifteenOrder::kEmptyCell)
            positions.push_back(order.FindCell(cell));
    return positions;
}

int DistanceFromHome(const FifteenOrder& order)
{
    int distance = 0;
    for (int position = 0; position < FifteenOrder::kPositions; ++position)
        if (const int cell = order.GetCellAt(position); order.HasHome(cell))
            distance +=
                std::abs(cell % kColumns - position % kColumns) + std::abs(cell / kColumns - position / kColumns);
    return distance;
}

/// The positions to push into the gap, one after the other, until the order is one that `reached` takes; the most
/// promising order is tried first.
std::vector<int> FindMoves(const FifteenOrder& start, const std::function<bool(const FifteenOrder&)>& reached)
{
    std::multimap<int, std::pair<FifteenOrder, std::vector<int>>> open = {{0, {start, {}}}};
    std::set<std::vector<int>> seen;
    while (!open.empty())
    {
        const auto [order, moves] = std::move(open.extract(open.begin()).mapped());
        if (reached(order) && !moves.empty())
            return moves;
        for (int position = 0; position < FifteenOrder::kPositions; ++position)
            if (const std::optional<int> target = order.GetMoveTarget(position))
            {
                std::pair next(order, moves);
                next.first.Swap(position, *target);
                next.second.push_back(position);
                if (seen.insert(PositionsThatMatter(next.first)).second)
                    open.emplace(4 * DistanceFromHome(next.first) + int(moves.size()), std::move(next));
            }
    }
    throw CException("The cells cannot be brought home");
}

} // namespace

void TurnFifteenRing(MiniGamePlayer& player, const CFifteenCirclePart& ring, float angle)
{
    constexpr float kGrip = 1;
    const auto pointAt = [&](float at) {
        return CPoint::FromVector2(ring.GetCenter() +
                                   CVector2(std::cos(at), std::sin(at)) * (ring.GetOuterRadius() - 12));
    };
    const CPoint end = pointAt(kGrip + angle - ring.GetAngle());
    player.MoveTo(pointAt(kGrip));
    player.Press();
    player.MoveTo(end);
    player.Release();
    player.EndGesture();
}

void SlideFifteenCells(MiniGamePlayer& player)
{
    SlideFifteenCellsUntil(player, &FifteenOrder::AreCellsPlaced);
}

void SlideFifteenCellsUntil(MiniGamePlayer& player, const std::function<bool(const FifteenOrder&)>& reached)
{
    const auto& game = player.Game<CMiniGameFifteen>();
    player.Wait(kStartDelay);
    for (const int position : FindMoves(game.GetOrder(), reached))
        player.Drag(CPoint::FromVector2(game.GetPositionCenter(position)),
                    CPoint::FromVector2(game.GetPositionCenter(game.GetOrder().GetMoveTarget(position).value())));
}

void SlideFifteenCellsHome(MiniGamePlayer& player)
{
    const auto& game = player.Game<CMiniGameFifteen>();
    SlideFifteenCells(player);
    player.WaitUntil([&] { return std::ranges::none_of(game.GetCircleParts(), &CFifteenCirclePart::IsSpinning); });
}

void TurnFifteenRingsHome(MiniGamePlayer& player)
{
    for (const CFifteenCirclePart& ring : player.Game<CMiniGameFifteen>().GetCircleParts())
        if (!ring.IsFixed())
            TurnFifteenRing(player, ring, 0);
}

void SolveFifteen(MiniGamePlayer& player)
{
    const auto& game = player.Game<CMiniGameFifteen>();
    SlideFifteenCellsHome(player);
    TurnFifteenRingsHome(player);
    player.WaitUntil([&] { return game.IsCompleted(); });
}

} // namespace Testing
