#pragma once

#include "engine/core/referenced.h"
#include "engine/core/string.h"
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

    /// For a click that the tutorial held back: the message line says what the tutorial asks first.
    void AnswerRefusedClick();

    void UpdateTutorialBalloon();
    void DrawTutorialBalloon();

private:
    void CreateTutorialBalloon();
    void ShowStepObject(bool shown) const;

    std::unique_ptr<Tutorial> m_tutorial;
    /// The tip that the message line has said again, until its step is over.
    Engine::CString m_repeatedTip;
    Engine::CRefPointer<CQuestHintDlg> m_balloon;
};
