#include "game/menus/main_menu_resources.h"

#include "game/common/game_services.h"
#include "sdk/place/place_document.h"

CMainMenuResources::CMainMenuResources(IGameServices& app)
    : placeHolder(app.GetGraphics()), spriteHolder(app.GetGraphics()), particleManager(app.GetGlimFileManager())
{
    options = placeHolder.Load("place/options.place", PlaceLoadMode::Deferred);
    dialogs = placeHolder.Load("place/mainmenu.place", PlaceLoadMode::Deferred);
    selectorParticles = particleManager.LoadFile("glim/selector-objects.glim");
    selector = placeHolder.Load("place/selector.place", PlaceLoadMode::Deferred);
    // The scene is scaled to any screen, so its pictures are always filtered, whatever the file says.
    selector->GetDocument().FlagSpritesAndMeshes();
    trophyRoom = placeHolder.Load("place/trophyroom.place", PlaceLoadMode::Deferred);
    selectorSprites = spriteHolder.LoadSprites("spr/selector.spr");
    trophyRoomSprites = spriteHolder.LoadSprites("spr/trophyroom.spr");
    if (app.IsCollectorsEdition())
    {
        galleries = spriteHolder.LoadSprites("spr/extras.spr");
        galleries->SetImagesUsed(false);
        extrasCommon = spriteHolder.LoadSprites("spr/extras_common.spr");
    }

    medium = app.CreateFont("medium");
    mediumGreen = app.CreateFont("medium-green");
    smallYellow = app.CreateFont("small-yellow");
    smallGreen = app.CreateFont("small-green");
    smallWhite = app.CreateFont("small-white");
}
