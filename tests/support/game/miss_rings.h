#pragma once

#include "tests/support/game/game_runner.h"

#include <set>
#include <string>
#include <vector>

namespace Testing
{

/// Watches a chapter, tick by tick, for the ring that it leaves where a click reached nothing. While it lives it holds
/// the runner's after-tick watch.
class MissRings
{
public:
    explicit MissRings(GameRunner& game);
    ~MissRings();
    MissRings(const MissRings&) = delete;
    MissRings& operator=(const MissRings&) = delete;

    /// Each ring that has appeared, as "room (the block of its lock) at x,y" on the screen.
    const std::vector<std::string>& Seen() const { return m_seen; }
    void Forget() { m_seen.clear(); }

private:
    void Look();

    GameRunner& m_game;
    std::set<std::pair<const void*, float>> m_known;
    std::vector<std::string> m_seen;
};

} // namespace Testing
