#pragma once

#include "game/common/timeline.h"

/// The black over the main menu: it clears at the start, and returns when the player leaves.
class MenuFade
{
public:
    /// Why the screen goes black.
    enum class Departure
    {
        None,
        Chapter,
        Ending,
    };

    void Depart(Departure departure);
    Departure GetDeparture() const { return m_departure; }
    /// The quicker fade that ends the program.
    void StartExit() { m_exiting = true; }
    bool HasExited() const { return m_exitValue == 1.0f; }

    /// True in the frame in which the fade-in or a departure's fade ends.
    bool Update(const Engine::CRefPointer<CTimeNode>& timeline, double dt);
    bool IsRunning() const { return static_cast<bool>(m_tween); }
    float GetOpacity() const { return m_exiting ? m_exitValue : m_value; }

private:
    TweenRef m_tween;
    float m_value = 1.0f;
    bool m_fadeInDue = true;
    bool m_fadeOutDue = false;
    Departure m_departure = Departure::None;
    bool m_exiting = false;
    float m_exitValue = 0.0f;
};
