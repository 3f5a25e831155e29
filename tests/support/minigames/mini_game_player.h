#pragma once

#include "game/minigames/mini_game_base.h"
#include "game/minigames/place_checks.h"
#include "platform/events.h"

#include <functional>

namespace Testing
{

class GameRunner;

/// A hand on the mouse over the running mini-game. Points are in the coordinates of the mini-game's place.
/// Whatever cannot be done throws Engine::CException.
class MiniGamePlayer
{
public:
    using Button = Platform::MouseButton;
    static constexpr double kShortTick = 1.0 / 60;
    /// The application cuts this into two steps, which see the same input.
    static constexpr double kLongTick = 1.0 / 3;

    explicit MiniGamePlayer(GameRunner& runner) : m_runner(runner) {}

    /// Seconds; every action takes one tick for each change of the mouse.
    double tick = kShortTick;
    /// All the changes of a click or a drag reach the window before the game's next frame, as a tool such as xdotool
    /// gives them to a game whose frames are long; the game then runs a frame for each before the next gesture.
    bool atOnce = false;

    GameRunner& Runner() const { return m_runner; }
    bool IsRunning() const;
    MiniGameBase& Game() const;
    template <class Class>
    Class& Game() const
    {
        return dynamic_cast<Class&>(Game());
    }
    CPlaceFile& Place() const { return Game().GetPlaceFile(); }
    /// The middle of an object as the place has it.
    Engine::CPoint CenterOf(std::string_view layer, std::string_view object) const;

    void MoveTo(Engine::CPoint point);
    void Press(Button button = Button::Left);
    void Release(Button button = Button::Left);
    void Click(Engine::CPoint point, Button button = Button::Left);
    /// By way of the point half way.
    void Drag(Engine::CPoint from, Engine::CPoint to);
    /// How a piece that one click takes and another puts down is carried.
    enum class Carrying
    {
        ByClicks,
        ByDrag,
    };
    void Carry(Engine::CPoint from, Engine::CPoint to, Carrying way);
    /// A button of the frame; see CMiniGameMenuDlg.
    void ClickMenu(int32_t id);

    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, double limit = 30);
    void WaitUntilOpen();

    /// Ends a gesture made of single changes; with `atOnce` this is the tick that hands them all over.
    void EndGesture();

private:
    /// After each change of the mouse.
    void Advance();

    GameRunner& m_runner;
    int m_changesAtOnce = 0;
};

} // namespace Testing
