#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/puzzles/digit_wheel.h"

#include <array>

/// Three stamped gems each wake a row of wheels, and each row opens on its code.
class CQuestLogicObjectChapter3Vault final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent&) override {}
    bool Update(double time, double step) override;
    void Serialize(Engine::CArchive& archive) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;
    void Settle() override;
    void OnLeaveLocation() override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;
    bool IsSolvedBySkip() const override { return false; }
    bool IsSolvedBySkipButton() const override { return true; }
    /// From the step in which the last row shows its code, while the gems still sink in.
    bool IsWon() const override;

private:
    /// Plays the sub-scene that is named after a gem's picture, once.
    struct CVaultGemAnimation
    {
        Engine::CString name;
        double duration = 0;
        std::optional<double> start{};
        bool playing = false;

        void Update(CPlaceFile& place, double time);
    };

    struct Slot
    {
        std::vector<CDigitWheel> wheels;
        /// The row's group of wheels, shown once the row has opened, so that the room behind can show it too.
        CPlaceObjectNode* group = nullptr;
        /// The wheels with the rim round them (the group's "rim" wide): a click on the rim is for the nearest wheel.
        Engine::CRectF rim;
        /// The picture of the inserted gem, shown while the gem is in, and where it goes.
        CPlaceObjectNode* gem = nullptr;
        Engine::CRectF place;
        CQuestObject* socket = nullptr;
        CVaultGemAnimation animation;
        /// Words in a saved game. A slot that has opened is no longer inserted.
        int32_t inserted = 0;
        int32_t opened = 0;

        bool HasGem() const { return inserted != 0 || opened != 0; }
    };

    void ReadWheels();
    void ReadGemPlaces();
    /// Shows the gem's picture and the row's group as the slot stands, for whatever follows them.
    static void ShowSlot(const Slot& slot);
    /// The wheel that a click there is for, of a row that turns or of one that stands still.
    const CDigitWheel* FindWheelAt(const Engine::CVector2& point, bool turning) const;
    void ShowOpenedVault(bool show) const;
    Slot* FindClickedPlace();
    bool InsertSelectedGem(Slot& slot);
    /// A click on a socket that holds its gem, with a thing from the panel or with none: the block's
    /// "FullSocketObject<number>" answers it, as the refusal object does on wheels that do not turn. True when it did.
    bool AnswerThingOnFullSocket(const Slot& slot, double time, double step) const;
    Engine::CString GetFullSocketProperty(const Slot& slot) const;
    bool HasFullSocketObject(const Slot& slot) const;
    /// A thing from the panel clicked on wheels that do not turn, of a row that has no gem yet or has opened: the
    /// block's refusal object answers it, as though it had been used there, whether or not it has a use for it. True
    /// when it did.
    bool AnswerThingOnStillWheels(double time, double step) const;
    void AnswerPressOnAWheel() const;
    void UpdateWheels();
    void CheckCodes();
    void UpdateAnimations(double time);
    int NumberOf(const Slot& slot) const { return static_cast<int>(&slot - m_slots.data()) + 1; }

    std::array<Slot, 3> m_slots;
    CPlaceLayerNode* m_underlay = nullptr;
    /// The press of this frame has set a gem in.
    bool m_insertedInThisFrame = false;
};
