#include "game/chapter/chapter_resources.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/location.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/place_object.h"
#include "sdk/place/place_object_node.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/game/miss_rings.h"
#include "tests/support/matchers.h"

#include <algorithm>
#include <optional>

using namespace Testing;

namespace
{

/// The seconds from a click until the lock's praise stands more than half faded in, counting `first` for the click's
/// own frames; nothing when it does not come within `limit`.
std::optional<double> SecondsUntilPraised(Player& player, double first, double limit)
{
    double seconds = first;
    const CLockPraise& praise = player.Chapter().GetLockPraise();
    if (!player.WaitUntil(
            [&] {
                seconds += player.frame;
                return praise.GetAlpha() > 0.5f;
            },
            limit))
        return std::nullopt;
    return seconds;
}

/// Content with one piece left out ("layer/object", or "logic/object" for an object without its block), and a part
/// of the complaint that it should draw.
struct Fault
{
    const char* omitted;
    const char* complaint;
};

std::ostream& operator<<(std::ostream& out, const Fault& fault)
{
    return out << fault.omitted;
}

class LibraryLockTest : public ChapterTest
{
protected:
    LibraryLockTest(std::string_view className, std::string_view omitted)
        : lock(logic.Lock("lock", className, hall.Path())), m_omitted(omitted)
    {
        hall.place.Layer("bg").Region("render_minigame");
        hall.place.Layer("bg").Region("noclip");
        if (Keeps("logic/lamp"))
            hall.Object("lamp", kLamp).Hidden();
        else
            hall.Picture("lamp", kLamp);
        lock.Set("CustomParamMain1", hall.Reference("lamp"));
        lock.Show(hall.Object("prize", {100, 100, 140, 140}).Hidden());
        logic.Click(hall.Object("start", {700, 100, 760, 140})).Trigger(lock);
        logic.Click(hall.Object("skip", {880, 100, 940, 140}).Set("Class", "CQuestSkipButtonObject")).Deactivate(lock);
    }

    bool Keeps(std::string_view piece) const { return piece != m_omitted; }

    /// The test chapter lacks these locks' sounds and eyes, so others stand in under their names.
    void AlterPackage(AlteredPackage& package) override
    {
        const auto rename = [](FileBytes& file, std::string_view from, std::string_view to) {
            std::string text(file.begin(), file.end());
            for (size_t at = text.find(from); at != text.npos; at = text.find(from, at))
                text.replace(at, from.size(), to);
            file.assign(text.begin(), text.end());
        };
        for (auto& [name, file] : package.files)
            if (name.ends_with(".xml"))
                for (const auto& [from, to] :
                     {std::pair{"weight_put", "skull"}, {"hall_paint", "twist_skull"}, {"hall_brush", "twist_key"}})
                    rename(file, from, to);
        rename(package.files["glim/chapter3/location1.glim"] = package.files.at("glim/objects.glim"), "drawing",
               "red_eye");
    }

    void Open(std::initializer_list<const char*> items = {})
    {
        Start();
        for (const char* item : items)
            player.Click(item);
        player.Click("start");
    }

    void ClickAt(int x, int times = 1)
    {
        for (; times > 0; --times)
        {
            player.ClickAt(player.OnScreen({x, 320}));
            player.Wait(1.2);
        }
    }

    /// The hint button's glows, once the button has charged again.
    const std::vector<CHintIndicator>& PressHint()
    {
        player.Wait(player.Chapter().GetSettings().GetFloat("hint_charge_time"));
        player.Chapter().GetCurrentLocation()->GetHintIndicators().ClearHintIndicators();
        player.Press(HudControl::Hint);
        return player.Chapter().GetCurrentLocation()->GetHintIndicators().GetAll();
    }

    void ExpectAutomaticPlayToOpenIt()
    {
        game.SwitchFullAutoOn();
        EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 60));
    }

    Authoring::CLogicNode lock;

private:
    static constexpr Engine::CRect kLamp{800, 100, 840, 140};
    std::string m_omitted;
};

/// One of the locks below, built without the piece that the test's row leaves out.
template <class LockTest>
struct Faulty : LockTest, testing::WithParamInterface<Fault>
{
    Faulty() : LockTest(GetParam().omitted) {}
};

// The symbols' colours; a channel of 0.3 shows as 0x4C.
constexpr uint32_t kPaleGreen = 0xFF4CFF4C;
constexpr uint32_t kPaleBlue = 0xFFFF4C4C;
constexpr uint32_t kPaleRed = 0xFF4C4CFF;

