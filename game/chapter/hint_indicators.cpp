#include "game/chapter/hint_indicators.h"

#include "engine/graphics/draw_list.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/scoped_view.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_layer_node.h"

#include <algorithm>

using namespace Engine;
using Phase = CHintIndicator::Phase;

namespace
{
// Per second.
constexpr float kDisappearRate = 3.0f;
constexpr float kEffectFadeRate = 2.0f;
/// Seconds for each of a trail's two legs.
constexpr double kLegTime = 1.0;

CPlaceLayerNode& GetGlowLayer(const CPartGame& game)
{
    return game.GetResources().places.game->GetLayer("hint");
}

bool IsRunning(const EffectRef& effect)
{
    return effect && !effect->finished;
}

CVector2 Between(const CVector2& from, const CVector2& to, double progress)
{
    return from + (to - from) * static_cast<float>(progress);
}

void Fade(CHintIndicator& indicator, float step)
{
    if (indicator.phase == Phase::Appearing)
    {
        indicator.alpha = ClampUnit(indicator.alpha + step);
        if (indicator.alpha == 1.0f)
            indicator.phase = Phase::Shown;
    }
    else if (indicator.phase == Phase::Disappearing)
    {
        indicator.alpha = ClampUnit(indicator.alpha - kDisappearRate * step);
        if (indicator.alpha == 0)
            indicator.phase = Phase::Gone;
    }
    else if (indicator.phase == Phase::Shown)
    {
        indicator.displayTime -= step;
        if (indicator.displayTime < 0)
            indicator.phase = Phase::Disappearing;
    }
}
} // namespace

void CHintIndicators::ShowHintAtObject(const CQuestObject& target, const CQuestObject* source)
{
    Add({.target = &target, .source = source, .position = target.GetHintPoint()});
}

void CHintIndicators::ShowHintAtPoint(const CQuestObject* source, const CVector2& point)
{
    Add({.source = source, .position = point});
}

void CHintIndicators::Add(CHintIndicator indicator)
{
    indicator.displayTime = m_game.GetSettings().GetFloat("hint_emitter_display_time");
    if (indicator.source)
        StartTrail(indicator);
    m_indicators.push_back(std::move(indicator));
}

void CHintIndicators::StartTrail(CHintIndicator& indicator) const
{
    const ViewTransform view = indicator.target ? m_game.GetView().GetLocation() : ViewTransform();
    indicator.cellOnScreen = m_game.GetInventoryPanel().GetCellScreenPosition(*indicator.source);
    indicator.trailStart = view.FromScreen(m_game.GetHud().GetControlCenter(HudControl::Hint).ToVector2());
    indicator.trailTurn = view.FromScreen(indicator.cellOnScreen);

    const CChapterEffects& effects = m_game.GetEffects();
    indicator.trail =
        indicator.target ? effects.CreateLocationEffect("hint_tail") : effects.CreateInGameEffect("hint_tail");
    indicator.trail->position = CVector3(indicator.trailStart);
    indicator.trailStartTime = m_game.GetClock().GetLogicTime();
    indicator.phase = Phase::OnItsWay;
}

bool CHintIndicators::FindHintIndicator(const CQuestObject* target, const CQuestObject* source) const
{
    return std::ranges::any_of(m_indicators, [&](const CHintIndicator& indicator) {
        return indicator.target == target && indicator.source == source;
    });
}

void CHintIndicators::Update(double step)
{
    for (CHintIndicator& indicator : m_indicators)
    {
        if (indicator.target)
            indicator.position = indicator.target->GetHintPoint();
        Fade(indicator, static_cast<float>(step));
        if (indicator.trail)
            MoveTrail(indicator);
    }
    std::erase_if(m_indicators, [](const CHintIndicator& indicator) {
        return indicator.phase == Phase::Gone && !IsRunning(indicator.trail) && !IsRunning(indicator.cellEffect);
    });
    FadeEffects(static_cast<float>(step));

    const bool anyVisible =
        std::ranges::any_of(m_indicators, [](const CHintIndicator& indicator) { return indicator.alpha > 0; });
    for (const CPlaceObjectNode& node : GetGlowLayer(m_game).GetObjects())
        node.SetHidden(!anyVisible);
}

