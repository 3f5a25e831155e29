#include "game/puzzles/vault_lock.h"

#include "engine/core/archive.h"
#include "engine/core/format.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/mouse.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_skip_button_object.h"
#include "game/puzzles/object_image.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"
#include "sdk/place/setting_references.h"

#include <algorithm>
#include <cmath>
#include <ranges>

using namespace Engine;

namespace
{

constexpr float kRollSeconds = 0.3f;

void SetAlphaDeep(const CPlaceObjectNode& object, float alpha)
{
    object.SetAlpha(alpha);
    if (object.IsGroup())
        for (const CPlaceObjectNode& child : object.GetChildren())
            SetAlphaDeep(child, alpha);
}

CString StampedGemName(int number)
{
    return FormatString("gem%i_sign", number);
}

} // namespace

void CQuestLogicObjectChapter3Vault::CVaultGemAnimation::Update(CPlaceFile& place, double time)
{
    if (!playing)
        return;
    start = start.value_or(time);
    playing = time - *start < duration;
    if (playing)
        place.AnimateSubScene(name, time - *start);
}

void CQuestLogicObjectChapter3Vault::Start(CActionObjectBlockHandler&)
{
    ReadWheels();
    ReadGemPlaces();
    for (const Slot& slot : m_slots)
        ShowSlot(slot);
    m_underlay = &GetLayer("@bush");
    ShowOpenedVault(false);
}

void CQuestLogicObjectChapter3Vault::ReadWheels()
{
    std::vector<CPlaceObjectNode*> groups;
    for (CPlaceObjectNode& object : GetLayer("@rects").GetObjects())
        if (object.IsGroup() && object.GetName().AsView().starts_with("slot"))
            groups.push_back(&object);
    if (groups.size() != m_slots.size())
        Refuse("layer '@rects' must hold three groups 'slot'");

    const CPlaceObjectNode& strip = GetLayer("@otherparts").GetObject("numbers");
    const float height = strip.GetBounds().Height();
    for (size_t index = 0; index < groups.size(); ++index)
    {
        Slot& slot = m_slots[index];
        slot.group = groups[index];
        for (const CPlaceObjectNode& window : slot.group->GetChildren())
        {
            const CRectF bounds = window.GetBounds();
            const int digits = CDigitWheel::CountDigits(height, bounds);
            if (digits < 1 || !window.HasProperty("code"))
                Refuse(FormatString("wheel '%s' needs a 'code' and room for a digit of 'numbers'", window.GetName()));
            slot.wheels.emplace_back(FindImage(strip), height, bounds, digits, window.GetIntProperty("code"));
            if (slot.wheels.size() == 1)
                slot.rim = bounds;
            slot.rim.Include(bounds.TopLeft());
            slot.rim.Include(bounds.BottomRight());
        }
        // The rim round a row's wheels, and the strip between them, look part of the wheels.
        if (slot.group->HasProperty("rim"))
        {
            const float rim = slot.group->GetFloatProperty("rim");
            slot.rim.Inflate(rim, rim);
        }
    }
}

void CQuestLogicObjectChapter3Vault::ReadGemPlaces()
{
    const CPlaceLayerNode& gems = GetLayer("@gems");
    if (gems.GetObjects().GetCount() != std::ssize(m_slots))
        Refuse("layer '@gems' must hold three objects");
    for (Slot& slot : m_slots)
    {
        slot.gem = &gems.GetObject(FormatString("gem%i-insert", NumberOf(slot)));
        slot.place = slot.gem->GetBounds();
        slot.socket = FindQuestObjectOf(GetLayer("bg").GetObject(FormatString("gem%i_quest", NumberOf(slot))));
        slot.animation = {slot.gem->GetName(), CreateSceneInterval(GetPlaceFile(), slot.gem->GetName()).GetLength()};
    }
}

void CQuestLogicObjectChapter3Vault::ShowSlot(const Slot& slot)
{
    slot.gem->SetHidden(!slot.HasGem());
    slot.group->SetHidden(slot.opened == 0);
}

