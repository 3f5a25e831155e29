#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Traces the current figure from its start, and waits until the next one is current, or the game won.
void TraceFigure(MiniGamePlayer& player);
/// Traces the figures that are left, the current one from its start.
void SolveConstellation(MiniGamePlayer& player);

} // namespace Testing
