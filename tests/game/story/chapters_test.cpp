#include "engine/controls/base_control.h"
#include "engine/controls/control_text.h"
#include "engine/controls/controls_drawing.h"
#include "engine/core/timer.h"
#include "engine/geometry/angle.h"
#include "engine/graphics/graphics.h"
#include "game/app/game_application.h"
#include "game/app/intro/part_intro.h"
#include "game/app/skip_dialog.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/location_tasks.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/common/game_player_profile.h"
#include "game/common/puzzle_dlg.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/notebook_pages.h"
#include "game/minigames/clock.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"
#include "game/objects/quest_skip_button_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/logic/logic_document.h"
#include "sdk/logic/logic_pin.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_glim_node.h"
#include "sdk/place/place_object_node.h"
#include "sdk/place/place_resource_holder.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/game/miss_rings.h"
#include "tests/support/game/threads_sheet.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/minigames/mini_game_player.h"
#include "tests/support/minigames/solvers/dice.h"
#include "tests/support/minigames/solvers/differences.h"
#include "tests/support/minigames/solvers/fifteen.h"
#include "tests/support/minigames/solvers/mirror.h"
#include "tests/support/walkthrough/mini_game_move.h"
#include "tests/support/walkthrough/moves.h"
#include "tests/support/walkthrough/vault_lock.h"
#include "tests/support/walkthrough/walkthrough.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <typeinfo>

using namespace Testing;
using Engine::CString;
using LogicSDK::BlockKind;
using LogicSDK::CLogicBlock;

namespace
{

struct Chapter
{
    const char* name;
    /// In the order of play, from 0.
    int position;
    void (*play)(Player&, const Pause&);
    int coins;
};

constexpr Chapter kChapters[] = {
    {"House", 0, PlayChapter3, 5}, {"Observatory", 1, PlayChapter4, 4}, {"Garden", 2, PlayChapter2, 4},
    {"Row", 3, PlayChapter1, 4},   {"Lighthouse", 4, PlayChapter5, 4},  {"Library", 5, PlayChapter6, 4},
};

/// A part of a room that tells whether the close-up over it has been solved.
struct SolvedLook
{
    const char* chapter;
    const char* object;
    bool shownOnceSolved;
};

constexpr SolvedLook kSolvedLooks[] = {
    {"House", "loom_cogs", true},
    {"House", "loom_crank", true},
    {"House", "loom_cards", true},
    {"House", "loom_tangle", false},
    {"House", "vault_open", true},
    {"House", "vault_code", true},
    {"House", "clean_picture", true},
    {"House", "code_found", true},
    // The open box stands in for the shut one.
    {"House", "code_box", false},
    {"Observatory", "doorway", true},
    {"Observatory", "slate_open", true},
    {"Observatory", "lattice", false},
    {"Garden", "gates_set", true},
    {"Garden", "gates_shut", false},
    {"Row", "box_solved", true},
    {"Row", "board_reds", false},
    // The reds taken off his board, so that both colours of the game still show on it.
    {"Row", "board_taken", true},
    {"Row", "face_run", true},
    {"Lighthouse", "chart_compass", true},
    {"Lighthouse", "pump_set", true},
    {"Lighthouse", "flywheel", false},
    // The three pictures of the puzzle, mended, in place of the one in pieces.
    {"Lighthouse", "picture_whole1", true},
    {"Lighthouse", "picture_whole2", true},
    {"Lighthouse", "picture_whole3", true},
    {"Lighthouse", "picture", false},
    {"Library", "atlas_sorted", true},
    {"Library", "shelved", true},
    {"Library", "tome_moths", false},
    {"Library", "open_niche", true},
    {"Library", "chest_open", true},
    {"Lighthouse", "pump_gauges", false},
    {"Garden", "border_creatures", false},
    {"Row", "barrow_finds", false},
    {"Row", "box_run", true},
    {"Row", "clocks_run", true},
    {"Garden", "stream", true},
    {"Lighthouse", "chart_done", true},
    {"Lighthouse", "running_wheel", true},
};

/// Plays the bundled chapters. With DUSK_SCREENSHOTS set, their pauses leave pictures in that folder.
class StoryTest : public testing::TestWithParam<Chapter>
{
protected:
    void Start(std::string_view window = {}, std::string_view settings = {})
    {
        game.Start(fmt::format("move_to_game='1' move_to_game_chapter='{}' {}", GetParam().position + 1, settings),
                   window);
    }

    void Look(std::string_view size, std::string_view moment)
    {
        if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
            game.SaveScreenshot(fmt::format("{}/{}-{}-{}.png", folder, GetParam().name, size, moment));
    }

    /// Every block of the chapter that starts a mini-game or a lock, in its documents' order.
    std::vector<const CLogicBlock*> Puzzles(bool miniGames) const
    {
        std::vector<const CLogicBlock*> puzzles;
        const CChapterLogic& logic = player.Chapter().GetLogic();
        for (const LogicSDK::CLogicDocument* document : logic.GetAllDocuments())
        {
            for (const CLogicBlock* block : document->GetBlocks())
            {
                const auto* handler = logic.FindHandler<CActionObjectBlockHandler>(*block);
                if (handler && (miniGames ? handler->IsMiniGame() : handler->IsController()))
                    puzzles.push_back(block);
            }
        }
        return puzzles;
    }

    bool IsComplete() const { return game.App().GetCurrentProfile()->IsChapterComplete(GetParam().position); }
    int Coins() const { return game.App().GetCurrentProfile()->crystals; }

