#include "tests/support/walkthrough/house_attic.h"

#include "engine/core/exception.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_file.h"

using namespace Engine;

namespace Testing
{
namespace
{

/// Clicks something that the close-up's lock draws itself.
void ClickPart(Player& player, std::string_view layer, std::string_view name)
{
    const CPlaceFile& place = player.Object("exit").GetPlaceObject().GetPlaceFile();
    player.ClickAt(player.OnScreen(CPoint::FromVector2(place.GetLayer(layer).GetObject(name).GetCenter())));
}

void TurnMirrors(Player& player, const Moves& moves)
{
    // The last one is set first, in the dark, where it must not count yet.
    for (const char* mirror : {"mirror3", "mirror3", "mirror1", "mirror1"})
        moves.Click(mirror);
    moves.PauseAt("mirrors");
    if (player.Sees("duster"))
        throw CException("The light has passed a mirror that stands wrong");
    moves.Click("mirror2");
    moves.Take("duster");
    moves.PauseAt("duster");
}

void DustThePicture(Player& player, const Moves& moves)
{
    moves.Click("dusty_picture");
    moves.PauseAt("dust");
    player.Hold("duster");
    GameRunner& game = player.Runner();
    player.PointAt(player.OnScreen({340, 180}));
    game.PressButton();
    for (int y = 180; y < 560; y += 85)
        for (int x = 340; x < 900; x += 65)
            player.PointAt(player.OnScreen({x, y}));
    game.ReleaseButton();
    moves.Await("the clean picture", [&] { return !player.Carries("duster"); });
    player.Settle();
    moves.Click("exit");
}

void OpenTheBox(Player& player, const Moves& moves)
{
    const auto turn = [&](const char* layer, const char* button, int times) {
        for (; times > 0; --times)
        {
            ClickPart(player, layer, button);
            player.Wait(0.6);
        }
    };
    moves.Click("code_box");
    moves.PauseAt("code");
    turn("@buttonsup", "up1", 2);
    turn("@buttonsdown", "down2", 2);
    turn("@buttonstart", "button_start", 1);
    if (player.Carries("sign_1"))
        throw CException("A wrong code has opened the box");
    turn("@buttonsup", "up3", 3);
    ClickPart(player, "@buttonstart", "button_start");
    moves.Await("the stencils", [&] { return player.Carries("sign_4") && player.Location() == "attic"; });
    player.Settle();
    moves.PauseAt("stencils");
}

void PaintField(Player& player, int x, std::initializer_list<const char*> pots)
{
    ClickPart(player, "@parts", "Glass");
    for (const char* pot : pots)
    {
        ClickPart(player, "@parts", pot);
        if (pots.size() > 1)
            ClickPart(player, "@parts", "Palette");
    }
    player.ClickAt(player.OnScreen({x, 270}));
}

/// With a moment, the walk pauses at it just after the click on the last field.
void PaintSymbol(Player& player, const Moves& moves, const char* stencil, std::initializer_list<const char*> left,
                 std::initializer_list<const char*> right, std::string_view lastField = {})
{
    player.Hold(stencil);
    ClickPart(player, "@parts", "Drop");
    PaintField(player, 560, left);
    PaintField(player, 640, right);
    if (!lastField.empty())
    {
        moves.PauseAt(lastField);
        // Left and taken up again before the paint dried, the easel has handed the stencil back.
        if (player.Carries(stencil) && !player.Object(stencil).inUse)
            return PaintSymbol(player, moves, stencil, left, right);
    }
    // The stencil leaves the panel at the last stroke; its card is taken up once the paint has dried.
    const CQuestObject& card = player.Object("Symbol" + std::string(stencil).substr(std::string_view("sign_").size()));
    moves.Await("the finished symbol", [&] { return !player.Carries(stencil) && card.found; });
    player.Settle();
}

void PaintThePattern(Player& player, const Moves& moves)
{
    moves.Click("pattern_board");
    PaintSymbol(player, moves, "sign_1", {"pot2"}, {"pot4"});

    // Leaving hands a stencil back.
    player.Hold("sign_2");
    ClickPart(player, "@parts", "Drop");
    PaintField(player, 560, {"pot8"});
    player.Wait(0.7);
    moves.PauseAt("painting");
    moves.Click("exit");
    moves.Click("pattern_board");

    PaintSymbol(player, moves, "sign_2", {"pot8"}, {"pot2", "pot4"});
    PaintSymbol(player, moves, "sign_3", {"pot4", "pot8"}, {"pot4"});
    moves.PauseAt("three cards");
    PaintSymbol(player, moves, "sign_4", {"pot8", "pot2"}, {"pot2"}, "last field");
    moves.PauseAt("painted");
    moves.Await("the attic", [&] { return player.Location() == "attic"; });
    player.Settle();
}

} // namespace

void PlayAttic(Player& player, const Moves& moves)
{
    moves.Click("ladder");
    TurnMirrors(player, moves);
    DustThePicture(player, moves);
    OpenTheBox(player, moves);
    PaintThePattern(player, moves);
    moves.Back();
}

} // namespace Testing
