#pragma once

#include "engine/geometry/vector.h"
#include "game/chapter/chapter_hud.h"
#include "tests/support/game/game_runner.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing
{

/// Plays a chapter with nothing but the pointer. Things go by the names of their place objects, locations by the
/// names of their blocks. What cannot be done throws, saying why.
class Player
{
public:
    explicit Player(GameRunner& game) : m_game(game) {}

    /// The seconds that each frame takes.
    double frame = 1.0 / 30;
    /// Every change of a drag, from the pointing at its start to the release, reaches the window before the game's
    /// next frame, as xdotool gives them to a busy game; after the release the game runs a frame for each.
    bool atOnce = false;
    /// Called each time a move has settled, wherever the walk has brought the player, so that a test can look round
    /// there. What it does itself does not call it again.
    std::function<void()> onSettled;

    GameRunner& Runner() const { return m_game; }
    CPartGame& Chapter() const;
    /// One in the current location if there is one of that name, else the first anywhere.
    CQuestObject& Object(std::string_view name) const;

    // What the player can tell.
    std::string Location() const;
    bool Sees(std::string_view name) const;
    bool Carries(std::string_view name) const;
    /// It follows the cursor.
    bool Holds(std::string_view name) const;
    /// What the screen shows of a rectangle of the location's own picture, row by row.
    std::vector<uint32_t> PixelsOf(const Engine::CRect& locationRect) const;

    // Moves. Each waits for what it sets off to settle.
    void Click(std::string_view name);
    /// Takes an item out of the inventory.
    void Hold(std::string_view item);
    /// The target may lie in the location or in the inventory.
    void Use(std::string_view item, std::string_view target);
    void Press(HudControl button);
    void Press(const Engine::Controls::CBaseControl& button);
    /// By way of the map.
    void TravelTo(std::string_view location);
    /// Clicks through every conversation and notice that is up.
    void ReadOn();

    // The bare pointer, in screen coordinates. These do not wait.
    void PointAt(Engine::CPoint point);
    void ClickAt(Engine::CPoint point);
    /// The left button alone, where the pointer is.
    void PressButton();
    void ReleaseButton();
    /// As xdotool clicks in a busy game: the pointer comes, the button goes down and up, and the pointer leaves for
    /// `next`, all before the game's next frame.
    void TapAndMoveOn(Engine::CPoint point, Engine::CPoint next);
    Engine::CPoint OnScreen(Engine::CPoint locationPoint) const;
    /// Where a click reaches the object, on top of all others if that can be had.
    Engine::CPoint Aim(std::string_view name) const;
    /// Where a click reaches an item in the inventory; scrolls the panel to it first.
    Engine::CPoint AimAtCell(const CQuestObject& item);
    /// Where the chapter map shows the location.
    Engine::CPoint OnMap(std::string_view location) const;

    void Wait(double seconds);
    /// False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Until no flight, change of location, blocking scene or dialog fade runs; under the pause menu, which holds the
    /// story, until it stands whole and no change of location runs.
    void Settle();

private:
    bool IsSettled() const;

    GameRunner& m_game;
    int m_changesAtOnce = 0;
    bool m_lookingRound = false;
};

} // namespace Testing