    GameRunner game;
    Player player{game};
};

TEST_P(StoryTest, IsPlayedToItsEndOnAWideScreen)
{
    Start("window_width='1680' window_height='1050'");
    GetParam().play(player, [&](std::string_view moment) { Look("wide", moment); });
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(Coins(), GetParam().coins);
}

// Every game of the chapter that is won says so, the same way everywhere, and stands it at full strength for the
// frame's whole stand before the frame begins to close: a player who looks up after the last move reads it.
TEST_P(StoryTest, PraisesEveryMiniGameItWinsForTheWholeStandBeforeItsFrameCloses)
{
    Start("window_width='1680' window_height='1050'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const double stand = game.App().GetTuning().GetFloat("minigame_complete_text_fadeout_delay");
    const std::string praise = game.App().GetString("MINIGAME_PUZZLE_COMPLETE").c_str();
    struct Praised
    {
        /// Of the game's clock, while the praise stood at full strength over a frame that was not yet closing.
        double first = -1;
        double last = -1;
        bool skipped = false;
        bool seenOnScreen = false;
    };
    std::map<std::string, Praised> games;
    game.SetAfterTick([&] {
        const MiniGameBase* miniGame = game.App().GetMiniGame();
        if (!miniGame || !miniGame->IsCompleted())
            return;
        Praised& praised = games[miniGame->GetStartValues().blockName.c_str()];
        praised.skipped = miniGame->IsSkipped();
        const bool full = miniGame->GetCaptionText().c_str() == praise && miniGame->GetCaptionAlpha() >= 0.99f &&
                          miniGame->GetFrameAlpha() >= 1;
        if (!full)
            return;
        const double now = miniGame->GetElapsedTime();
        if (praised.first < 0)
            praised.first = now;
        praised.last = now;
        if (praised.seenOnScreen || now - praised.first < stand / 2)
            return;
        // Half way through the stand, the plate lies on top of the board: dark, with the words light on it. Its
        // middle is read, clear of the rim and the flourishes.
        constexpr float kDarkBelow = 70;
        constexpr float kLightAbove = 150;
        constexpr int kMostlyDarkTenths = 6;
        const GameRunner::Picture screen = game.Screenshot();
        Engine::CRectF plate = miniGame->GetWinCaptionPlate();
        plate.Deflate(plate.Width() / 5, plate.Height() / 4);
        const Engine::CPoint origin = miniGame->GetOrigin();
        int pixels = 0;
        int dark = 0;
        int light = 0;
        for (auto y = int(plate.top); y < int(plate.bottom); ++y)
            for (auto x = int(plate.left); x < int(plate.right); ++x)
            {
                const Engine::CPoint pixel = game.App().GetGraphics().GameToScreen(origin + Engine::CPoint(x, y));
                const float lightness = Lightness(screen.At(pixel.x, pixel.y));
                ++pixels;
                dark += lightness < kDarkBelow;
                light += lightness > kLightAbove;
            }
        praised.seenOnScreen = dark * 10 > pixels * kMostlyDarkTenths && light > 0;
        if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
            game.SaveScreenshot(fmt::format("{}/{}-praise-{}.png", folder, GetParam().name,
                                            miniGame->GetStartValues().blockName.c_str()));
    });
    // The walk waits for each game that it wins to end.
    GetParam().play(player, {});
    game.SetAfterTick({});

    EXPECT_FALSE(games.empty());
    for (const auto& [name, praised] : games)
    {
        if (praised.skipped)
            continue;
        // One step of the walk may fall between the moment it came to full strength and the first look.
        EXPECT_GE(praised.last - praised.first, stand - player.frame) << name;
        EXPECT_TRUE(praised.seenOnScreen) << name << ": not on top of its frame";
    }
}

// A won search says so as a game does, over its scene, and stands it whole before its result comes, once it has gone:
// the player who found the last object reads the praise, then what the search gave, the one never over the other.
TEST_P(StoryTest, PraisesEverySearchItWinsBeforeItsResultIsShown)
{
    Start();
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const CPartGame& chapter = player.Chapter();
    const std::string praise = game.App().GetString("MINIGAME_PUZZLE_COMPLETE").c_str();
    constexpr double kStand = 2.5;
    struct Result
    {
        /// Of the chapter's clock, how long the praise had stood whole when the result came into view.
        double praisedFor = 0;
        bool coveredPraise = false;
    };
    std::vector<Result> results;
    double wholeSince = -1;
    double wholeFor = 0;
    bool resultInView = false;
    game.SetAfterTick([&] {
        if (game.App().FindScreen<CPartGame>() != &chapter)
            return;
        const double now = chapter.GetClock().GetLogicTime();
        const CLockPraise& plate = chapter.GetLockPraise();
        const bool whole = plate.GetText().c_str() == praise && plate.GetAlpha() >= 0.99f;
        if (whole && wholeSince < 0)
            wholeSince = now;
        if (whole)
            wholeFor = now - wholeSince;
        else
            wholeSince = -1;

        const CPuzzleDlg* result = chapter.GetNotices().GetHiddenResultDialog();
        const bool inView = result && result->IsVisible() && result->GetAlpha() > 0;
        if (inView && !resultInView)
            results.push_back({wholeFor});
        if (inView && plate.GetText().c_str() == praise && plate.GetAlpha() > 0)
            results.back().coveredPraise = true;
        resultInView = inView;
    });
    GetParam().play(player, {});
    game.SetAfterTick({});

    ASSERT_FALSE(results.empty());
    for (const Result& result : results)
    {
        EXPECT_GE(result.praisedFor, kStand - player.frame);
        EXPECT_FALSE(result.coveredPraise);
    }
}

TEST_P(StoryTest, CanBeLeftAndResumedAtAnyMoment)
{
    Start();
    GetParam().play(player, [&](std::string_view moment) {
        Look("narrow", moment);
        Start();
        player.Settle();
    });
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(Coins(), GetParam().coins);
}

TEST_P(StoryTest, LeavesNoTaskOnTheMapOnceAllIsDone)
{
    Start();
    bool saidFarewell = false;
    GetParam().play(player, [&](std::string_view moment) {
        if (moment != "farewell")
            return;
        saidFarewell = true;
        const CPartGame& chapter = player.Chapter();
        for (const CLocation* location : chapter.GetLocations().GetAll())
            EXPECT_EQ(CountLocationTasks(chapter, *location), 0) << location->GetName();
    });
    EXPECT_TRUE(saidFarewell);
}

TEST_P(StoryTest, ListsTheThreadOnItsSheetAsItIsHandedOverBeforeAWordOfTheFarewell)
{
    // The spool leaves the hand as it is given: the fanfare plays and the threads' sheet lists it before the farewell.
    Start();
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const auto spools = [&] { return Testing::CountSpoolsOnThreadsSheet(player.Chapter()); };
    std::optional<size_t> before;
    std::optional<size_t> atFarewell;
    GetParam().play(player, [&](std::string_view moment) {
        if (!before)
            before = spools();
        if (moment == "farewell")
            atFarewell = spools();
    });
    ASSERT_TRUE(before && atFarewell);
    EXPECT_EQ(*atFarewell, *before + 1);
}

TEST_P(StoryTest, KeepsEveryRoomThatThePlayerHasStoodInOnTheMap)
{
    Start();
    std::set<std::string> visited;
    GetParam().play(player, [&](std::string_view moment) {
        visited.insert(player.Location());
        // The map names a room that is open or done, and leaves out the rest as not yet reached.
        for (const CLocation* location : player.Chapter().GetLocations().GetAll())
        {
            const bool stoodIn = visited.contains(std::string(location->GetName()));
            if (location->settings.mapEntry && stoodIn)
            {
                EXPECT_TRUE(location->active || location->complete) << location->GetName() << " at " << moment;
            }
        }
    });
    EXPECT_GT(visited.size(), 2U);
}

TEST_P(StoryTest, PlaysItselfInLittleMemory)
{
    Start({}, "low_mem='1'");
    game.UnlockDebugKeys();
    game.SwitchFullAutoOn();
    EXPECT_TRUE(game.RunUntil([&] { return IsComplete(); }, 900, 1.0 / 20)) << "Stuck in " << player.Location();
}

TEST_P(StoryTest, RoomsShowWhatTheirCloseUpsLeft)
{
    Start();
    const auto expectLooks = [&](bool solved, std::string_view moment) {
        for (const SolvedLook& look : kSolvedLooks)
            if (look.chapter == std::string_view(GetParam().name))
            {
                const bool shown = !player.Object(look.object).GetPlaceObject().GetObject().GetInheritedFlag();
                EXPECT_EQ(shown, look.shownOnceSolved == solved) << look.object << " at " << moment;
            }
    };
    std::string first;
    bool saidFarewell = false;
    GetParam().play(player, [&](std::string_view moment) {
        if (first.empty())
        {
            first = moment;
            expectLooks(false, moment);
        }
        if (moment != "farewell")
            return;
        saidFarewell = true;
        expectLooks(true, moment);
        // What the rooms show is kept with the game.
        Start();
        player.Settle();
        expectLooks(true, "a restart");
    });
    EXPECT_TRUE(saidFarewell);
}

/// A line on the message line, not a character's balloon.
bool IsSaid(const CLogicBlock& block)
{
    return block.GetKind() == BlockKind::Message && !block.GetProperties().GetOr("MessageBox", false);
}

/// Whether the block, or a gate, a test or an action that it sets off, says something. Other locations, objects and
/// puzzles are not followed: what they say belongs to them.
bool SaysSomething(const CLogicBlock& block, int depth = 3)
{
    for (const LogicSDK::CLogicConnector* connector : block.GetAllOutgoing())
    {
        const CLogicBlock& next = connector->GetTargetBlock();
        if (IsSaid(next))
            return true;
        const bool passesOn = next.GetKind() == BlockKind::Memory || next.GetKind() == BlockKind::Action ||
                              next.GetKind() == BlockKind::Summator || next.GetKind() == BlockKind::Condition;
        if (passesOn && depth > 1 && SaysSomething(next, depth - 1))
            return true;
    }
    return false;
}

TEST_P(StoryTest, EveryLockAndMiniGameSaysWhatItWantsAsItOpens)
{
    Start();
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const CPartGame& chapter = player.Chapter();

    // A mini-game says it on its frame, beside the buttons: one line in the frame's own font, or two in the small one
    // that the frame gives its label.
    const auto frameFont = game.App().CreateFont("medium");
    const auto labelFont = game.App().CreateFont("small-white");
    constexpr int32_t kLabelID = 1003;
    for (const CLogicBlock* miniGame : Puzzles(true))
    {
        const auto& menuFile = miniGame->GetProperties().Get<Engine::PlaceFileRef>("MenuPlaceFile").file;
        const auto menu = chapter.GetResources().placeHolder->Load(menuFile, PlaceLoadMode::Deferred);
        const CPlaceObjectNode* goal = menu->GetLayer("bg").FindObject("goal");
        ASSERT_NE(goal, nullptr) << miniGame->GetName().c_str() << " in " << menuFile.c_str();
        const bool twoLines = goal->HasProperty("id") && goal->GetIntProperty("id") == kLabelID;
        const std::string text = chapter.GetText(goal->GetStringProperty("text_id")).c_str();
        std::vector<std::string> lines;
        for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, (end = text.find('\n', start)) - start));
        EXPECT_EQ(lines.size(), twoLines ? 2u : 1u) << miniGame->GetName().c_str() << ": " << text;
        for (const std::string& line : lines)
            EXPECT_LE(Engine::Controls::MeasureLine((twoLines ? labelFont : frameFont).Get(), Engine::ToWide(line)).x,
                      Engine::Controls::CControlsDrawing::GetPlaceObjectBounds(*goal).Width())
                << miniGame->GetName().c_str() << ": " << line;
    }

