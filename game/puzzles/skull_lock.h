#pragma once

#include "engine/geometry/rect.h"
#include "game/objects/quest_logic_object.h"
#include "game/puzzles/eased_value.h"
#include "particles/glim_file.h"

#include <array>

/// Four linked skulls that turn by eighths. Three of them come from the inventory.
class CQuestLogicObjectChapter6SkullLock final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;
    ~CQuestLogicObjectChapter6SkullLock() override;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent&) override {}
    bool Update(double time, double step) override;
    void Serialize(Engine::CArchive& archive) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;
    void Settle() override;
    /// From the turn that brings the last skull to its answer, while the eyes burn before the niche opens.
    bool IsWon() const override;
    void OnLeaveLocation() override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;
    bool IsSolvedBySkip() const override { return false; }
    bool IsSolvedBySkipButton() const override { return true; }

private:
    static constexpr int kSkulls = 4;

    struct CSkullLockSkull
    {
        CPlaceObjectNode* object = nullptr;
        /// May be null.
        CPlaceObjectNode* stroke = nullptr;
        std::vector<Particles::GlimEmitterRef> eyes;
        EasedValue angle;
        float targetAngle = 0;
        EasedValue alpha;
        HoverGlow glow;
        /// Shown when the skull is put in place; null for the first, which stands from the start, and where the place
        /// object has no quest object.
        CQuestObject* shown = nullptr;
        bool placed = false;

        bool IsTurning() const { return static_cast<bool>(angle.tween); }
        Engine::CVector2 GetPosition() const;
        /// An empty place takes its skull over the candle below it as well as where the skull will stand.
        bool Covers(Engine::CVector2 point) const;
    };

    /// What a click on the lock did.
    enum class ClickUse
    {
        None,
        Turned,
        /// It placed a skull or was refused: the step ends there.
        Spent,
    };

    bool AreAllPlaced() const;
    ClickUse HandleClick(bool mayTurn);
    void Place(int index, const CQuestObject& item);
    void Turn(int index);
    bool CheckPattern(double time);
    void LightEyes(CSkullLockSkull& skull, bool lit, double time) const;
    void DrawEyes(float alpha, const Engine::CMatrix23& view) const;

    std::array<CSkullLockSkull, kSkulls> m_skulls;
    Engine::CRefPointer<Particles::CGlimFile> m_particles;
    /// Shown once every skull is in place; null where the place object has no quest object.
    CQuestObject* m_revealed = nullptr;
    bool m_patternRight = false;
    bool m_opened = false;
    /// Every step of a frame sees the same press.
    bool m_placedInThisFrame = false;
    float m_countdown = 1;
};
