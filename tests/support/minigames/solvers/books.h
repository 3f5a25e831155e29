#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Packs the bundled game's books, from the way they stand at the start.
void SolveBooks(MiniGamePlayer& player);

} // namespace Testing
