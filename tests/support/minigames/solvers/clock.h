#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Drags the bundled clock's hands to their notches, from wherever they stand.
void SolveClock(MiniGamePlayer& player);

} // namespace Testing
