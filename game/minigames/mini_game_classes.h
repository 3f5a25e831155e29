#pragma once

#include "game/minigames/mini_game_base.h"

/// Makes the mini-games and their menu dialog known by name. May be called more than once.
void RegisterMiniGames();

/// Makes the mini-game that `start` names and hands it the rest; its `Start` is still to be called.
/// Throws Engine::CException, naming the block and the class, when that is unknown or no mini-game.
Engine::CRefPointer<MiniGameBase> CreateMiniGame(IGameServices& app, const MiniGameStart& start);