struct SymbolLockTest : LibraryLockTest
{
    explicit SymbolLockTest(std::string_view omitted = {})
        : LibraryLockTest("CQuestLogicObjectChapter6SymbolLock", omitted)
    {
        for (int number = 0; const auto& [shapeName, outlineName] :
                             {std::pair{"square", "stroke1"}, {"pentagon", "stroke3"}, {"triangle", "stroke2"}})
        {
            ++number;
            const std::string shape = shapeName, outline = outlineName;
            if (!Keeps("group/" + shape))
            {
                hall.place.Layer("bg").Region(shape);
                continue;
            }
            const auto group = hall.place.Layer("bg").Group(shape);
            group.Sprite("key_chest_" + shape, hall.SpriteFile(), "white")
                .Box(static_cast<float>(200 * number), 300, 40, 80);
            if (Keeps(shape + "/" + shape + "1"))
                group.Sprite(shape + "1", hall.SpriteFile(), "white")
                    .Box(static_cast<float>(200 * number + 10), 310, 20, 20);
            hall.place.Layer("stroke")
                .Sprite(shape + "_quest", hall.SpriteFile(), "green")
                .Box(static_cast<float>(200 * number), 420, 40, 10)
                .Alpha(0);
            if (Keeps("stroke/" + outline))
                hall.place.Layer("stroke")
                    .Sprite(outline, hall.SpriteFile(), "blue")
                    .Box(static_cast<float>(200 * number - 4), 296, 4, 88)
                    .Alpha(0);
        }
    }
};

