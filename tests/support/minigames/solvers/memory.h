#pragma once

#include <vector>

namespace Testing
{

class MiniGamePlayer;

/// Moves the pointer over the frame, away from where it was, but not onto a rope or a button.
void StirThePointer(MiniGamePlayer& player);
/// Moves the pointer, waits for the tune to be played, and returns the lamps in the order in which they lit up.
std::vector<int> WatchTune(MiniGamePlayer& player);
void PullRope(MiniGamePlayer& player, int lamp);

/// Watches and repeats each round.
void SolveMemory(MiniGamePlayer& player);

} // namespace Testing
