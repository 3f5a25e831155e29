#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/fwd.h"
#include "game/common/puzzle_dlg.h"

/// Builds a layer under the parent, or under the desktop for null, and gives all its controls the font.
Engine::CRefPointer<Engine::Controls::CDialog> BuildControls(const CPartGame& game, CPlaceLayerNode& layer,
                                                             Engine::Graphics::CFont* font,
                                                             Engine::Controls::CBaseControl* parent);
/// Destroys the dialog and throws Engine::CException.
[[noreturn]] void RejectDialog(Engine::Controls::CDialog& dialog, const CPlaceLayerNode& layer);

/// The dialog must be taken off the desktop with `DestroyDialog`. Throws when the layer names another class.
template <class Dialog>
Engine::CRefPointer<Dialog> BuildDialog(const CPartGame& game, CPlaceLayerNode& layer,
                                        const Engine::CRefPointer<Engine::Graphics::CFont>& font,
                                        Engine::Controls::CBaseControl* parent = nullptr)
{
    const auto built = BuildControls(game, layer, font.Get(), parent);
    auto* dialog = dynamic_cast<Dialog*>(built.Get());
    if (!dialog)
        RejectDialog(*built, layer);
    return Engine::CRefPointer<Dialog>(dialog);
}

/// The reference may be empty.
template <class Dialog>
void DestroyDialog(Engine::CRefPointer<Dialog>& dialog)
{
    if (dialog)
        dialog->Destroy();
    dialog = nullptr;
}

/// Of "place/game.place".
CPlaceLayerNode& GetDialogLayer(const CPartGame& game, std::string_view name);
/// The given time, or next to none while the game plays itself.
float GetOpeningFadeTime(const CPartGame& game, float seconds);
/// The given time, or next to none while the game plays itself and in the debug fast mode, which hurries only the
/// closing of a panel.
float GetClosingFadeTime(const CPartGame& game, float seconds);
/// The middle of what the inventory panel leaves of the screen.
Engine::CPoint GetCenterAbovePanel(const CPartGame& game);
