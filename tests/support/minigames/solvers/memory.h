#pragma once

#include <vector>

namespace Testing
{

class MiniGamePlayer;

/// Waits for the tune to be played, and returns the lamps in the order in which they lit up.
std::vector<int> WatchTune(MiniGamePlayer& player);
void PullRope(MiniGamePlayer& player, int lamp);

/// Watches and repeats each round.
void SolveMemory(MiniGamePlayer& player);

} // namespace Testing
