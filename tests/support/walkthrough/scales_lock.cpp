#include "tests/support/walkthrough/scales_lock.h"

#include "engine/core/exception.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/puzzles/scales_lock.h"

using namespace Engine;

namespace Testing
{
namespace
{

const CQuestLogicObjectChapter3Scales& Scales(const Player& player)
{
    const auto* lock =
        dynamic_cast<CQuestLogicObjectChapter3Scales*>(player.Chapter().GetCurrentLocation()->GetLogicObject());
    if (!lock)
        throw CException("No scales are open in '%s'", player.Location());
    return *lock;
}

void Click(Player& player, CVector2 point)
{
    player.ClickAt(player.OnScreen(CPoint::FromVector2(point)));
}

/// The first set of movable weights, as bits in their order, that add up to the mass.
unsigned ChooseWeights(const std::deque<CScalesWeight>& weights, int mass)
{
    for (unsigned set = 0; set < 1u << weights.size(); ++set)
    {
        int sum = 0;
        bool movable = true;
        for (size_t index = 0; index < weights.size(); ++index)
        {
            if ((set >> index & 1) == 0)
                continue;
            sum += weights[index].GetMass();
            movable = movable && weights[index].GetMass() != 0;
        }
        if (movable && sum == mass)
            return set;
    }
    throw CException("No weights make %d", mass);
}

} // namespace

void LayGemOnScales(Player& player, std::string_view gem)
{
    player.Hold(gem);
    Click(player, Scales(player).GetBalance().plates[1].GetPosition());
}

void LoadScales(Player& player, int mass)
{
    constexpr CVector2 kTable(600, 560);
    const CQuestLogicObjectChapter3Scales& scales = Scales(player);
    const unsigned chosen = ChooseWeights(scales.GetWeights(), mass);
    // They go on side by side, so that none covers another.
    for (int index = 0; const CScalesWeight& weight : scales.GetWeights())
    {
        const CVector2 spot(float(index * 40 - 92), 0);
        const bool wanted = (chosen >> index++ & 1) != 0;
        if (wanted == (weight.plate != nullptr))
            continue;
        player.Wait(1.1);
        Click(player, weight.GetPosition() + CVector2(12, 20));
        Click(player, wanted ? scales.GetBalance().plates[0].GetPosition() + spot : kTable);
    }
}

void WeighGem(Player& player, std::string_view gem, int mass)
{
    LayGemOnScales(player, gem);
    LoadScales(player, mass);
    if (!player.WaitUntil([&] { return player.Carries(std::string(gem) + "_sign"); }, 5))
        throw CException("'%s' has not been stamped", gem);
    player.Settle();
}

} // namespace Testing