    // A lock says it on the message line when its place is first entered: the player sees it there before anything
    // can begin it, such as an item found later.
    for (const CLogicBlock* lock : Puzzles(false))
    {
        const auto& place = lock->GetProperties().Get<Engine::PlaceFileRef>("PlaceFile").file;
        bool said = false;
        for (const LogicSDK::CLogicDocument* document : chapter.GetLogic().GetAllDocuments())
        {
            for (const CLogicBlock* block : document->GetBlocks())
            {
                if (block->GetKind() == BlockKind::Location &&
                    block->GetProperties().Get<Engine::PlaceFileRef>("PlaceFile").file == place)
                    said = said || SaysSomething(*block);
            }
        }
        EXPECT_TRUE(said) << lock->GetName().c_str() << " in " << place.c_str();
    }
}

TEST_P(StoryTest, EverythingThatTakesAClickAnswersIt)
{
    Start();
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    for (const CQuestObject* object : player.Chapter().GetQuestObjects().GetAll())
    {
        // Items are taken, people and the notebook answer in their own way, and the parts of a lock are its own.
        const QuestObjectSettings& settings = object->settings;
        if (typeid(*object) != typeid(CQuestObject) || !object->location || settings.inLocation0 ||
            settings.hasInventoryPosition || settings.person || settings.notebook)
            continue;
        const CLogicBlock& block = object->GetBlock();
        bool takesClicks = LogicBlock::GetInitFlags(block).Has(LogicSDK::InitFlag::Active);
        for (const LogicSDK::CLogicConnector* effect : block.Pin(LogicSDK::ObjectPin::Input).GetIncoming())
            takesClicks = takesClicks || LogicBlock::GetConnectorFlags(*effect).Has(LogicSDK::ConnectorFlag::Activate);
        const bool clicked = !block.Pin(LogicSDK::ObjectPin::Actions).GetIncoming().empty();
        EXPECT_TRUE(!takesClicks || clicked || !settings.clickMessage.IsEmpty()) << object->GetBlockName().c_str();
    }
}

// A room is fitted to the height of a four-by-three screen and loses its sides, so whatever answers a click keeps at
// least three quarters of its width in the part that shows. Areas that fill the room lose only their edges.
TEST_P(StoryTest, EverythingThatTakesAClickShowsOnAFourByThreeScreen)
{
    Start();
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const CPartGame& chapter = player.Chapter();
    const float screenWidth = static_cast<float>(chapter.GetView().GetScreenSize().x);
    ASSERT_EQ(chapter.GetView().GetScreenSize().y * 4, screenWidth * 3);
    int rooms = 0;
    for (const CQuestObject* object : chapter.GetQuestObjects().GetAll())
    {
        // Close-ups of their own place file are drawn whole in their frame.
        if (!object->location || object->settings.inLocation0 || !object->location->GetPlace().FindLayer("workspace"))
            continue;
        ++rooms;
        const ViewTransform& view = chapter.GetView().PlaceLocation(*object->location, false, {}).transform;
        const Engine::CRectF& bounds = object->GetBounds();
        const float left = view.ToScreen({bounds.left, bounds.top}).x;
        const float right = view.ToScreen({bounds.right, bounds.bottom}).x;
        const float shown = std::min(right, screenWidth) - std::max(left, 0.0f);
        EXPECT_GE(shown, 0.75f * (right - left)) << object->GetBlockName().c_str() << " in "
                                                 << object->location->GetName() << ": " << left << " to " << right;
    }
    EXPECT_GT(rooms, 20);
}

// A close-up hangs its line below its frame, where a click is the room's and closes the close-up: nothing that is taken
// from the room lies under that line at either size, where the player who saw it there could only close the close-up
// over it.
TEST_P(StoryTest, NothingToTakeLiesUnderACloseUpOfItsRoom)
{
    for (const char* window : {"window_width='1024' window_height='768'", "window_width='1680' window_height='1050'"})
    {
        Start(window);
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
        const CPartGame& chapter = player.Chapter();
        for (const CLocation* closeUp : chapter.GetLocations().GetAll())
        {
            const std::optional<Engine::CRectF> frame = closeUp->FindFrame();
            if (!closeUp->GetBackgroundPlace() || !frame)
                continue;
            const ViewTransform& view = chapter.GetView().PlaceLocation(*closeUp, true, {}).transform;
            // The line hung below it, where a click falls outside the close-up.
            std::optional<Engine::CRectF> line;
            for (const CPlaceObjectNode& object : closeUp->GetPlace().GetLayer("bg").GetObjects())
            {
                const Engine::CRectF part = object.GetBounds();
                if (part.top < frame->bottom)
                    continue;
                line = line.value_or(part);
                line->Include(part.left, part.top);
                line->Include(part.right, part.bottom);
            }
            if (!line)
                continue;
            const Engine::CRectF covered =
                Engine::CRectF::FromPoints(view.ToScreen(line->TopLeft()), view.ToScreen(line->BottomRight()));
            for (const CQuestObject* object : chapter.GetQuestObjects().GetAll())
            {
                if (!object->settings.hasInventoryPosition || !object->location ||
                    &object->location->GetPlace() != closeUp->GetBackgroundPlace())
                    continue;
                const ViewTransform& room = chapter.GetView().PlaceLocation(*object->location, false, {}).transform;
                const Engine::CRectF bounds = object->GetBounds();
                const Engine::CRectF shown =
                    Engine::CRectF::FromPoints(room.ToScreen(bounds.TopLeft()), room.ToScreen(bounds.BottomRight()));
                EXPECT_FALSE(shown.Overlaps(covered)) << window << ": " << object->GetBlockName().c_str() << " in "
                                                      << object->location->GetName() << " under " << closeUp->GetName();
            }
        }
    }
}

