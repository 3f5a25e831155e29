#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/chapter_component.h"

#include <memory>
#include <optional>

class CQuestHintDlg;
struct StepState;

/// The chapter's tutorial, if it has one, and the balloon that speaks for it.
class CTutorialBalloon : public CChapterComponent
{
public:
    explicit CTutorialBalloon(CPartGame& game);
    /// Destroys the balloon.
    ~CTutorialBalloon();

    /// Only the opening chapter has one.
    void Load();
    Tutorial* GetTutorial() const { return m_tutorial.get(); }
    /// None while no hint shows.
    const CQuestHintDlg* GetBalloon() const { return m_balloon.Get(); }

    /// For a press in the room, on the bar or in the panel that the tutorial refused: the balloon, where it shows,
    /// dips, shakes and fades back in, pointing the player at what the tutorial asks first. Counts as nothing else.
    void AnswerRefusedPress();
    void UpdateTutorialBalloon();
    void DrawTutorialBalloon();

private:
    void CreateTutorialBalloon();
    /// Above or below the thing in the room, and on its left or its right: where the balloon covers least of what
    /// takes a click, the side that the aim chose first when all are alike.
    void PlaceClearOfTheRoom(const StepState& state);
    /// How much of the room's clickable things the balloon covers where it stands, each counted by the share of it
    /// that is covered; nothing where the balloon leaves the room's part of the screen or covers the step's thing.
    std::optional<float> MeasureCover(const StepState& state) const;
    void ShowStepObject(bool shown) const;

    std::unique_ptr<Tutorial> m_tutorial;
    Engine::CRefPointer<CQuestHintDlg> m_balloon;
};
