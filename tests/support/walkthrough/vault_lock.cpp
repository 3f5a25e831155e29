#include "tests/support/walkthrough/vault_lock.h"

#include "engine/core/format.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_file.h"

using namespace Engine;

namespace Testing
{

void InsertVaultGem(Player& player, int number)
{
    player.Use(FormatString("gem%i_sign", number), FormatString("gem%i_quest", number));
}

void RollVaultWheels(Player& player, int number, int clicks)
{
    const CPlaceFile& place = player.Object("gem1_quest").GetPlaceObject().GetPlaceFile();
    int count = clicks / 10;
    for (const CPlaceObjectNode& wheel : place.GetObject(FormatString("slot%i", number)).GetChildren())
    {
        for (; count > 0; --count)
        {
            player.ClickAt(player.OnScreen(CPoint::FromVector2(wheel.GetCenter())));
            player.Wait(0.35);
        }
        count = clicks % 10;
    }
}

} // namespace Testing