const CDigitWheel* CQuestLogicObjectChapter3Vault::FindWheelAt(const CVector2& point, bool turning) const
{
    // Rims may overlap: the nearest wheel of all the rows whose rims hold the point takes it, so one click is for one
    // wheel at most.
    const auto distance = [&](const CDigitWheel& wheel) {
        const CRectF& window = wheel.GetWindow();
        return std::hypot(std::max({window.left - point.x, 0.0f, point.x - window.right}),
                          std::max({window.top - point.y, 0.0f, point.y - window.bottom}));
    };
    auto wheels = m_slots | std::views::filter([&](const Slot& slot) {
                      return (slot.inserted != 0) == turning && slot.rim.Contains(point);
                  }) |
                  std::views::transform(&Slot::wheels) | std::views::join;
    const auto nearest = std::ranges::min_element(wheels, {}, distance);
    return nearest == wheels.end() ? nullptr : &*nearest;
}

void CQuestLogicObjectChapter3Vault::Settle()
{
    // The skip button opens the vault at once, whatever its rows show: the opened vault shows all the same.
    ShowOpenedVault(true);
}

void CQuestLogicObjectChapter3Vault::OnLeaveLocation()
{
    // Left as its gems sink in after the win has been praised, it opens without them.
    if (!IsWon())
        return;
    for (Slot& slot : m_slots)
        if (std::exchange(slot.animation.playing, false))
            GetPlaceFile().AnimateSubScene(slot.animation.name, slot.animation.duration);
    ShowOpenedVault(true);
    SetSolved();
}

void CQuestLogicObjectChapter3Vault::ShowOpenedVault(bool show) const
{
    for (const char* name : {"gems", "bush"})
        SetAlphaDeep(GetLayer("bg").GetObject(name), show ? 1 : 0);
}

void CQuestLogicObjectChapter3Vault::Serialize(CArchive& archive)
{
    CQuestLogicObject::Serialize(archive);
    for (Slot& slot : m_slots)
        archive.Serialize(slot.opened);
    for (Slot& slot : m_slots)
        archive.Serialize(slot.inserted);
    if (!archive.IsReading())
        return;
    for (Slot& slot : m_slots)
    {
        ShowSlot(slot);
        if (slot.opened == 0)
            continue;
        GetPlaceFile().AnimateSubScene(slot.animation.name, slot.animation.duration);
        // An opened row keeps the code that opened it, which the saved game need not hold.
        for (CDigitWheel& wheel : slot.wheels)
            wheel.ShowCode();
    }
}

bool CQuestLogicObjectChapter3Vault::Update(double time, double step)
{
    if (IsSolved())
        return false;
    CQuestLogicObject::Update(time, step);
    // A press shows in every step of its frame. The one that sets a gem in is spent for the rest of it, and the socket
    // that it filled does not answer it too; a filled socket answers once, on the frame's last step.
    if (m_game.GetApplication().IsFirstStep())
        m_insertedInThisFrame = false;
    AnswerPressOnAWheel();
    if (Slot* slot = FindClickedPlace())
    {
        if (m_insertedInThisFrame)
            return true;
        if (!slot->HasGem())
            return m_insertedInThisFrame = InsertSelectedGem(*slot);
        return m_game.GetApplication().IsLastStep() ? AnswerThingOnFullSocket(*slot, time, step)
                                                    : HasFullSocketObject(*slot);
    }
    if (AnswerThingOnStillWheels(time, step))
        return true;

    if (std::ranges::all_of(m_slots, &Slot::HasGem))
    {
        if (CQuestSkipButtonObject* button = FindSkipButton())
        {
            button->enabled = true;
            button->Show();
        }
    }
    UpdateWheels();
    UpdateAnimations(time);
    if (std::ranges::all_of(m_slots, [](const Slot& slot) { return slot.opened != 0 && !slot.animation.playing; }))
    {
        ShowOpenedVault(true);
        SetSolved();
    }
    return false;
}

bool CQuestLogicObjectChapter3Vault::IsWon() const
{
    return IsSolved() || std::ranges::all_of(m_slots, [](const Slot& slot) { return slot.opened != 0; });
}

CQuestLogicObjectChapter3Vault::Slot* CQuestLogicObjectChapter3Vault::FindClickedPlace()
{
    if (IsClicked())
        for (Slot& slot : m_slots)
            if (IsOver(slot.place))
                return &slot;
    return nullptr;
}

bool CQuestLogicObjectChapter3Vault::InsertSelectedGem(Slot& slot)
{
    CInventoryPanel& panel = m_game.GetInventoryPanel();
    const CQuestObject* selected = panel.GetSelected();
    if (!selected ||
        !selected->GetPlaceObject().GetName().AsView().starts_with(StampedGemName(NumberOf(slot)).AsView()))
        return false;
    slot.inserted = 1;
    ShowSlot(slot);
    TakeUsedThing(*selected);
    if (slot.socket)
        slot.socket->enabled = false;
    m_game.GetResources().chapterSounds->PlayFX("cabinet_put_almaz");
    return true;
}

