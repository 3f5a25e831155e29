#include "game/chapter/chapter_dialogs.h"

#include "engine/controls/controls_builder.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_panel.h"
#include "sdk/place/place_file.h"

using namespace Engine::Controls;

Engine::CRefPointer<CDialog> BuildControls(const CPartGame& game, CPlaceLayerNode& layer, Engine::Graphics::CFont* font,
                                           CBaseControl* parent)
{
    IGameServices& application = game.GetApplication();
    auto dialog = application.GetControlsBuilder().CreateControl(
        parent ? parent : application.GetControlsManager().GetDesktop(), layer);
    dialog->SetFont(font, true);
    return dialog;
}

void RejectDialog(CDialog& dialog, const CPlaceLayerNode& layer)
{
    dialog.Destroy();
    throw Engine::CException(Engine::FormatString("The dialog of layer '%s' in place file '%s' is of the wrong class",
                                                  layer.GetName(), layer.GetPlaceFile().GetName()));
}

CPlaceLayerNode& GetDialogLayer(const CPartGame& game, std::string_view name)
{
    return game.GetResources().places.game->GetLayer(name);
}

namespace
{
constexpr float kHurriedFadeTime = 0.01f;
}

float GetOpeningFadeTime(const CPartGame& game, float seconds)
{
    return game.IsFullAuto() ? kHurriedFadeTime : seconds;
}

float GetClosingFadeTime(const CPartGame& game, float seconds)
{
    return game.IsFastMode() || game.IsFullAuto() ? kHurriedFadeTime : seconds;
}

Engine::CPoint GetCenterAbovePanel(const CPartGame& game)
{
    const Engine::CPoint screen = game.GetView().GetScreenSize();
    return {screen.x / 2, screen.y / 2 - game.GetInventoryPanel().GetPanelRect().Height() / 2};
}
