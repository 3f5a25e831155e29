#include "tests/support/common/saved_players.h"

namespace Testing
{

CGamePlayerProfile& SavedPlayers::Add(std::string_view name)
{
    return static_cast<CGamePlayerProfile&>(profiles.AddProfile(name));
}

CGamePlayerProfile& SavedPlayers::Player(int index) const
{
    return static_cast<CGamePlayerProfile&>(profiles.GetProfile(index));
}

CGamePlayerProfile* SavedPlayers::Active() const
{
    return CGamePlayerProfile::Cast(profiles.GetActiveProfile());
}

} // namespace Testing