// A hidden-object scene or a puzzle is marked by sparkles over the thing that opens it: a Hint that points there
// glows on the sparkles, not somewhere else on that thing.
TEST_P(StoryTest, TheHintGlowsOnTheSparklesOfWhatItPointsAt)
{
    Start();
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const std::vector<CQuestObject*>& objects = player.Chapter().GetQuestObjects().GetAll();
    int marked = 0;
    for (const CQuestObject* object : objects)
    {
        const std::string sparklesName = std::string(object->GetPlaceObject().GetName().AsView()) + "_sparkles";
        const auto sparkles = std::ranges::find_if(objects, [&](const CQuestObject* other) {
            return other->location == object->location && other->GetPlaceObject().GetName().AsView() == sparklesName;
        });
        if (!object->location || sparkles == objects.end())
            continue;
        ++marked;
        const Engine::CRectF area = (*sparkles)->GetPlaceObject().GetWorldBounds();
        CHintIndicators& indicators = object->location->GetHintIndicators();
        indicators.ShowHintAtObject(*object, nullptr);
        const Engine::CVector2 glow = indicators.GetAll().back().position;
        indicators.ClearHintIndicators();
        EXPECT_TRUE(area.Contains(glow)) << object->GetBlockName().c_str() << " in " << object->location->GetName()
                                         << ": the glow at (" << glow.x << ", " << glow.y << "), the sparkles from ("
                                         << area.left << ", " << area.top << ") to (" << area.right << ", "
                                         << area.bottom << ")";
    }
    EXPECT_GT(marked, 0);
}

TEST_P(StoryTest, NoMoveOfItsPlayLeavesTheRingOfAMiss)
{
    Start();
    const MissRings rings(game);
    // Every move of the play sets something going; the parts of a lock are no quest objects, yet they answer.
    GetParam().play(player, {});
    EXPECT_THAT(rings.Seen(), testing::IsEmpty());
}

// A close-up's Skip goes as its lock's win is praised, as a mini-game's buttons grey, and not only once the lock has
// played its win out: one still in view, even as it fades, reads as something left to do beside the praise.
TEST_P(StoryTest, TheSkipOfAWonLockGoesAsTheWinIsPraised)
{
    Start();
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const CPartGame& chapter = player.Chapter();
    struct LockSkips
    {
        const CLogicBlock* block;
        const CActionObjectBlockHandler* handler;
        std::vector<const CQuestObject*> skips;
    };
    std::vector<LockSkips> locks;
    for (const CLogicBlock* lock : Puzzles(false))
    {
        const auto& place = lock->GetProperties().Get<Engine::PlaceFileRef>("PlaceFile").file;
        LockSkips& each = locks.emplace_back(lock, chapter.GetLogic().FindHandler<CActionObjectBlockHandler>(*lock));
        for (const CQuestObject* object : chapter.GetQuestObjects().GetAll())
            if (typeid(*object) == typeid(CQuestSkipButtonObject) && object->location &&
                object->location->GetLocationBlock()->GetProperties().Get<Engine::PlaceFileRef>("PlaceFile").file ==
                    place)
                each.skips.push_back(object);
    }
    std::set<std::string> lingering;
    game.SetAfterTick([&] {
        if (game.App().FindScreen<CPartGame>() != &chapter)
            return;
        const CLocation* here = chapter.GetCurrentLocation();
        const CQuestLogicObject* open = here ? here->GetLogicObject() : nullptr;
        for (const LockSkips& each : locks)
        {
            const bool praised = open && &open->GetBlock() == each.block && open->IsWon() &&
                                 !chapter.GetLockPraise().GetText().IsEmpty();
            const bool won = each.handler->done || praised;
            for (const CQuestObject* skip : each.skips)
                if (won && skip->IsVisible())
                    lingering.insert(each.block->GetName().c_str());
        }
    });
    GetParam().play(player, {});
    game.SetAfterTick({});
    EXPECT_THAT(lingering, testing::IsEmpty());
}

TEST(LibraryTest, TheNicheShowsEachSkullThatStandsInIt)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='6'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    // From the left: the first skull to be placed, the one that stood there from the start, and the last two.
    std::map<std::string, std::vector<bool>, std::less<>> seen;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment == "reading" || moment == "a skull placed" || moment == "niche")
            seen[std::string(moment)] = {player.Sees("niche_skull1"), player.Sees("niche_skull3"),
                                         player.Sees("niche_skull4")};
    });
    EXPECT_EQ(seen["reading"], (std::vector{false, false, false}));
    EXPECT_EQ(seen["a skull placed"], (std::vector{true, false, false}));
    EXPECT_EQ(seen["niche"], (std::vector{true, true, true}));
}

// From the moment that its lid springs up close up, the room's chest stands open over the shut one that still leads
// into the close-up, with the spool in it until the spool is taken.
TEST(LibraryTest, TheReadingRoomShowsTheChestOpenAndItsSpoolUntilItIsTaken)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='6'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const auto goTo = [&](std::string_view object, std::string_view location) {
        player.Click(object);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Location() == location; })) << location;
        player.Settle();
    };
    std::map<std::string, std::vector<bool>, std::less<>> seen;
    bool shutChestShows = true;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment != "open" && moment != "spool")
            return;
        if (moment == "open")
            goTo("exit", "reading");
        seen[std::string(moment)] = {player.Sees("chest_open"), player.Sees("chest_spool")};
        if (moment == "open")
        {
            const auto& shut = player.Object("chest").GetPlaceObject();
            const ApplicationRunner::Picture withShutChest = game.Screenshot();
            shut.SetHidden(true);
            const ApplicationRunner::Picture withoutIt = game.Screenshot();
            shut.SetHidden(false);
            shutChestShows = !SamePicture(withShutChest, withoutIt);
            goTo("chest", "chest");
        }
    });
    EXPECT_EQ(seen["open"], (std::vector{true, true}));
    EXPECT_EQ(seen["spool"], (std::vector{true, false}));
    EXPECT_FALSE(shutChestShows);
}

TEST(LibraryTest, TheStacksShowEachVolumeThatStandsOnTheAtlasShelf)
{
    GameRunner game;
    Player player{game};
    const auto start = [&] { game.Start("move_to_game='1' move_to_game_chapter='6'"); };
    start();
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const auto goTo = [&](std::string_view object, std::string_view location) {
        player.Click(object);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Location() == location; })) << location;
        player.Settle();
    };
    // A look into the stacks from the shelf, and back: the shelf keeps what it holds. With one volume in, the game is
    // left and taken up again on the shelf first.
    std::map<std::string, std::vector<bool>, std::less<>> seen;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment != "atlas" && moment != "volumes" && moment != "sorted")
            return;
        if (moment == "atlas")
        {
            start();
            player.Settle();
        }
        goTo("exit", "stacks");
        seen[std::string(moment)] = {player.Sees("atlas_volume2"), player.Sees("atlas_volume4"),
                                     player.Sees("atlas_full"), player.Sees("atlas_sorted")};
        goTo("atlas", "atlas");
    });
    // The second volume in, both, and sorted.
    EXPECT_EQ(seen["atlas"], (std::vector{true, false, false, false}));
    EXPECT_EQ(seen["volumes"], (std::vector{true, true, true, false}));
    EXPECT_EQ(seen["sorted"], (std::vector{true, true, true, true}));
}

/// Most of that part of the current location is lit where it is drawn, looked at every other unit: a volume's spine
/// is purple and gilt but for its label, and the gap behind it is near black.
bool IsMostlyLit(GameRunner& game, const Player& player, const Engine::CRectF& part)
{
    const GameRunner::Picture screen = game.Screenshot();
    int pixels = 0;
    int lit = 0;
    for (float y = part.top; y < part.bottom; y += 2)
        for (float x = part.left; x < part.right; x += 2)
        {
            const Engine::CPoint pixel =
                game.App().GetGraphics().GameToScreen(player.OnScreen(Engine::CPoint::FromVector2({x, y})));
            const uint32_t color = screen.At(pixel.x, pixel.y);
            ++pixels;
            lit += (color & 0xff) + ((color >> 8) & 0xff) + ((color >> 16) & 0xff) > 150;
        }
    return lit * 2 > pixels;
}

