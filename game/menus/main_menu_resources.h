#pragma once

#include "engine/graphics/font.h"
#include "engine/graphics/spr_file_manager.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/place_resource_holder.h"

class IGameServices;

/// The files and fonts of the main menu. Their textures are left to the application's loading step.
class CMainMenuResources final : public Engine::CReferenced
{
public:
    using Font = Engine::CRefPointer<Engine::Graphics::CFont>;
    using Place = Engine::CRefPointer<CPlaceFile>;
    using Sprites = Engine::CRefPointer<Engine::Graphics::CSprFile>;

    /// Throws Engine::CException for a missing file or font.
    explicit CMainMenuResources(IGameServices& app);

    PlaceResourceHolder placeHolder;
    Engine::Graphics::SprResourceHolder spriteHolder;
    Particles::CGlimFileLocalManager particleManager;

    Place options;
    Place dialogs;
    Place selector;
    Place trophyRoom;
    Engine::CRefPointer<Particles::CGlimFile> selectorParticles;
    Sprites selectorSprites;
    Sprites trophyRoomSprites;
    /// These two are the collector's edition's. The galleries have textures only while they are shown.
    Sprites galleries;
    Sprites extrasCommon;

    Font medium;
    Font mediumGreen;
    Font smallYellow;
    Font smallGreen;
    Font smallWhite;
};
