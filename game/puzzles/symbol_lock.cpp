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
constexpr double kTurnSeconds = 1;

} // namespace

void CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::ShowOutline(float alpha) const
{
    outline->SetAlpha(alpha);
    hint->SetAlpha(alpha);
}

void CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::Rest()
{
    angle = {};
    glow = {};
    turnsWaiting = 0;
    for (const CPlaceObjectNode* object : {key, symbol, outline})
        object->GetTransform().angle = 0;
    ShowOutline(0);
}

void CQuestLogicObjectChapter6SymbolLock::CSymbolLockKey::Advance()
{
    if (glow.Advance() || glow.tween)
        ShowOutline(glow.value);
    if (!angle.tween)
        return;
    const bool ended = angle.Advance();
    for (const CPlaceObjectNode* object : {key, symbol, outline})
        object->GetTransform().angle = angle.value;
    if (!ended)
        return;
    state = state % static_cast<int>(std::size(kColors)) + 1;
    angle.value = 0;
    symbol->GetObject().SetColor(kColors[state - 1]);
}

void CQuestLogicObjectChapter6SymbolLock::Settle()
{
    // The keys belong to the location and stay in view: none is left tilted halfway through a turn, or lit.
    for (CSymbolLockKey& key : m_keys)
        key.Rest();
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
    }
}

bool CQuestLogicObjectChapter6SymbolLock::Update(double time, double step)
{
    if (IsSolved())
        return false;
    CQuestLogicObject::Update(time, step);

    CTimeNode& timeline = m_game.GetClock().GetLogicTimeline();
    // A colour changes only as a turn ends, so whether the lock opens in this step is known before any click.
    const bool allRight =
        std::ranges::all_of(m_keys, [](const CSymbolLockKey& key) { return key.state == key.answer; });
    // Every step of a long frame sees the same press, and it is one click.
    const bool clicked = IsClicked() && m_game.GetApplication().IsLastStep();
    for (CSymbolLockKey& key : m_keys)
    {
        key.glow.Highlight(key.key->GetBounds().Contains(GetCursor()), timeline);
        if (key.glow.on && clicked)
        {
            // Three more turns bring a key back to the colour that it has: no more than two wait, so that the key
            // ends where the clicks sent it and stops soon after the player does.
            key.turnsWaiting = (key.turnsWaiting + 1) % static_cast<int>(std::size(kColors));
            AnswerClick();
        }
        // A click on a turning key waits for the turn to end rather than hurrying it on, so that each click still
        // shows its colour. A lock that opens in this step turns nothing more.
        if (key.turnsWaiting > 0 && !key.angle.tween && !allRight)
        {
            --key.turnsWaiting;
            key.angle.GlideTo(Geometry::kTwoPi, kTurnSeconds, timeline);
            m_game.GetResources().chapterSounds->PlayFX("twist_key");
        }
        key.Advance();
    }
    if (allRight)
    {
        for (const CSymbolLockKey& key : m_keys)
            key.ShowOutline(0);
        SetSolved();
    }
    return false;
}
