#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/quest_object_list.h"
#include "game/common/game_player_profile.h"
#include "game/common/menu/options_dialog.h"
#include "game/interface/book_dlg.h"
#include "game/interface/quest_game_pause_dlg.h"
#include "game/interface/quest_guide_dlg.h"
#include "game/interface/quest_notice_dialogs.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/game/player.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <random>

using namespace Testing;
using Engine::CPoint;
using Platform::MouseButton;
using Platform::VirtualKey;

namespace
{

struct Chapter
{
    const char* name;
    /// In the order of play, from 0.
    int position;
};

constexpr Chapter kChapters[] = {{"House", 0}, {"Observatory", 1}, {"Garden", 2},
                                 {"Row", 3},   {"Lighthouse", 4},  {"Library", 5}};

double SettingOr(const char* name, double fallback)
{
    const char* value = std::getenv(name);
    return value ? std::strtod(value, nullptr) : fallback;
}

/// What the monkey did, for the report.
struct Tally
{
    int clicks = 0;
    int rightClicks = 0;
    int drags = 0;
    int keys = 0;
    /// Times that the chapter was left, for the menu or the desktop, and entered again.
    int returns = 0;
    /// Times that the game was closed and started again in the middle of something.
    int restarts = 0;
};

/// Plays a chapter with random clicks, drags and keys, as someone would who has never seen a game, and then lets the
/// chapter's own hints finish it. DUSK_RANDOM_PLAY_SECONDS sets the seconds of game time (20 unless given) and
/// DUSK_RANDOM_PLAY_SEED the seed, so that a failure can be replayed.
class RandomPlayTest : public testing::TestWithParam<Chapter>
{
protected:
    static constexpr double kTick = 1.0 / 30;
    static constexpr double kFinishLimit = 900;

    void Start() { game.Start(fmt::format("move_to_game='1' move_to_game_chapter='{}'", GetParam().position + 1)); }

    bool IsComplete() const
    {
        const CGamePlayerProfile* profile = game.App().GetCurrentProfile();
        return profile && profile->IsChapterComplete(GetParam().position);
    }

    /// The log does not outlast a start, so each is read before the next.
    void KeepLog() { log += game.ReadLog(); }

    /// Where the monkey may leave the chapter, for the main menu or by quitting, a player would come back.
    void ComeBackWhenLeft()
    {
        if (game.HasQuit() || !game.Shows<CPartGame>())
        {
            if (!game.HasQuit())
                game.Run(3, kTick);
            KeepLog();
            ++tally.returns;
            Start();
        }
    }

    double Seconds() { return static_cast<double>(game.Clock().NowMicroseconds()) / 1e6; }

    /// The hints leave a menu, a book or a tip to the player, as they should; so the player closes them first.
    void CloseWhatIsOpen()
    {
        for (int attempt = 0; attempt < 12 && game.Shows<CPartGame>(); ++attempt)
        {
            const CPartGame& chapter = game.Screen<CPartGame>();
            const CPauseMenu& pause = chapter.GetPauseMenu();
            const CChapterBooks& books = chapter.GetBooks();
            const bool bookOpen = books.GetNotebookDialog() || books.GetGuideDialog();
            std::optional<int32_t> button;
            if (pause.GetOptionsDialog())
                button = OptionsControl::Cancel;
            else if (pause.GetExitConfirmation())
                button = CQuestExitConfirmDlg::kNo;
            else if (pause.IsVisible())
                button = CQuestGamePauseDlg::kResume;
            else if (bookOpen)
                button = game.FindControl(CBookDlg::kClose) ? CBookDlg::kClose : CQuestGuidePictureDlg::kClose;
            if (!button)
                return player.ReadOn();
            if (game.FindControl(*button))
                game.ClickControl(*button);
            game.Run(1, kTick);
        }
    }

    CPoint Anywhere()
    {
        const Engine::Graphics::CGraphics& graphics = game.App().GetGraphics();
        return {std::uniform_int_distribution(0, graphics.GetWidth() - 1)(random),
                std::uniform_int_distribution(0, graphics.GetHeight() - 1)(random)};
    }

    /// Most of the screen is scenery; a monkey that sometimes hits a thing gets further into the story.
    std::optional<CPoint> SomeThing()
    {
        if (!game.Shows<CPartGame>())
            return {};
        const CPartGame& chapter = game.Screen<CPartGame>();
        std::vector<const CQuestObject*> here;
        for (const CQuestObject* object : chapter.GetQuestObjects().GetAll())
            if (object->location && object->location == chapter.GetCurrentLocation() && object->IsVisible())
                here.push_back(object);
        if (here.empty())
            return {};
        const CQuestObject& object = *here[std::uniform_int_distribution<size_t>(0, here.size() - 1)(random)];
        try
        {
            return player.Aim(object.GetPlaceObject().GetName().AsView());
        }
        catch (const Engine::CException&)
        {
            return {};
        }
    }