TEST_F(SymbolLockTest, OpensOnGreenBlueRedAndStartsOverWhenLoaded)
{
    Open();
    ClickAt(220);
    EXPECT_EQ(ColorAt({220, 320}), kPaleGreen);
    Start();
    EXPECT_EQ(ColorAt({220, 320}), kWhite) << "A loaded game starts the keys over";
    ClickAt(420, 3);
    EXPECT_EQ(ColorAt({420, 320}), kPaleBlue);
    ClickAt(620, 5);
    EXPECT_EQ(ColorAt({620, 320}), kPaleRed);
    EXPECT_FALSE(player.Sees("prize"));

    player.ClickAt(player.OnScreen({220, 320}));
    player.Wait(0.4);
    SaveScreenshot("symbols");
    EXPECT_FALSE(player.Sees("prize"));
    player.Wait(0.8);
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(SymbolLockTest, AClickThatTurnsAKeyLeavesNoRingOfAMissWhereOneThatTurnsNothingDoes)
{
    Open();
    MissRings rings(game);
    const auto click = [&](int x) {
        rings.Forget();
        player.ClickAt(player.OnScreen({x, 320}));
        player.Wait(0.3);
        return rings.Seen().size();
    };
    EXPECT_EQ(click(220), 0u) << "The key turns";
    EXPECT_EQ(click(220), 0u) << "A turning key turns again after";
    EXPECT_EQ(click(100), 1u) << "Beside the keys";
    player.frame = 0.5; // Steps of a fifth of a second, three of them a frame: the key turns in the last.
    EXPECT_EQ(click(420), 0u);
    EXPECT_EQ(click(100), 1u);
}

// Clicks at a player's pace, each before the last turn has ended: a glance soon after each click finds the symbol in
// the colour that the click sends it to, while the key is still turning.
TEST_F(SymbolLockTest, EachClickShowsItsColourWhileTheKeyTurns)
{
    Open();
    for (int click = 1; const uint32_t color : {kPaleGreen, kPaleRed, kPaleBlue, kPaleGreen})
    {
        player.ClickAt(player.OnScreen({420, 320}));
        player.Wait(0.25);
        EXPECT_EQ(ColorAt({420, 320}), color) << "click " << click;
        if (click == 1)
        {
            EXPECT_NE(ColorAt({402, 302}), kWhite) << "The key has turned away from upright";
        }
        SaveScreenshot("symbols-click-" + std::to_string(click++));
        player.Wait(0.45);
    }
}

// The triangle's last click sends it to red while the square, still green, turns on to red: the lock stays shut until
// the square is green again.
TEST_F(SymbolLockTest, AKeyTurningAwayFromItsColourKeepsItShut)
{
    Open();
    ClickAt(220);
    ClickAt(420, 3);
    ClickAt(620);
    player.ClickAt(player.OnScreen({220, 320}));
    player.Wait(0.5);
    player.ClickAt(player.OnScreen({620, 320}));
    player.Wait(2);
    EXPECT_EQ(ColorAt({620, 320}), kPaleRed);
    EXPECT_EQ(ColorAt({220, 320}), kPaleRed);
    EXPECT_FALSE(player.Sees("prize"));
    ClickAt(220, 2);
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(SymbolLockTest, EveryQuickClickOnATurningKeyTurnsItOnceMore)
{
    // Steady frames; frames of two steps, the second click coming late in the first turn; frames of three, in which
    // every step sees the press.
    for (const double frame : {1.0 / 30, 0.24, 0.42})
    {
        Open();
        player.frame = frame;
        std::vector<uint32_t> colors;
        const auto look = [&] {
            const auto picture = game.Screenshot();
            for (const uint32_t color : {kPaleGreen, kPaleRed, kPaleBlue})
                if (std::ranges::find(picture.Pixels(), color) != picture.Pixels().end() &&
                    (colors.empty() || colors.back() != color))
                    colors.push_back(color);
        };
        // Two clicks make two turns, to green and on to red, and the symbol shows red from the second click on. A
        // click lost leaves it green; a press taken in every step of a long frame makes four or six, which end on
        // green or blue.
        player.PointAt(player.OnScreen({420, 320}));
        player.Wait(frame);
        for (int click = 0; click < 2; ++click)
        {
            game.Events().PressButton();
            game.Tick(frame);
            game.Events().ReleaseButton();
            game.Tick(frame);
        }
        const double lookEvery = std::max(frame, 0.25);
        for (double waited = 0; waited < 4.5; waited += lookEvery)
        {
            player.Wait(lookEvery);
            look();
        }
        EXPECT_THAT(colors, testing::ElementsAre(kPaleRed)) << "frames of " << frame << " s";
        EXPECT_EQ(ColorAt({402, 302}), kWhite) << "The key stands upright, in frames of " << frame << " s";
        SaveScreenshot("symbols-two-quick-clicks");
    }
}

// Five quick clicks end where five turns would, on red, but the key does not go round the whole way for them.
TEST_F(SymbolLockTest, QuickClicksPastAWholeRoundOfColoursAreNotWaitedFor)
{
    Open();
    player.PointAt(player.OnScreen({420, 320}));
    for (int click = 0; click < 5; ++click)
    {
        game.Events().PressButton();
        game.Tick(0.075);
        game.Events().ReleaseButton();
        game.Tick(0.075);
    }
    double still = 0;
    uint32_t last = 0;
    for (double waited = 0; waited < 6; waited += 0.05)
    {
        player.Wait(0.05);
        const auto picture = game.Screenshot();
        for (const uint32_t color : {kPaleGreen, kPaleRed, kPaleBlue})
            if (std::ranges::find(picture.Pixels(), color) != picture.Pixels().end() && color != last)
            {
                last = color;
                still = waited;
            }
    }
    EXPECT_EQ(last, kPaleRed);
    EXPECT_LT(still, 2.5) << "The colour last changed so long after the clicks";
}

TEST_F(SymbolLockTest, TheHintShowsNothingAndLeavesItShut)
{
    Open();
    EXPECT_TRUE(PressHint().empty());
    player.Wait(1);
    EXPECT_FALSE(player.Sees("prize"));
}

TEST_F(SymbolLockTest, TheSkipOpensIt)
{
    Open();
    ExpectSkipToWaitForItsCharge();
}

TEST_F(SymbolLockTest, AutomaticPlayOpensIt)
{
    Open();
    ExpectAutomaticPlayToOpenIt();
}

/// What the player does in the second after the click that wins.
enum class AfterTheWin
{
    Waits,
    Leaves,
    Saves,
};

/// How the chest is won, and what follows.
struct SymbolLockWin
{
    const char* name;
    /// The triangle's two turns to red are clicked at once, the second while the first turns.
    bool quickClicks;
    AfterTheWin after;
};

std::ostream& operator<<(std::ostream& out, const SymbolLockWin& win)
{
    return out << win.name;
}

/// A door leads on from the keys.
struct SymbolLockWinTest : SymbolLockTest, testing::WithParamInterface<SymbolLockWin>
{
    SymbolLockWinTest()
    {
        logic.Click(hall.Object("door", {900, 500, 960, 540})).MoveTo(chapter.AddRoom("study", Paint::Blue).Block());
    }
};

// The click that sends the last key to its colour is praised at once, though the key still turns; the chest opens as
// that turn ends, or as the player leaves or saves under the praise.
TEST_P(SymbolLockWinTest, PraisesTheWinningClickAtOnceAndOpensTheChestWhetherThePlayerWaitsLeavesOrSaves)
{
    Open();
    ClickAt(220);
    ClickAt(420, 3);
    if (GetParam().quickClicks)
    {
        player.ClickAt(player.OnScreen({620, 320}));
        player.Wait(0.3);
    }
    else
    {
        ClickAt(620);
    }
    player.ClickAt(player.OnScreen({620, 320})); // to red
    const std::optional<double> seconds = SecondsUntilPraised(player, player.frame, 4);
    ASSERT_TRUE(seconds);
    // A quarter of a second of the plate's fade in.
    EXPECT_LE(*seconds, 0.25 + 3 * player.frame) << "Praised " << *seconds << " s after the winning click";
    const CLockPraise& praise = player.Chapter().GetLockPraise();
    EXPECT_EQ(praise.GetText(), player.Chapter().GetApplication().GetString("MINIGAME_PUZZLE_COMPLETE"));
    SaveScreenshot(std::string("symbols-won-") + GetParam().name);

    const auto shown = [&] { return !player.Object("prize").GetPlaceObject().GetObject().GetInheritedFlag(); };
    switch (GetParam().after)
    {
    case AfterTheWin::Waits: {
        EXPECT_FALSE(player.Sees("prize")) << "It opened before the key had turned";
        // A click on a key under the praise turns nothing.
        const uint32_t first = ColorAt({220, 320});
        player.ClickAt(player.OnScreen({220, 320}));
        ASSERT_TRUE(player.WaitUntil(shown, 1.2));
        ASSERT_TRUE(player.WaitUntil([&] { return praise.GetText().IsEmpty(); }, 4));
        EXPECT_EQ(ColorAt({220, 320}), first) << "A key turned after the win";
        EXPECT_EQ(ColorAt({620, 320}), kPaleRed);
        EXPECT_EQ(ColorAt({602, 302}), kWhite) << "The key stands upright";
        break;
    }
    case AfterTheWin::Leaves:
        player.Click("door");
        ASSERT_EQ(player.Location(), "study");
        EXPECT_TRUE(player.WaitUntil(shown, 0.2)) << "The chest waits for the player to come back";
        break;
    case AfterTheWin::Saves:
        Start();
        EXPECT_TRUE(shown()) << "The chest loads shut";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SymbolLockWinTest,
                         testing::Values(SymbolLockWin{"waits", false, AfterTheWin::Waits},
                                         SymbolLockWin{"waits_after_quick_clicks", true, AfterTheWin::Waits},
                                         SymbolLockWin{"leaves", false, AfterTheWin::Leaves},
                                         SymbolLockWin{"saves", true, AfterTheWin::Saves}),
                         [](const auto& info) { return std::string(info.param.name); });

/// How a lock is opened without its puzzle: by the skip button or by automatic play.
struct Shortcut
{
    const char* name;
    bool automatic;
};

std::ostream& operator<<(std::ostream& out, const Shortcut& shortcut)
{
    return out << shortcut.name;
}

struct SymbolLockShortcutTest : SymbolLockTest, testing::WithParamInterface<Shortcut>
{
    void TakeShortcut()
    {
        if (GetParam().automatic)
            game.SwitchFullAutoOn();
        else
            player.Click("skip");
        ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 2));
    }
};

TEST_P(SymbolLockShortcutTest, SetsTheTurningKeyUprightAndPutsItsOutlineOut)
{
    Open();
    if (!GetParam().automatic)
        WaitForTheSkipButtonToCharge();
    player.ClickAt(player.OnScreen({220, 320}));
    player.Wait(0.1);
    TakeShortcut();
    player.Wait(0.1);
    SaveScreenshot(std::string("symbols_") + GetParam().name);
    const uint32_t wall = ColorAt({150, 340});
    EXPECT_EQ(ColorAt({202, 302}), kWhite) << "The key stands upright again";
    EXPECT_EQ(ColorAt({220, 320}), kWhite) << "The turn that was cut short has not coloured it";
    EXPECT_EQ(ColorAt({198, 340}), wall) << "Its outline is out";
    EXPECT_EQ(ColorAt({220, 425}), wall) << "Its arrow is out";
}

INSTANTIATE_TEST_SUITE_P(Keys, SymbolLockShortcutTest,
                         testing::Values(Shortcut{"skip", false}, Shortcut{"automatic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

using FaultySymbolLockTest = Faulty<SymbolLockTest>;

TEST_P(FaultySymbolLockTest, IsRefusedByName)
{
    Start();
    EXPECT_THAT([&] { player.Click("start"); }, ThrowsWith(GetParam().complaint));
}

INSTANTIATE_TEST_SUITE_P(Keys, FaultySymbolLockTest,
                         testing::Values(Fault{"pentagon/pentagon1", "Can't find child 'pentagon1'"},
                                         Fault{"stroke/stroke2", "'stroke2'"},
                                         Fault{"group/triangle", "'triangle', GroupObject requested"}));

struct BookshelfTest : LibraryLockTest
{
    explicit BookshelfTest(std::string_view omitted = {})
        : LibraryLockTest("CQuestLogicObjectChapter6Bookshelf", omitted)
    {
        hall.place.Layer("bg").Region("bg").Box(200, 200, 400, 240);
        for (const int number : {3, 1, 2})
        {
            const std::string name = std::to_string(number);
            hall.place.Layer("@objects")
                .Sprite("book" + name, hall.SpriteFile(), "red")
                .Box(300, 300, 40, 40)
                .Property("index", number)
                .Hidden(number == 3);
            if (Keeps("@stroke/stroke" + name))
                hall.place.Layer("@stroke").Sprite("stroke" + name, hall.SpriteFile(), "white").Size(40, 40);
        }
        hall.Item("book_3", {200, 100, 240, 140});
        hall.Item("book_30", {300, 100, 340, 140});
    }
};

TEST_F(BookshelfTest, TakesOnlyTheMissingBookAndOpensWhenSorted)
{
    Open({"book_3", "book_30"});
    player.Hold("book_30");
    ClickAt(320);
    EXPECT_TRUE(player.Carries("book_30"));
    Start();
    player.Hold("book_3");
    player.frame = 0.5; // Steps of a fifth of a second, three of them a frame.
    ClickAt(320);
    player.frame = 1.0 / 30;
    EXPECT_TRUE(player.Sees("lamp"));
    player.PointAt(player.OnScreen({700, 500}));
    player.Wait(0.5);
    EXPECT_EQ(ColorAt({320, 320}), kRed) << "The press that shelved it has picked it up";

    Start();
    EXPECT_EQ(ColorAt({320, 320}), kRed);
    ClickAt(320);
    player.ClickAt(player.OnScreen({400, 320}));
    player.Wait(0.3);
    // Made while the row slides shut, this click picks up the book under it once the row has closed.
    ClickAt(320);
    EXPECT_FALSE(player.Sees("prize"));
    ClickAt(360);
    EXPECT_TRUE(player.Sees("prize"));
}

// A swap answers at once on the outlines: a volume set where it belongs lights up green, and one taken from there red,
// and both fade; a volume that was not in its place and is not now shows nothing.
TEST_F(BookshelfTest, AVolumeSwappedIntoItsPlaceLightsGreenAndOneTakenFromItRed)
{
    Open({"book_3"});
    player.Hold("book_3");
    ClickAt(320);
    // Looked at as the answer is strongest: the green lifts for half a second, the red is brightest at once.
    const auto swap = [&](int from, int to, double look) {
        player.ClickAt(player.OnScreen({from, 320}));
        player.Wait(0.1);
        player.ClickAt(player.OnScreen({to, 320}));
        player.PointAt(player.OnScreen({700, 500}));
        player.Wait(look);
    };
    const auto greenness = [&](int x) {
        const uint32_t color = ColorAt({x, 320});
        return int(Engine::GreenOf(color)) - int(Engine::RedOf(color));
    };

    // 3, 1, 2: the third goes to the end, where it belongs, and the second to the front, where it does not.
    swap(320, 400, 0.5);
    EXPECT_GT(greenness(400), 100) << "the third, in its place";
    EXPECT_LT(greenness(320), 50) << "the second, out of it";
    player.Wait(1.2);
    EXPECT_EQ(ColorAt({400, 320}), kRed) << "The answer has faded";

    // 2, 1, 3: the third is taken from its place again.
    swap(400, 360, 0.2);
    const uint32_t taken = ColorAt({360, 320});
    EXPECT_NE(taken, kRed);
    EXPECT_LT(greenness(360), -100);
    EXPECT_GT(Engine::GreenOf(taken), 30) << "red over the red volume";
    player.Wait(1.2);
    EXPECT_EQ(ColorAt({360, 320}), kRed);
    EXPECT_EQ(ColorAt({400, 320}), kRed) << "the first, still out of its place";
}

TEST_F(BookshelfTest, TheHintOffersTheBookThatTheShelfTakesThenNothing)
{
    Open({"book_30", "book_3"});
    const std::vector<CHintIndicator>& hints = PressHint();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].position, Engine::CVector2(400, 320)) << "The middle of the shelf";
    EXPECT_EQ(hints[0].source, &player.Object("book_3"));

    player.Hold("book_3");
    ClickAt(320);
    EXPECT_TRUE(PressHint().empty());
    EXPECT_FALSE(player.Sees("prize"));
}

TEST_F(BookshelfTest, TheSkipOpensItBeforeTheShelfIsFull)
{
    Open();
    ExpectSkipToWaitForItsCharge();
}

TEST_F(BookshelfTest, AutomaticPlayShelvesTheRightBookAndOpensIt)
{
    Open({"book_30", "book_3"});
    ExpectAutomaticPlayToOpenIt();
    EXPECT_TRUE(player.Carries("book_30"));
}

// Lifted off the shelf, the book in the hand hides what it is held over, the book there too, rather than showing
// through it.
TEST_F(BookshelfTest, ACarriedBookIsDrawnWholeOverTheShelf)
{
    Open({"book_3"});
    player.Hold("book_3");
    ClickAt(320);
    ClickAt(360);
    player.PointAt(player.OnScreen({460, 300}));
    player.Wait(0.5);
    SaveScreenshot("bookshelf");
    EXPECT_EQ(ColorAt({460, 300}), kRed) << std::hex << ColorAt({460, 300});
    EXPECT_EQ(ColorAt({320, 320}), kRed);
}

TEST_F(BookshelfTest, ACarriedBookStaysWholeOnTheShelfAndNoFurther)
{
    Open({"book_3"});
    player.Hold("book_3");
    ClickAt(320);
    ClickAt(360);
    // Carried far beyond the shelf's top right corner, the book stops with its own corner on the shelf's.
    player.PointAt(player.OnScreen({900, 0}));
    player.Wait(0.5);
    EXPECT_GT(ColorAt({596, 204}) & 0xff, 0x80u) << "The book reaches the corner";
    EXPECT_EQ(ColorAt({560, 260}), ColorAt({560, 460})) << "and no more of it lies below";
    EXPECT_EQ(ColorAt({604, 196}), ColorAt({640, 180})) << "nor beyond";
}

// Held over another volume, whether right over it or off to a side, the carried one lets that one and its outline show
// through: it is the outlined one that the next click swaps it with, and the carried one wears no outline of its own.
TEST_F(BookshelfTest, TheBookThatACarriedOneIsHeldOverShowsThroughItOutlined)
{
    Open({"book_3"});
    player.Hold("book_3");
    ClickAt(320);
    const uint32_t shelf = ColorAt({425, 300});
    ClickAt(360);
    for (const int x : {400, 410})
    {
        SCOPED_TRACE(x);
        player.PointAt(player.OnScreen({x, 320}));
        player.Wait(0.5);
        EXPECT_EQ(ColorAt({395, 320}), kWhite) << "the outline of the book under it, over the carried one";
        if (x != 400)
        {
            const uint32_t carried = ColorAt({425, 300});
            EXPECT_NE(carried, kRed) << "the carried book, see-through";
            EXPECT_NE(carried, shelf) << "the carried book, there all the same";
        }
    }
    player.ClickAt(player.OnScreen({400, 320}));
    player.Wait(1.2);
    player.PointAt(player.OnScreen({700, 500}));
    player.Wait(0.5);
    EXPECT_EQ(ColorAt({400, 320}), kRed) << "put down, it stands whole";
}

// A click with a thing from the panel in hand is that thing's: it lifts no volume, and the thing is not kept in hand
// beside one.
TEST_F(BookshelfTest, AClickWithAThingInHandLiftsNoVolume)
{
    Open({"book_3", "book_30"});
    player.Hold("book_3");
    ClickAt(320);
    player.Hold("book_30");
    ClickAt(360);
    EXPECT_TRUE(player.Carries("book_30"));
    // Put down, so that its picture at the pointer hides nothing.
    player.Chapter().GetInventoryPanel().DropSelection();
    player.PointAt(player.OnScreen({460, 300}));
    player.Wait(0.5);
    EXPECT_NE(ColorAt({460, 300}), kRed) << "a volume was lifted";

    ClickAt(360);
    player.PointAt(player.OnScreen({460, 300}));
    player.Wait(0.5);
    EXPECT_EQ(ColorAt({460, 300}), kRed) << "with the hand empty, the same click lifts it";
}

/// A player's quick run of clicks on the volumes, at a frame rate.
struct BookshelfRunTest : BookshelfTest, testing::WithParamInterface<double>
{
    /// A click on the spine at that x, the next one coming that long after the press.
    void QuickClickAt(int x, double apart = 0.6)
    {
        player.ClickAt(player.OnScreen({x, 320}));
        player.Wait(apart - 2 * player.frame);
    }
};

// Every click of the run is taken, the one that comes while the row still slides shut from the swap before it too;
// the swap that puts the last volume in its place is praised at once, and the plate stands until the row has closed.
TEST_P(BookshelfRunTest, TakesEveryClickOfAQuickRunAndPraisesTheSwapThatSortsIt)
{
    Open({"book_3"});
    player.Hold("book_3");
    ClickAt(320);
    player.frame = 1 / GetParam();
    QuickClickAt(320); // lifts III
    QuickClickAt(360); // swaps it with I: I, III, II
    QuickClickAt(360); // lifts III again as the row slides shut
    player.ClickAt(player.OnScreen({400, 320}));
    const std::optional<double> seconds = SecondsUntilPraised(player, 2 * player.frame, 3);
    ASSERT_TRUE(seconds) << "The last swap was not praised";
    EXPECT_LE(*seconds, 0.25 + 2 * player.frame) << "Praised " << *seconds << " s after the last click";
    const CLockPraise& praise = player.Chapter().GetLockPraise();
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 2));
    EXPECT_GT(praise.GetAlpha(), 0.5f) << "The plate is gone before the row has closed";
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, BookshelfRunTest, testing::Values(30.0, 8.0));

