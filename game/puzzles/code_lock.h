#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/puzzles/digit_wheel.h"

/// A row of digit wheels with a button above and below each, and a start button that tries the code. The code counts
/// only once the logic has enabled the lock.
class CQuestLogicObjectChapter3CodeLock final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent&) override {}
    bool Update(double time, double step) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;
    void Settle() override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;
    bool IsSolvedBySkip() const override { return IsBlockEnabled(); }

private:
    struct CCodeLockButton
    {
        CPlaceObjectNode* object = nullptr;
        bool hovered = false;
        bool pressed = false;

        void Draw() const;
    };

    struct CCodeLockWheel
    {
        CDigitWheel digits;
        CCodeLockButton up;
        CCodeLockButton down;
    };

    bool IsUnderCursor(const CCodeLockButton& button) const;
    /// True when it has just been pressed.
    bool UpdateButton(CCodeLockButton& button) const;
    void UpdateWheel(CCodeLockWheel& wheel) const;
    void TryCode();
    /// False where the story has not written the help down yet, and the notebook stays shut.
    bool OpenHelp() const;

    std::vector<CCodeLockWheel> m_wheels;
    CCodeLockButton m_startButton;
    int m_failedPresses = 0;

    Engine::CRectF m_codeWindow;
    CPlaceObjectNode* m_frame = nullptr;
    Engine::CRectF m_frameClip;
};
