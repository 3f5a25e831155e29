#pragma once

#include "engine/geometry/vector.h"

#include <optional>
#include <vector>

namespace Engine
{
class CRandom;
}

/// The rules of the capture game. A side picks an empty cell and takes the first piece along each of the eight
/// directions, if that is the other side's. Cells are numbered row by row.
class DiceBoard
{
public:
    enum class Side
    {
        Player = 0,
        Opponent = 1,
    };

    /// The cells of the pieces that a move takes.
    using Captures = std::vector<int>;

    DiceBoard() = default;
    DiceBoard(int columns, int rows) : m_columns(columns), m_rows(rows), m_owners(columns * rows) {}

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    int GetCellCount() const { return m_columns * m_rows; }
    int GetPiecesPerSide() const;
    bool Contains(Engine::CPoint cell) const;
    Engine::CPoint GetPosition(int cell) const { return {cell % m_columns, cell / m_columns}; }
    int IndexOf(Engine::CPoint cell) const { return cell.x + cell.y * m_columns; }

    std::optional<Side> GetOwner(int cell) const { return m_owners[cell]; }
    void SetOwner(int cell, std::optional<Side> owner) { m_owners[cell] = owner; }
    int CountPieces(Side side) const;
    void Clear();
    /// Scatters both sides' pieces over an empty board.
    void Deal(Engine::CRandom& random);

    /// Nothing from a cell that is occupied or off the board.
    Captures CollectCaptures(Engine::CPoint from, Side mover) const;
    bool CanCapture(Side mover) const;
    /// A move of random strength, or a strongest one. The opponent passes when no move has the strength that it drew.
    std::optional<Captures> ChooseOpponentMove(Engine::CRandom& random, bool playBest) const;

private:
    void PlacePiecesAtRandom(Engine::CRandom& random, Side owner);
    std::optional<int> FindInLine(Engine::CPoint from, Engine::CPoint direction, Side mover) const;

    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::optional<Side>> m_owners;
};
