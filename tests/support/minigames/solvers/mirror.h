#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// Picks a loose shard up and puts it down with its corner at a point. False when it is covered.
bool CarryShard(MiniGamePlayer& player, int index, Engine::CPoint to,
                MiniGamePlayer::Carrying way = MiniGamePlayer::Carrying::ByClicks);
void SolveMirror(MiniGamePlayer& player);
void SolveMirrorByDrags(MiniGamePlayer& player);

} // namespace Testing
