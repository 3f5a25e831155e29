#include "game/minigames/dice_board.h"

#include "engine/geometry/random.h"

using namespace Engine;

namespace
{

constexpr int kPercentOfCellsPerSide = 35;
constexpr CPoint kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

/// Draws nothing when there is no choice.
int PickBelow(CRandom& random, int count)
{
    return count > 1 ? static_cast<int>(random.Next() % static_cast<uint32_t>(count)) : 0;
}

} // namespace

int DiceBoard::GetPiecesPerSide() const
{
    return GetCellCount() * kPercentOfCellsPerSide / 100;
}

bool DiceBoard::Contains(CPoint cell) const
{
    return cell.x >= 0 && cell.x < m_columns && cell.y >= 0 && cell.y < m_rows;
}

int DiceBoard::CountPieces(Side side) const
{
    return static_cast<int>(std::ranges::count(m_owners, std::optional(side)));
}

void DiceBoard::Clear()
{
    std::ranges::fill(m_owners, std::nullopt);
}

void DiceBoard::Deal(CRandom& random)
{
    PlacePiecesAtRandom(random, Side::Opponent);
    PlacePiecesAtRandom(random, Side::Player);
}

void DiceBoard::PlacePiecesAtRandom(CRandom& random, Side owner)
{
    for (int left = GetPiecesPerSide(); left > 0;)
    {
        const int column = PickBelow(random, m_columns);
        const int row = PickBelow(random, m_rows);
        if (std::optional<Side>& cell = m_owners[IndexOf({column, row})]; !cell)
        {
            cell = owner;
            --left;
        }
    }
}

std::optional<int> DiceBoard::FindInLine(CPoint from, CPoint direction, Side mover) const
{
    for (CPoint cell = from + direction; Contains(cell); cell += direction)
        if (const std::optional<Side> owner = GetOwner(IndexOf(cell)))
            return owner == mover ? std::nullopt : std::optional(IndexOf(cell));
    return std::nullopt;
}

DiceBoard::Captures DiceBoard::CollectCaptures(CPoint from, Side mover) const
{
    Captures captures;
    if (Contains(from) && !GetOwner(IndexOf(from)))
        for (const CPoint direction : kDirections)
            if (const std::optional<int> piece = FindInLine(from, direction, mover))
                captures.push_back(*piece);
    return captures;
}

bool DiceBoard::CanCapture(Side mover) const
{
    for (int cell = 0; cell < GetCellCount(); ++cell)
        if (!CollectCaptures(GetPosition(cell), mover).empty())
            return true;
    return false;
}

std::optional<DiceBoard::Captures> DiceBoard::ChooseOpponentMove(CRandom& random, bool playBest) const
{
    // The weakest move is looked for only among those that follow a stronger one.
    std::vector<Captures> moves;
    int strongest = -1;
    std::optional<int> weakest;
    for (int column = 0; column < m_columns; ++column)
        for (int row = 0; row < m_rows; ++row)
        {
            if (GetOwner(IndexOf({column, row})))
                continue;
            const int count =
                static_cast<int>(moves.emplace_back(CollectCaptures({column, row}, Side::Opponent)).size());
            strongest = std::max(strongest, count);
            if (count < weakest.value_or(strongest))
                weakest = count;
        }

    const int least = std::max(weakest.value_or(1), 1);
    const int drawn = least + PickBelow(random, strongest - least + 1);
    const auto move = std::ranges::find(moves, playBest ? strongest : drawn, std::ranges::ssize);
    return move == moves.end() ? std::nullopt : std::optional(*move);
}