// The room stands round the close-up's frame, its shelf in view: a volume set in its gap shows there, in the picture,
// within the half second of its fade, before the close-up is left.
TEST(LibraryTest, TheStacksRoundTheAtlasShowAVolumeAsItIsSetInItsGap)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='6'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    // A band down the middle of the volume's place on the room's shelf.
    const auto drawn = [&](std::string_view name) {
        const Engine::CRectF bounds = player.Object(name).GetPlaceObject().GetWorldBounds();
        return IsMostlyLit(game, player,
                           {bounds.left + bounds.Width() / 4, bounds.top + bounds.Height() / 8,
                            bounds.right - bounds.Width() / 4, bounds.bottom - bounds.Height() / 8});
    };
    std::map<std::string, std::vector<bool>, std::less<>> seen;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment != "volume" && moment != "atlas" && moment != "volumes")
            return;
        EXPECT_EQ(player.Location(), moment == "volume" ? "stacks" : "atlas") << moment;
        // The volume went in a fifth of a second ago.
        player.Wait(0.4);
        seen[std::string(moment)] = {drawn("atlas_volume2"), drawn("atlas_volume4")};
    });
    // The second volume found, then set in its gap, then the fourth set in its gap.
    EXPECT_EQ(seen["volume"], (std::vector{false, false}));
    EXPECT_EQ(seen["atlas"], (std::vector{true, false}));
    EXPECT_EQ(seen["volumes"], (std::vector{true, true}));
}

// A volume lifted off the atlas's shelf stands out of its row at once, the tallest too: it shows above where its top
// stood, and its gap shows at its foot. Put down where it was taken, it stands in its gap again.
TEST(LibraryTest, AVolumeLiftedOffTheAtlasShelfStandsOutOfItsRowAtOnce)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='6'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    // A row across the middle half of the volume's place, at a height in the close-up.
    const auto drawnAt = [&](const Engine::CRectF& place, float y) {
        return IsMostlyLit(game, player, {place.left + place.Width() / 4, y, place.right - place.Width() / 4, y + 1});
    };
    // A plain step: in a window of 1024 x 768 the close-up's 20 units are 17 pixels.
    constexpr float kRise = 20;
    constexpr float kFoot = 12;
    int lifted = 0;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment != "volumes")
            return;
        const CPlaceFile& place = player.Object("exit").GetPlaceObject().GetPlaceFile();
        for (const CPlaceObjectNode& volume : place.GetLayer("@objects").GetObjects())
        {
            SCOPED_TRACE(volume.GetName().AsView());
            const Engine::CRectF rests = volume.GetBounds();
            ASSERT_FALSE(drawnAt(rests, rests.top - kRise));
            ASSERT_TRUE(drawnAt(rests, rests.bottom - kFoot));
            // Low on the spine, as the walk clicks.
            const Engine::CPoint spine =
                player.OnScreen(Engine::CPoint::FromVector2({rests.Center().x, rests.bottom - rests.Width()}));
            player.ClickAt(spine);
            player.Wait(player.frame);
            EXPECT_TRUE(drawnAt(rests, rests.top - kRise)) << "It shows above where it stood";
            EXPECT_FALSE(drawnAt(rests, rests.bottom - kFoot)) << "Its gap shows at its foot";
            player.ClickAt(spine);
            player.Wait(0.5);
            EXPECT_TRUE(drawnAt(rests, rests.bottom - kFoot)) << "Put down, it stands in its gap";
            ++lifted;
        }
    });
    EXPECT_EQ(lifted, 5);
}

// As the volumes come to run from I to V, the shelf stands full in every frame, while the lock draws them and once the
// room's picture of them has taken over; and the band under it no longer asks for the shelving and the swaps.
TEST(LibraryTest, TheAtlasStandsFullInEveryFrameAsItIsSortedAndItsBandSaysThatItIsWhole)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='6'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    // A line low across the spine in each of the row's five places, in the close-up's own coordinates.
    constexpr float kFoot = 12;
    std::vector<Engine::CRectF> places;
    const auto shelfFull = [&] {
        return std::ranges::all_of(places, [&](const Engine::CRectF& place) {
            const float y = place.bottom - kFoot;
            return IsMostlyLit(game, player,
                               {place.left + place.Width() / 4, y, place.right - place.Width() / 4, y + 1});
        });
    };
    // The words of the band, left of where the Skip stands while the volumes are sorted.
    const Engine::CRect band(244, 646, 810, 690);
    const auto readBand = [&] { return player.PixelsOf(band); };
    std::vector<uint32_t> asking;
    int framesWon = 0;
    int framesEmpty = 0;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment == "volumes")
        {
            for (const CPlaceObjectNode& volume :
                 player.Object("exit").GetPlaceObject().GetPlaceFile().GetLayer("@objects").GetObjects())
                places.push_back(volume.GetBounds());
            asking = readBand();
            // From the move that wins it until the room's picture of the shelf has stood for a while.
            game.SetAfterTick([&] {
                const CLocation* here = player.Chapter().GetCurrentLocation();
                const CQuestLogicObject* lock = here ? here->GetLogicObject() : nullptr;
                if (player.Location() != "atlas" || (lock && !lock->IsWon()))
                    return;
                ++framesWon;
                framesEmpty += !shelfFull();
            });
        }
        if (moment != "sorted")
            return;
        game.SetAfterTick({});
        const std::vector<uint32_t> whole = readBand();
        if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
            game.SaveScreenshot(fmt::format("{}/atlas-sorted.png", folder));
        ASSERT_EQ(whole.size(), asking.size());
        const auto changed = std::ranges::count_if(std::views::iota(size_t{0}, whole.size()),
                                                   [&](size_t at) { return whole[at] != asking[at]; });
        EXPECT_GT(changed * 20, std::ssize(whole)) << "The band still asks for the shelving and the swaps";
    });
    EXPECT_GT(framesWon, 0);
    EXPECT_EQ(framesEmpty, 0) << "of " << framesWon << " frames";
}

// The thread, wound, lies in the room as every chapter's thread does, and the line that comes with it says where, so
// that nobody looks for it in the panel; it says a line of its own as it is picked up.
TEST(LibraryTest, TheWoundThreadLiesOnTheDeskAsItsLineSaysAndSaysAnotherAsItIsPickedUp)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='6'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const CMessageLine& messages = player.Chapter().GetMessageLine();
    bool threadLay = false;
    bool saidWhere = false;
    game.SetAfterTick([&] {
        const bool lies = player.Location() == "reading" && player.Sees("thread") && !player.Carries("thread");
        threadLay = threadLay || lies;
        saidWhere = saidWhere || (lies && messages.IsShowing("The violet thread winds onto the spool, calm at last. It "
                                                             "stands on the desk, for me to take to Odile."));
    });
    bool carried = false;
    bool pickedUpSays = false;
    PlayChapter6(player, [&](std::string_view moment) {
        if (moment != "wound")
            return;
        game.SetAfterTick({});
        carried = player.Carries("thread");
        pickedUpSays = messages.IsShowing("Still as dusk, spool and all. Odile has held on long enough.");
    });
    EXPECT_TRUE(threadLay);
    EXPECT_TRUE(saidWhere);
    EXPECT_TRUE(carried);
    EXPECT_TRUE(pickedUpSays);
}

namespace
{

struct Said
{
    const char* line;
    const char* words;
};

// The words that each frame's line must hold, read as one line.
void ExpectLinesSay(std::string_view chapter, std::span<const Said> said)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='" + std::string(chapter) + "'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    for (const Said& each : said)
    {
        std::string text = player.Chapter().GetText(each.line).c_str();
        std::ranges::replace(text, '\n', ' ');
        EXPECT_THAT(text, testing::HasSubstr(each.words)) << each.line;
    }
}

} // namespace

