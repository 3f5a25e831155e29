#include "game/puzzles/symbol_lock.h"

#include "engine/core/format.h"
#include "engine/geometry/angle.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/part_game.h"
#include "sdk/place/place_file.h"

#include <algorithm>

using namespace Engine;

namespace
{

struct KeyLayout
{
    const char* shape;
    const char* outline;
    int answer;
};

constexpr KeyLayout kKeys[] = {{"square", "stroke1", 1}, {"pentagon", "stroke3", 3}, {"triangle", "stroke2", 2}};
constexpr CColor kColors[] = {{0.3f, 1, 0.3f, 1}, {1, 0.3f, 0.3f, 1}, {0.3f, 0.3f, 1, 1}};
constexpr int kColorCount = static_cast<int>(std::size(kColors));
constexpr double kTurnSeconds = 1;
/// The symbol takes its new colour early in the turn, so that the click is seen to have done something.
constexpr double kColorSeconds = 0.2;

Engine::CColor Blend(const Engine::CColor& from, const Engine::CColor& to, float share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace

void CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::ShowOutline(float alpha) const
{
    outline->SetAlpha(alpha);
    hint->SetAlpha(alpha);
}

int CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::FinalState() const
{
    const int turns = (angle.tween ? 1 : 0) + turnsWaiting;
    return turns == 0 ? state : (state + turns - 1) % kColorCount + 1;
}

Engine::CColor CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::ColorOf(int colorState) const
{
    return colorState == 0 ? authored : kColors[colorState - 1];
}

void CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::ShowFinalColor(CTimeNode& timeline)
{
    blendFrom = symbol->GetObject().GetColor();
    blendTo = ColorOf(FinalState());
    blend = {};
    blend.GlideTo(1, kColorSeconds, timeline);
}

void CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::DropWaitingTurns()
{
    const int final = FinalState();
    // One turn still plays out: the one under way, or the one that the winning click sets going.
    turnsWaiting = !angle.tween && turnsWaiting > 0 ? 1 : 0;
    // The end of that turn raises the state by one.
    state = angle.tween || turnsWaiting > 0 ? (final + kColorCount - 2) % kColorCount + 1 : final;
}

void CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::Rest()
{
    angle = {};
    glow = {};
    blend = {};
    turnsWaiting = 0;
    for (const CPlaceObjectNode* object : {key, symbol, outline})
        object->GetTransform().angle = 0;
    symbol->GetObject().SetColor(ColorOf(state));
    ShowOutline(0);
}

void CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::Advance()
{
    if (glow.Advance() || glow.tween)
        ShowOutline(glow.value);
    if (blend.tween)
    {
        blend.Advance();
        symbol->GetObject().SetColor(Blend(blendFrom, blendTo, blend.value));
    }
    if (!angle.tween)
        return;
    const bool ended = angle.Advance();
    for (const CPlaceObjectNode* object : {key, symbol, outline})
        object->GetTransform().angle = angle.value;
    if (!ended)
        return;
    // The symbol has shown this colour since the click; only the lock's reckoning waits for the turn.
    state = state % kColorCount + 1;
    angle.value = 0;
}

void CQuestLogicObjectChapter6SymbolLock::Settle()
{
    // The keys belong to the location and stay in view: none is left tilted halfway through a turn, or lit. A won lock
    // keeps the colours that won it; a skip drops the turn under way with its colour.
    for (CSymbolLockKey& key : m_keys)
    {
        if (m_won)
            key.state = key.FinalState();
        key.Rest();
    }
}

bool CQuestLogicObjectChapter6SymbolLock::IsWon() const
{
    return IsSolved() || m_won;
}

void CQuestLogicObjectChapter6SymbolLock::OnLeaveLocation()
{
    // Left while the last key turns after the win has been praised, the chest opens as the player goes.
    if (IsWon())
        SetSolved();
}

void CQuestLogicObjectChapter6SymbolLock::OnSave()
{
    // Nothing of the keys is kept: a record of a won lock that is not yet solved would load with the chest shut.
    if (IsWon())
        SetSolved();
}

void CQuestLogicObjectChapter6SymbolLock::Start(CActionObjectBlockHandler&)
{
    const CPlaceLayerNode& strokes = GetLayer("stroke");
    for (const auto& [shape, outline, answer] : kKeys)
    {
        const CPlaceObjectNode& group = GetLayer("bg").GetObject(shape);
        m_keys.push_back({&FindPlaceGroupChild(group, FormatString("%s1", shape)),
                          &FindPlaceGroupChild(group, FormatString("key_chest_%s", shape)),
                          &strokes.GetObject(FormatString("%s_quest", shape)), &strokes.GetObject(outline), answer});
        m_keys.back().authored = m_keys.back().symbol->GetObject().GetColor();
    }
}

bool CQuestLogicObjectChapter6SymbolLock::Update(double time, double step)
{
    if (IsSolved())
        return false;
    CQuestLogicObject::Update(time, step);

    CTimeNode& timeline = m_game.GetClock().GetLogicTimeline();
    // Every step of a long frame sees the same press, and it is one click.
    const bool clicked = IsClicked() && m_game.GetApplication().IsLastStep();
    for (CSymbolLockKey& key : m_keys)
    {
        key.glow.Highlight(!m_won && key.key->GetBounds().Contains(GetCursor()), timeline);
        if (key.key->GetBounds().Contains(GetCursor()) && clicked)
        {
            AnswerClick();
            // Three more turns bring a key back to the colour that it has: no more than two wait, so that the key
            // ends where the clicks sent it and stops soon after the player does. A won lock takes no more.
            if (!m_won)
            {
                key.turnsWaiting = (key.turnsWaiting + 1) % kColorCount;
                key.ShowFinalColor(timeline);
            }
        }
    }
    // The click that sends the last key to its colour wins, though the keys may still turn to it: the symbols show it
    // from the click.
    if (!m_won && std::ranges::all_of(m_keys, &CSymbolLockKey::EndsOnItsAnswer))
    {
        m_won = true;
        for (CSymbolLockKey& key : m_keys)
            key.DropWaitingTurns();
    }
    for (CSymbolLockKey& key : m_keys)
    {
        // A click on a turning key waits for the turn to end rather than hurrying it on, so that the key still turns
        // once for each colour.
        if (key.turnsWaiting > 0 && !key.angle.tween)
        {
            --key.turnsWaiting;
            key.angle.GlideTo(Geometry::kTwoPi, kTurnSeconds, timeline);
            m_game.GetResources().chapterSounds->PlayFX("twist_key");
        }
        key.Advance();
    }
    // It opens once the last turn has ended.
    if (m_won && std::ranges::none_of(m_keys, &CSymbolLockKey::IsTurning))
    {
        for (const CSymbolLockKey& key : m_keys)
            key.ShowOutline(0);
        SetSolved();
    }
    return false;
}
