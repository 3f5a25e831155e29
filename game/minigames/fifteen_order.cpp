#include "game/minigames/fifteen_order.h"

#include "engine/geometry/random.h"

#include <numeric>

FifteenOrder::FifteenOrder(Homes homes) : m_homes(homes)
{
    std::iota(m_cells.begin(), m_cells.end(), 0);
}

int FifteenOrder::FindCell(int cell) const
{
    return static_cast<int>(std::ranges::find(m_cells, cell) - m_cells.begin());
}

bool FifteenOrder::AreCellsPlaced() const
{
    for (int cell = 0; cell < kEmptyCell; ++cell)
        if (HasHome(cell) && m_cells[cell] != cell)
            return false;
    return true;
}

bool FifteenOrder::AreHomesFilled() const
{
    for (int position = 0; position < kEmptyCell; ++position)
        if (HasHome(position) && !HasHome(m_cells[position]))
            return false;
    return true;
}

std::optional<int> FifteenOrder::GetMoveTarget(int position) const
{
    const int empty = FindCell(kEmptyCell);
    const int distance =
        std::abs(empty % kColumns - position % kColumns) + std::abs(empty / kColumns - position / kColumns);
    return distance == 1 ? std::optional(empty) : std::nullopt;
}

void FifteenOrder::Swap(int first, int second)
{
    std::swap(m_cells[first], m_cells[second]);
}

void FifteenOrder::Shuffle(Engine::CRandom& random)
{
    do
    {
        for (auto next = m_cells.begin(); next != m_cells.end();)
        {
            *next = static_cast<int>(random.Next() % kPositions);
            if (std::find(m_cells.begin(), next, *next) == next)
                ++next;
        }
    } while (!IsSolvable());
}

bool FifteenOrder::GetParity() const
{
    const int empty = FindCell(kEmptyCell);
    int count = empty % kColumns + empty / kColumns;
    for (int first = 0; first < kPositions; ++first)
        for (int second = first + 1; second < kPositions; ++second)
            count += m_cells[first] > m_cells[second];
    return count % 2 != 0;
}

bool FifteenOrder::IsSolvable() const
{
    // Cells without a home may end anywhere, and so may the gap. One exchange among them reaches the other parity, if
    // any does.
    const FifteenOrder sorted;
    if (GetParity() == sorted.GetParity())
        return true;
    for (int first = 0; first < kPositions; ++first)
        for (int second = first + 1; second < kPositions; ++second)
        {
            FifteenOrder goal = sorted;
            goal.Swap(first, second);
            if (!HasHome(first) && !HasHome(second) && goal.GetParity() == GetParity())
                return true;
        }
    return false;
}
