#include "tests/support/minigames/solvers/memory.h"

#include "game/minigames/memory.h"
#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void StirThePointer(MiniGamePlayer& player)
{
    // By two points, since the pointer may stand on either already.
    const Engine::CPoint between(player.Place().GetWidth() / 2, player.Place().GetHeight() / 3);
    player.MoveTo(between);
    player.MoveTo(between + Engine::CPoint(9, 0));
}

void BeginTheTunes(MiniGamePlayer& player)
{
    // Above the ropes, where the lamps hang.
    player.Click(Engine::CPoint(player.Place().GetWidth() / 2, player.Place().GetHeight() / 3));
}

std::vector<int> WatchTune(MiniGamePlayer& player)
{
    const CMiniGameMemory& game = player.Game<CMiniGameMemory>();
    const auto anyLit = [&] {
        return std::ranges::any_of(game.GetLamps(), [](const CMemoryLamp& lamp) { return lamp.GetLight() > 0; });
    };
    // A round's tune waits for a click on the board, once the last one's pull has shown; a slip's comes by itself.
    player.WaitUntil([&] { return game.IsWaitingForAClick() || game.IsPlayersTurn() || anyLit(); });
    if (game.IsWaitingForAClick())
        BeginTheTunes(player);
    std::vector<int> tune;
    std::vector<bool> lit(game.GetLamps().size());
    player.WaitUntil([&] {
        for (size_t lamp = 0; lamp < lit.size(); ++lamp)
        {
            const bool wasLit = lit[lamp];
            lit[lamp] = game.GetLamps()[lamp].GetLight() > 0.5f;
            if (lit[lamp] && !wasLit)
                tune.push_back(static_cast<int>(lamp));
        }
        return game.IsPlayersTurn();
    });
    return tune;
}

void PullRope(MiniGamePlayer& player, int lamp)
{
    player.Click(Engine::CPoint::FromVector2(player.Place().GetLayer("Objects").GetObjects()[lamp].GetCenter()));
}

void RepeatTune(MiniGamePlayer& player)
{
    const std::vector<int> tune = WatchTune(player);
    // Who has missed the tune guesses, and a wrong note brings it back.
    for (const int lamp : tune.empty() ? std::vector{0} : tune)
        PullRope(player, lamp);
}

void SolveMemory(MiniGamePlayer& player)
{
    constexpr int kMostRounds = 20;
    for (int round = 0; round < kMostRounds && !player.Game().IsCompleted(); ++round)
        RepeatTune(player);
}

} // namespace Testing
