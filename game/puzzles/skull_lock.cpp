#include "game/puzzles/skull_lock.h"

#include "engine/core/archive.h"
#include "engine/core/format.h"
#include "engine/geometry/angle.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/common/screen_drawing.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "game/puzzles/object_image.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/place_file.h"

#include <algorithm>
#include <numbers>
#include <ranges>

using namespace Engine;

namespace
{

constexpr float kAnswerDegrees[] = {270, 90, 270, 90};
constexpr int kNoLink = -1;
/// The skull that each one takes along.
constexpr int kLinks[] = {2, 0, kNoLink, 2};
constexpr float kEighth = std::numbers::pi_v<float> / 4;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr double kTurnSeconds = 0.25;
constexpr double kFadeSeconds = 1;
constexpr float kEyeLingerSeconds = 3;
constexpr int kEyes = 2;

bool IsSkull(const CQuestObject* item)
{
    return item && item->GetPlaceObject().GetName().AsView().starts_with("skull");
}

} // namespace

CVector2 CQuestLogicObjectChapter6SkullLock::CSkullLockSkull::GetPosition() const
{
    return object->GetTransform().position.XY();
}

bool CQuestLogicObjectChapter6SkullLock::CSkullLockSkull::Covers(CVector2 point) const
{
    return object->GetBounds().Contains(point) || (!placed && shown && shown->GetBounds().Contains(point));
}

CQuestLogicObjectChapter6SkullLock::~CQuestLogicObjectChapter6SkullLock()
{
    // The chapter keeps the particle file and would run the eyes on for good, with no one left to draw them.
    for (CSkullLockSkull& skull : m_skulls)
        LightEyes(skull, false, 0);
}

void CQuestLogicObjectChapter6SkullLock::Start(CActionObjectBlockHandler&)
{
    for (int number = 0; CSkullLockSkull & skull : m_skulls)
    {
        const CString name = FormatString("skull_%d", number++);
        skull.object = &GetLayer("@objects").GetObject(name);
        skull.stroke = GetLayer("@stroke").FindObject(name);
        const CPlaceObjectNode& copy = GetLayer("bg").GetObject(name);
        copy.SetHidden(true);
        copy.GetTransform().angle = 0;
    }
    m_skulls[0].placed = true;
    m_skulls[0].alpha.value = 1;
    m_revealed = FindObjectOfProperty("CustomParamMain1");
    // The first skull stands from the start; each other one shows an object of its own when it is put in place.
    for (int index = 1; index < kSkulls; ++index)
        m_skulls[index].shown = FindListedObject(index + 1);

    CString path = GetPlaceFile().GetName();
    path.ReplaceAll("place", "glim");
    // The chapter has finished loading by now, and nothing else would make the eyes' pictures.
    m_particles = m_game.GetResources().logicParticles->LoadFileEx(path, false);
    m_particles->SetFinishDelay(kEyeLingerSeconds);
}

void CQuestLogicObjectChapter6SkullLock::Serialize(CArchive& archive)
{
    CQuestLogicObject::Serialize(archive);
    for (CSkullLockSkull& skull : m_skulls)
    {
        // The next check of the pattern lights the eyes again.
        bool eyesLit = !skull.eyes.empty();
        archive.Serialize(skull.placed, skull.angle.value, skull.targetAngle, eyesLit, m_countdown);
        if (archive.IsWriting())
            continue;
        skull.angle.value = skull.targetAngle;
        skull.alpha.value = skull.placed ? 1 : 0;
    }
}

bool CQuestLogicObjectChapter6SkullLock::AreAllPlaced() const
{
    return std::ranges::all_of(m_skulls, &CSkullLockSkull::placed);
}

bool CQuestLogicObjectChapter6SkullLock::Update(double time, double step)
{
    if (IsSolved())
        return false;
    CQuestLogicObject::Update(time, step);

    const bool turning = std::ranges::any_of(m_skulls, &CSkullLockSkull::IsTurning);
    for (CSkullLockSkull& skull : m_skulls)
    {
        if (!skull.placed)
            skull.glow.Highlight(skull.Covers(GetCursor()), m_game.GetClock().GetLogicTimeline());
        skull.glow.Advance();
        skull.angle.Advance();
        skull.alpha.Advance();
    }
    if (AreAllPlaced() && !std::exchange(m_opened, true) && m_revealed)
    {
        m_revealed->Show();
        m_revealed->enabled = true;
    }

    // The press that placed a skull is used up for the rest of its frame: it turns nothing and reaches nothing.
    ClickUse use = ClickUse::None;
    if (IsClicked())
        use = m_placedInThisFrame ? ClickUse::Spent : HandleClick(AreAllPlaced() && !turning && !m_patternRight);
    if (m_game.GetApplication().IsLastStep())
        m_placedInThisFrame = false;
    if (use == ClickUse::Spent)
        return true;

    m_patternRight = m_patternRight || CheckPattern(time);
    if (m_patternRight && !turning && (m_countdown -= static_cast<float>(step)) <= 0)
        SetSolved();
    // A turn keeps the click from whatever lies under the skull, as a placing does.
    return use == ClickUse::Turned;
}

