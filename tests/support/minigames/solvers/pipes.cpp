#include "tests/support/minigames/solvers/pipes.h"

#include "engine/core/exception.h"
#include "game/minigames/pipes.h"

namespace Testing
{
namespace
{

constexpr double kTurnTime = 0.55;

/// Both sides of a joint are open or both shut; a terminal goes with either.
bool Agree(const std::optional<Pipe>& first, unsigned side, const std::optional<Pipe>& second, unsigned facing)
{
    if ((first && first->terminal) || (second && second->terminal))
        return true;
    return (first && (first->openings & side)) == (second && (second->openings & facing));
}

bool Arrange(PipeField& field, int cell)
{
    if (cell == field.GetCellCount())
        return field.IsSolved();

    const int width = field.GetWidth();
    const std::optional<Pipe> above = cell >= width ? field.At(cell - width) : std::nullopt;
    const std::optional<Pipe> left = cell % width > 0 ? field.At(cell - 1) : std::nullopt;
    std::optional<Pipe>& pipe = field.At(cell);
    const unsigned first = pipe ? pipe->openings : 0;
    do
    {
        if (Agree(pipe, Pipe::Up, above, Pipe::Down) && Agree(pipe, Pipe::Left, left, Pipe::Right) &&
            Arrange(field, cell + 1))
            return true;
        if (pipe)
            pipe->Turn();
    } while (pipe && pipe->openings != first);
    return false;
}

} // namespace

std::vector<int> PipeClicksToSolve(const CMiniGamePipes& game)
{
    PipeField solved = game.GetField();
    if (!Arrange(solved, 0))
        throw Engine::CException("The pipes have no solution");

    std::vector<int> clicks;
    for (int cell = 0; cell < solved.GetCellCount(); ++cell)
    {
        std::optional<Pipe> pipe = game.GetField().At(cell);
        for (int turn = 0; turn < 3 && pipe && solved.At(cell)->openings != pipe->openings; ++turn)
        {
            pipe->Turn();
            clicks.push_back(cell);
        }
    }
    return clicks;
}

void SolvePipes(MiniGamePlayer& player)
{
    const auto& game = player.Game<CMiniGamePipes>();
    // Each pipe takes its clicks in a row, as quickly as they come; a field won on the way takes no more.
    for (const int cell : PipeClicksToSolve(game))
        player.Click(game.GetCellCenter(cell));
    player.Wait(kTurnTime);
    player.WaitUntil([&] { return game.IsCompleted(); });
}

} // namespace Testing
