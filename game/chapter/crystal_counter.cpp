#include "game/chapter/crystal_counter.h"

#include "engine/core/format.h"
#include "engine/graphics/spr_file.h"
#include "engine/graphics/text_object.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/interface/inventory_frame.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"

using namespace Engine::Graphics;

void DrawCrystalCounter(const CPartGame& game)
{
    // The coin's picture takes the left end of the box.
    constexpr float kTextShift = 23;
    const Engine::CRectF box = game.GetInventoryPanel().GetFrame().GetCoinWindow().ToRectF();
    CTextObject text(game.GetGraphics());
    text.SetFont(game.GetResources().fonts.fraction);
    text.LayoutInRect(Engine::FormatString("%i", game.GetProfile().crystals), box.left + kTextShift, box.top,
                      box.right + kTextShift, box.bottom, TextFlag::Center | TextFlag::VCenter);
}

int GetInventoryTopHeight(const CPartGame& game)
{
    constexpr int kOverlap = 4;
    return game.GetResources().sprites.game->GetAnimSprite("inv-top-center").GetFrameHeight() - kOverlap;
}

void FlyToCrystalCounter(CPartGame& game, CQuestObject& coin)
{
    constexpr Engine::CPoint kOffset{-35, -1};
    constexpr Engine::CPoint kOffsetAboveList{-35, -37};

    CInventoryPanel& panel = game.GetInventoryPanel();
    const Engine::CRect box = panel.GetFrame().GetCoinWindow();
    const Engine::CPoint center((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    const Engine::CPoint target = center + (game.GetCurrentLocation()->HasHiddenObjects() ? kOffsetAboveList : kOffset);
    coin.StartFlyToInventory({.target = target.ToVector2()});
    panel.AddPendingUnit(coin);
}
