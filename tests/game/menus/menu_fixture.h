#pragma once

#include "engine/controls/base_control.h"
#include "engine/core/format.h"
#include "game/common/game_player_profile.h"
#include "game/menus/menu_control_ids.h"
#include "game/menus/menu_view.h"
#include "game/menus/part_main_menu.h"
#include "game/menus/selector.h"
#include "game/menus/selector_place.h"
#include "sdk/place/place_file.h"
#include "tests/support/game/game_runner.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Testing
{

/// The real game in its main menu, played with pointer and keys.
class MenuTest : public testing::Test
{
protected:
    /// The button of "backDlg" in the bundled content.
    static constexpr int32_t kBackButton = 1601;
    static constexpr double kTick = 0.05;

    explicit MenuTest(Edition edition = Edition::Collectors) : game(edition) {}

    /// Again, it restarts the game. With DUSK_FULL_SCREEN set, in full screen; `graphics` may give the window's size.
    void Start(std::string_view graphics = {})
    {
        const char* const fullScreen = std::getenv("DUSK_FULL_SCREEN") ? "fullscreen='On'" : "";
        game.Start("move_to_menu='1'",
                   Engine::FormatString("%s %.*s", fullScreen, int(graphics.size()), graphics.data()).AsView());
        Wait(1.2);
    }
    void StartAs(std::u16string_view name, std::string_view graphics = {})
    {
        Start(graphics);
        EnterName(name);
    }
    /// Makes the menu anew, as coming back from a chapter does.
    void Return(bool chapterCompleted = false)
    {
        game.App().SwitchToMainMenuPart(chapterCompleted);
        Wait(1.2);
    }

    void Wait(double seconds) { game.Run(seconds, kTick); }
    /// Clicks a control, and waits for the dialogs to settle.
    void Press(int32_t id)
    {
        game.ClickControl(id);
        Wait(0.7);
    }
    void EnterName(std::u16string_view name)
    {
        game.Type(name);
        game.PressKey(Platform::VirtualKey::Return);
        Wait(0.7);
    }

    CPartMainMenu& Menu() const { return game.Screen<CPartMainMenu>(); }
    CGamePlayerProfile& Profile() const { return *game.App().GetCurrentProfile(); }
    bool Shows(int32_t id) const { return game.FindControl(id) != nullptr; }
    bool IsEnabled(int32_t id) const { return Shows(id) && game.FindControl(id)->AcceptsInput(); }
    std::string TextOf(int32_t id) const { return Shows(id) ? game.FindControl(id)->GetText().c_str() : "(hidden)"; }
    std::string LocaleText(std::string_view id) const { return game.App().GetString(id).c_str(); }

    Engine::CPoint OnScreen(Engine::CVector2 scenePoint) const
    {
        return Engine::CPoint::FromVector2(Menu().GetView().ToScreen(scenePoint));
    }
    /// The middle of a chapter's closed door.
    Engine::CPoint Door(int32_t position) const
    {
        return OnScreen(Menu().GetSelectorPlace().GetDoorLayer(position).GetObject("rect").GetCenter());
    }
    Engine::CPoint ScreenCenter() const { return OnScreen({683, 384}); }

    void OpenDoor(int32_t position)
    {
        game.Click(Door(position));
        Wait(1.1);
    }
    void Brush(int y)
    {
        game.MoveMouse(ScreenCenter() + Engine::CPoint(-280, y));
        game.PressButton();
        for (int x = -280; x <= 280; x += 40)
        {
            game.MoveMouse(ScreenCenter() + Engine::CPoint(x, y));
            game.Tick();
        }
        game.ReleaseButton();
    }
    /// Draws a frame. With DUSK_SCREENSHOTS set to a folder, it is saved there.
    void Look(std::string_view name)
    {
        game.Draw();
        if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
            game.SaveScreenshot(std::string(folder) + "/menu-" + std::string(name) + ".png");
    }

    GameRunner game;
};

} // namespace Testing