    void Drag()
    {
        const CPoint from = Anywhere();
        const CPoint to = Anywhere();
        game.MoveMouse(from);
        game.PressButton();
        const int steps = std::uniform_int_distribution(2, 12)(random);
        for (int step = 1; step <= steps; ++step)
            game.MoveMouse({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
        game.ReleaseButton();
        ++tally.drags;
    }

    void PressSomeKey()
    {
        ++tally.keys;
        const int pick = std::uniform_int_distribution(0, 9)(random);
        if (pick == 0)
            return game.PressKey(VirtualKey::Escape);
        if (pick == 1)
        {
            game.Events().Post(Platform::Event::Kind::AltEnter);
            return game.Tick(kTick);
        }
        if (pick == 2)
            return game.PressKey(VirtualKey::Return);
        const char letter = static_cast<char>('A' + std::uniform_int_distribution(0, 25)(random));
        game.PressKey(Platform::VirtualKeyOf(letter));
        if (pick == 3)
            game.Type(std::u16string(1, static_cast<char16_t>(letter)));
    }

    /// Closing the game saves it wherever it stands, and the next start must go on from there.
    void Restart()
    {
        KeepLog();
        Start();
        ++tally.restarts;
    }

    static constexpr int kRestartOneIn = 150;
    /// How often the monkey does what when it does not restart, in per cent; keys take the rest.
    static constexpr int kClickPercent = 55;
    /// The part of that share whose clicks are aimed at a thing.
    static constexpr int kAimedClickPercent = 30;
    static constexpr int kRightClickPercent = 10;
    static constexpr int kDragPercent = 15;
    static constexpr double kMostSecondsBetween = 0.6;

    void DoSomething()
    {
        if (std::uniform_int_distribution(0, kRestartOneIn - 1)(random) == 0)
            return Restart();
        const int pick = std::uniform_int_distribution(0, 99)(random);
        if (pick < kClickPercent)
        {
            const std::optional<CPoint> thing = pick < kAimedClickPercent ? SomeThing() : std::nullopt;
            game.Click(thing.value_or(Anywhere()));
            ++tally.clicks;
        }
        else if (pick < kClickPercent + kRightClickPercent)
        {
            game.Click(Anywhere(), MouseButton::Right);
            ++tally.rightClicks;
        }
        else if (pick < kClickPercent + kRightClickPercent + kDragPercent)
            Drag();
        else
            PressSomeKey();
        game.Run(std::uniform_real_distribution(0.0, kMostSecondsBetween)(random), kTick);
    }

    void PlayAtRandom(double seconds)
    {
        double played = 0;
        while (played < seconds && !IsComplete())
        {
            const double before = Seconds();
            DoSomething();
            played += Seconds() - before;
            ComeBackWhenLeft();
        }
    }

    const unsigned seed = static_cast<unsigned>(SettingOr("DUSK_RANDOM_PLAY_SEED", 1));
    std::seed_seq seeds{seed, static_cast<unsigned>(GetParam().position)};
    std::mt19937 random{seeds};
    GameRunner game;
    Player player{game};
    Tally tally;
    std::string log;
};

TEST_P(RandomPlayTest, NeitherCrashesNorLeadsIntoADeadEnd)
{
    const double seconds = SettingOr("DUSK_RANDOM_PLAY_SECONDS", 20);
    SCOPED_TRACE(fmt::format("DUSK_RANDOM_PLAY_SEED={}", seed));
    Start();
    PlayAtRandom(seconds);
    std::cout << fmt::format(
        "{}: {} s of game time, {} clicks, {} right clicks, {} drags, {} keys, left {} times, restarted {} times\n",
        GetParam().name, seconds, tally.clicks, tally.rightClicks, tally.drags, tally.keys, tally.returns,
        tally.restarts);

    ComeBackWhenLeft();
    CloseWhatIsOpen();
    game.UnlockDebugKeys();
    game.SwitchFullAutoOn();
    EXPECT_TRUE(game.RunUntil([&] { return IsComplete(); }, kFinishLimit, 1.0 / 20))
        << "Stuck in " << player.Location();
    if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
        game.SaveScreenshot(fmt::format("{}/random-{}-{}.png", folder, GetParam().name, seed));
    KeepLog();
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Exception")));
}

INSTANTIATE_TEST_SUITE_P(Chapters, RandomPlayTest, testing::ValuesIn(kChapters),
                         [](const auto& chapter) { return chapter.param.name; });

} // namespace