CQuestLogicObjectChapter6SkullLock::ClickUse CQuestLogicObjectChapter6SkullLock::HandleClick(bool mayTurn)
{
    ClickUse use = ClickUse::None;
    const CQuestObject* selected = m_game.GetInventoryPanel().GetSelected();
    for (int index = 0; index < kSkulls; ++index)
    {
        const CSkullLockSkull& skull = m_skulls[index];
        if (!skull.Covers(GetCursor()))
            continue;
        if (skull.placed && mayTurn)
        {
            Turn(index);
            m_game.GetResources().chapterSounds->PlayFX("twist_skull");
            use = ClickUse::Turned;
        }
        else if (!skull.placed && !selected)
        {
            m_game.GetMessageLine().ShowIncorrectClickMessage();
            return ClickUse::Spent;
        }
        else if (!skull.placed && IsSkull(selected))
        {
            Place(index, *selected);
            return ClickUse::Spent;
        }
    }
    return use;
}

void CQuestLogicObjectChapter6SkullLock::Place(int index, const CQuestObject& item)
{
    TakeUsedThing(item);
    m_skulls[index].placed = m_placedInThisFrame = true;
    m_skulls[index].alpha.GlideTo(1, kFadeSeconds, m_game.GetClock().GetLogicTimeline());
    if (CQuestObject* shown = m_skulls[index].shown)
        shown->Show();
    m_game.GetResources().chapterSounds->PlayFX("skull");
}

void CQuestLogicObjectChapter6SkullLock::Turn(int index)
{
    for (; index != kNoLink && !m_skulls[index].IsTurning(); index = kLinks[index])
    {
        CSkullLockSkull& skull = m_skulls[index];
        skull.targetAngle += kEighth;
        if (skull.targetAngle >= 2 * std::numbers::pi)
        {
            skull.angle.value = 0;
            skull.targetAngle = kEighth;
        }
        skull.angle.GlideTo(skull.targetAngle, kTurnSeconds, m_game.GetClock().GetLogicTimeline());
    }
}

bool CQuestLogicObjectChapter6SkullLock::CheckPattern(double time)
{
    bool allRight = true;
    for (int index = 0; index < kSkulls; ++index)
    {
        CSkullLockSkull& skull = m_skulls[index];
        const bool right = !skull.IsTurning() && skull.angle.value * kDegreesPerRadian == kAnswerDegrees[index];
        LightEyes(skull, right, time);
        allRight &= right;
    }
    return allRight;
}

void CQuestLogicObjectChapter6SkullLock::LightEyes(CSkullLockSkull& skull, bool lit, double time) const
{
    if (!lit)
    {
        for (const Particles::GlimEmitterRef& eye : std::exchange(skull.eyes, {}))
            m_particles->RemoveEmitter(eye.Get());
        return;
    }
    // An eye glows only where the skull has a point for it.
    const int eyes = std::min(kEyes, skull.object->GetPointPropertyCount());
    for (auto eye = static_cast<int>(skull.eyes.size()); eye < eyes; ++eye)
    {
        const CVector2 point = skull.object->GetPointProperty(eye);
        skull.eyes.push_back(m_particles->CreateEmitter("red_eye", static_cast<float>(time)));
        skull.eyes.back()->SetPosition(point.x, point.y);
    }
}

bool CQuestLogicObjectChapter6SkullLock::IsWon() const
{
    return IsSolved() || m_patternRight;
}

void CQuestLogicObjectChapter6SkullLock::OnLeaveLocation()
{
    // Left while the eyes burn after the win has been praised, it opens as the player goes.
    if (IsWon())
        SetSolved();
}

void CQuestLogicObjectChapter6SkullLock::Settle()
{
    // A skull may still fade in or turn; its outline goes out.
    for (CSkullLockSkull& skull : m_skulls)
    {
        skull.glow.Highlight(false, m_game.GetClock().GetLogicTimeline());
        skull.glow.Advance();
        skull.angle.Advance();
        skull.alpha.Advance();
    }
}

void CQuestLogicObjectChapter6SkullLock::Draw(float alpha, Graphics::CDrawList& list)
{
    {
        const ScopedDrawAlpha faded(list.GetGraphics(), alpha);
        for (const CSkullLockSkull& skull : m_skulls)
        {
            if (skull.placed)
                DrawImage(*skull.object, list, skull.GetPosition(), skull.angle.value, skull.alpha.value);
            else if (skull.stroke)
                DrawImage(*skull.stroke, list, skull.GetPosition(), 0, skull.glow.value);
        }
        list.Flush();
    }
    DrawEyes(alpha, list.GetGraphics().GetTransform2D().matrix);
}

void CQuestLogicObjectChapter6SkullLock::DrawEyes(float alpha, const CMatrix23& view) const
{
    for (const CSkullLockSkull& skull : m_skulls)
    {
        const CMatrix23 turned = view * CMatrix23::Translation(skull.GetPosition()) *
                                 CMatrix23::Rotation(skull.angle.value) * CMatrix23::Translation(-skull.GetPosition());
        for (const Particles::GlimEmitterRef& eye : skull.eyes)
        {
            eye->SetTint({1, 1, 1, ClampUnit(alpha)});
            eye->GetEmitter().SetTransform(CMatrix34::FromMatrix23(turned));
            m_particles->DrawEmitter(eye.Get());
        }
    }
}

bool CQuestLogicObjectChapter6SkullLock::GetHint(int priority, HintTargets& targets, bool)
{
    if (AreAllPlaced())
    {
        targets.push_back(HintAtWholeLock(priority));
        return true;
    }
    const auto& items = m_game.GetInventoryPanel().GetItems();
    const auto item = std::ranges::find_if(items, IsSkull, &CInventoryItem::object);
    if (item == items.end())
        return false;
    const auto gap = std::ranges::find(m_skulls | std::views::reverse, false, &CSkullLockSkull::placed);
    targets.push_back(HintAtPoint(priority, gap->GetPosition(), item->object));
    return true;
}
