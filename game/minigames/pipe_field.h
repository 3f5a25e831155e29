#pragma once

#include "engine/geometry/vector.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{
class CRandom;
}

/// A tile of the pipes puzzle.
struct Pipe
{
    enum Opening : unsigned
    {
        Up = 1,
        Left = 2,
        Down = 4,
        Right = 8,
        All = 15,
    };

    unsigned openings = 0;
    /// The start or the end: it takes a pipe on any side, and wants exactly one.
    bool terminal = false;

    /// A tile of an unknown name is decoration, without openings.
    static Pipe FromSpriteName(std::string_view name);
    int CountOpenings() const;
    /// A quarter turn clockwise.
    void Turn() { openings = (openings >> 1 | openings << 3) & All; }
};

/// The rules of the pipes puzzle. Cells are numbered row by row.
class PipeField
{
public:
    PipeField() = default;
    PipeField(int width, int height) : m_width(width), m_height(height), m_pipes(width * height) {}

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetCellCount() const { return m_width * m_height; }
    /// Empty where there is no tile.
    std::optional<Pipe>& At(int cell) { return m_pipes[cell]; }
    const std::optional<Pipe>& At(int cell) const { return m_pipes[cell]; }

    /// Every opening meets one of its neighbour.
    bool IsSolved() const;
    /// The openings of a pipe that meet no opening of a neighbour; none for a terminal or an empty cell.
    unsigned GetOpenEnds(int cell) const;
    /// Turns the tiles until the field is not solved. Gives each cell's quarter turns, or nothing when no turn helps.
    std::optional<std::vector<int>> Shuffle(Engine::CRandom& random);
    /// The cells in the order in which water reaches them. The start is among them once a pipe leads back to it.
    std::vector<int> TraceFlow(int start) const;

private:
    std::vector<int> GetConnectedNeighbours(int cell) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::optional<Pipe>> m_pipes;
};
