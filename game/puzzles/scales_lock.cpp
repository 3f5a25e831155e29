#include "game/puzzles/scales_lock.h"

#include "engine/core/archive.h"
#include "engine/core/format.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "game/objects/quest_skip_button_object.h"
#include "sdk/place/place_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

using namespace Engine;

namespace
{

constexpr int kGems = 3;
/// The "ObjectType" of a weight is its mass, but these two stand for other things and cannot be picked up.
constexpr int kFixedType = 0;
constexpr int kPlateType = 7;
/// Radians.
constexpr float kLevelTolerance = 0.01f;
constexpr double kLightSeconds = 1;
/// How long the weighed gem stands on the level beam, the lamp lighting up, before its stamped twin comes for it.
constexpr double kWeighedSeconds = kLightSeconds;
/// Pixels on the screen that the stamped gem moves before it counts as gone from the plate.
constexpr float kTakeOffDistance = 1;
/// Of the block: the object that answers a gem clicked over the scales while another lies on a plate unweighed.
constexpr std::string_view kBusyRefusalProperty = "BusyRefusalObject";
/// Of the block: what is said as a gem is weighed, with the name of its labelled twin for the "%s".
constexpr std::string_view kWeighedMessageProperty = "WeighedMessageTextID";
/// Of the block: what is said when a move leaves the gem's plate the lower or the higher one, with the gem's name for
/// the "%s". Near balance the beam turns by a few pixels only, and it turns the same way for every wrong weighing of
/// that side.
constexpr std::string_view kHeavierMessageProperty = "HeavierMessageTextID";
constexpr std::string_view kLighterMessageProperty = "LighterMessageTextID";
/// Of the block: what is said as a weight let go on the plate of the gem being weighed goes back to the table, with the
/// gem's name for the "%s".
constexpr std::string_view kGemsPlateMessageProperty = "GemsPlateMessageTextID";

float EaseOutBounce(float t)
{
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    struct Bounce
    {
        float end, middle, height;
    };
    constexpr Bounce kBounces[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    const Bounce& bounce =
        *std::find_if(kBounces, std::end(kBounces) - 1, [&](const Bounce& b) { return t < b.end / kSpan; });
    const float offset = t - bounce.middle / kSpan;
    return kSteepness * offset * offset + bounce.height;
}

/// Where the limits cross, the lower one holds.
float Limit(float value, float lowest, float highest)
{
    return std::max(lowest, std::min(value, highest));
}

/// The left edge nearest to `wanted`, between `lowest` and `highest`, at which the weight covers none of those on the
/// plate; none when every gap is too narrow.
std::optional<float> FindRoomOnPlate(const CScalesPlate& plate, const CScalesWeight& weight, float wanted, float lowest,
                                     float highest)
{
    const float width = float(weight.GetSize().x);
    const auto isFree = [&](float left) {
        return left >= lowest && left <= highest &&
               std::ranges::none_of(plate.weights, [&](const CScalesWeight* other) {
                   const float otherLeft = other->GetPosition().x;
                   return left < otherLeft + float(other->GetSize().x) && otherLeft < left + width;
               });
    };
    if (isFree(wanted))
        return wanted;
    // The nearest place in a gap lies against one of its ends: a weight or an edge of the plate.
    std::vector<float> candidates{lowest, highest};
    for (const CScalesWeight* other : plate.weights)
    {
        candidates.push_back(other->GetPosition().x - width);
        candidates.push_back(other->GetPosition().x + float(other->GetSize().x));
    }
    std::optional<float> best;
    for (const float left : candidates)
    {
        if (isFree(left) && (!best || std::abs(left - wanted) < std::abs(*best - wanted)))
            best = left;
    }
    return best;
}

/// Lays the weights on the plate and the one dropped at `wanted` side by side, in the order of their left edges,
/// centred on the rim: the gaps that they left were each too narrow for it.
void LineUpOnPlate(CScalesPlate& plate, CScalesWeight& weight, float wanted, const CRect& rim)
{
    std::vector<std::pair<float, CScalesWeight*>> row{{wanted, &weight}};
    float width = float(weight.GetSize().x);
    for (CScalesWeight* other : plate.weights)
    {
        row.emplace_back(other->GetPosition().x, other);
        width += float(other->GetSize().x);
    }
    std::ranges::stable_sort(row, {}, &std::pair<float, CScalesWeight*>::first);
    float left = std::max(float(rim.left), float(rim.left) + (float(rim.Width()) - width) / 2);
    for (const auto& [_, each] : row)
    {
        each->MoveTo({left, plate.GetTopFor(*each)});
        left += float(each->GetSize().x);
    }
}

} // namespace

void CQuestLogicObjectChapter3Scales::Start(CActionObjectBlockHandler&)
{
    ShowSkipButton(false);
    const CPlaceLayerNode& parts = GetLayer("@parts");
    m_balance.emplace(
        parts.GetObject("balance"),
        std::array{CScalesPlate(parts.GetObject("plate1")), CScalesPlate(parts.GetObject("plate2"))},
        std::array{CScalesPart(parts.GetObject("plate_back1")), CScalesPart(parts.GetObject("plate_back2"))},
        m_game.GetClock().GetLogicTimeline());
    for (CPlaceObjectNode& object : GetLayer("@g").GetObjects())
    {
        const int type = object.HasProperty("ObjectType") ? object.GetIntProperty("ObjectType") : kFixedType;
        m_weights.emplace_back(object, type, type != kFixedType && type != kPlateType);
    }
    ResetDrawingOrder();
    m_moveArea = GetLayer("bg").GetObject("rect").GetBounds();
    m_light = &GetLayer("@other").GetObject("light");
    FindCountPlate();
}

void CQuestLogicObjectChapter3Scales::Serialize(CArchive& archive)
{
    CQuestLogicObject::Serialize(archive);
    archive.Serialize(m_completed);
    // More than the scales hold opens them all the same; fewer than none could never be made up by weighing.
    if (m_completed < 0)
        Refuse(FormatString("the count of weighed gems %d is out of range", m_completed));
}

void CQuestLogicObjectChapter3Scales::ResetDrawingOrder()
{
    m_drawingOrder.clear();
    for (CScalesWeight& weight : m_weights)
        m_drawingOrder.push_back(&weight);
}

void CQuestLogicObjectChapter3Scales::ShowSkipButton(bool show) const
{
    CQuestSkipButtonObject* button = FindSkipButton();
    if (!button)
        return;
    button->enabled = show;
    if (show)
        button->Show();
    else
        button->Hide();
}

bool CQuestLogicObjectChapter3Scales::Update(double time, double step)
{
    for (CScalesWeight& weight : m_weights)
        weight.Step(step, m_game.GetApplication().IsFirstStep());
    if (IsSolved())
        return false;
    CQuestLogicObject::Update(time, step);
    UpdateLight();
    AnswerRefusedOnEntry(time, step);
    const bool clickUsed = HandleInput(time, step);
    if (CheckBalance(time))
        RewardGem();
    LetWeighedGemGo();
    if (m_completed >= kGems && !m_stamped)
    {
        // The last gem may have been weighed by lifting a weight off its plate: the scales put it back on the table.
        if (m_carried)
        {
            std::exchange(m_carried, nullptr)->GoHome();
            ResetDrawingOrder();
        }
        ShowTwins();
        SetSolved();
    }
    return clickUsed;
}

void CQuestLogicObjectChapter3Scales::ShowTwins() const
{
    m_balance->ShowTwin();
    std::ranges::for_each(m_balance->plates, &CScalesPart::ShowTwin);
    std::ranges::for_each(m_balance->backs, &CScalesPart::ShowTwin);
    for (const CScalesWeight& weight : m_weights)
        weight.ShowTwin();
}

bool CQuestLogicObjectChapter3Scales::HandleInput(double time, double step)
{
    if (CQuestObject* selected = m_game.GetInventoryPanel().GetSelected(); selected && IsClicked())
    {
        const auto plate = std::ranges::find_if(m_balance->plates, [&](const CScalesPlate& candidate) {
            return m_balance->GetReach(candidate).ToRectF().Contains(GetCursor()) && TakesGem(candidate);
        });
        if (plate != m_balance->plates.end())
        {
            PlaceInventoryGem(*selected, *plate);
            SayWhichSinks();
        }
        // Anything else that the panel holds is the room's to answer, wherever it is used on the scales.
        else if (!IsGemFromRoom(*selected))
            return false;
        else if (!m_carried && FindWeightAt(GetCursor()))
            return LiftWeightInsteadOfSelected();
        else
            return AnswerRefusedGem(time, step);
        return false;
    }

    // While the balanced beam settles and then shows the gem weighed, the weights still answer: a move that changes
    // what a plate holds weighs the gem at once.
    m_balance->Update();
    const bool clicked = m_game.GetApplication().IsLastStep() && IsClicked();
    if (m_carried)
    {
        const CVector2 wanted = GetCursor() - m_grabOffset;
        const CVector2 last = m_moveArea.BottomRight() - m_carried->GetSize().ToVector2();
        m_carried->MoveTo({std::trunc(Limit(wanted.x, m_moveArea.left, last.x)),
                           std::trunc(Limit(wanted.y, m_moveArea.top, last.y))});
        if (clicked)
            Drop();
    }
    else if (clicked)
    {
        PickUp(GetCursor());
    }
    return false;
}

bool CQuestLogicObjectChapter3Scales::AnswerRefusedGem(double time, double step) const
{
    // Where a plate would take the gem, the click only missed it: the room answers that over the scales.
    const bool busy = m_gem && !IsWeighed(*m_gem->plate);
    if (!busy && std::ranges::any_of(m_balance->plates, [&](const CScalesPlate& plate) { return TakesGem(plate); }))
        return false;
    return AnswerThroughObjectOfProperty(busy ? kBusyRefusalProperty : kRefusalProperty, time, step,
                                         AnswerReach::OverTheObject);
}

bool CQuestLogicObjectChapter3Scales::IsGemFromRoom(const CQuestObject& object) const
{
    const std::string_view name = object.GetPlaceObject().GetName();
    if (!name.starts_with("gem") || name.find("sign") != name.npos)
        return false;
    const CPlaceObjectNode* picture = GetLayer("@frominventory").FindObject(name);
    return picture && picture->HasProperty("mass");
}

bool CQuestLogicObjectChapter3Scales::TakesGem(const CScalesPlate& plate) const
{
    return (!m_gem || IsWeighed(*m_gem->plate)) &&
           (plate.weights.empty() || (IsWeighed(plate) && plate.weights.size() == 1));
}

void CQuestLogicObjectChapter3Scales::PlaceInventoryGem(CQuestObject& object, CScalesPlate& plate)
{
    const std::string_view name = object.GetPlaceObject().GetName();
    if (!name.starts_with("gem") || name.find("sign") != name.npos)
        return;
    CPlaceObjectNode& picture = GetLayer("@frominventory").GetObject(name);
    if (!picture.HasProperty("mass"))
        return;
    // The new gem takes the weighed one's place at once, under its twin; one weighed on the other plate goes too.
    if (m_locked)
        RewardGem();
    RemoveGem();

    CScalesWeight& gem = m_gem.emplace(picture, picture.GetIntProperty("mass"), false);
    gem.MoveTo({plate.GetPosition().x - float(gem.GetSize().x / 2), plate.GetTopFor(gem)});
    m_balance->Attach(gem, plate);

    AnswerClick();
    m_game.GetInventoryPanel().DropSelection();
    object.inUse = true;
    m_lentGem = &object;
    ShowSkipButton(true);
}

bool CQuestLogicObjectChapter3Scales::LiftWeightInsteadOfSelected()
{
    // The press shows in every step of its frame: the weight is taken in the last, as with nothing in hand, so that
    // the steps after its lifting do not see a press that puts it down again.
    if (!m_game.GetApplication().IsLastStep())
        return false;
    m_game.GetInventoryPanel().Deselect(true);
    PickUp(GetCursor());
    return true;
}

CScalesWeight* CQuestLogicObjectChapter3Scales::FindWeightAt(CVector2 cursor, const CScalesWeight* putDown) const
{
    const auto topDown = m_drawingOrder | std::views::reverse;
    const auto hit = std::ranges::find_if(
        topDown, [&](const CScalesWeight* weight) { return weight != putDown && weight->HitTest(cursor); });
    return hit == topDown.end() ? nullptr : *hit;
}

void CQuestLogicObjectChapter3Scales::PickUp(CVector2 cursor, const CScalesWeight* putDown)
{
    CScalesWeight* hit = FindWeightAt(cursor, putDown);
    if (!hit)
        return;
    AnswerClick();
    m_carried = hit;
    m_carriedFromTable = !hit->plate;
    m_carried->Lift(cursor);
    const bool offAPlate = m_carried->plate != nullptr;
    if (offAPlate && m_locked)
        RewardGem();
    m_balance->Detach(*m_carried);
    if (offAPlate)
        SayWhichSinks();
    m_grabOffset = cursor - m_carried->GetPosition();
    std::erase(m_drawingOrder, m_carried);
    m_drawingOrder.push_back(m_carried);
}

void CQuestLogicObjectChapter3Scales::MakeRoomOn(const CScalesPlate& plate)
{
    if (m_locked)
        RewardGem();
    if (!IsLeaving(plate))
        return;
    if (IsGemCovered())
    {
        RemoveGem();
        return;
    }
    // So that the plate is never seen bare, the gem stays until its twin has faded in over it; the weight is laid
    // beside it, and the beam answers the weight alone.
    m_gem->MakeWeightless();
    m_gemMakingWay = true;
}

bool CQuestLogicObjectChapter3Scales::IsGemCovered() const
{
    return m_stamped && (!m_stamped->IsFlying() || m_stamped->GetFlight().GetAlpha() >= 1);
}

void CQuestLogicObjectChapter3Scales::Drop()
{
    AnswerClick();
    CScalesWeight& weight = *std::exchange(m_carried, nullptr);
    const CPoint cursor = CPoint::FromVector2(GetCursor());
    bool reachedAPlate = false;
    bool reachedTheGemsPlate = false;
    for (CScalesPlate& plate : m_balance->plates)
    {
        // A click on the plate takes the weight too, wherever the weight was held by.
        const CRect reach = m_balance->GetReach(plate);
        if (!(weight.GetRect().Intersects(reach) || PointInRect(reach, cursor)))
            continue;
        reachedAPlate = true;
        if (HoldsGem(plate) && !IsWeighed(plate))
        {
            reachedTheGemsPlate = true;
            continue;
        }
        MakeRoomOn(plate);
        const CRect rim = plate.GetRect();
        // A weight lies beside those already there, where it fits, so that none hides another's figure.
        const float lowest = float(rim.left);
        const float highest = float(rim.right - weight.GetSize().x);
        const float left = Limit(weight.GetPosition().x, lowest, highest);
        if (const std::optional<float> room = FindRoomOnPlate(plate, weight, left, lowest, highest))
            weight.MoveTo({*room, plate.GetTopFor(weight)});
        else
            LineUpOnPlate(plate, weight, left, rim);
        m_balance->Attach(weight, plate);
        m_game.GetResources().chapterSounds->PlayFX("weight_put");
        TakeBackMiss();
        SayWhichSinks();
        return;
    }
    // The plate that holds the gem being weighed takes no weights: one let go there was not let go off the plates.
    const bool missedThePlates = m_carriedFromTable && !reachedAPlate;
    weight.SlideHome();
    ResetDrawingOrder();
    // A click on another weight away from the plates means that one: the weight in hand goes back to the table for it.
    PickUp(GetCursor(), &weight);
    // One taken off a plate is put back on the table on purpose; one lifted from the table was meant for a plate, as
    // when the plate swung away under the click.
    if (!m_carried && missedThePlates)
        SayMiss();
    else if (!m_carried && reachedTheGemsPlate)
        SayWeightsGoOnTheOtherPlate();
}

void CQuestLogicObjectChapter3Scales::SayWeightsGoOnTheOtherPlate() const
{
    const auto text = GetProperties().GetOr(kGemsPlateMessageProperty, CString());
    if (!text.IsEmpty() && m_lentGem)
        m_game.GetMessageLine().ShowMessage(FillText(m_game.GetText(text), {m_lentGem->settings.displayName.AsView()}));
}

void CQuestLogicObjectChapter3Scales::SayWhichSinks()
{
    const auto& [first, second] = m_balance->plates;
    const bool weighing = m_gem && !m_gemMakingWay && !IsWeighed(*m_gem->plate);
    const int gemSide = weighing ? m_gem->plate->GetMass() : 0;
    const int weightsSide = weighing ? (m_gem->plate == &first ? second : first).GetMass() : 0;
    if (gemSide == weightsSide)
    {
        // Left standing, it would read as the answer to the move that balanced them.
        if (!m_saidTilt.IsEmpty() && m_game.GetMessageLine().IsShowing(m_saidTilt.AsView()))
            m_game.GetMessageLine().Dismiss();
        m_saidTilt = {};
        return;
    }
    const auto text =
        GetProperties().GetOr(gemSide > weightsSide ? kHeavierMessageProperty : kLighterMessageProperty, CString());
    if (text.IsEmpty())
        return;
    m_saidTilt = FillText(m_game.GetText(text), {m_lentGem->settings.displayName.AsView()});
    m_game.GetMessageLine().ShowMessage(m_saidTilt);
}

/// True once the balanced beam has hung level for a moment.
bool CQuestLogicObjectChapter3Scales::CheckBalance(double time)
{
    FadeLight(HangsLevel());
    if (m_stamped)
        return false;
    if (m_locked)
    {
        // So that the player sees the gem weighed: level, under the lamp.
        if (m_balance->GetAngle() == 0 && !m_levelSince)
            m_levelSince = time;
        return m_levelSince && time - *m_levelSince >= kWeighedSeconds;
    }
    const int mass = m_balance->plates[0].GetMass();
    m_locked = m_gem && mass != 0 && mass == m_balance->plates[1].GetMass();
    return false;
}

bool CQuestLogicObjectChapter3Scales::HangsLevel() const
{
    // A beam that swings from one side to the other passes level on its way; one that comes to rest level lights up
    // as soon as it looks level, not once the last of its swing has died.
    return std::abs(m_balance->GetAngle()) < kLevelTolerance &&
           std::abs(m_balance->GetRestingAngle()) < kLevelTolerance;
}

void CQuestLogicObjectChapter3Scales::FadeLight(bool on)
{
    const float target = on ? 1 : 0;
    if (!m_lightTween && m_lightLevel != target)
        m_lightTween = MakeTween(CRefPointer<CTimeNode>(&m_game.GetClock().GetLogicTimeline()), m_lightLevel, target, 0,
                                 kLightSeconds, 0, 1);
}

void CQuestLogicObjectChapter3Scales::UpdateLight()
{
    if (!m_lightTween)
        return;
    m_lightLevel = 1 - EaseOutBounce(1 - m_lightTween->GetValue());
    if (m_lightTween->IsFinished())
        m_lightTween.Reset();
}

void CQuestLogicObjectChapter3Scales::SkipStep(double, double)
{
    if (CQuestSkipButtonObject* button = FindSkipButton())
        button->charge = 0;
    RewardGem();
}

void CQuestLogicObjectChapter3Scales::RewardGem()
{
    if (!m_gem || m_stamped)
        return;
    ShowSkipButton(false);
    ++m_completed;
    CPlaceObjectNode& stamped =
        GetLayer("@toinventory").GetObject(FormatString("%s_sign", m_lentGem->GetPlaceObject().GetName()));
    stamped.GetTransform().position = CVector3(m_gem->plate->GetPosition());
    CQuestObject& twin = GetQuestObject(stamped);
    // The label flies into the gem's cell. Were the cells after it to close up now, a second or two after the move
    // that balanced it, they would slide away under a player who is reaching for the next gem.
    m_game.GetInventoryPanel().ReplaceObject(*m_lentGem, twin);
    m_game.GetLogicRunner().FlyHiddenPartToInventory(twin, true, true, false);
    // The last one is answered by the praise of the win.
    if (const auto text = GetProperties().GetOr(kWeighedMessageProperty, CString());
        !text.IsEmpty() && m_completed < kGems)
        m_game.GetMessageLine().ShowMessage(FillText(m_game.GetText(text), {twin.settings.displayName.AsView()}));
    // The gem stays on its plate until its stamped twin flies off with it; the weights are free again meanwhile.
    m_locked = false;
    m_stamped = &twin;
    m_stampedStart = twin.GetFlight().GetPosition();
    LetWeighedGemGo();
}

void CQuestLogicObjectChapter3Scales::LetWeighedGemGo()
{
    if (!m_stamped)
        return;
    const bool tookOff = !m_stamped->IsFlying() ||
                         CVector2::Distance(m_stamped->GetFlight().GetPosition(), m_stampedStart) >= kTakeOffDistance;
    if (tookOff || (m_gemMakingWay && IsGemCovered()))
        RemoveGem();
}

void CQuestLogicObjectChapter3Scales::OnEnterLocation()
{
    RemoveGem();
    // A gem used on the scales in the room is carried in, and goes on the first plate with room for it, as though it
    // had been dropped there.
    CQuestObject* held = m_game.GetInventoryPanel().GetSelected();
    const auto plate =
        std::ranges::find_if(m_balance->plates, [&](const CScalesPlate& each) { return TakesGem(each); });
    // The beam shows which way it goes; the words are the close-up's own line, which says how a weight comes off.
    if (held && plate != m_balance->plates.end())
        PlaceInventoryGem(*held, *plate);
    else
        m_refusedOnEntry = held;
}

void CQuestLogicObjectChapter3Scales::OnLeaveLocation()
{
    // Left after the win has been praised, before the last gem had its label or while its twin flies to the panel, the
    // scales open all the same.
    if (!IsWon())
        return;
    RewardGem();
    ShowTwins();
    SetSolved();
}

bool CQuestLogicObjectChapter3Scales::IsWon() const
{
    return IsSolved() || m_completed >= kGems || (m_locked && m_completed == kGems - 1);
}

void CQuestLogicObjectChapter3Scales::AnswerRefusedOnEntry(double time, double step)
{
    CQuestObject* held = std::exchange(m_refusedOnEntry, nullptr);
    if (held && held == m_game.GetInventoryPanel().GetSelected())
        AnswerThroughObjectOfProperty(kRefusalProperty, time, step);
}

void CQuestLogicObjectChapter3Scales::RemoveGem()
{
    ShowSkipButton(false);
    m_stamped = nullptr;
    m_gemMakingWay = false;
    m_levelSince.reset();
    if (!m_gem)
        return;
    std::exchange(m_lentGem, nullptr)->inUse = false;
    m_balance->Detach(*m_gem);
    m_gem.reset();
    m_locked = false;
    ResetDrawingOrder();
}

void CQuestLogicObjectChapter3Scales::Settle()
{
    // The last gem leaves the plate as the scales open: the beam swings to rest, and the lamp follows it.
    LetWeighedGemGo();
    m_balance->Update();
    FadeLight(HangsLevel());
    UpdateLight();
}

void CQuestLogicObjectChapter3Scales::Draw(float alpha, Graphics::CDrawList& list)
{
    auto loose = m_drawingOrder | std::views::filter([](const CScalesWeight* weight) { return !weight->plate; });
    // A gem counts from the move that balances it, as the last one is praised from that move. Beneath every part: a
    // weight carried over the plate passes in front of it.
    DrawCount(alpha, list, std::min(m_completed + (m_locked ? 1 : 0), kGems), kGems);
    for (const CScalesPart& back : m_balance->backs)
        back.Draw(alpha, list);
    for (const CScalesWeight* weight : loose)
        if (weight != m_carried)
            weight->DrawShadow(alpha, list);

    m_balance->Draw(alpha, list);
    m_balance->MarkDrawn();
    for (const CScalesPlate& plate : m_balance->plates)
    {
        // The stamped gem stands in for the weighed one once it is fully drawn over it: it fades in.
        for (const CScalesWeight* weight : plate.weights)
            if (!m_stamped || weight != &*m_gem || m_stamped->GetFlight().GetAlpha() < 1)
                weight->Draw(alpha, list);
        plate.Draw(alpha, list);
    }
    for (const CScalesWeight* weight : loose)
        if (weight == m_carried)
            weight->DrawHeld(alpha, list);
        else
            weight->Draw(alpha, list);
    m_light->DrawDirect(0, 0, true, m_lightLevel);
}

bool CQuestLogicObjectChapter3Scales::GetHint(int priority, HintTargets& targets, bool)
{
    if (m_gem)
    {
        targets.push_back(HintAtSkipStep(priority));
        return true;
    }

    std::vector<CQuestObject*> gems;
    for (int number = 1; number <= kGems; ++number)
    {
        CQuestObject* gem = m_game.GetQuestObjects().FindQuestObjectByName(FormatString("gem%i", number));
        if (gem && m_game.GetInventoryPanel().Contains(*gem))
            gems.push_back(gem);
    }
    if (gems.empty())
        return false;

    auto& [first, second] = m_balance->plates;
    if (m_game.IsFullAuto() && !first.weights.empty() && !second.weights.empty())
        EmptyFirstPlate();
    const CScalesPlate& plate = first.weights.empty() ? first : second;
    targets.push_back(HintAtPoint(priority, plate.GetPosition(), plate.weights.empty() ? gems.front() : gems.back()));
    return true;
}

void CQuestLogicObjectChapter3Scales::EmptyFirstPlate()
{
    for (CScalesWeight* weight : std::vector(m_balance->plates[0].weights))
    {
        m_balance->Detach(*weight);
        weight->GoHome();
    }
    ResetDrawingOrder();
}