/// The shelf stands in the hall, and a door leads on.
struct BookshelfLeftTest : BookshelfTest
{
    BookshelfLeftTest()
    {
        logic.Click(hall.Object("door", {900, 500, 960, 540})).MoveTo(chapter.AddRoom("study", Paint::Blue).Block());
    }
};

// Left while the row slides shut from the swap that sorted it, and so after the praise, the shelf opens as the player
// goes: the story goes on at once and does not wait for the player to come back.
TEST_F(BookshelfLeftTest, ASortedRowLeftWhileItSlidesIsSolvedOnLeaving)
{
    Open({"book_3"});
    player.Hold("book_3");
    ClickAt(320);
    ClickAt(320);
    ClickAt(400); // III, I, II to II, I, III
    ClickAt(320);
    player.ClickAt(player.OnScreen({360, 320})); // sorts it
    player.Wait(0.2);
    EXPECT_FALSE(player.Sees("prize"));
    player.Click("door");
    ASSERT_EQ(player.Location(), "study");
    const auto shown = [&] { return !player.Object("prize").GetPlaceObject().GetObject().GetInheritedFlag(); };
    EXPECT_TRUE(player.WaitUntil(shown, 2)) << "The sorted shelf waits for the player to come back";
}

using FaultyBookshelfTest = Faulty<BookshelfTest>;