CString CQuestLogicObjectChapter3Vault::GetFullSocketProperty(const Slot& slot) const
{
    return FormatString("FullSocketObject%i", NumberOf(slot));
}

bool CQuestLogicObjectChapter3Vault::HasFullSocketObject(const Slot& slot) const
{
    return GetProperties().Has(GetFullSocketProperty(slot).AsView());
}

bool CQuestLogicObjectChapter3Vault::AnswerThingOnFullSocket(const Slot& slot, double time, double step) const
{
    return AnswerThroughObjectOfProperty(GetFullSocketProperty(slot).AsView(), time, step);
}

bool CQuestLogicObjectChapter3Vault::AnswerThingOnStillWheels(double time, double step) const
{
    if (!m_game.GetInventoryPanel().GetSelected() || !IsClicked())
        return false;
    return FindWheelAt(GetCursor(), false) && AnswerThroughObjectOfProperty(kRefusalProperty, time, step);
}

void CQuestLogicObjectChapter3Vault::AnswerPressOnAWheel() const
{
    // A wheel rolls at the release; the press in its window is the start of that.
    if (IsClicked() && FindWheelAt(GetCursor(), true))
        AnswerClick();
}

void CQuestLogicObjectChapter3Vault::UpdateWheels()
{
    // A release rolls one digit however many steps its frame is cut into.
    const bool released = IsReleased() && m_game.GetApplication().IsLastStep();
    const CDigitWheel* clicked = released ? FindWheelAt(GetCursor(), true) : nullptr;
    for (Slot& slot : m_slots)
        for (CDigitWheel& wheel : slot.wheels)
        {
            if (&wheel == clicked)
            {
                wheel.Roll(m_game.GetClock().GetLogicTimeline(), 1, kRollSeconds);
                m_game.GetResources().chapterSounds->PlayFX("cabinet_kod_safe");
            }
            if (wheel.Update())
                CheckCodes();
        }
}

void CQuestLogicObjectChapter3Vault::CheckCodes()
{
    for (Slot& slot : m_slots)
        if (slot.inserted != 0 && std::ranges::all_of(slot.wheels, &CDigitWheel::ShowsCode))
        {
            slot.inserted = 0;
            slot.animation.playing |= std::exchange(slot.opened, 1) == 0;
            ShowSlot(slot);
        }
}

void CQuestLogicObjectChapter3Vault::UpdateAnimations(double time)
{
    Sound::CSoundPart& sounds = *m_game.GetResources().chapterSounds;
    for (Slot& slot : m_slots)
    {
        slot.animation.Update(GetPlaceFile(), time);
        if (slot.animation.playing && !sounds.IsFXPlaying("cabinet_safe"))
            sounds.PlayFX("cabinet_safe");
    }
}

void CQuestLogicObjectChapter3Vault::Draw(float alpha, Graphics::CDrawList& list)
{
    GetPlaceFile().DrawLayerObjects(list, *m_underlay, 0, 0, alpha);
    // Only the wheels' own copies of the list clip. Switched on, the room's list would clip the gems and whatever the
    // room draws after the vault to its own rectangle, and a room without one to nothing at all.
    for (const Slot& slot : m_slots)
        for (const CDigitWheel& wheel : slot.wheels)
            wheel.Draw(alpha, list, wheel.GetWindow());
    for (const Slot& slot : m_slots)
        if (slot.HasGem())
            slot.gem->Draw(list, 0, 0, true, alpha);
}

bool CQuestLogicObjectChapter3Vault::GetHint(int priority, HintTargets& targets, bool)
{
    for (const Slot& slot : m_slots)
    {
        CQuestObject* gem = m_game.GetQuestObjects().FindQuestObjectByName(StampedGemName(NumberOf(slot)));
        if (slot.inserted != 0 || !gem || !m_game.GetInventoryPanel().Contains(*gem))
            continue;
        const CVector3& position = slot.gem->GetTransform().position;
        targets.push_back(HintAtPoint(priority, {position.x, position.y}, gem));
        return true;
    }
    if (!std::ranges::all_of(m_slots, &Slot::HasGem))
        return false;
    targets.push_back(HintAtWholeLock(priority));
    return true;
}
