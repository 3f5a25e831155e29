#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Stands the spiders of each bundled web in rows of three.
void SolveSpiders(MiniGamePlayer& player);

} // namespace Testing
