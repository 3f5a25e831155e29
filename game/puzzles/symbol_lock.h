#pragma once

#include "engine/core/color.h"
#include "engine/geometry/rect.h"
#include "game/objects/quest_logic_object.h"
#include "game/puzzles/eased_value.h"

/// Three keys whose symbols take the next colour with each turn. Nothing of it is saved.
class CQuestLogicObjectChapter6SymbolLock final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent&) override {}
    bool Update(double time, double step) override;
    void Settle() override;
    /// From the click that sends the last key to its colour, while the keys still turn before the chest opens.
    bool IsWon() const override;
    void OnLeaveLocation() override;
    void OnSave() override;
    void Serialize(Engine::CArchive&) override {}
    bool IsSolvedBySkipButton() const override { return true; }

private:
    struct CSymbolLockKey
    {
        CPlaceObjectNode *symbol, *key, *hint, *outline;
        /// Colours count from 1; 0 is that of a key that was never turned.
        int answer;
        int state = 0;
        /// Clicks not yet turned: a click on a turning key turns it again once this turn has ended.
        int turnsWaiting = 0;
        /// The symbol's colour before any turn, as the place file draws it.
        Engine::CColor authored;
        EasedValue angle{};
        HoverGlow glow{};
        /// From 0 to 1 as the symbol passes from the colour that it showed to the one that its turns end on.
        EasedValue blend{};
        Engine::CColor blendFrom, blendTo;

        /// The colour that the key ends on once the turn under way and those waiting are done.
        int FinalState() const;
        Engine::CColor ColorOf(int colorState) const;
        /// Sets the symbol gliding to the colour of the key's last turn.
        void ShowFinalColor(CTimeNode& timeline);
        bool IsTurning() const { return static_cast<bool>(angle.tween); }
        bool EndsOnItsAnswer() const { return FinalState() == answer; }
        /// Leaves one turn at most, which ends on the colour that the clicks sent it to.
        void DropWaitingTurns();
        void Advance();
        void ShowOutline(float alpha) const;
        /// Upright and unlit, in the colour that it has; a turn under way is dropped, and so are those waiting.
        void Rest();
    };

    std::vector<CSymbolLockKey> m_keys;
    bool m_won = false;
};
