#include "engine/controls/base_control.h"
#include "game/common/puzzle_static.h"
#include "game/common/quest_hint_dlg.h"
#include "game/minigames/count_plate.h"
#include "game/minigames/memory.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/memory.h"

#include <functional>

using namespace Engine;
using namespace Testing;

namespace
{

class MemoryTest : public MiniGameTest
{
protected:
    CMiniGameMemory& Puzzle() const { return player.Game<CMiniGameMemory>(); }
    bool AnyLampLit() const
    {
        return std::ranges::any_of(Puzzle().GetLamps(), [](const CMemoryLamp& lamp) { return lamp.GetLight() > 0; });
    }
    void TuneMemory(const std::string& name, const std::string& value)
    {
        Tune("place_chapter5_puzzle-memory_place_" + name, value);
    }
    /// A round for each tune, of these lamps.
    void GiveTunes(const std::vector<std::vector<int>>& tunes)
    {
        std::string given = "2";
        for (size_t round = 0; round < tunes.size(); ++round)
        {
            const std::string key = fmt::format("\" place_chapter5_puzzle-memory_place_sequence{}_note", round);
            given += fmt::format("{}_num=\"{}", key, tunes[round].size());
            for (size_t note = 0; note < tunes[round].size(); ++note)
                given += fmt::format("{}{}=\"{}", key, note, tunes[round][note]);
        }
        TuneMemory("iterations", fmt::format("{}", tunes.size()));
        TuneMemory("sequence_type", given);
    }

    MiniGameSetup setup{.className = "CMiniGameMemory",
                        .placeFile = "place/chapter5/puzzle-memory.place",
                        .menuPlaceFile = "place/chapter5/menu-memory.place",
                        .hintTextID = "HINT_PUZZLE_MEMORY"};
};

} // namespace

