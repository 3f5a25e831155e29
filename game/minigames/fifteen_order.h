#pragma once

#include <array>
#include <bitset>
#include <optional>

namespace Engine
{
class CRandom;
}

/// Which cell of a sliding puzzle stands on each position. Positions are numbered row by row, and a cell that has a
/// home belongs on the position of its own number.
class FifteenOrder
{
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;
    static constexpr int kPositions = kColumns * kRows;
    static constexpr int kEmptyCell = kPositions - 1;

    /// The cells that have a home.
    using Homes = std::bitset<kEmptyCell>;

    /// Starts with every cell on the position of its number.
    explicit FifteenOrder(Homes homes = {});

    int GetCellAt(int position) const { return m_cells[position]; }
    int FindCell(int cell) const;
    bool HasHome(int cell) const { return cell != kEmptyCell && m_homes[cell]; }
    bool AreCellsPlaced() const;
    /// Every home holds a cell that has one, if not its own: the picture's pieces are all in it, some changed round.
    bool AreHomesFilled() const;

    /// The empty position, if it is next to this one.
    std::optional<int> GetMoveTarget(int position) const;
    void Swap(int first, int second);
    /// Into an order that can be solved.
    void Shuffle(Engine::CRandom& random);

private:
    bool IsSolvable() const;
    /// No move changes this, and moves lead to every order that agrees in it.
    bool GetParity() const;

    Homes m_homes;
    std::array<int, kPositions> m_cells;
};
