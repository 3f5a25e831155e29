#pragma once

#include <vector>

namespace Testing
{

class MiniGamePlayer;

/// Moves the pointer over the frame, away from where it was, but not onto a rope or a button.
void StirThePointer(MiniGamePlayer& player);
/// Clicks the board there, as the line asks before each round's tune.
void BeginTheTunes(MiniGamePlayer& player);
/// Begins the round's tune where it waits, waits for the tune to be played, and returns the lamps in the order in which
/// they lit up.
std::vector<int> WatchTune(MiniGamePlayer& player);
void PullRope(MiniGamePlayer& player, int lamp);

/// Watches the round's tune and repeats it.
void RepeatTune(MiniGamePlayer& player);
/// Watches and repeats each round.
void SolveMemory(MiniGamePlayer& player);

} // namespace Testing
