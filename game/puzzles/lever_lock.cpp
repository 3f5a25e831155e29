#include "game/puzzles/lever_lock.h"

#include "engine/core/archive.h"
#include "engine/graphics/draw_list.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/puzzles/quest_lever_object.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/place/place_object_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Engine;

namespace
{
/// A lever's setting counts up from its lowest stop.
constexpr int32_t kTopSetting = 2;
constexpr int32_t kAnswers[] = {1, 0, 2, 1};
/// How far one notch of each lever moves its needle.
constexpr float kWeights[] = {3, -2, 4, -3};
constexpr float kLowestValue = 0.5f;
constexpr float kHighestValue = 8;
constexpr float kNeedleReach = 0.9f;
} // namespace

void CQuestLogicObjectChapter5LeverLock::Start(CActionObjectBlockHandler&)
{
    int number = 0;
    for (CQuestLeverObject*& lever : m_levers)
        lever = FindListedObject<CQuestLeverObject>(++number);
    for (CQuestObject*& dial : m_dials)
        dial = FindListedObject(++number);
    // Any further dials turn with no pair, yet a faulty one is named all the same.
    while (HasListedObject(++number))
        FindListedObject(number);
    m_sheetName = GetActivePageName();
}

void CQuestLogicObjectChapter5LeverLock::OnQuestObjectEvent(const QuestObjectEvent& event)
{
    if (IsSolved())
        return;
    const auto* report = dynamic_cast<const LeverObjectEvent*>(&event);
    const auto lever = std::ranges::find(m_levers, &event.sender);
    if (report && lever != m_levers.end())
        m_settings[lever - m_levers.begin()] = kTopSetting - report->stopIndex;

    for (size_t pair = 0; pair < kPairs; ++pair)
    {
        // A lever that was on its way when its pair locked may come to rest at a wrong stop.
        if (!IsAnswered(pair))
            UnlockPair(pair);
        else if (!m_celebrated[pair])
            LockPair(pair);
        m_celebrated[pair] = IsAnswered(pair);
    }
    if (std::ranges::equal(m_settings, kAnswers))
        SetSolved();
}

bool CQuestLogicObjectChapter5LeverLock::IsAnswered(size_t pair) const
{
    return m_settings[2 * pair] == kAnswers[2 * pair] && m_settings[2 * pair + 1] == kAnswers[2 * pair + 1];
}

void CQuestLogicObjectChapter5LeverLock::LockPair(size_t pair)
{
    // A dial that is not there has no tip to burst at.
    if (const CQuestObject* dial = m_dials[pair])
    {
        // The needle is as long as its picture is high; a dial without one bursts at its centre.
        const Graphics::CDrawParams* sprite = dial->GetSprite();
        const float length = sprite ? static_cast<float>(sprite->GetFrameHeight() / 2) * kNeedleReach : 0.0f;
        const float angle = GetNeedleAngle(pair);
        const CVector2 tip = dial->GetPlaceObject().GetCenter() + CVector2(std::sin(angle), -std::cos(angle)) * length;
        m_game.GetEffects().CreateLocationEffect("minigame_levers_number")->SetPosition(tip.x, tip.y);
    }
    // A pair is only answered once both of its levers have reported, so both are there.
    m_levers[2 * pair]->LockInPlace();
    m_levers[2 * pair + 1]->LockInPlace();
}

void CQuestLogicObjectChapter5LeverLock::UnlockPair(size_t pair)
{
    for (CQuestLeverObject* lever : {m_levers[2 * pair], m_levers[2 * pair + 1]})
        if (lever)
            lever->Unlock();
}

float CQuestLogicObjectChapter5LeverLock::GetNeedleValue(size_t pair) const
{
    // A lever that is not there moves its needle no way.
    float value = 0;
    for (const size_t lever : {2 * pair, 2 * pair + 1})
        if (m_levers[lever])
            value += kWeights[lever] * (kTopSetting - m_levers[lever]->FractionalStop());
    return std::clamp(value, kLowestValue, kHighestValue);
}

float CQuestLogicObjectChapter5LeverLock::GetNeedleAngle(size_t pair) const
{
    return static_cast<float>(GetNeedleValue(pair) * (std::numbers::pi_v<float> / 4) - std::numbers::pi);
}

void CQuestLogicObjectChapter5LeverLock::Draw(float alpha, Graphics::CDrawList& list)
{
    list.Flush();
    if (m_dials[0] && m_dials[0]->IsVisible())
        DrawNeedle(0, alpha);
    if (m_dials[1])
        DrawNeedle(1, alpha);
}

void CQuestLogicObjectChapter5LeverLock::DrawNeedle(size_t pair, float alpha) const
{
    const Graphics::CDrawParams* sprite = m_dials[pair]->GetSprite();
    if (!sprite)
        return;
    sprite->DrawNow(sprite->At(m_dials[pair]->GetPlaceObject().GetCenter())
                        .WithFrame(sprite->GetFrameCount() > 1 ? 1 : 0)
                        .Centered()
                        .Rotated(GetNeedleAngle(pair))
                        .Colored(PackedWhiteWithAlpha(alpha))
                        .WithFlags(Graphics::DrawFlag::SmoothBlend));
}

bool CQuestLogicObjectChapter5LeverLock::GetHint(int priority, HintTargets& targets, bool forSkip)
{
    const auto isUsable = [](const CQuestLeverObject* lever) { return lever && lever->enabled && lever->IsVisible(); };
    if (!std::ranges::all_of(m_levers, isUsable) || !m_dials[0] || !m_dials[0]->IsVisible())
        return false;
    targets.push_back(forSkip ? HintAtWholeLock(priority) : HintAtSheet(priority, m_sheetName));
    return true;
}

void CQuestLogicObjectChapter5LeverLock::Serialize(CArchive& archive)
{
    CQuestLogicObject::Serialize(archive);
    if (archive.SerializeCount(kLevers, sizeof(int32_t)) != kLevers)
        Refuse("was saved with another number of levers");

    const CQuestObjectList& objects = m_game.GetQuestObjects();
    for (CQuestLeverObject*& lever : m_levers)
    {
        int32_t index = objects.GetSaveIndex(lever);
        archive.Serialize(index);
        // A lever that was not there when the game was saved, or that the chapter no longer has, is not there now.
        const CQuestObject* const saved = objects.FindBySaveIndex(index);
        lever = saved ? &GetQuestObject<CQuestLeverObject>(saved->GetPlaceObject()) : nullptr;
    }
}
