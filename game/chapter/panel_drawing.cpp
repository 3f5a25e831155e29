#include "game/chapter/panel_drawing.h"

#include "engine/geometry/curves.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/crystal_counter.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_frame.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_panel.h"

namespace
{

void UseInterfaceView(const CPartGame& game, float down)
{
    Engine::CMatrix23 view = game.GetView().GetInterface().toScreen;
    view.Translate({0, down});
    game.GetView().Apply(view);
}

/// The list of a scene that is being left stays up while it slides away.
const CLocation& GetListedLocation(const CPartGame& game)
{
    const CLocation* previous = game.GetLocationChange().GetPrevious();
    return previous && previous->IsHiddenObjectScene() ? *previous : *game.GetCurrentLocation();
}

void DrawList(CPartGame& game, CInventoryPanel& panel)
{
    panel.GetList().MeasureCounterText("CLASSIC_HO_COUNTER");
    const int height = game.GetResources().sprites.game->GetAnimSprite("inv-top-9").GetFrameHeight();
    const float shown = Engine::Geometry::EaseInOutQuad(panel.GetList().GetAlpha());
    const float sunk = (1 - shown) * static_cast<float>(height);
    if (shown == 1.0f)
        panel.GetFrame().DrawBorder(false, false);

    // The coin counter hides behind the list and rises while a coin is on its way.
    const float rise = game.GetCurrentLocation()->GetCoinDisplay() * static_cast<float>(GetInventoryTopHeight(game));
    UseInterfaceView(game, sunk - rise);
    panel.GetFrame().DrawBorder(true, true);
    DrawCrystalCounter(game);

    UseInterfaceView(game, sunk);
    const CLocation& location = GetListedLocation(game);
    if (location.GetHiddenObjectList().IsPictureList())
    {
        panel.GetFrame().DrawBar("inv-top-4", "inv-top-5", "inv-top-6");
        panel.GetList().DrawPictureListHighlights(location);
        panel.GetFrame().DrawBarPlate("inv-top-5", panel.GetList().GetCounterText(location).AsView());
    }
    else
    {
        panel.GetFrame().DrawBar("inv-top-7", "inv-top-8", "inv-top-9");
        panel.GetList().DrawList(location);
    }
    game.GetGraphics().SetDrawAlpha(1);
}

} // namespace

// Each counter is measured every frame, so that a locale without its text fails at once, whether or not a counter
// shows; the panel keeps the room of its own boxes.
void DrawPanel(CPartGame& game)
{
    CInventoryPanel& panel = game.GetInventoryPanel();
    UseInterfaceView(game, 0);
    if (!panel.GetList().IsShown() || panel.GetList().GetAlpha() != 1.0f)
    {
        panel.GetList().MeasureCounterText("COIN_COUNTER");
        panel.DrawCells();
        DrawCrystalCounter(game);
    }
    if (panel.GetList().IsShown())
        DrawList(game, panel);
}
