#pragma once

namespace Testing
{

class MiniGamePlayer;

/// Looks under every stone and then uncovers the pairs.
void SolveRad(MiniGamePlayer& player);
/// Uncovers one more pair, by turning the first hidden stone with each of the others in turn.
void FindARadPair(MiniGamePlayer& player);

} // namespace Testing
