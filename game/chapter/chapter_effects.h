#pragma once

#include "engine/core/referenced.h"
#include "engine/geometry/vector.h"
#include "game/chapter/chapter_component.h"

#include <string_view>

using EffectRef = Engine::CRefPointer<Particles::CGlimEmitterInstance>;

/// Starts named effects of the chapter's particle files at the interface time. The caller places them.
/// A name that the file lacks throws.
class CChapterEffects : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    EffectRef CreateChapterObjectsEffect(std::string_view name) const;
    EffectRef CreateObjectsEffect(std::string_view name) const;
    /// In location coordinates.
    EffectRef CreateLocationEffect(std::string_view name) const;
    /// In screen coordinates.
    EffectRef CreateInGameEffect(std::string_view name) const;
    EffectRef CreateInGameEffect(std::string_view name, const Engine::CVector2& position) const;
    EffectRef CreateInventoryEffect(std::string_view name) const;

    /// Where the press was made, on the screen.
    void SpawnClickEffect(const Engine::CVector2& at) const;
    /// Their living particles run out.
    void StopLocationEmitters() const;

private:
    EffectRef Create(Particles::CGlimFile& file, std::string_view name) const;
};

/// Ends an effect at once and lets go of it. The reference may be empty.
void StopEffect(EffectRef& effect);
