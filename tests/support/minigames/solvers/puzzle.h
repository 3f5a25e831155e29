#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Carries each line to its slot, from left to right.
void SolvePuzzle(MiniGamePlayer& player);

} // namespace Testing
