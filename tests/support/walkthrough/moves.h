#pragma once

#include "tests/support/walkthrough/walkthrough.h"

namespace Testing
{

/// The longer moves that walkthroughs are made of. Each throws when it does not come off.
class Moves
{
public:
    Moves(Player& player, Pause pause) : m_player(player), m_pause(std::move(pause)) {}

    void PauseAt(std::string_view moment) const;
    void Await(std::string_view what, const std::function<bool()>& condition) const;
    /// Waits for a conversation or a notice and reads it to its end.
    void Listen(std::string_view moment = {}) const;
    /// Waits until the object is there to be clicked.
    void Click(std::string_view name) const;
    void Take(std::string_view name) const;
    /// The item must be used up.
    void Use(std::string_view item, std::string_view target) const;
    void Back() const;
    /// Enters a hidden-object scene, finds everything and comes back with the prize.
    void Search(std::string_view entrance, std::string_view prize) const;
    /// Reads on until the chapter has left the screen.
    void AwaitEnd() const;

private:
    void AwaitObject(std::string_view name) const;

    Player& m_player;
    Pause m_pause;
};

} // namespace Testing
