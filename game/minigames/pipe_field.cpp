#include "game/minigames/pipe_field.h"

#include "engine/geometry/random.h"

#include <bit>

namespace
{

constexpr std::pair<std::string_view, Pipe> kKinds[] = {
    {"0", {Pipe::Left | Pipe::Right}}, {"1", {Pipe::All}},
    {"2", {Pipe::Up | Pipe::Left}},    {"3", {Pipe::Up | Pipe::Left | Pipe::Right}},
    {"start", {Pipe::All, true}},      {"end", {Pipe::All, true}},
};

struct Side
{
    Engine::CPoint step;
    unsigned own;
    unsigned facing;
};

constexpr Side kSides[] = {
    {{0, -1}, Pipe::Up, Pipe::Down},
    {{-1, 0}, Pipe::Left, Pipe::Right},
    {{1, 0}, Pipe::Right, Pipe::Left},
    {{0, 1}, Pipe::Down, Pipe::Up},
};

/// The neighbour on that side, when both have an opening there.
std::optional<int> FindJoined(const PipeField& field, int cell, const Side& side)
{
    const int column = cell % field.GetWidth() + side.step.x;
    const int row = cell / field.GetWidth() + side.step.y;
    if (column < 0 || column >= field.GetWidth() || row < 0 || row >= field.GetHeight())
        return std::nullopt;
    const int other = column + row * field.GetWidth();
    if (field.At(other) && (field.At(cell)->openings & side.own) && (field.At(other)->openings & side.facing))
        return other;
    return std::nullopt;
}

constexpr uint32_t kTurnChoices = 3;
/// A pass spoils a field that can be spoilt at least one time in three.
constexpr int kMostShufflePasses = 200;

} // namespace

Pipe Pipe::FromSpriteName(std::string_view name)
{
    for (const auto& [kind, pipe] : kKinds)
        if (kind == name)
            return pipe;
    return {};
}

int Pipe::CountOpenings() const
{
    return terminal ? 1 : std::popcount(openings);
}

std::vector<int> PipeField::GetConnectedNeighbours(int cell) const
{
    std::vector<int> neighbours;
    for (const Side& side : kSides)
        if (const std::optional<int> other = FindJoined(*this, cell, side))
            neighbours.push_back(*other);
    return neighbours;
}

unsigned PipeField::GetOpenEnds(int cell) const
{
    if (!At(cell) || At(cell)->terminal)
        return 0;
    unsigned open = 0;
    for (const Side& side : kSides)
        if ((At(cell)->openings & side.own) && !FindJoined(*this, cell, side))
            open |= side.own;
    return open;
}

bool PipeField::IsSolved() const
{
    std::ptrdiff_t unmet = 0;
    for (int cell = 0; cell < GetCellCount(); ++cell)
        if (At(cell))
            unmet += At(cell)->CountOpenings() - std::ssize(GetConnectedNeighbours(cell));
    return unmet == 0;
}

std::optional<std::vector<int>> PipeField::Shuffle(Engine::CRandom& random)
{
    std::vector<int> turns(m_pipes.size());
    for (int pass = 0; pass < kMostShufflePasses; ++pass)
    {
        for (int cell = 0; cell < GetCellCount(); ++cell)
            for (uint32_t left = At(cell) ? random.Next() % kTurnChoices : 0; left > 0; --left)
            {
                At(cell)->Turn();
                ++turns[cell];
            }
        if (!IsSolved())
            return turns;
    }
    return std::nullopt;
}

std::vector<int> PipeField::TraceFlow(int start) const
{
    std::vector<bool> visited(m_pipes.size());
    std::vector<int> queue = {start};
    for (size_t next = 0; next < queue.size(); ++next)
        for (const int neighbour : GetConnectedNeighbours(queue[next]))
            if (!visited[neighbour])
            {
                visited[neighbour] = true;
                queue.push_back(neighbour);
            }
    queue.erase(queue.begin());
    return queue;
}
