#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Clicks every difference.
void SolveDifferences(MiniGamePlayer& player);

} // namespace Testing