TEST_P(FaultyBookshelfTest, IsRefusedByName)
{
    Start();
    EXPECT_THAT([&] { player.Click("start"); }, ThrowsWith(GetParam().complaint));
}

INSTANTIATE_TEST_SUITE_P(Books, FaultyBookshelfTest, testing::Values(Fault{"@stroke/stroke2", "layer '@stroke'"}));

struct BookshelfWithABareLampTest : BookshelfTest
{
    BookshelfWithABareLampTest() : BookshelfTest("logic/lamp") {}
};

TEST_F(BookshelfWithABareLampTest, IsFilledAndSortedAllTheSame)
{
    Open({"book_3"});
    player.Hold("book_3");
    ClickAt(320);
    EXPECT_FALSE(player.Carries("book_3"));
    ClickAt(320);
    player.ClickAt(player.OnScreen({400, 320}));
    player.Wait(1.2);
    ClickAt(320);
    ClickAt(360);
    EXPECT_TRUE(player.Sees("prize"));
}

struct SkullLockTest : LibraryLockTest
{
    explicit SkullLockTest(std::string_view omitted = {})
        : LibraryLockTest("CQuestLogicObjectChapter6SkullLock", omitted)
    {
        hall.place.Layer("@stroke");
        for (const int index : {0, 1, 2, 3})
        {
            const std::string number = std::to_string(index);
            const std::string name = "skull_" + number;
            const auto x = static_cast<float>(200 + 100 * index);
            if (Keeps("@objects/" + name))
            {
                const auto skull =
                    hall.place.Layer("@objects").Sprite(name, hall.SpriteFile(), "red").Box(x, 300, 40, 40);
                skull.ControlPoint("a", {x + 10, 310});
                if (Keeps("points/" + name))
                    skull.ControlPoint("b", {x + 30, 310});
            }
            hall.place.Layer("@stroke").Sprite(name, hall.SpriteFile(), "white").Box(x, 300, 40, 40);
            if (Keeps("bg/" + name))
                hall.place.Layer("bg").Region(name);
            hall.Item("skull" + number, {200 + 60 * index, 100, 240 + 60 * index, 140});
            const std::string shown = "jaw" + number;
            const Engine::CRect box{static_cast<int>(x) + 16, 316, static_cast<int>(x) + 24, 324};
            if (Keeps("logic/" + shown))
                hall.Item(shown, box).Hidden();
            else
                hall.Picture(shown, box);
            lock.Set("CustomParamObj" + std::to_string(index + 1), hall.Reference(shown));
        }
    }
};

