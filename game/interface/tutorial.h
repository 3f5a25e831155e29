#pragma once

#include "game/interface/tutorial_step.h"

#include <optional>
#include <vector>

/// A run of steps.
struct TutorialPart
{
    int32_t id = 0;
    std::vector<TutorialStep> steps;
    int32_t currentStep = 0;
    bool finished = false;

    void Serialize(Engine::CArchive& archive);
};

/// The object that the tutorial's balloon points at.
struct TutorialTarget
{
    Engine::CString name;
    bool onlyInBackground = false;
    bool onlyInInventory = false;
};

/// The script that leads a new player through the first chapter. It draws and decides nothing: the chapter tells it
/// what happens and asks it what is allowed. Without a current step, events do nothing and everything is allowed.
class Tutorial
{
public:
    /// For the control id of a click on an object, and for a step that names no map location.
    static constexpr int32_t kNone = TutorialStep::kNone;

    /// The holder must have the place files that the document names. Throws Engine::CException.
    Tutorial(std::string_view path, const PlaceResourceHolder& places, const Engine::CSettings& tuning);

    bool IsActive() const { return GetStep() != nullptr; }
    bool IsFinished() const { return m_finished; }
    /// Ends it wherever it stands.
    void Finish();

    void Update(double time, double step);
    /// Any click, also one on nothing.
    void OnClick();
    /// With the name of the object's place object.
    void OnObjectClicked(std::string_view name);
    void OnButtonClicked(int32_t controlID);
    void OnMapLocationClicked(int32_t position);
    /// A location was entered, an action ran or a mini-game ended.
    void Notify(std::string_view blockName);
    void ReleaseCoinsWindowWait();
    /// A click that the step refused: a hint that stands shown dips, fades back in and shakes from side to side, so
    /// that the player looks at what it asks first. Nothing else changes; a step without a shown hint stays as it is.
    void NudgeHint();
    /// Cuts the fade-out of a step that is over short. A step that still fades its hint in, or still waits out its
    /// delay, stays, whatever the player has done meanwhile.
    void AdvanceIfStepEnding();
    /// Moves on at once from a step whose deed is done, without fading its hint out: a conversation that answered it
    /// has just ended, and the hint that stood still under it would only come back to go. Any other step stays as it
    /// is, its delay and its fade-in included.
    void AdvanceIfStepAnswered();

    bool IsClickAllowed(std::string_view objectName, int32_t controlID = kNone, bool inInventory = false) const;
    bool IsMapLocationAllowed(int32_t position) const;
    int32_t GetMapLocationToClick() const;
    /// Nothing when the step names no object.
    std::optional<TutorialTarget> GetObjectToFind() const;
    bool IsClickToContinueStep() const;
    bool IsWaitingForCoinsWindow() const;

    /// The locale id of the hint; empty for a step without one, and without a step.
    std::string_view GetText() const;
    float GetHintAlpha() const;
    /// Pixels sideways; 0 without a step.
    float GetHintShake() const;
    bool IsHintFading() const;
    bool IsHintFadingIn() const;
    /// Shown along with the hint; may be null.
    CPlaceObjectNode* GetShowPlaceObject() const;

    /// Reading throws Engine::CException for a record that does not fit the document.
    void Serialize(Engine::CArchive& archive);

private:
    TutorialPart* GetPart();
    TutorialStep* GetStep();
    const TutorialStep* GetStep() const;
    void HideShowPlaceObject() const;
    void AdvanceIf(bool (TutorialStep::*isOver)() const);
    /// Hides what the step showed with its hint and moves on to the next, or past the part's end.
    void LeaveStep(TutorialPart& part);
    void MoveOnIfPartIsOver(TutorialPart& part);

    const Engine::CSettings& m_tuning;
    std::vector<TutorialPart> m_parts;
    int32_t m_currentPart = 0;
    bool m_finished = false;
};
