#pragma once

#include "engine/core/format.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/common/puzzle_dlg.h"
#include "game/interface/tutorial.h"
#include "tests/support/game/player.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace Testing
{

/// The first chapter of the bundled game, or another, in a window of that size.
/// With DUSK_SCREENSHOTS set to a folder, `Look` leaves pictures there.
class InterfaceTest : public testing::TestWithParam<Engine::CPoint>
{
protected:
    /// The position is in the order of play, from 1.
    void Start(int position = 1)
    {
        game.Start(Engine::FormatString("move_to_game='1' move_to_game_chapter='%d'", position),
                   Engine::FormatString("window_width='%d' window_height='%d'", GetParam().x, GetParam().y));
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    }

    /// Past the opening words and the tutorial.
    void StartPlaying()
    {
        Start();
        Chapter().GetTutorial()->Finish();
        ASSERT_TRUE(player.WaitUntil([&] { return Speech() != nullptr; }));
        player.ReadOn();
        CloseNotebook();
    }

    void CloseNotebook()
    {
        constexpr int32_t kClose = 1004;
        player.Settle();
        if (const CPuzzleDlg* notebook = Chapter().GetBooks().GetNotebookDialog())
            Press(notebook, kClose);
    }

    void EnterHall()
    {
        player.Click("key");
        player.Use("key", "door");
        player.Click("doorway");
        player.ReadOn();
    }

    CPartGame& Chapter() const { return player.Chapter(); }
    CPuzzleDlg* Speech() const { return Chapter().GetCharacterDialog().GetDialog(); }

    void Press(const Engine::Controls::CBaseControl* dialog, int32_t id)
    {
        if (!dialog)
            throw std::logic_error("The dialog is not open");
        player.Press(dialog->GetChildByID(id));
    }

    /// Without waiting for the chapter to settle.
    void ClickOn(const Engine::Controls::CBaseControl* dialog, int32_t id)
    {
        if (!dialog)
            throw std::logic_error("The dialog is not open");
        player.ClickAt(Engine::CPoint::FromVector2(dialog->GetChildByID(id).GetScreenRect().ToRectF().Center()));
    }

    static std::string TextOf(const Engine::Controls::CBaseControl* dialog, int32_t id)
    {
        return dialog ? dialog->GetChildByID(id).GetText().c_str() : "no dialog";
    }

    /// Draws a frame, so that a test also meets whatever drawing throws.
    void Look(const std::string& name)
    {
        const char* folder = std::getenv("DUSK_SCREENSHOTS");
        if (folder)
            game.SaveScreenshot(Engine::FormatString("%s/%s-%d.png", folder, name, GetParam().x).c_str());
        else
            game.Draw();
    }

    GameRunner game;
    Player player{game};
};

} // namespace Testing
