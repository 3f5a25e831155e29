#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/puzzles/scales_parts.h"

#include <deque>

/// Three gems from the inventory are each laid on a plate and balanced with weights, and come back stamped.
class CQuestLogicObjectChapter3Scales final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent&) override {}
    bool Update(double time, double step) override;
    void Serialize(Engine::CArchive& archive) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;
    void Settle() override;
    void OnEnterLocation() override;
    void OnLeaveLocation() override;
    /// From the move that balances the last gem: once the masses agree, nothing takes its weighing back.
    bool IsWon() const override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;
    void SkipStep(double time, double step) override;
    bool IsSolvedBySkip() const override { return false; }

    const CScalesBalance& GetBalance() const { return *m_balance; }
    const std::deque<CScalesWeight>& GetWeights() const { return m_weights; }
    /// 0 when the lamp is out, 1 when it is fully lit.
    float GetLightLevel() const { return m_lightLevel; }
    /// The weighed gem's stamped picture stands on its plate and has yet to fly off.
    bool IsShowingWeighedGem() const { return m_stamped != nullptr; }

private:
    /// True when it has used the step's click.
    bool HandleInput(double time, double step);
    /// A gem from the room clicked where the scales cannot take it: the block's refusal object for the reason answers
    /// it, as though the gem had been used there, when the click falls on that object. True when it did.
    bool AnswerRefusedGem(double time, double step) const;
    /// One of the gems that the scales weigh, as it comes from the room.
    bool IsGemFromRoom(const CQuestObject& object) const;
    void AnswerRefusedOnEntry(double time, double step);
    /// Whether a gem from the panel may go on the plate now: it is bare, or holds only the weighed gem.
    bool TakesGem(const CScalesPlate& plate) const;
    /// Lays the gem from the panel on the plate; anything else from the panel is left in hand.
    void PlaceInventoryGem(CQuestObject& object, CScalesPlate& plate);
    /// The topmost weight under the cursor that can be lifted, though not the one that was just `putDown`.
    CScalesWeight* FindWeightAt(Engine::CVector2 cursor, const CScalesWeight* putDown = nullptr) const;
    /// A weight clicked with a gem from the panel in hand is lifted all the same, and the gem goes back to the panel.
    /// True when it has used the step's click.
    bool LiftWeightInsteadOfSelected();
    /// Takes the weight under the cursor, though not the one that was just `putDown`.
    void PickUp(Engine::CVector2 cursor, const CScalesWeight* putDown = nullptr);
    void Drop();
    /// After a move that changed what the plates hold: while a gem lies unweighed, says whether it sinks or rises;
    /// once they balance, takes back what it said.
    void SayWhichSinks();
    /// After a weight let go on the plate of the gem being weighed has gone back to the table.
    void SayWeightsGoOnTheOtherPlate() const;
    void ResetDrawingOrder();
    bool CheckBalance(double time);
    bool HangsLevel() const;
    void FadeLight(bool on);
    void UpdateLight();
    void RewardGem();
    /// Once the stamped gem has taken off, its plate is emptied.
    void LetWeighedGemGo();
    void RemoveGem();
    void EmptyFirstPlate();
    void ShowSkipButton(bool show) const;
    void ShowTwins() const;
    bool HoldsGem(const CScalesPlate& plate) const { return m_gem && m_gem->plate == &plate; }
    /// It holds the gem, which has been found balanced: a weight or a gem may take its place.
    bool IsWeighed(const CScalesPlate& plate) const { return HoldsGem(plate) && (m_locked || m_stamped); }
    /// It holds the weighed gem, which only waits for its stamped twin to take it away.
    bool IsLeaving(const CScalesPlate& plate) const { return m_stamped && HoldsGem(plate); }
    /// Before a weight is put on the plate: the gem is weighed now, and a weighed gem on it makes way.
    void MakeRoomOn(const CScalesPlate& plate);
    /// The weighed gem's stamped twin is fully drawn over it, or has no flight to fade in with.
    bool IsGemCovered() const;

    std::optional<CScalesBalance> m_balance;
    std::deque<CScalesWeight> m_weights;
    /// Of `m_weights`, from the bottom up.
    std::vector<CScalesWeight*> m_drawingOrder;
    Engine::CRectF m_moveArea;
    CScalesWeight* m_carried = nullptr;
    /// The weight in hand was taken from the table, not off a plate: let go off the plates, it missed them.
    bool m_carriedFromTable = false;
    Engine::CVector2 m_grabOffset;

    /// The gem on the scales, and the inventory's object that it stands for.
    std::optional<CScalesWeight> m_gem;
    CQuestObject* m_lentGem = nullptr;
    /// Carried in from the room where no plate could take it: the block's "RefusalObject" answers it in the next
    /// step, as though it had been used there, so that it is not left in hand unanswered.
    CQuestObject* m_refusedOnEntry = nullptr;
    /// The masses agree: the beam comes to rest and hangs level under the gem, which is weighed then, or at once when
    /// a plate is loaded or unloaded first.
    bool m_locked = false;
    /// On the logic clock: since when the locked beam has hung level.
    std::optional<double> m_levelSince;
    /// The weighed gem's stamped twin, about to fly to the inventory from where the gem lies, and where it started.
    CQuestObject* m_stamped = nullptr;
    Engine::CVector2 m_stampedStart;
    /// A weight has been put beside the weighed gem before its twin had faded in: the gem weighs nothing any more, and
    /// stays in view on its plate only until the twin covers it.
    bool m_gemMakingWay = false;
    int32_t m_completed = 0;
    /// What `SayWhichSinks` said last.
    Engine::CString m_saidTilt;

    CPlaceObjectNode* m_light = nullptr;
    TweenRef m_lightTween;
    float m_lightLevel = 0;
};
