#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Traces the figures that are left, the current one from its start.
void SolveConstellation(MiniGamePlayer& player);

} // namespace Testing
