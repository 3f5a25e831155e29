#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Looks under every stone and then uncovers the pairs.
void SolveRad(MiniGamePlayer& player);

} // namespace Testing
