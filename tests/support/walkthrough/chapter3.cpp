// The Restorer's House.

#include "game/chapter/chapter_hud.h"
#include "game/chapter/part_game.h"
#include "game/interface/tutorial.h"
#include "tests/support/minigames/solvers/differences.h"
#include "tests/support/minigames/solvers/hole.h"
#include "tests/support/minigames/solvers/mirror.h"
#include "tests/support/minigames/solvers/paper.h"
#include "tests/support/walkthrough/house_attic.h"
#include "tests/support/walkthrough/mini_game_move.h"
#include "tests/support/walkthrough/moves.h"
#include "tests/support/walkthrough/scales_lock.h"
#include "tests/support/walkthrough/vault_lock.h"

namespace Testing
{
namespace
{

void AwaitTutorial(const Player& player, const Moves& moves, std::string_view text)
{
    const Tutorial& tutorial = *player.Chapter().GetTutorial();
    moves.Await(text, [&] { return tutorial.GetText() == text && tutorial.GetHintAlpha() > 0; });
}

void FollowTheTutorial(Player& player, const Moves& moves)
{
    moves.Listen("arrival");
    AwaitTutorial(player, moves, "TUTORIAL_TAKE");
    player.ClickAt(player.Aim("key"));
    moves.PauseAt("flight");
    AwaitTutorial(player, moves, "TUTORIAL_SELECT");
    player.Hold("key");
    AwaitTutorial(player, moves, "TUTORIAL_USE");
    player.ClickAt(player.Aim("door"));
    moves.PauseAt("door");
    AwaitTutorial(player, moves, "TUTORIAL_COIN");
    moves.Take("first_coin");
    AwaitTutorial(player, moves, "TUTORIAL_WALK");
    moves.Click("doorway");
    AwaitTutorial(player, moves, "TUTORIAL_TALK");
    moves.Click("portrait");
    moves.Listen("talk");
    moves.Await("the tutorial's end", [&] { return player.Chapter().GetTutorial()->IsFinished(); });

    moves.PauseAt("hall");
    moves.Take("coin");
    moves.Back();
    moves.Take("garden_cog");
    moves.Click("doorway");
}

void PlayStudio(const Moves& moves)
{
    moves.Click("stairs");
    moves.PauseAt("studio");
    moves.Take("coin");
    moves.Search("workbench", "scissors");
    moves.Back();
}

void OpenTheDrawer(Player& player, const Moves& moves)
{
    WinMiniGame(player, "letter", SolvePaper);
    moves.Listen();
    WinMiniGame(player, "floorboard", SolveHole);
    moves.Await("the drawer's key", [&] { return player.Carries("drawer_key"); });
    player.ReadOn();
    moves.PauseAt("shards");
    WinMiniGame(player, "shards", SolveMirror);
    player.Wait(1);
    moves.PauseAt("glass");
    WinMiniGame(player, "mirror", SolveDifferences);
    player.Wait(1);
    moves.PauseAt("reflected");
    moves.Use("drawer_key", "drawer");
}

void PlayStudy(Player& player, const Moves& moves)
{
    moves.Click("study_door");
    moves.Take("coin");
    moves.Use("scissors", "chest");
    OpenTheDrawer(player, moves);
    moves.PauseAt("study");
    moves.Take("palette");
    moves.Take("matches");
    moves.PauseAt("matches");
    moves.Back();
}

void PlayCellar(const Moves& moves)
{
    moves.Click("cellar_door");
    moves.Use("matches", "lantern");
    moves.PauseAt("cellar");
    moves.Take("coin");
    moves.Search("shelves", "crank");
}

void OpenTheVault(Player& player, const Moves& moves)
{
    for (const char* gem : {"gem1", "gem2", "gem3"})
        moves.Take(gem);
    moves.PauseAt("gems");
    moves.Click("jewel_scales");
    WeighGem(player, "gem1", 25);
    LayGemOnScales(player, "gem2");
    player.Wait(1.1);
    moves.PauseAt("scales");
    // Leaving hands the gem back.
    moves.Click("exit");
    moves.Click("jewel_scales");
    WeighGem(player, "gem2", 30);
    WeighGem(player, "gem3", 45);
    // Once all three are weighed, the scales praise the win and lead back to the cellar.
    moves.Await("the cellar", [&] { return player.Location() == "cellar"; });
    player.Settle();
    moves.PauseAt("weighed");

    moves.Click("vault_door");
    InsertVaultGem(player, 1);
    RollVaultWheels(player, 1, 25);
    InsertVaultGem(player, 2);
    moves.PauseAt("vault");
    RollVaultWheels(player, 2, 30);
    InsertVaultGem(player, 3);
    RollVaultWheels(player, 3, 45);
    moves.Take("cellar_cog");
    moves.Click("exit");
}

void MendTheLoom(Player& player, const Moves& moves)
{
    player.Press(HudControl::Map);
    player.Wait(10);
    moves.PauseAt("map");
    player.TravelTo("studio");
    moves.Use("palette", "canvas");
    moves.Take("painted_cog");
    PlayAttic(player, moves);
    moves.PauseAt("loom");
    moves.Click("loom");
    moves.Use("pattern", "card_slot");
    moves.Use("cogs", "pegs");
    moves.Use("crank", "socket");
    moves.PauseAt("works");
    moves.Take("thread");
    moves.Click("exit");
    moves.Back();
}

} // namespace

void PlayChapter3(Player& player, const Pause& pause)
{
    const Moves moves(player, pause);
    FollowTheTutorial(player, moves);
    PlayStudio(moves);
    PlayStudy(player, moves);
    PlayCellar(moves);
    OpenTheVault(player, moves);
    MendTheLoom(player, moves);
    moves.Use("thread", "portrait");
    moves.Listen("farewell");
    moves.AwaitEnd();
}

} // namespace Testing
