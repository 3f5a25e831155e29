#include "game/chapter/chapter_effects.h"

#include "engine/graphics/graphics.h"
#include "engine/input/mouse.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/part_game.h"
#include "particles/glim_file.h"

EffectRef CChapterEffects::CreateChapterObjectsEffect(std::string_view name) const
{
    return Create(*m_game.GetResources().particles.chapterObjects, name);
}

EffectRef CChapterEffects::CreateObjectsEffect(std::string_view name) const
{
    return Create(*m_game.GetResources().particles.objects, name);
}

EffectRef CChapterEffects::CreateLocationEffect(std::string_view name) const
{
    return Create(*m_game.GetResources().particles.location, name);
}

EffectRef CChapterEffects::CreateInGameEffect(std::string_view name) const
{
    return Create(*m_game.GetResources().particles.screen, name);
}

EffectRef CChapterEffects::CreateInGameEffect(std::string_view name, const Engine::CVector2& position) const
{
    EffectRef effect = CreateInGameEffect(name);
    effect->SetPosition(position.x, position.y);
    return effect;
}

EffectRef CChapterEffects::CreateInventoryEffect(std::string_view name) const
{
    return Create(*m_game.GetResources().particles.inventory, name);
}

void CChapterEffects::SpawnClickEffect(const Engine::CVector2& at) const
{
    CreateInGameEffect("click", at);
}

void CChapterEffects::StopLocationEmitters() const
{
    for (const EffectRef& effect : m_game.GetResources().particles.location->GetEmitters())
        effect->emit = false;
}

EffectRef CChapterEffects::Create(Particles::CGlimFile& file, std::string_view name) const
{
    return file.CreateEmitter(name, static_cast<float>(m_game.GetClock().GetInterfaceTime()));
}

void StopEffect(EffectRef& effect)
{
    if (!effect)
        return;
    effect->Reset();
    effect->emit = false;
    effect->finished = true;
    effect.Reset();
}