TEST_F(MemoryTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveMemory(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(MemoryTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

// The frame opens with its line beside the buttons; the first tune waits for the click that the line asks for, however
// long the player reads, and whatever the pointer does meanwhile: a hand that moves while its player reads does not
// begin it, nor does a click on a button of the frame or beside the frame.
TEST_F(MemoryTest, TheFirstTuneWaitsForAClick)
{
    const struct
    {
        const char* what;
        std::function<void()> meanwhile;
    } cases[] = {
        {"the pointer moves", [&] { StirThePointer(player); }},
        {"a click lands beside the frame",
         [&] {
             player.Click({-40, 300});
         }},
        {"the hint is read and dismissed",
         [&] {
             player.ClickMenu(CMiniGameMenuDlg::kHintID);
             player.Wait(1.5);
             const CQuestHintDlg& balloon = player.Game().GetHintBalloon();
             game.Click(CPoint::FromVector2(
                 balloon.GetChildByID(CQuestHintDlg::kPictureID).GetScreenRect().ToRectF().Center()));
         }},
    };
    for (const auto& [what, meanwhile] : cases)
    {
        SCOPED_TRACE(what);
        Open(setup);
        const auto anyLit = [&] { return AnyLampLit(); };
        for (double waited = 0; waited < 8; waited += 0.1)
        {
            if (waited >= 0.5 && waited < 0.6)
                meanwhile();
            ASSERT_FALSE(anyLit()) << "after " << waited << " s";
            player.Wait(0.1);
        }
        ASSERT_TRUE(Puzzle().IsWaitingForAClick());
        BeginTheTunes(player);
        // Then it begins after no more than its first note's wait.
        ASSERT_NO_THROW(player.WaitUntil(anyLit, 1.5));
        EXPECT_EQ(WatchTune(player).size(), 3u);
    }
}

// The last pull of a round, right or wrong, shows its flash; then every lamp stays dark while the round to come says
// how many lamps it has: a new round's until the click that begins it, a slip's for a second, so that a player who has
// just slipped, and looks up late, still sees its first lamp.
TEST_F(MemoryTest, ARoundBeginsOnlyAfterThePullHasShownAndItsCountHasStoodInTheDark)
{
    const struct
    {
        double tick;
        bool slip;
        const char* said;
    } cases[] = {
        {MiniGamePlayer::kShortTick, false, "Now 4 lamps: click the board"},
        {MiniGamePlayer::kShortTick, true, "Again: 3 lamps"},
        {MiniGamePlayer::kLongTick, false, "Now 4 lamps: click the board"},
        {MiniGamePlayer::kLongTick, true, "Again: 3 lamps"},
    };
    // Seconds of each phase of a played note: its wait in the dark, its lighting and its dimming. With long ticks the
    // times are known only to a tick; the short ones tell a wait from none.
    constexpr double kNoteWait = 0.35;
    TuneMemory("sequence_play_speed", fmt::format("{}", kNoteWait));
    for (const auto& [tick, slip, said] : cases)
    {
        SCOPED_TRACE(testing::Message() << "ticks of " << tick << " s, " << said);
        Open(setup);
        player.tick = tick;
        const std::vector<int> tune = WatchTune(player);
        ASSERT_EQ(tune.size(), 3u);
        PullRope(player, tune[0]);
        PullRope(player, tune[1]);

        const int last = slip ? (tune[2] + 1) % 5 : tune[2];
        player.MoveTo(CPoint::FromVector2(player.Place().GetLayer("Objects").GetObjects()[last].GetCenter()));
        player.Press();
        const double pulledAt = Puzzle().GetElapsedTime();
        player.Release();
        // The hand moves on after the pull, as a player's does.
        StirThePointer(player);

        float mostShown = 0;
        bool shownOverALamp = false;
        double lastShownAt = pulledAt;
        const auto firstLampLit = [&] {
            const bool lit = AnyLampLit();
            const float shown = Puzzle().GetAnnouncementAlpha();
            shownOverALamp = shownOverALamp || (lit && shown > 0);
            if (Puzzle().GetAnnouncement() == said)
                mostShown = std::max(mostShown, shown);
            if (shown > 0)
                lastShownAt = Puzzle().GetElapsedTime();
            return lit;
        };
        if (!slip)
        {
            ASSERT_NO_THROW(player.WaitUntil([&] { return firstLampLit() || Puzzle().IsWaitingForAClick(); }, 5));
            ASSERT_FALSE(AnyLampLit());
            EXPECT_GE(Puzzle().GetElapsedTime() - pulledAt, 1.0);
            BeginTheTunes(player);
        }
        ASSERT_NO_THROW(player.WaitUntil(firstLampLit, 5));
        // A second for the pull's flash, and for a slip a second in the dark with the count; then the first note waits
        // as every other does, from the moment that the count has gone.
        const double litAt = Puzzle().GetElapsedTime();
        if (slip)
        {
            EXPECT_GE(litAt - pulledAt, 2.0 + kNoteWait);
        }
        EXPECT_GE(litAt - lastShownAt, kNoteWait);
        EXPECT_FLOAT_EQ(mostShown, 1) << "as \"" << Puzzle().GetAnnouncement().AsView() << "\"";
        EXPECT_FALSE(shownOverALamp);
        // The round, again or longer, begins where the last one did.
        EXPECT_GT(Puzzle().GetLamps()[tune[0]].GetLight(), 0);
    }
}

// After a round is won the next one's tune waits, as the first does, for a click on the board, however long the player
// looks away; the board says meanwhile which round it holds, on the frame's plate and in the count below the rings.
TEST_F(MemoryTest, ARoundAfterAWinWaitsForAClickWithItsCountShown)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        SCOPED_TRACE(testing::Message() << "ticks of " << tick << " s");
        Open(setup);
        player.tick = tick;
        const std::vector<int> tune = WatchTune(player);
        ASSERT_EQ(tune.size(), 3u);
        for (const int lamp : tune)
            PullRope(player, lamp);
        StirThePointer(player);

        const CString& plate = player.Game().GetMenuDialog().GetChildByID(CountPlate::kID).GetText();
        // Well beyond the pull's flash and the count's second in the dark, after which the tune once came by itself.
        const double pulledAt = Puzzle().GetElapsedTime();
        for (double waited = 0; waited < 8; waited = Puzzle().GetElapsedTime() - pulledAt)
        {
            ASSERT_FALSE(AnyLampLit()) << "after " << waited << " s";
            ASSERT_EQ(plate, "Round 2 of 4") << "after " << waited << " s";
            player.Wait(player.tick);
        }
        EXPECT_EQ(Puzzle().GetAnnouncement(), "Now 4 lamps: click the board");
        EXPECT_FLOAT_EQ(Puzzle().GetAnnouncementAlpha(), 1);
        ASSERT_TRUE(Puzzle().IsWaitingForAClick());

        BeginTheTunes(player);
        ASSERT_NO_THROW(player.WaitUntil([&] { return AnyLampLit(); }, 1.5));
        const std::vector<int> longer = WatchTune(player);
        ASSERT_EQ(longer.size(), 4u);
        EXPECT_TRUE(std::equal(tune.begin(), tune.end(), longer.begin()));
    }
}

// The click that the count asks for may come as soon as the count begins to come in: it is taken, at any frame rate,
// and the tune follows with no second click. One more press on the last rope while it shines is the pull's, as the
// second of a double click: the board still waits.
TEST_F(MemoryTest, AClickAsTheCountComesInBeginsTheNextTuneAndASecondPullDoesNot)
{
    const auto pullAgain = [&](const std::vector<int>& tune) { PullRope(player, tune.back()); };
    const auto clickAsTheCountComes = [&](const std::vector<int>&) {
        player.WaitUntil([&] { return Puzzle().GetAnnouncementAlpha() > 0; }, 2);
        BeginTheTunes(player);
    };
    const struct
    {
        const char* what;
        std::function<void(const std::vector<int>&)> then;
        bool plays;
    } cases[] = {
        {"a click as the count comes in", clickAsTheCountComes, true},
        {"the last rope pulled again as it shines", pullAgain, false},
    };
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
        for (const auto& [what, then, plays] : cases)
        {
            SCOPED_TRACE(testing::Message() << what << ", ticks of " << tick << " s");
            Open(setup);
            player.tick = tick;
            const std::vector<int> tune = WatchTune(player);
            ASSERT_EQ(tune.size(), 3u);
            for (const int lamp : tune)
                PullRope(player, lamp);
            then(tune);

            bool played = false;
            for (const double from = Puzzle().GetElapsedTime(); !played && Puzzle().GetElapsedTime() - from < 3;)
            {
                player.Wait(player.tick);
                played = AnyLampLit();
            }
            EXPECT_EQ(played, plays);
            EXPECT_EQ(Puzzle().IsWaitingForAClick(), !plays);
        }
}

// A slip's tune is played again by itself once its count has shown, to a player whose hand rests on the rope pulled.
TEST_F(MemoryTest, ASlipsTunePlaysAgainWithThePointerStill)
{
    Open(setup);
    const std::vector<int> tune = WatchTune(player);
    ASSERT_EQ(tune.size(), 3u);
    PullRope(player, tune[0]);
    PullRope(player, tune[1]);
    PullRope(player, (tune[2] + 1) % 5);

    std::vector<int> played;
    std::vector<bool> lit(Puzzle().GetLamps().size());
    bool countShown = false;
    const auto turnIsBack = [&] {
        countShown = countShown || Puzzle().GetAnnouncementAlpha() >= 1;
        for (size_t lamp = 0; lamp < lit.size(); ++lamp)
        {
            const bool wasLit = lit[lamp];
            lit[lamp] = Puzzle().GetLamps()[lamp].GetLight() > 0.5f;
            if (lit[lamp] && !wasLit)
                played.push_back(static_cast<int>(lamp));
        }
        return Puzzle().IsPlayersTurn();
    };
    ASSERT_NO_THROW(player.WaitUntil(turnIsBack, 12));
    EXPECT_TRUE(countShown);
    EXPECT_EQ(played, tune);
}

// A pull answers in the frame that takes it, and a wrong one looks wrong from that frame on: its rope is red at once,
// where a right one's rope is not; also on a rope that still shows the green of a right pull just before.
TEST_F(MemoryTest, AWrongPullIsRedFromItsFirstFrame)
{
    GiveTunes({{3, 3, 1}});
    const struct
    {
        std::vector<int> before;
        int lamp;
        bool wrong;
        const char* what;
    } cases[] = {
        {{}, 3, false, "right"},
        {{}, 4, true, "wrong"},
        {{3, 3}, 3, true, "wrong-on-green"},
    };
    for (const auto& [before, lamp, wrong, what] : cases)
    {
        SCOPED_TRACE(what);
        Open(setup);
        player.atOnce = true;
        ASSERT_EQ(WatchTune(player), (std::vector{3, 3, 1}));
        for (const int pulled : before)
            PullRope(player, pulled);
        if (!before.empty())
            player.Wait(0.6);
        PullRope(player, lamp);
        // Down the middle of the rope, between its lamp and its ring.
        std::vector<CPoint> rope;
        for (int y = 270; y <= 360; y += 10)
            rope.emplace_back((lamp + 1) * 150 - 10, y);
        const int red = MedianRedness(Look(FormatString("memory-pull-%s", what).AsView()), rope);
        if (wrong)
            EXPECT_GT(red, 120);
        else
            EXPECT_LT(red, 120);
    }
}

// A flash that a skip or the hint meets fades as it would have, and is gone a moment after its second: the lamps do not
// stand still while the menu or the hint's balloon holds the input, nor drop their light at once when it lets go.
TEST_F(MemoryTest, ASlipsRedFadesOutThroughASkipOrTheHint)
{
    const int32_t buttons[] = {CMiniGameMenuDlg::kSkipID, CMiniGameMenuDlg::kHintID};
    for (const int32_t button : buttons)
    {
        SCOPED_TRACE(button == CMiniGameMenuDlg::kSkipID ? "skip" : "hint");
        Open(setup);
        const auto& control = player.Game().GetMenuDialog().GetChildByID(button);
        ASSERT_TRUE(game.RunUntil([&] { return control.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
        const std::vector<int> tune = WatchTune(player);
        ASSERT_EQ(tune.size(), 3u);
        const int slip = (tune[0] + 1) % 5;
        PullRope(player, slip);
        const double pulledAt = Puzzle().GetElapsedTime();
        player.Wait(0.2);
        player.ClickMenu(button);

        const CMemoryLamp& lamp = Puzzle().GetLamps()[slip];
        float last = lamp.GetCordLevel();
        float largestDrop = 0;
        while (Puzzle().GetElapsedTime() - pulledAt < 1.5)
        {
            player.Wait(player.tick);
            largestDrop = std::max(largestDrop, last - lamp.GetCordLevel());
            last = lamp.GetCordLevel();
        }
        EXPECT_EQ(last, 0);
        EXPECT_LT(largestDrop, 0.25f);
    }
}

// A hint asked for as the tune plays holds the tune: no note goes on under the balloon, and once it is dismissed the
// whole tune plays, the note that it met included, which goes on rising from where it stood.
TEST_F(MemoryTest, AHintThatMeetsTheTuneHoldsItWhole)
{
    Open(setup);
    const auto& hint = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kHintID);
    ASSERT_TRUE(game.RunUntil([&] { return hint.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
    player.WaitUntil([&] { return Puzzle().IsWaitingForAClick(); });
    BeginTheTunes(player);
    player.WaitUntil([&] { return AnyLampLit(); });
    const auto lit = [&] {
        std::vector<int> lamps;
        for (int lamp = 0; lamp < std::ssize(Puzzle().GetLamps()); ++lamp)
            if (Puzzle().GetLamps()[lamp].GetLight() > 0)
                lamps.push_back(lamp);
        return lamps;
    };
    const std::vector<int> met = lit();
    ASSERT_EQ(met.size(), 1u);
    player.ClickMenu(CMiniGameMenuDlg::kHintID);
    const float light = Puzzle().GetLamps()[met[0]].GetLight();
    player.Wait(2);
    EXPECT_EQ(Puzzle().GetLamps()[met[0]].GetLight(), light) << "The note went on under the balloon";
    EXPECT_EQ(lit(), met);
    const CQuestHintDlg& balloon = player.Game().GetHintBalloon();
    game.Click(CPoint::FromVector2(balloon.GetChildByID(CQuestHintDlg::kPictureID).GetScreenRect().ToRectF().Center()));
    player.WaitUntil([&] { return Puzzle().GetLamps()[met[0]].GetLight() != light; });
    const float resumed = Puzzle().GetLamps()[met[0]].GetLight();
    EXPECT_GT(resumed, light);
    EXPECT_LT(resumed, light + 0.1f) << "The note's rise ran on under the balloon";
    const std::vector<int> after = WatchTune(player);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], met[0]) << "The tune went on without the note that the hint met";
}

// A slip's tune comes back as soon at any frame rate: after the red flash of a second, the count's second in the dark
// and the first note's wait, and no later than the frame that follows. A step that sees a phase over late does not
// make the next one begin late.
TEST_F(MemoryTest, ASlipsTuneComesBackAsSoonWhateverTheFrameRate)
{
    constexpr double kNoteWait = 0.5;
    TuneMemory("sequence_play_speed", fmt::format("{}", kNoteWait));
    for (const double tick : {MiniGamePlayer::kShortTick, 0.1, MiniGamePlayer::kLongTick})
    {
        SCOPED_TRACE(testing::Message() << "ticks of " << tick << " s");
        Open(setup);
        player.tick = tick;
        const std::vector<int> tune = WatchTune(player);
        ASSERT_EQ(tune.size(), 3u);
        PullRope(player, tune[0]);
        player.MoveTo(
            CPoint::FromVector2(player.Place().GetLayer("Objects").GetObjects()[(tune[1] + 1) % 5].GetCenter()));
        player.Press();
        const double pulledAt = Puzzle().GetElapsedTime();
        player.Release();

        ASSERT_NO_THROW(player.WaitUntil([&] { return AnyLampLit(); }, 10));
        const double waited = Puzzle().GetElapsedTime() - pulledAt;
        EXPECT_GE(waited, 2 + kNoteWait);
        EXPECT_LE(waited, 2 + kNoteWait + tick + 1e-6);
    }
}

// A round's tune lasts as long at any frame rate: from the click that begins it, the count's going and each note's
// wait, rise and fall, and no later than the frame that follows. A step that sees a note's phase over late does not
// make the next one begin late.
TEST_F(MemoryTest, ATuneLastsAsLongWhateverTheFrameRate)
{
    constexpr double kPhase = 0.5;
    constexpr double kCountGoing = 0.25;
    const std::vector<int> tune = {2, 3, 4, 1};
    TuneMemory("sequence_play_speed", fmt::format("{}", kPhase));
    GiveTunes({{0}, tune});
    for (const double tick : {MiniGamePlayer::kShortTick, 0.1, MiniGamePlayer::kLongTick, 1.0})
    {
        SCOPED_TRACE(testing::Message() << "ticks of " << tick << " s");
        Open(setup);
        player.tick = tick;
        RepeatTune(player);
        ASSERT_NO_THROW(player.WaitUntil([&] { return Puzzle().IsWaitingForAClick(); }, 10));
        player.MoveTo({player.Place().GetWidth() / 2, player.Place().GetHeight() / 3});
        player.Press();
        const double clickedAt = Puzzle().GetElapsedTime();
        player.Release();

        ASSERT_NO_THROW(player.WaitUntil([&] { return Puzzle().IsPlayersTurn(); }, 20));
        const double played = Puzzle().GetElapsedTime() - clickedAt;
        const double due = kCountGoing + 3 * kPhase * static_cast<double>(tune.size());
        EXPECT_GE(played, due - 1e-6);
        EXPECT_LE(played, due + tick + 1e-6);
    }
}

// The count stands on the board below the rings, where it hides neither a lamp that is about to play nor a rope that
// is about to be pulled.
TEST_F(MemoryTest, ARoundsCountStandsClearOfTheLampsAndRopes)
{
    for (const bool slip : {false, true})
    {
        SCOPED_TRACE(slip ? "after a slip" : "after a right round");
        Open(setup);
        const std::vector<int> tune = WatchTune(player);
        PullRope(player, tune[0]);
        PullRope(player, tune[1]);
        PullRope(player, slip ? (tune[2] + 1) % 5 : tune[2]);
        ASSERT_NO_THROW(player.WaitUntil([&] { return Puzzle().GetAnnouncementAlpha() >= 1; }, 5));
        EXPECT_EQ(Puzzle().GetAnnouncement(), slip ? "Again: 3 lamps" : "Now 4 lamps: click the board");

        const CRectF plate = Puzzle().GetAnnouncementPlate();
        const CRectF board = player.Place().GetLayer("bg").GetObject("clip").GetBounds();
        EXPECT_TRUE(board.Contains(plate.TopLeft()) && board.Contains(plate.BottomRight()))
            << plate.left << " " << plate.top << " " << plate.right << " " << plate.bottom;
        for (const char* layer : {"Objects", "Lamp", "stroke"})
            for (const CPlaceObjectNode& object : player.Place().GetLayer(layer).GetObjects())
                EXPECT_FALSE(plate.Overlaps(object.GetBounds()))
                    << layer << " " << object.GetName().AsView() << " reaches to " << object.GetBounds().bottom
                    << "; the plate's top is " << plate.top;
    }
}

TEST_F(MemoryTest, AWrongNoteRepeatsTheTuneAndARightTuneGrows)
{
    Open(setup);
    EXPECT_TRUE(game.App().IsMiniGameSilencingMusic());
    const std::vector<int> tune = WatchTune(player);
    ASSERT_EQ(tune.size(), 3u);

    PullRope(player, tune[0]);
    PullRope(player, (tune[1] + 1) % 5);
    // Nor does a click count before the tune has been played.
    PullRope(player, tune[0]);
    EXPECT_EQ(WatchTune(player), tune);

    for (const int lamp : tune)
        PullRope(player, lamp);
    StirThePointer(player);
    player.WaitUntil([&] { return Puzzle().IsWaitingForAClick(); });
    BeginTheTunes(player);
    player.WaitUntil([&] { return Puzzle().GetLamps()[tune[0]].GetLight() > 0.9f; });
    Look("memory");
    std::vector<int> longer = WatchTune(player);
    ASSERT_EQ(longer.size(), 4u);
    EXPECT_TRUE(std::equal(tune.begin(), tune.end(), longer.begin()));

    PullRope(player, (longer[0] + 1) % 5);
    SolveMemory(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(MemoryTest, TunesMayBeGivenNoteByNoteButOnlyForLampsThatExist)
{
    GiveTunes({{4, 4, 5}});
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("sequence0_note2' is 5"));

    TuneMemory("sequence0_note2", "0");
    Open(setup);
    EXPECT_EQ(WatchTune(player), (std::vector{4, 4, 0}));
}

// In two of three tunes of six drawn by chance, some lamp plays twice running. At the shipped play speed it goes dark
// between the two for long enough that they read as two.
TEST_F(MemoryTest, ALampThatPlaysTwiceRunningGoesPlainlyDarkBetween)
{
    GiveTunes({{1, 1}});
    Open(setup);
    BeginTheTunes(player);
    const CMemoryLamp& lamp = Puzzle().GetLamps()[1];
    // Under a fifth of its light the glow is all but gone.
    constexpr float kDark = 0.2f;
    int flashes = 0;
    bool lit = false;
    double darkSince = 0;
    double darkBetween = 0;
    player.WaitUntil([&] {
        const double now = Puzzle().GetElapsedTime();
        if (lit != (lamp.GetLight() >= kDark))
        {
            lit = !lit;
            flashes += lit;
            if (lit && flashes == 2)
                darkBetween = now - darkSince;
            darkSince = now;
        }
        return Puzzle().IsPlayersTurn();
    });
    EXPECT_EQ(flashes, 2);
    EXPECT_GE(darkBetween, 0.6);
}

// A newcomer reads the tune lamp by lamp: each stays bright for longer than a glance.
TEST_F(MemoryTest, EachLampOfTheGamesOwnTuneStaysBrightLongEnoughToRead)
{
    Open(setup);
    BeginTheTunes(player);
    constexpr float kBright = 0.5f;
    double brightSince = -1;
    double shortest = 1e9;
    player.WaitUntil([&] {
        const double now = Puzzle().GetElapsedTime();
        const bool bright = std::ranges::any_of(Puzzle().GetLamps(),
                                                [](const CMemoryLamp& lamp) { return lamp.GetLight() >= kBright; });
        if (bright && brightSince < 0)
            brightSince = now;
        else if (!bright && brightSince >= 0)
        {
            shortest = std::min(shortest, now - brightSince);
            brightSince = -1;
        }
        return Puzzle().IsPlayersTurn();
    });
    EXPECT_GE(shortest, 0.7);
    EXPECT_LT(shortest, 1e9);
}

TEST_F(MemoryTest, FaultyContentIsRefused)
{
    TuneMemory("first_items_to_find_count", "0");
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("first_items_to_find_count' is 0"));
    ShortenLayer(setup.placeFile, "stroke_red", 4);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("cord5_stroke_red"));
}

TEST_F(MemoryTest, AClipOfNoSizeStillPlays)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("clip").Size(0, 0); });
    Open(setup);
    SolveMemory(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// A rope's cord glows while the pointer is on it, and from the moment the pointer leaves it for the next pull it only
// goes dark: also when its glow after its own pull's flash is still waiting or coming up, and whether that next pull
// goes on with the round, ends it, or is wrong.
TEST_F(MemoryTest, ARopeThePointerHasLeftGoesDarkAtOnce)
{
    GiveTunes({{0, 2, 4}, {0, 2, 4, 1}});
    const struct
    {
        std::vector<int> pulled;
        int next;
        const char* what;
    } cases[] = {
        {{0}, 2, "the round goes on"},
        {{0, 2}, 4, "the round ends"},
        {{0, 2}, 1, "a slip"},
    };
    // After the last pull's flash of a second, the cord of a pointer that stays waits, and then comes up: the next pull
    // comes while it waits, as it starts up, and once it is well on its way.
    for (const double gap : {1.05, 1.2, 1.28})
        for (const auto& [pulled, next, what] : cases)
        {
            SCOPED_TRACE(testing::Message() << what << ", the next pull " << gap << " s after the last");
            Open(setup);
            player.atOnce = true;
            ASSERT_EQ(WatchTune(player), (std::vector{0, 2, 4}));
            for (const int lamp : pulled)
                PullRope(player, lamp);
            player.Wait(gap - player.tick);
            PullRope(player, next);
            const CMemoryLamp& left = Puzzle().GetLamps()[pulled.back()];
            const float atThePull = left.GetCordLevel();
            const double pulledAt = Puzzle().GetElapsedTime();
            double lastLitAt = 0;
            float highest = 0;
            for (double waited = 0; waited < 1.5; waited = Puzzle().GetElapsedTime() - pulledAt)
            {
                highest = std::max(highest, left.GetCordLevel());
                if (left.GetCordLevel() > 0)
                    lastLitAt = waited;
                player.Wait(player.tick);
            }
            EXPECT_LE(highest, atThePull);
            EXPECT_LT(lastLitAt, 0.15);
        }
}

// A click that the lamps cannot take is answered on the line, for as long as it takes to read: a rope pulled while the
// tune still plays, which would look lost, and the board clicked while the ropes are awaited, as it was to begin the
// tune. A pull when the ropes are awaited is a note and needs no answer.
TEST_F(MemoryTest, AClickThatPullsNoNoteIsAnsweredOnTheLine)
{
    GiveTunes({{0, 2, 4}, {0, 2, 4, 1}});
    const std::string watch = "Watch the tune to its end,\nthen click the ropes in the order lit.";
    const std::string ropes = "The lamps wait for their ropes:\nclick them in the order lit.";
    // The line's own words once the ropes are awaited.
    const std::string pull = "Your turn: click 3 ropes in the order lit.\nA slip plays the tune again by itself.";
    // Between the first two ropes.
    const auto board = [&] {
        const auto& lamps = player.Place().GetLayer("Objects").GetObjects();
        return CPoint::FromVector2((lamps[0].GetCenter() + lamps[1].GetCenter()) / 2);
    };
    const struct
    {
        const char* what;
        std::function<void()> click;
        std::string said;
    } cases[] = {
        {"a rope while the tune plays",
         [&] {
             BeginTheTunes(player);
             player.WaitUntil([&] { return AnyLampLit(); });
             PullRope(player, 0);
         },
         watch},
        {"the board while the ropes are awaited",
         [&] {
             WatchTune(player);
             player.Click(board());
         },
         ropes},
        {"the right rope",
         [&] {
             WatchTune(player);
             PullRope(player, 0);
         },
         ""},
    };
    for (const auto& [what, click, said] : cases)
    {
        SCOPED_TRACE(what);
        Open(setup);
        ASSERT_NE(player.Game().GetMenuDialog().FindGoalLine(), nullptr);
        const auto& line = *player.Game().GetMenuDialog().FindGoalLine();
        const auto shown = [&] { return std::string(line.GetText().c_str()); };
        click();
        EXPECT_EQ(shown(), said.empty() ? pull : said);
        if (said.empty())
            continue;
        Look("memory-answered");
        player.WaitUntil([&] { return shown() != said; }, 10);
    }
}

// The line follows the turn, for a player who looks down from the lamps: it asks for the click on the board only
// while the board waits for it, says that the lamps play while they do, again after a slip, and that the ropes are
// awaited once they are.
TEST_F(MemoryTest, TheLineSaysWhatTheLampsWaitFor)
{
    GiveTunes({{0, 2, 4}, {0, 2, 4, 1}});
    const std::string watch = "Watch: 3 lamps light in turn.\nThen click their ropes in the same order.";
    const std::string again = "A slip: watch the 3 lamps again.\nThen click their ropes from the first.";
    const std::string pull = "Your turn: click 3 ropes in the order lit.\nA slip plays the tune again by itself.";
    Open(setup);
    const auto& line = *player.Game().GetMenuDialog().FindGoalLine();
    const auto shown = [&] { return std::string(line.GetText().c_str()); };
    const std::string goal = shown();
    EXPECT_EQ(goal, "Click the board to start a round of 3, 4, 5, 6.\nClick ropes in the order lit; a slip replays.");
    // Each stage's words stand for as long as it lasts.
    const auto expectWhile = [&](const std::function<bool()>& stage, const std::string& said) {
        while (stage())
        {
            ASSERT_EQ(shown(), said);
            player.Wait(player.tick);
        }
    };
    BeginTheTunes(player);
    expectWhile([&] { return !Puzzle().IsPlayersTurn(); }, watch);
    PullRope(player, 0);
    EXPECT_EQ(shown(), pull);
    PullRope(player, 4);
    StirThePointer(player);
    expectWhile([&] { return !Puzzle().IsPlayersTurn(); }, again);
    EXPECT_EQ(shown(), pull);
    for (const int lamp : {0, 2, 4})
        PullRope(player, lamp);
    const double wonAt = Puzzle().GetElapsedTime();
    expectWhile([&] { return Puzzle().GetElapsedTime() - wonAt < 5; }, goal);
    BeginTheTunes(player);
    player.WaitUntil([&] { return AnyLampLit(); });
    EXPECT_EQ(shown(), "Watch: 4 lamps light in turn.\nThen click their ropes in the same order.");
    // Won, the frame's own words stand under the caption: no turn is left to speak of.
    player.WaitUntil([&] { return Puzzle().IsPlayersTurn(); });
    for (const int lamp : {0, 2, 4, 1})
        PullRope(player, lamp);
    player.Wait(player.tick);
    EXPECT_EQ(shown(), goal);
}
