#pragma once

#include "engine/input/shown_frames.h"
#include "game/chapter/chapter_component.h"
#include "game/chapter/debug_switches.h"
#include "game/chapter/step_state.h"

#include <vector>

/// The fixed step: everything in the chapter that depends on time or input, in one order.
class CChapterStep : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    void Run(double time, double step);
    /// Keeps the clocks, the moves between locations and the objects going under a mini-game.
    void RunDuringMiniGame(double time, double step);

    StepState state;
    DebugSwitches debug;

private:
    void AdvanceClocks(double time, double step);
    void StartClocks();
    /// An inventory object whose effect has run out gets a new one.
    void KeepInventoryEmittersRunning();
    void RunTimers();
    void ReadMouse();
    /// Whether the step's press was made over something other than the current room alone.
    bool IsPressBeforeRoom() const;
    /// Whether the mouse's press of the step was made on a notice drawn fading away.
    bool IsPressOnFadingNotice() const;
    /// Whether the step's press, of either button, was made while a conversation showed.
    bool IsPressOverTalk() const;
    /// Whether it was made while the conversation's line stood unanswered, to be read on.
    bool IsPressOverUnansweredTalk() const;
    void RememberWhatIsOnScreen();
    void MeasureUseRect();
    void ReadDebugKeys();
    void PlayAutomatically();
    void CountDownToNextMove();
    void FindInterfaceUnderCursor();
    void UpdateButtons();
    void UpdateLocation();
    void RunCommonTail();
    /// Fades the back button under a person's words; returns the opacity left to it.
    float UncoverBackButton();
    void ShowCursor();

    bool m_logicRuns = true;
    /// The step's press is one that the closing map held back.
    bool m_pressFromMap = false;
    /// What a frame showed of the chapter, over which the presses that came before the next poll were made.
    struct ShownRoom
    {
        const CLocation* room = nullptr;
        /// A change of room in which the room that was left still showed.
        bool change = false;
        /// A conversation stood over the room, fading or whole: a click anywhere was the line's.
        bool talk = false;
        /// Its line had been read on or skipped, and was fading away.
        bool talkAnswered = false;
        /// Where the notices that fade away were drawn.
        std::vector<Engine::CRectF> fadingNotices;
    };
    /// The room that each of the last frames showed.
    Engine::CShownFrames<ShownRoom> m_shownRooms;
    /// The opacity that a person's words leave to the back button.
    float m_backButtonRoom = 1.0f;
    float m_fullAutoTimer = 0;
};
