#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Gathers whatever the panel asks for.
void SolveGarden(MiniGamePlayer& player);

} // namespace Testing
