#include "tests/support/game/miss_rings.h"

#include "game/chapter/chapter_resources.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_logic_object.h"
#include "particles/glim_file.h"
#include "sdk/logic/logic_block.h"

#include <fmt/format.h>

namespace Testing
{

MissRings::MissRings(GameRunner& game) : m_game(game)
{
    m_game.SetAfterTick([this] { Look(); });
}

MissRings::~MissRings()
{
    m_game.SetAfterTick({});
}

void MissRings::Look()
{
    if (!m_game.Shows<CPartGame>())
        return;
    const CPartGame& chapter = m_game.Screen<CPartGame>();
    for (const Particles::GlimEmitterRef& effect : chapter.GetResources().particles.screen->GetEmitters())
    {
        // An instance that has gone may leave its address to the next, never with the same start.
        if (effect->GetEmitter().GetName() != "click" || !m_known.insert({effect.Get(), effect->startTime}).second)
            continue;
        const CLocation* room = chapter.GetCurrentLocation();
        const CQuestLogicObject* lock = room ? room->GetLogicObject() : nullptr;
        m_seen.push_back(fmt::format("{} ({}) at {},{}", room ? room->GetName() : "no room",
                                     lock ? lock->GetBlock().GetName().c_str() : "no lock", effect->position.x,
                                     effect->position.y));
    }
}

} // namespace Testing
