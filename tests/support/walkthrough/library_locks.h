#pragma once

#include "tests/support/game/player.h"

// The locks of the Night Library, played by pointer. Each finds its parts in the open lock's place and throws when
// the lock does not answer.

namespace Testing
{

/// Puts a volume from the inventory on the shelf of the Atlas.
void ShelveVolume(Player& player, std::string_view item);
/// Swaps the volumes until they run on, from the order in which the shelf starts.
void SortVolumes(Player& player);

/// Puts a skull from the inventory on the place of skull `index`, and waits for it to fade in.
void PlaceSkull(Player& player, std::string_view item, int index);
/// A single click on the skull that stands `place` places from the left (0 the leftmost), without waiting for its turn.
void ClickSkull(Player& player, int place);
/// Turns the skull `place` places from the left, and the skulls that it takes along, `times` eighths of a turn.
void TurnSkull(Player& player, int place, int times);
/// Turns the placed skulls from where they start until they lie as the plaque shows, and waits for the lock.
void SolveSkulls(Player& player);
/// Throws unless the lit eyes can be drawn with their pictures.
void CheckEyes(const Player& player);

/// Turns the key of `shape` until its symbol is the colour of that shape in the window.
void TurnKeyToItsPane(Player& player, std::string_view shape);
void SolveChest(Player& player);

} // namespace Testing
