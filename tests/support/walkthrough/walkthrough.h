#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

/// Called at the moments of a chapter that are worth a picture. It may quit the game and start it again.
using Pause = std::function<void(std::string_view moment)>;

/// Thrown from a pause to end the walk there, once a test has played on in its own way.
struct WalkLeftOff
{
};

// Each plays the chapter of that folder by pointer, from its first frame until it has ended, and takes every coin.
// The last moment, "farewell", comes in the closing conversation, when nothing is left to do.
void PlayChapter1(Player& player, const Pause& pause = {});
void PlayChapter2(Player& player, const Pause& pause = {});
void PlayChapter3(Player& player, const Pause& pause = {});
void PlayChapter4(Player& player, const Pause& pause = {});
void PlayChapter5(Player& player, const Pause& pause = {});
void PlayChapter6(Player& player, const Pause& pause = {});

} // namespace Testing