void CHintIndicators::MoveTrail(CHintIndicator& indicator) const
{
    const double legs = (m_game.GetClock().GetLogicTime() - indicator.trailStartTime) / kLegTime;
    if (legs <= 1)
    {
        indicator.trail->position = CVector3(Between(indicator.trailStart, indicator.trailTurn, legs));
        if (!indicator.cellEffect)
            indicator.cellEffect = m_game.GetEffects().CreateInGameEffect("hint_inv", indicator.cellOnScreen);
    }
    else if (legs <= 2)
    {
        const CVector2 goal =
            indicator.target ? indicator.position : m_game.GetView().GetLocation().ToScreen(indicator.position);
        indicator.trail->position = CVector3(Between(indicator.trailTurn, goal, legs - 1));
    }
    else
    {
        indicator.trail->emit = false;
        indicator.trail.Reset();
        indicator.phase = Phase::Appearing;
    }
}

void CHintIndicators::FadeEffects(float step)
{
    for (FadingEffect& fading : m_fadingEffects)
    {
        fading.elapsed += step;
        if (const float alpha = 1.0f - kEffectFadeRate * fading.elapsed; alpha > 0)
            fading.effect->SetTint({1, 1, 1, alpha});
        else
            StopEffect(fading.effect);
    }
    std::erase_if(m_fadingEffects, [](const FadingEffect& fading) { return !fading.effect; });
}

void CHintIndicators::RemoveHintsForObject(const CQuestObject& object)
{
    for (CHintIndicator& indicator : m_indicators)
    {
        if (indicator.target != &object || (indicator.phase != Phase::Appearing && indicator.phase != Phase::Shown))
            continue;
        indicator.phase = Phase::Disappearing;
        // They run on as they are, and only their colour fades.
        for (EffectRef* effect : {&indicator.trail, &indicator.cellEffect})
            if (*effect)
                m_fadingEffects.push_back({std::exchange(*effect, nullptr)});
    }
}

void CHintIndicators::ClearHintIndicators()
{
    for (CHintIndicator& indicator : m_indicators)
    {
        StopEffect(indicator.trail);
        StopEffect(indicator.cellEffect);
    }
    for (FadingEffect& fading : m_fadingEffects)
        StopEffect(fading.effect);
    m_indicators.clear();
    m_fadingEffects.clear();
}

void CHintIndicators::DrawHintIndicators(float alpha, HintPass pass) const
{
    for (const CHintIndicator& indicator : m_indicators)
    {
        const bool onButton = indicator.target && indicator.target->isBackObject;
        if (indicator.alpha <= 0 || onButton != (pass == HintPass::Button))
            continue;
        if (!onButton)
        {
            DrawGlow(indicator.position, alpha * indicator.alpha);
            continue;
        }
        const float scale = m_game.GetSettings().GetFloat("back_button_hint_scale");
        const CVector2 button = m_game.GetHud().GetControlCenter(HudControl::Back).ToVector2();
        const ScopedView view(m_game, CMatrix23::Translation(button) * CMatrix23::Scaling(scale, scale));
        DrawGlow({}, alpha * indicator.alpha);
    }
}

void CHintIndicators::DrawGlow(const CVector2& center, float alpha) const
{
    const CPlaceLayerNode& layer = GetGlowLayer(m_game);
    Graphics::CDrawList list(m_game.GetGraphics());
    for (CPlaceObjectNode& node : layer.GetObjects())
    {
        const CVector2 offset = center - node.GetCenter();
        layer.GetPlaceFile().DrawObjectTree(node, list, offset.x, offset.y, alpha);
        list.Flush();
    }
}