TEST(LibraryTest, EachGameSaysOnItsLineWhatAClickMakesHappen)
{
    // The books go into the empty case on the left. A book is held by its middle and put down by a click where its
    // middle goes; it then drops as far as it can, so a book laid high lands low, and the right button turns it. The
    // moths' line names the two red ones as what is sought before the green of the first one clicked: read the other
    // way round, the colours seemed to be the aim.
    const Said said[] = {
        {"GOAL_PUZZLE_BOOKS", "Fill the left case"},
        {"GOAL_PUZZLE_BOOKS", "click a book, then where its middle goes"},
        {"GOAL_PUZZLE_BOOKS", "it falls"},
        {"GOAL_PUZZLE_BOOKS", "Right-click turns it"},
        {"HINT_PUZZLE_BOOKS", "inside the case where its middle should go"},
        {"HINT_PUZZLE_BOOKS", "it falls as far as it can"},
        {"HINT_PUZZLE_BOOKS", "as the right button turns it"},
        {"GOAL_PUZZLE_PAIRS", "Find the two red moths: click one"},
        {"GOAL_PUZZLE_PAIRS", "(it turns green), then the other"},
        {"GOAL_PUZZLE_PAIRS", "Five pairs"},
    };
    ExpectLinesSay("6", said);
}

// A shard fits only where its outline shows green, which a hand that hurries through the amber passes by; a click
// anywhere else puts it down loose.
TEST(HouseTest, TheMirrorsLineSaysThatAClickOnGreenFitsAndOneOffGreenLeavesTheShardLoose)
{
    const Said said[] = {
        {"GOAL_PUZZLE_MIRROR", "carry it to its outline"},
        {"GOAL_PUZZLE_MIRROR", "amber brightens near"},
        {"GOAL_PUZZLE_MIRROR", "click on green"},
        {"GOAL_PUZZLE_MIRROR", "or it lies loose"},
    };
    ExpectLinesSay("1", said);
}

// What a mirror's win did to the room is said once its frame has closed, not under it, and stands whole for as long as
// its words take to read, a second to find them and two and a half words a second: the player who watched the frame
// close looks up to it in the room.
TEST(HouseTest, EachMirrorSaysWhatItsWinDidOnceItsFrameHasClosedForItsWholeReadingTime)
{
    struct Case
    {
        const char* entrance;
        void (*solve)(MiniGamePlayer&);
        const char* remark;
        /// Counted by hand.
        int words;
    };
    const Case kCases[] = {
        {"shards", SolveMirror,
         "Whole again, but the glass remembers this room otherwise: a second drawer, with a keyhole.", 15},
        {"mirror", SolveDifferences,
         "The room gives way: the desk has its second drawer again, as the mirror remembers it.", 16},
    };
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='1'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const Engine::CSettings& tuning = player.Chapter().GetSettings();
    const auto readingOf = [&](const Case& row) {
        return std::max(tuning.GetFloat("message_max_show_time"),
                        tuning.GetFloat("message_reading_lead_time") +
                            float(row.words) / tuning.GetFloat("message_words_per_second"));
    };
    const Engine::Controls::CBaseControl& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    const auto winEach = [&] {
        for (const Case& row : kCases)
        {
            bool saidUnderTheFrame = false;
            bool wasOpen = false;
            double closedAt = -1;
            double saidAt = -1;
            double wholeUntil = -1;
            game.SetAfterTick([&] {
                const double now = Engine::CTimer::Instance().NowSeconds();
                const bool said = line.IsVisible() && line.GetText().AsView() == row.remark;
                const bool open = game.App().IsMiniGameRunning();
                saidUnderTheFrame = saidUnderTheFrame || (open && said);
                if (std::exchange(wasOpen, open) && !open)
                    closedAt = now;
                if (closedAt < 0 || !said)
                    return;
                if (saidAt < 0)
                    saidAt = now;
                if (line.GetColor().a == 1)
                    wholeUntil = now;
            });
            WinMiniGame(player, row.entrance, row.solve);
            const double reading = readingOf(row);
            player.Wait(reading + 2);
            game.SetAfterTick({});
            // The line is hidden under every frame today; this holds the remark to the room should that change.
            EXPECT_FALSE(saidUnderTheFrame) << row.entrance;
            ASSERT_GE(saidAt, 0) << row.entrance << ": not said in the room";
            EXPECT_LT(saidAt - closedAt, 0.5) << row.entrance;
            EXPECT_NEAR(wholeUntil - saidAt, reading, 3 * player.frame) << row.entrance;
        }
    };
    EXPECT_THROW(PlayChapter3(player,
                              [&](std::string_view moment) {
                                  if (moment != "shards")
                                      return;
                                  winEach();
                                  throw WalkLeftOff();
                              }),
                 WalkLeftOff);
}

// The panel shows a kind, a butterfly, a mushroom or an acorn, and the click is in the border: a line that put "click"
// beside "the panel" sent players to the panel, and one that spoke only of butterflies told them to click folded
// butterflies where an acorn was wanted. A butterfly of the wanted kind is caught most easily while it rests for a few
// seconds, its wings folded to a sliver nothing like the open wings of the panel's picture: on a slow machine, a player
// who had only "folded or flying" to go by never caught one. The line says, of the kind and only if it has wings, to
// wait for the rest: "if it flies" was read as what a click does to it. In flight it is caught too, with a click right
// on it; one of another kind shows itself wrong as it flies off.
TEST(GardenTest, TheBordersLineSaysToClickTheKindOnThePanelAndAFlyingKindAsItRestsFolded)
{
    const Said said[] = {
        {"GOAL_PUZZLE_GARDEN", "In the border, click the kind on the panel"},
        {"GOAL_PUZZLE_GARDEN", "Winged kinds rest folded a while: click then"},
        {"HINT_PUZZLE_GARDEN", "rests for a few seconds"},
        {"HINT_PUZZLE_GARDEN", "its wings folded"},
        {"HINT_PUZZLE_GARDEN", "One in flight is caught too, with a click right on it"},
        {"HINT_PUZZLE_GARDEN", "one of another kind flies off"},
    };
    ExpectLinesSay("3", said);
}

TEST(HouseTest, TheLettersLineSaysThatScrapsJoinOnAnySideAndThatGreenJoins)
{
    // The board has no outline of the letter to drag them into: the scraps join each other wherever they lie, on any
    // side, and their outlines show amber near a neighbour and green where a let-go joins.
    const Said said[] = {
        {"GOAL_PUZZLE_PAPER", "Drag scraps to neighbours on any side"},
        {"GOAL_PUZZLE_PAPER", "amber is near"},
        {"GOAL_PUZZLE_PAPER", "let go on green to join"},
        {"HINT_PUZZLE_PAPER", "beside it, above it or below it"},
        {"HINT_PUZZLE_PAPER", "green once letting go would join"},
    };
    ExpectLinesSay("1", said);
}

TEST(LighthouseTest, TheLampsLineSaysThatAClickStartsEachRoundAndASlipReplaysIt)
{
    // Each round's signal waits for a click on the board and is played once; a click on the board in the player's turn
    // does nothing, so the line names the click for what it does, starting a round, and not as a way to hear the
    // signal again. A rope is pulled by a click, in the order in which the lamps lit, and a slip plays the signal
    // again, by itself.
    const Said said[] = {
        {"GOAL_PUZZLE_MEMORY", "Click the board to start a round of 3, 4, 5, 6."},
        {"GOAL_PUZZLE_MEMORY", "Click ropes in the order lit"},
        {"GOAL_PUZZLE_MEMORY", "a slip replays"},
        {"HINT_PUZZLE_MEMORY", "A click on the board starts each signal"},
        {"HINT_PUZZLE_MEMORY", "the lamps play it once"},
        {"HINT_PUZZLE_MEMORY", "slip plays the same signal again by itself"},
    };
    ExpectLinesSay("5", said);
}

