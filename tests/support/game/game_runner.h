#pragma once

#include "game/app/game_application.h"
#include "tests/support/app/application_runner.h"

namespace Engine::Controls
{
class CBaseControl;
}

namespace Testing
{
enum class Edition
{
    Collectors,
    Standard,
};

/// Runs the real game on the bundled packages; see ApplicationRunner for time, input and pictures.
///
///     GameRunner game;
///     game.Start("move_to_game='1' move_to_game_chapter='2'");
///     game.Click({400, 300});
///     CPartGame& chapter = game.Screen<CPartGame>();
class GameRunner : public ApplicationRunner
{
public:
    explicit GameRunner(Edition edition = Edition::Collectors);
    ~GameRunner();

    /// The folder of the built game.
    static std::string GetGameFolder();

    /// Files written here before a start are found in place of the packages' own.
    const TempFolder& Overlay() const { return m_overlay; }

    /// Starts the game with these attributes in "Settings.xml" (see WriteSettings), with "scenecodegen" and "driver" as
    /// shipped unless given. A game that runs is closed first, so this also restarts it, with the files that it left.
    void Start(std::string_view settings = {}, std::string_view graphics = {});

    CGameApplication& App() const { return *m_game; }

    template <class Part>
    bool Shows() const
    {
        return m_game->FindScreen<Part>() != nullptr;
    }
    /// Throws when the current screen is another.
    template <class Part>
    Part& Screen() const
    {
        return dynamic_cast<Part&>(*m_game->FindScreen());
    }
    template <class Part>
    [[nodiscard]] bool RunUntilScreen(double limit = 60.0, double tick = kFrame)
    {
        return RunUntil([this] { return Shows<Part>(); }, limit, tick);
    }

    /// The topmost control with that id that is on the screen, or null.
    Engine::Controls::CBaseControl* FindControl(int32_t id) const;
    /// Clicks its middle; throws CException when there is none.
    void ClickControl(int32_t id);

    /// These two press the keys that a tester would.
    void UnlockDebugKeys();
    void SwitchFullAutoOn();

private:
    void MountOverlay();

    Edition m_edition;
    TempFolder m_overlay;
    CGameApplication* m_game = nullptr;
};
} // namespace Testing
