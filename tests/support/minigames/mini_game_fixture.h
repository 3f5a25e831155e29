#pragma once

#include "tests/support/chapter/altered_package.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/matchers.h"
#include "tests/support/minigames/mini_game_player.h"
#include "tools/authoring/place/place_writer.h"

namespace Testing
{

/// The properties of the block that starts a game. Empty ones are left out.
struct MiniGameSetup
{
    std::string className{};
    std::string placeFile{};
    std::string menuPlaceFile = "place/minigame-menu.place";
    std::string glimFile{};
    std::string stringParam{};
    std::optional<int> intParam{};
    std::string hintTextID{};
    /// Of both shared random generators, set as the game starts.
    uint32_t seed = 1;
};

enum class Outcome
{
    Won,
    Skipped,
    Closed,
};

/// The real game with a chapter of one room, in which a click on a table starts a mini-game of the bundled content.
///
///     class PipesTest : public MiniGameTest {};
///     TEST_F(PipesTest, IsWon)
///     {
///         Open({.className = "CMiniGamePipes", .placeFile = "place/chapter2/puzzle-pipes.place"});
///         SolvePipes(player);
///         EXPECT_EQ(Finish(), Outcome::Won);
///     }
class MiniGameTest : public testing::Test
{
protected:
    MiniGameTest();

    /// Starts the application, clicks the table and waits until the game has opened. What its `Start` throws gets here.
    void Open(const MiniGameSetup& setup, std::string_view settings = {}, std::string_view graphics = {});
    /// Clicks the table again, after a game that was closed.
    void Reopen(uint32_t seed = 1);
    /// Waits for the game to end, and fails the test unless the block's connection fired exactly when it was due.
    Outcome Finish();

    /// Closes the open game, starts it again, waits for the skip button and presses it, expecting each to work.
    void ExpectCloseAndSkipToWork();
    /// Waits for the skip button and presses it; answers for how long the board then stood without the skip's whole
    /// caption before the frame had gone, and fails the test unless the caption came and the game ended.
    double SkipAndTimeTheBoardLeftWithoutItsCaption();
    /// Draws a frame, which also goes to NAME.png in the folder that $DUSK_SCREENSHOTS names, if any.
    GameRunner::Picture Look(std::string_view name);
    /// How much redder than grey the picture is at these points of the open game's place, by their median: red less
    /// the mean of green and blue. The red that a refused move flushes shows in it.
    int MedianRedness(const GameRunner::Picture& picture, const std::vector<Engine::CPoint>& points) const;

    // Before `Open`.

    void EditPlace(const std::string& path, const std::function<void(Authoring::CPlaceWriter&)>& edit);
    /// Takes the last objects out of a layer until so many are left.
    void ShortenLayer(const std::string& path, std::string_view layer, size_t objectsLeft);
    /// Replaces a value of "xml/game.xml".
    void Tune(const std::string& key, const std::string& value);

    GameRunner game;
    MiniGamePlayer player{game};
    AlteredPackage package;

    /// The room's prize, which the block shows once its game is won or skipped.
    bool IsPrizeShown() const;

private:
    void WriteChapter(const MiniGameSetup& setup);

    std::string m_roomFile;
};

} // namespace Testing