TEST(LighthouseTest, ThePicturesLineSaysThatEachThingGoesToItsShadowAndAWrongOneGoesBack)
{
    // The finished pictures already show the tray's things, dark: a player who reads them as there looks for something
    // missing elsewhere. A piece or a thing let go over the wrong picture flushes red and goes back.
    const Said said[] = {
        {"GOAL_PUZZLE_PICTUREPUZZLE", "things to their shadows"},
        {"GOAL_PUZZLE_PICTUREPUZZLE", "wrong ones return"},
        {"HINT_PUZZLE_PICTUREPUZZLE", "onto its dark shadow in a picture"},
        {"HINT_PUZZLE_PICTUREPUZZLE", "flushes red and goes back"},
    };
    ExpectLinesSay("5", said);
}

TEST(LighthouseTest, TheSailThatComesHomeStandsClearOfBothSpeakers)
{
    // The farewell is spoken over the boat, and both pictures fade over the jetty as it ends.
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='5'");
    bool heard = false;
    PlayChapter5(player, [&](std::string_view moment) {
        if (moment != "farewell")
            return;
        heard = true;
        ASSERT_TRUE(player.Sees("home_boat"));
        const Engine::CRectF boat = player.Object("home_boat").GetPlaceObject().GetWorldBounds();
        for (const char* speaker : {"speaker_wren", "speaker_keeper"})
        {
            const Engine::CRectF picture = player.Object(speaker).GetPlaceObject().GetWorldBounds();
            EXPECT_FALSE(boat.Overlaps(picture)) << speaker;
        }
    });
    EXPECT_TRUE(heard);
}

// The player is blue and wins by taking every red before Mr Pell takes every blue; a click on a gap takes the first
// piece of each of the 8 lines that run from it, if it is red, so that a blue in the way shields what lies behind it,
// and Mr Pell answers each move by the same rule, taking blues that a red does not shield. The line says which colour
// is the player's, that clearing the reds wins, that Mr Pell replies to a move, which a player wanted to know before
// making one, and the click's rule, and after the first move that he takes blues by it
// and that the reds must go before the blues, which players learnt before only from the loss and the Hint: "the last
// colour wins" left them asking which colour they were to keep, and the whole rule in one line of two was read over
// and over.
// Losing the last blue deals a new board: the caption of a loss says so as it happens, and the new board says again
// why the last one was lost, for a player who looked up too late for the caption, and what wins.
TEST(RowTest, TheBoardsLineAndItsLossSayWhoPlaysWhatAClickTakesAndWhatWinsOrLoses)
{
    const Said said[] = {
        {"GOAL_PUZZLE_DICE", "You are blue: clear the reds. Mr Pell replies."},
        {"GOAL_PUZZLE_DICE", "Click a gap: its 8 lines’ first pieces go if red"},
        {"MINIGAME_DICE_TURNS", "Mr Pell then takes your blues the same way"},
        {"MINIGAME_DICE_TURNS", "Clear his reds before he clears your blues"},
        {"HINT_PUZZLE_DICE", "the first piece is taken if it is red"},
        {"HINT_PUZZLE_DICE", "Mr Pell then takes your blues by the same rule"},
        {"MINIGAME_DICE_LOSE", "Mr Pell took your last blue"},
        {"MINIGAME_DICE_LOSE", "a new board"},
        {"MINIGAME_DICE_LOST_BOARD", "Mr Pell took your last blue"},
        {"MINIGAME_DICE_LOST_BOARD", "clear the reds"},
    };
    ExpectLinesSay("4", said);
}

TEST(RowTest, MrPellHandsTheKeyThatHeLostOverTheBoardIntoThePanel)
{
    // What the remark says he hands over leaves his hands, by the board, and lands in its cell.
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='4'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const Moves moves(player, {});
    moves.Listen();
    moves.Click("shop_door");
    const Engine::CRectF pell = player.Object("pell").GetPlaceObject().GetWorldBounds();
    const Engine::CPoint pellTopLeft = player.OnScreen(Engine::CPoint::FromVector2(pell.TopLeft()));
    const Engine::CPoint pellBottomRight = player.OnScreen(Engine::CPoint::FromVector2(pell.BottomRight()));
    std::optional<Engine::CVector2> start;
    const CQuestObject& key = player.Object("tower_key");
    game.SetAfterTick([&] {
        if (!start && key.IsFlying())
            start = key.GetFlight().GetPosition();
    });
    WinMiniGame(player, "board", SolveDice);
    ASSERT_TRUE(player.WaitUntil([&] { return start && !key.IsFlying(); }));
    game.SetAfterTick({});
    EXPECT_GE(start->x, pellTopLeft.x);
    EXPECT_LE(start->x, pellBottomRight.x);
    EXPECT_GE(start->y, pellTopLeft.y);
    EXPECT_LE(start->y, pellBottomRight.y);
    EXPECT_TRUE(player.Carries("tower_key"));
    EXPECT_EQ(key.GetFlight().GetPosition(), player.Chapter().GetInventoryPanel().GetCellScreenPosition(key));
}

// The crank and the wheel lay nowhere in the Row, and left for the panel from the middle of the room: out of the tower
// clock, and over the shop's pendulum. Each comes out of what was searched or opened, the strongbox whether its dial
// was mended or skipped.
TEST(RowTest, EachPrizeLeavesWhatWonItForThePanel)
{
    struct Row
    {
        const char* prize;
        const char* from;
        std::function<void(Player&, const Moves&)> win;
    };
    const auto openTheBox = [](bool skip) {
        return [skip](Player& player, const Moves& moves) {
            moves.Click("shop_door");
            WinMiniGame(player, "box", [&](MiniGamePlayer& hand) {
                if (!skip)
                    return SolveFifteen(hand);
                hand.Wait(60);
                hand.ClickMenu(CMiniGameMenuDlg::kSkipID);
            });
        };
    };
    const Row rows[] = {
        {"crank", "barrow", [](Player&, const Moves& moves) { moves.Search("barrow", "crank"); }},
        {"wheel", "box", openTheBox(false)},
        {"wheel", "box", openTheBox(true)},
    };
    for (const Row& row : rows)
    {
        GameRunner game;
        Player player{game};
        game.Start("move_to_game='1' move_to_game_chapter='4'");
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
        const Moves moves(player, {});
        moves.Listen();
        std::optional<Engine::CVector2> start;
        const CQuestObject& prize = player.Object(row.prize);
        game.SetAfterTick([&] {
            if (!start && prize.IsFlying())
                start = prize.GetFlight().GetPosition();
        });
        row.win(player, moves);
        ASSERT_TRUE(player.WaitUntil([&] { return start && !prize.IsFlying(); })) << row.prize;
        game.SetAfterTick({});
        const Engine::CRectF from = player.Object(row.from).GetPlaceObject().GetWorldBounds();
        const Engine::CPoint topLeft = player.OnScreen(Engine::CPoint::FromVector2(from.TopLeft()));
        const Engine::CPoint bottomRight = player.OnScreen(Engine::CPoint::FromVector2(from.BottomRight()));
        EXPECT_GE(start->x, topLeft.x) << row.prize;
        EXPECT_LE(start->x, bottomRight.x) << row.prize;
        EXPECT_GE(start->y, topLeft.y) << row.prize;
        EXPECT_LE(start->y, bottomRight.y) << row.prize;
        EXPECT_TRUE(player.Carries(row.prize)) << row.prize;
    }
}

TEST(RowTest, TheStrongboxsLineSaysWhereTheDialIsMended)
{
    // The dial's tiles are alike: a dial mended a row too low looks whole. Only a tile by the gap moves.
    const Said said[] = {{"GOAL_PUZZLE_FIFTEEN", "mend the middle dial"},
                         {"GOAL_PUZZLE_FIFTEEN", "Drag tiles to the gap"}};
    ExpectLinesSay("4", said);
}