TEST_F(SkullLockTest, PlacingTurnsNothingAndATurnOutlastsARestart)
{
    Open({"skull1", "skull2", "skull3"});
    player.frame = 0.5; // Steps of a fifth of a second, three of them a frame.
    for (const int index : {1, 2, 3})
    {
        player.Hold("skull" + std::to_string(index));
        ClickAt(220 + 100 * index);
        EXPECT_TRUE(player.Sees("jaw" + std::to_string(index)));
    }
    EXPECT_TRUE(player.Sees("lamp"));

    player.frame = 1.0 / 30;
    ClickAt(320, 2);
    ClickAt(220, 4);
    ClickAt(520, 2);
    ClickAt(420, 5);
    EXPECT_FALSE(player.Sees("prize"));
    EXPECT_TRUE(player.Sees("jaw1")) << "A turn has reached what lies under the skull";
    SaveScreenshot("skulls");
    player.ClickAt(player.OnScreen({420, 320}));
    player.Wait(0.1);
    Start();
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 2)) << "The last turn was saved half done";
}

TEST_F(SkullLockTest, TheHintSendsASkullToTheLastGapThenShowsNothing)
{
    Open({"skull2", "skull3"});
    std::vector<CHintIndicator> hints = PressHint();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].position, Engine::CVector2(520, 320));
    EXPECT_EQ(hints[0].source, &player.Object("skull2"));

    player.Hold("skull3");
    ClickAt(520);
    hints = PressHint();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].position, Engine::CVector2(420, 320));
}

