#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/chapter_component.h"

#include <memory>

class CQuestHintDlg;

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
    void ShowStepObject(bool shown) const;

    std::unique_ptr<Tutorial> m_tutorial;
    Engine::CRefPointer<CQuestHintDlg> m_balloon;
};
