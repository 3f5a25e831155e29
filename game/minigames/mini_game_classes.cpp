#include "game/minigames/mini_game_classes.h"

#include "engine/core/exception.h"
#include "engine/reflection/class_descriptor.h"
#include "engine/reflection/registration.h"
#include "engine/reflection/registry.h"
#include "game/common/game_controls.h"
#include "game/minigames/books.h"
#include "game/minigames/clock.h"
#include "game/minigames/constellation.h"
#include "game/minigames/dice.h"
#include "game/minigames/differences.h"
#include "game/minigames/door.h"
#include "game/minigames/fifteen.h"
#include "game/minigames/garden.h"
#include "game/minigames/hole.h"
#include "game/minigames/memory.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/mirror.h"
#include "game/minigames/pairs.h"
#include "game/minigames/paper.h"
#include "game/minigames/picture_puzzle.h"
#include "game/minigames/pipes.h"
#include "game/minigames/puzzle.h"
#include "game/minigames/rad.h"
#include "game/minigames/spiders.h"

using namespace Engine;
using namespace Engine::Reflection;

namespace
{

template <class Game>
void RegisterGame(std::string_view name)
{
    Class<Game>(name).template Base<MiniGameBase>().template Constructor<IGameServices*>("pApp");
}

} // namespace

void RegisterMiniGames()
{
    RegisterOnce([] {
        RegisterGameControls();
        Class<CMiniGameMenuDlg>("CMiniGameMenuDlg").Base<CPuzzleDlg>().Constructor<>();
        Class<CPart>().UnlistedBase<CReferenced>();
        Class<MiniGameBase>().Abstract().UnlistedBase<CPart>();

        RegisterGame<CMiniGameBooks>("CMiniGameBooks");
        RegisterGame<CMiniGameClock>("CMiniGameClock");
        RegisterGame<CMiniGameConstellation>("CMiniGameConstellation");
        RegisterGame<CMiniGameDice>("CMiniGameDice");
        RegisterGame<CMiniGameDifferences>("CMiniGameDifferences");
        RegisterGame<CMiniGameDoor>("CMiniGameDoor");
        RegisterGame<CMiniGameFifteen>("CMiniGameFifteen");
        RegisterGame<CMiniGameGarden>("CMiniGameGarden");
        RegisterGame<CMiniGameMemory>("CMiniGameMemory");
        RegisterGame<CMiniGameHole>("CMiniGameHole");
        RegisterGame<CMiniGameMirror>("CMiniGameMirror");
        RegisterGame<CMiniGamePairs>("CMiniGamePairs");
        RegisterGame<CMiniGamePaper>("CMiniGamePaper");
        RegisterGame<CMiniGamePicturePuzzle>("CMiniGamePicturePuzzle");
        RegisterGame<CMiniGamePipes>("CMiniGamePipes");
        RegisterGame<CMiniGamePuzzle>("CMiniGamePuzzle");
        RegisterGame<CMiniGameRad>("CMiniGameRad");
        RegisterGame<CMiniGameSpiders>("CMiniGameSpiders");
    });
}

CRefPointer<MiniGameBase> CreateMiniGame(IGameServices& app, const MiniGameStart& start)
{
    const CClassDescriptor* gameClass = CReflectionRegistry::Instance().FindClass(start.className);
    if (!gameClass)
        throw CException("Block '%s' : Can't find mini-game class '%s'", start.blockName, start.className);

    CRefPointer<MiniGameBase> game;
    try
    {
        game = CreateInstanceAs<MiniGameBase>(*gameClass, Arguments(&app));
    }
    catch (int) // How the registry refuses.
    {
        throw CException("Block '%s' : Class '%s' is not a mini-game", start.blockName, start.className);
    }
    game->Configure(start);
    return game;
}
