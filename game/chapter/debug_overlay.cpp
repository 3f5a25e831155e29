#include "game/chapter/debug_overlay.h"

#include "engine/core/format.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/text_object.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/common/game_services.h"
#include "game/common/screen_drawing.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"

#include <algorithm>
#include <functional>
#include <ranges>

using Engine::FormatString;
namespace TextFlag = Engine::Graphics::TextFlag;

namespace
{

constexpr int kFirstHoveredLine = 5;
constexpr Engine::CColor kWhite{1, 1, 1, 1};
constexpr Engine::CColor kNameColor{1, 1, 1, 0.75f};
constexpr Engine::CColor kHiddenNameColor{1, 0, 1, 0.75f};

void DrawOutlines(const CPartGame& game, bool onlyActive)
{
    const CLocation* location = game.GetCurrentLocation();
    // Found objects drop out only while the search still has some to find.
    const auto& listed = location->GetHiddenObjectList().GetObjects();
    const bool isSearch =
        location->IsHiddenObjectScene() && std::ranges::any_of(listed, std::not_fn(&CQuestObject::found));
    const ScopedTransform view(game.GetGraphics(), game.GetView().GetLocation().toScreen);
    Engine::Graphics::CDrawList list(game.GetGraphics());
    for (const CQuestObject* object : std::views::reverse(game.GetQuestObjects().GetAll()))
    {
        const bool active = object->enabled && !(isSearch && object->found);
        if (object->location == location && (active || !onlyActive))
            object->DrawDebug(list);
    }
    list.Flush();
}

void DrawDebugOverlay(const CPartGame& game)
{
    Engine::Graphics::CTextObject text(game.GetGraphics());
    text.SetFont(game.GetResources().fonts.debug);
    const auto write = [&](int line, std::string_view words, const Engine::CColor& color = kWhite,
                           Engine::Graphics::TextFlags alignment = TextFlag::None) {
        text.color = color.ToRGBA();
        text.Layout(words, {0, static_cast<float>(line) * text.lineHeight}, game.GetView().GetScreenSize().ToVector2(),
                    {1, 1}, alignment);
    };

    const StepState& state = game.GetStepState();
    const CInventoryPanel& panel = game.GetInventoryPanel();
    const Engine::CRect use = Engine::CRect::FromRectF(state.useRect);
    write(0, FormatString("fps %i", game.GetApplication().GetFramesPerSecond()));
    write(1, FormatString("%i,%i (%i,%i-%i,%i)", state.workspaceCursor.x, state.workspaceCursor.y, use.left, use.top,
                          use.right, use.bottom));
    write(2, FormatString("%i,%i    %i", panel.GetHoverPoint().x, panel.GetHoverPoint().y, panel.GetHoveredCell()));
    if (game.IsCurrentLocationBusy(true))
        write(3, "Scene playing.");

    int line = kFirstHoveredLine;
    for (const CQuestObject* object : state.hovered)
        write(line++, object->GetPlaceObject().GetName(), kNameColor);
    line = 0;
    for (const CQuestObject* object : state.active)
    {
        const CPlaceObjectNode& node = object->GetPlaceObject();
        write(line++, node.GetName(), node.IsHidden() ? kHiddenNameColor : kNameColor, TextFlag::Right);
    }
}

} // namespace

void DrawDebugAids(const CPartGame& game, const DebugSwitches& switches)
{
    if (switches.outlines)
        DrawOutlines(game, switches.onlyActiveOutlines);
    if (switches.overlay)
        DrawDebugOverlay(game);
}
