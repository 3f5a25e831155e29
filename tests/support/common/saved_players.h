#pragma once

#include "engine/core/player_profiles.h"
#include "game/common/game_config_file.h"
#include "game/common/game_player_profile.h"

#include <string_view>

namespace Testing
{

/// The game's configuration file and the players that it holds, joined as the game joins them, for reading or making
/// the file from outside the game. Load and save through `file`.
class SavedPlayers
{
public:
    SavedPlayers() { file.SetProfiles(&profiles); }
    SavedPlayers(const SavedPlayers&) = delete;
    SavedPlayers& operator=(const SavedPlayers&) = delete;

    /// A new player at the end of the list.
    CGamePlayerProfile& Add(std::string_view name);
    /// Throws std::out_of_range for an index past the list.
    CGamePlayerProfile& Player(int index) const;
    /// Null when no player is active.
    CGamePlayerProfile* Active() const;

    Engine::CStdGamePlayerProfiles profiles{[] { return std::make_unique<CGamePlayerProfile>(); }};
    CGameConfigFile file;
};

} // namespace Testing