TEST_F(SkullLockTest, TheEyesGoOutWithTheLock)
{
    Open({"skull1", "skull2", "skull3"});
    player.frame = 0.5; // Steps of a fifth of a second, three of them a frame.
    for (const int index : {1, 2, 3})
    {
        player.Hold("skull" + std::to_string(index));
        ClickAt(220 + 100 * index);
    }
    player.frame = 1.0 / 30;
    ClickAt(320, 2); // Skull 1 comes to its answer, 90 degrees.
    const auto eyes = [&] {
        return player.Chapter()
            .GetResources()
            .logicParticles->FindGlimFileSafe("glim/chapter3/location1.glim")
            ->GetEmitters()
            .size();
    };
    ASSERT_EQ(eyes(), 2u);

    WaitForTheSkipButtonToCharge();
    player.Click("skip");
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 1));
    player.Wait(0.1);
    EXPECT_EQ(eyes(), 0u) << "No one draws them any longer";
}

/// A door leads on from the skulls.
struct SkullLockWinTest : SkullLockTest, testing::WithParamInterface<AfterTheWin>
{
    SkullLockWinTest()
    {
        logic.Click(hall.Object("door", {900, 500, 960, 540})).MoveTo(chapter.AddRoom("study", Paint::Blue).Block());
    }
};