// Turning the minutes moves the hour hand too, as on a real clock; a player who has not been told so takes the hour
// hand's creep for a fault, or sets the hour and then undoes it with the minutes. "Gold carries the copper" was not
// enough: a quarter turn of the gold leans the copper only a quarter of an hour, and the player who saw it stay almost
// where it was took the words for untrue. The line says by how much, and that only a copper hand still loose is
// carried. It names each hand's mark as well: gold set first locks on III and turns no more, and a player told only
// the time went on turning it in vain, not knowing that copper is dragged itself.
TEST(RowTest, TheClocksLineSaysWhereEachHandGoesAndThatGoldCarriesALooseCopperAnHourATurn)
{
    const Said said[] = {
        {"GOAL_PUZZLE_CLOCK", "Drag copper to IX, gold to III"},
        {"GOAL_PUZZLE_CLOCK", "silver to V"},
        {"GOAL_PUZZLE_CLOCK", "A turn of gold moves loose copper an hour"},
        {"HINT_PUZZLE_CLOCK", "the golden hand carries the copper one on as it goes round"},
    };
    ExpectLinesSay("4", said);
}

// The moonstones set, the gallery shows its niche open in the first frame that shows the room alone: the lattice and
// the sparkles that marked it have gone as the frame closed, not in a fade that begins only then.
TEST(ObservatoryTest, TheGalleryStandsOpenAsTheMoonstonesFrameCloses)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='2' window_width='1024' window_height='768'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    bool wasOpen = false;
    std::optional<bool> latticeSeen;
    int sparkles = -1;
    game.SetAfterTick([&] {
        const MiniGameBase* miniGame = game.App().GetMiniGame();
        if (miniGame && miniGame->GetStartValues().blockName == "moonstones")
            wasOpen = true;
        if (!wasOpen || miniGame || latticeSeen)
            return;
        latticeSeen = player.Sees("lattice");
        sparkles = player.Object("lattice_sparkles").GetPlaceObject().AsGlimObject().GetParticleCount();
    });
    PlayChapter4(player, {});
    game.SetAfterTick({});
    ASSERT_TRUE(latticeSeen.has_value());
    EXPECT_FALSE(*latticeSeen);
    EXPECT_EQ(sparkles, 0);
}

// Wren's first line falls due a moment after the summit shows, and on a loaded machine in the same long frame as the
// player's first click, which was made over the room: the room takes it, and she speaks in the next frame.
TEST(ObservatoryTest, AClickJustAfterTheFilmIsTakenThoughTheFirstLineFallsDueInItsFrame)
{
    for (const double frame : {0.1, 0.2, 1.0 / 3})
    {
        SCOPED_TRACE(testing::Message() << "frames of " << frame << " s");
        GameRunner game;
        Player player{game};
        player.frame = frame;
        game.Start("move_to_intro='1' move_to_game_chapter='2'");
        ASSERT_TRUE(game.RunUntilScreen<CPartIntro>());
        game.Run(1, frame);
        game.ClickControl(CIntroMenuDlg::kSkip);
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>(5, frame));

        // Pressed in the frame in which the line falls due, 0.6 s into the chapter, with the pointer at the coin.
        const Engine::CPoint coin = game.App().GetGraphics().GameToScreen(player.Aim("coin"));
        game.Events().MoveMouse(coin.x, coin.y);
        while (player.Chapter().GetPlayTime() + frame < 0.65)
            game.Tick(frame);
        ASSERT_EQ(player.Chapter().GetCharacterDialog().GetDialog(), nullptr) << "the frame shows the room alone";
        game.Events().PressButton();
        game.Tick(frame);
        game.Events().ReleaseButton();
        game.Tick(frame);
        EXPECT_FALSE(player.Sees("coin")) << "taken";
        EXPECT_TRUE(player.WaitUntil([&] { return player.Chapter().GetCharacterDialog().GetDialog() != nullptr; }, 2))
            << "and Wren speaks";
    }
}

TEST(RowTest, TheLoftsDialShowsTheHandsWhereItsFrameSetThem)
{
    GameRunner game;
    Player player{game};
    game.Start("move_to_game='1' move_to_game_chapter='4' window_width='1680' window_height='1050'");
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    // The frame's minute and hour hands, and how far each reaches on the loft's dial (140 in radius, its hands drawn
    // on a face of 56 scaled by 2.5), a little short of its tip.
    struct DialHand
    {
        int index;
        float reach;
    };
    constexpr DialHand kHands[] = {{0, 85}, {1, 64}};
    std::vector<int32_t> notches(std::size(kHands), -1);
    game.SetAfterTick([&] {
        if (const auto* clock = dynamic_cast<const CMiniGameClock*>(game.App().GetMiniGame()))
            for (size_t hand = 0; hand < notches.size(); ++hand)
                notches[hand] = clock->GetNotch(kHands[hand].index);
    });
    std::vector<bool> drawn;
    try
    {
        PlayChapter1(player, [&](std::string_view moment) {
            if (moment != "thread")
                return;
            game.SetAfterTick({});
            const GameRunner::Picture screen = game.Screenshot();
            const Engine::CVector2 center = player.Object("face_run").GetPlaceObject().GetCenter();
            for (size_t hand = 0; hand < notches.size(); ++hand)
            {
                // Clockwise from twelve, as the frame turns its hands.
                const Engine::CVector2 along = Engine::CVector2(0, -kHands[hand].reach)
                                                   .Rotated(Engine::Geometry::kTwoPi * float(notches[hand]) / 12);
                const Engine::CPoint pixel =
                    game.App().GetGraphics().GameToScreen(player.OnScreen(Engine::CPoint::FromVector2(center + along)));
                const uint32_t color = screen.At(pixel.x, pixel.y);
                drawn.push_back(Lightness(color) < 100);
            }
            throw WalkLeftOff{};
        });
    }
    catch (const WalkLeftOff&)
    {
    }
    // A quarter past nine.
    EXPECT_EQ(notches, (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(drawn, (std::vector{true, true}));
}

// The cellar's vault shows each gem and each opened row from the moment the close-up over it takes them, in the room
// behind the close-up as well as once the player is back, and in a game left and taken up again.
TEST(HouseTest, TheCellarsVaultShowsEachGemAndEachRowAsTheCloseUpTakesThem)
{
    GameRunner game;
    Player player{game};
    const auto start = [&] { game.Start("move_to_game='1' move_to_game_chapter='1'"); };
    start();
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    const auto shown = [&] {
        const CPlaceFile& cellar = player.Object("vault_door").GetPlaceObject().GetPlaceFile();
        std::string gemsAndRows;
        for (const char* kind : {"vault_gem", "vault_row"})
            for (const char digit : {'1', '2', '3'})
                gemsAndRows +=
                    cellar.GetObject(kind + std::string(1, digit)).GetObject().GetInheritedFlag() ? '-' : 'X';
        return gemsAndRows;
    };
    std::map<std::string, std::string, std::less<>> seen;
    PlayChapter3(player, [&](std::string_view moment) {
        if (moment == "weighed")
            seen["weighed"] = shown();
        if (moment != "vault")
            return;
        // Two gems are in and the first row is open.
        seen["vault"] = shown();
        RollVaultWheels(player, 2, 30);
        seen["second row"] = shown();
        player.Click("exit");
        seen["cellar"] = shown();
        // The game is left and taken up again in the cellar, and the room keeps what the close-up shows.
        start();
        player.Settle();
        player.Wait(1);
        seen["taken up"] = shown();
        player.Click("vault_door");
    });
    EXPECT_EQ(seen["weighed"], "------");
    EXPECT_EQ(seen["vault"], "XX-X--");
    EXPECT_EQ(seen["second row"], "XX-XX-");
    EXPECT_EQ(seen["cellar"], "XX-XX-");
    EXPECT_EQ(seen["taken up"], "XX-XX-");
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoryTest, testing::ValuesIn(kChapters),
                         [](const auto& chapter) { return chapter.param.name; });

} // namespace