// The turn that brings the last skull to its answer is praised as it ends; the niche opens once the eyes have burnt for
// a second, whether the player waits for it there or leaves at once.
TEST_P(SkullLockWinTest, PraisesTheWinningTurnAsItEndsAndOpensTheNicheWhetherThePlayerWaitsOrLeaves)
{
    Open({"skull1", "skull2", "skull3"});
    player.frame = 0.5; // Steps of a fifth of a second, three of them a frame.
    for (const int index : {1, 2, 3})
    {
        player.Hold("skull" + std::to_string(index));
        ClickAt(220 + 100 * index);
    }
    player.frame = 1.0 / 30;
    WaitForTheSkipButtonToCharge();
    ClickAt(320, 2);
    ClickAt(220, 4);
    ClickAt(520, 2);
    ClickAt(420, 5);
    player.ClickAt(player.OnScreen({420, 320})); // The last turn: a quarter of a second.
    const std::optional<double> seconds = SecondsUntilPraised(player, player.frame, 3);
    ASSERT_TRUE(seconds);
    // The turn, and a quarter of a second of the plate's fade in.
    EXPECT_LE(*seconds, 0.5 + 3 * player.frame) << "Praised " << *seconds << " s after the winning turn";
    const CLockPraise& praise = player.Chapter().GetLockPraise();
    EXPECT_FALSE(player.Sees("prize")) << "The eyes did not burn before it opened";

    if (GetParam() == AfterTheWin::Leaves)
        player.Click("door");
    const auto shown = [&] { return !player.Object("prize").GetPlaceObject().GetObject().GetInheritedFlag(); };
    ASSERT_TRUE(player.WaitUntil(shown, 2)) << "The niche waits for the player to come back";
    if (GetParam() == AfterTheWin::Waits)
    {
        EXPECT_EQ(praise.GetText(), player.Chapter().GetApplication().GetString("MINIGAME_PUZZLE_COMPLETE"));
    }
}

INSTANTIATE_TEST_SUITE_P(Skulls, SkullLockWinTest, testing::Values(AfterTheWin::Waits, AfterTheWin::Leaves));

TEST_F(SkullLockTest, AKeptLockFadesInTheSkullThatWasPlacedLast)
{
    lock.Set("DontDestroyWhenDoneUntilExitFromLocation", true);
    Open({"skull1", "skull2", "skull3"});
    WaitForTheSkipButtonToCharge();
    for (const int index : {1, 2, 3})
    {
        player.Hold("skull" + std::to_string(index));
        player.ClickAt(player.OnScreen({220 + 100 * index, 320}));
        player.Wait(index == 3 ? 0.1 : 1.2);
    }
    player.Click("skip");
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 1));
    // Once the plate that says it was skipped has gone from over it.
    ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetLockPraise().GetText().IsEmpty(); }, 5));
    SaveScreenshot("skulls_kept");
    EXPECT_EQ(ColorAt({505, 305}), kRed) << "Still in view, though it gets no more steps";
}

TEST_F(SkullLockTest, TheSkipOpensItBeforeTheSkullsArePlaced)
{
    Open();
    ExpectSkipToWaitForItsCharge();
}

TEST_F(SkullLockTest, AutomaticPlayPlacesTheSkullsAndOpensIt)
{
    Open({"skull1", "skull2", "skull3"});
    ExpectAutomaticPlayToOpenIt();
    EXPECT_FALSE(player.Carries("skull1"));
}

using FaultySkullLockTest = Faulty<SkullLockTest>;

TEST_P(FaultySkullLockTest, IsRefusedByName)
{
    Start();
    EXPECT_THAT([&] { player.Click("start"); }, ThrowsWith(GetParam().complaint));
}

INSTANTIATE_TEST_SUITE_P(Skulls, FaultySkullLockTest,
                         testing::Values(Fault{"@objects/skull_2", "'skull_2' in place layer '@objects'"},
                                         Fault{"bg/skull_1", "'skull_1' in place layer 'bg'"}));

struct SkullLockWithAOneEyedSkullTest : SkullLockTest
{
    SkullLockWithAOneEyedSkullTest() : SkullLockTest("points/skull_1") {}
};

TEST_F(SkullLockWithAOneEyedSkullTest, LightsTheOneEyeThatItHas)
{
    Open({"skull1", "skull2", "skull3"});
    player.frame = 0.5; // Steps of a fifth of a second, three of them a frame.
    for (const int index : {1, 2, 3})
    {
        player.Hold("skull" + std::to_string(index));
        ClickAt(220 + 100 * index);
    }
    player.frame = 1.0 / 30;
    ClickAt(320, 2); // Skull 1 comes to its answer, 90 degrees.
    EXPECT_EQ(player.Chapter()
                  .GetResources()
                  .logicParticles->FindGlimFileSafe("glim/chapter3/location1.glim")
                  ->GetEmitters()
                  .size(),
              1u);
}

struct SkullLockWithABareJawTest : SkullLockTest
{
    SkullLockWithABareJawTest() : SkullLockTest("logic/jaw2") {}
};

TEST_F(SkullLockWithABareJawTest, PlacesTheSkullAllTheSame)
{
    Open({"skull1", "skull2", "skull3"});
    player.frame = 0.5; // Steps of a fifth of a second, three of them a frame.
    for (const int index : {1, 2, 3})
    {
        player.Hold("skull" + std::to_string(index));
        ClickAt(220 + 100 * index);
        EXPECT_FALSE(player.Carries("skull" + std::to_string(index)));
    }
    EXPECT_TRUE(player.Sees("jaw3"));
    EXPECT_TRUE(player.Sees("lamp"));
}

} // namespace
