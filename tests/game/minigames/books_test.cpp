#include "game/minigames/books.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/books.h"

using namespace Engine;
using namespace Testing;

namespace
{

std::vector<CRect> BookRects(const CMiniGameBooks& puzzle)
{
    std::vector<CRect> rects;
    for (int book = 0; book < puzzle.GetBookCount(); ++book)
        rects.push_back(puzzle.GetBookRect(book));
    return rects;
}

class BooksTest : public MiniGameTest
{
protected:
    CMiniGameBooks& Puzzle() const { return player.Game<CMiniGameBooks>(); }

    MiniGameSetup setup{.className = "CMiniGameBooks",
                        .placeFile = "place/chapter6/puzzle-books.place",
                        .menuPlaceFile = "place/chapter6/menu-books.place",
                        .hintTextID = "HINT_PUZZLE_BOOKS"};
};

} // namespace

TEST_F(BooksTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveBooks(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(BooksTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

// Skipped or closed with a book in the hand, turned by a drop that found no room, and with the square book fallen into
// its place, the cases stand as they stood before the book was taken, and nothing is left in the hand to be drawn as
// the frame closes, nor a word of the refusal over the cases.
TEST_F(BooksTest, ASkipOrACloseWithABookInTheHandPutsTheCasesBackAsTheyStoodAtTheTake)
{
    struct Ending
    {
        const char* name;
        int32_t button;
        Outcome outcome;
    };
    for (const Ending ending : {Ending{"skip", CMiniGameMenuDlg::kSkipID, Outcome::Skipped},
                                Ending{"close", CMiniGameMenuDlg::kCloseID, Outcome::Closed}})
    {
        SCOPED_TRACE(ending.name);
        Open(setup);
        const auto& skip = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
        ASSERT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
        const std::vector<CRect> before = BookRects(Puzzle());

        // The thick book, from under the square one, which falls to the floor of the case.
        player.Click({470, 480});
        ASSERT_TRUE(Puzzle().IsHoldingBook());
        ASSERT_NE(Puzzle().GetBookRect(7), before[7]);
        // Put down where it finds no room, it turns, and the word of the refusal stands over the cases.
        player.Click({174, 440});
        ASSERT_TRUE(Puzzle().IsShowingRefusal());
        ASSERT_FALSE(Puzzle().GetRefusalWord().IsEmpty());
        player.ClickMenu(ending.button);

        EXPECT_FALSE(Puzzle().IsHoldingBook());
        EXPECT_TRUE(Puzzle().GetRefusalWord().IsEmpty());
        EXPECT_EQ(BookRects(Puzzle()), before);
        for (int book = 0; book < Puzzle().GetBookCount(); ++book)
        {
            for (int other = 0; other < book; ++other)
                EXPECT_FALSE(Puzzle().GetBookRect(book).Intersects(Puzzle().GetBookRect(other)))
                    << book << " " << other;
        }
        EXPECT_EQ(Finish(), ending.outcome);
    }
}

// The caption and the closing still pass clicks on, but a book taken then would be drawn in the hand, over a case
// that it had left, as the frame closes.
TEST_F(BooksTest, NoBookIsTakenAfterTheWin)
{
    Open(setup);
    SolveBooks(player);
    const std::vector<CRect> won = BookRects(Puzzle());
    player.Click({won[0].left + won[0].Width() / 2, won[0].top + won[0].Height() / 2});
    EXPECT_FALSE(Puzzle().IsHoldingBook());
    EXPECT_EQ(BookRects(Puzzle()), won);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(BooksTest, BooksFallAndThoseThatDoNotFitAreTurned)
{
    Open(setup);
    // The square book stands on the thick one, and drops to the floor of the right case.
    player.Click({500, 400});
    EXPECT_EQ(Puzzle().GetBookRect(7), CRect(460, 386, 564, 490));

    // Upright it would stick out of the left case; lying it fits, and falls.
    player.Click({174, 440});
    EXPECT_TRUE(Puzzle().IsHoldingBook());
    player.MoveTo({200, 240});
    Look("books");
    player.Click({174, 230});
    EXPECT_FALSE(Puzzle().IsHoldingBook());
    EXPECT_EQ(Puzzle().GetBookRect(2), CRect(70, 386, 278, 490));
}

// A drop that finds no room flushes the book red in the hand as it turns, at once, and a word over the cases says why
// for as long as it takes to read; a turn asked for with the right button does neither.
TEST_F(BooksTest, ARefusedDropFlushesTheHeldBookRedAndATurnAskedForDoesNot)
{
    struct Move
    {
        const char* name;
        MiniGamePlayer::Button button;
        bool red;
    };
    for (const Move move : {Move{"refused-drop", MiniGamePlayer::Button::Left, true},
                            Move{"right-click-turn", MiniGamePlayer::Button::Right, false}})
    {
        SCOPED_TRACE(move.name);
        Open(setup);
        player.Click({500, 400});
        ASSERT_TRUE(Puzzle().IsHoldingBook());
        // The thick book, upright and centred there, would stick out below the right case.
        player.Click({500, 440}, move.button);
        ASSERT_TRUE(Puzzle().IsHoldingBook());
        EXPECT_EQ(Puzzle().IsShowingRefusal(), move.red);
        EXPECT_EQ(Puzzle().GetRefusalWord().IsEmpty(), !move.red);
        // The cloth of the book, either side of its emblem's plate whichever way it stands.
        std::vector<CPoint> cloth;
        for (int y = 404; y < 490; y += 6)
            for (const int x : {452, 456, 460, 536, 540, 544})
                cloth.emplace_back(x, y);
        const int atOnce = MedianRedness(Look(FormatString("books-%s", move.name).c_str()), cloth);
        player.Wait(1.5);
        EXPECT_FALSE(Puzzle().IsShowingRefusal());
        EXPECT_EQ(Puzzle().GetRefusalWord().IsEmpty(), !move.red);
        const int later = MedianRedness(Look(FormatString("books-%s-later", move.name).c_str()), cloth);
        if (move.red)
        {
            EXPECT_GT(atOnce, later + 40);
        }
        else
        {
            EXPECT_LT(atOnce, later + 10);
        }
        player.Wait(1.5);
        EXPECT_TRUE(Puzzle().GetRefusalWord().IsEmpty());
    }
}

// The word of a refusal says why the book found no room, and which way to aim where it would stick out of the case:
// over an empty column it is not "no room".
TEST_F(BooksTest, ARefusedDropSaysWhy)
{
    struct Drop
    {
        const char* name;
        /// Each but the last takes a book or puts one down; the last is refused.
        std::vector<CPoint> clicks;
        const char* word;
    };
    const CPoint keyBook(590, 400);
    const CPoint crownBook(510, 400);
    const Drop drops[] = {
        // Its middle a little under the top of the empty left case: the top of the book stands above the case.
        {"above-the-top", {keyBook, {200, 218}}, "MINIGAME_BOOKS_TOO_HIGH"},
        {"below-the-floor", {keyBook, {200, 470}}, "MINIGAME_BOOKS_TOO_LOW"},
        {"between-the-cases", {keyBook, {420, 360}}, "MINIGAME_BOOKS_OUT_OF_CASE"},
        // The crown book in the left case; the square book over its top row.
        {"over-a-book", {crownBook, {122, 400}, {512, 438}, {122, 266}}, "MINIGAME_BOOKS_NO_ROOM"},
    };
    for (const Drop& drop : drops)
    {
        SCOPED_TRACE(drop.name);
        Open(setup);
        for (const CPoint click : drop.clicks)
            player.Click(click);
        ASSERT_TRUE(Puzzle().IsShowingRefusal());
        EXPECT_EQ(Puzzle().GetRefusalWord(), game.App().GetString(drop.word));
        Look(FormatString("books-why-%s", drop.name).c_str());
    }
}

// The word of a refusal goes as the book is put down; a book picked up while the red of the last refusal still fades
// is not red itself.
TEST_F(BooksTest, ABookPickedUpWhileARefusalFadesIsNotRed)
{
    Open(setup);
    player.Click({500, 400});
    player.Click({174, 440});
    ASSERT_TRUE(Puzzle().IsShowingRefusal());
    player.Click({174, 230});
    ASSERT_FALSE(Puzzle().IsHoldingBook());
    EXPECT_TRUE(Puzzle().GetRefusalWord().IsEmpty());
    player.Click({512, 438});
    ASSERT_TRUE(Puzzle().IsHoldingBook());
    EXPECT_FALSE(Puzzle().IsShowingRefusal());
}

// Lifted to the top of the right case, the refused book is drawn over the word of its refusal, not under it: the book
// looks the same there, but for the shimmer of its glow, with the word standing as once it has gone.
TEST_F(BooksTest, TheWordOfARefusalIsDrawnUnderTheBookInTheHand)
{
    Open(setup);
    player.Click({500, 400});
    player.Click({500, 440});
    ASSERT_TRUE(Puzzle().IsShowingRefusal());
    player.MoveTo({712, 112});
    // Past the red of the refusal, and the word still stands.
    player.Wait(1.6);
    ASSERT_FALSE(Puzzle().GetRefusalWord().IsEmpty());
    const CRect held = Puzzle().GetHeldRect();
    const CPoint origin = player.Game().GetOrigin();
    std::vector<CPoint> inside;
    for (int y = held.top + held.Height() / 4; y < held.bottom - held.Height() / 4; y += 4)
        for (int x = held.left + held.Width() / 4; x < held.right - held.Width() / 4; x += 4)
            inside.push_back(origin + CPoint(x, y));
    const GameRunner::Picture withWord = Look("books-word-under-book");
    player.Wait(1.5);
    ASSERT_TRUE(Puzzle().GetRefusalWord().IsEmpty());
    ASSERT_EQ(Puzzle().GetHeldRect(), held);
    const GameRunner::Picture without = Look("books-word-gone");
    int differing = 0;
    for (const CPoint point : inside)
        differing += !SameColor(withWord.At(point.x, point.y) & 0xffffff, without.At(point.x, point.y) & 0xffffff, 16);
    EXPECT_EQ(differing, 0) << "of " << inside.size();
}

// A book is held by its middle from the moment it is taken, wherever the click took it, so the book in the hand shows
// where the next click puts it down.
TEST_F(BooksTest, ABookInTheHandIsHeldByItsMiddleWhereTheNextClickPutsIt)
{
    Open(setup);
    // The thick book, taken near its lower left corner.
    player.Click({470, 480});
    ASSERT_TRUE(Puzzle().IsHoldingBook());
    player.MoveTo({122, 300});
    player.Wait(0.1);
    EXPECT_EQ(Puzzle().GetHeldRect(), CRect(70, 196, 174, 404));

    player.Click({122, 300});
    EXPECT_FALSE(Puzzle().IsHoldingBook());
    EXPECT_EQ(Puzzle().GetBookRect(2), CRect(70, 282, 174, 490));
}

TEST_F(BooksTest, ABookIsBoundByTheCaseThatItLandsIn)
{
    Open(setup);
    // The thick book goes to the left case, and the square one falls to the floor of the right case.
    player.Click({500, 400});
    player.Click({174, 440});
    player.Click({174, 230});
    ASSERT_FALSE(Puzzle().IsHoldingBook());
    player.Click({500, 440});
    ASSERT_TRUE(Puzzle().IsHoldingBook());

    // Put back, its top-left corner lies just left of the right case, and its lower row below the floor of the left.
    player.Click({490, 440});
    EXPECT_FALSE(Puzzle().IsHoldingBook());
    EXPECT_EQ(Puzzle().GetBookRect(7), CRect(460, 386, 564, 490));
}

// Carried against any edge of the board, a book stays clear of the frame's gilt band, turned or not.
TEST_F(BooksTest, AHeldBookStaysClearOfTheFrame)
{
    Open(setup);
    const CRect clip = CRect::FromRectF(player.Place().GetLayer("background").GetObject("clip").GetBounds());
    player.Click({500, 400});
    ASSERT_TRUE(Puzzle().IsHoldingBook());
    for (const bool turned : {false, true})
    {
        for (const CPoint corner : {clip.TopLeft(), clip.BottomRight(), CPoint(clip.left, clip.bottom)})
        {
            player.MoveTo(corner);
            player.Wait(0.1);
            const CRect held = Puzzle().GetHeldRect();
            EXPECT_GE(held.left, clip.left + 8) << turned;
            EXPECT_GE(held.top, clip.top + 8) << turned;
            EXPECT_LE(held.right, clip.right - 8) << turned;
            EXPECT_LE(held.bottom, clip.bottom - 8) << turned;
        }
        const CRect before = Puzzle().GetHeldRect();
        player.Click({500, 400}, MiniGamePlayer::Button::Right);
        ASSERT_EQ(Puzzle().GetHeldRect().Width(), before.Height());
    }
}

TEST_F(BooksTest, IsWonWithShortTicks)
{
    Open(setup);
    SolveBooks(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(BooksTest, ACellWithoutWidthIsRefused)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) { place.Property("cellsize", 0); });
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("'cellsize' is 0"));
}

TEST_F(BooksTest, ABookWithoutAPictureIsRefusedByName)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        static_cast<PlaceSDK::CPlaceSpriteObject&>(place.Object("book1").Get()).SetSprite(nullptr);
    });
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("Incompatible region type in 'book1', SpriteObject requested"));
}

TEST_F(BooksTest, AClipOfNoSizeHidesTheShelvesAndTheBooks)
{
    // The left case, and the middle of the first book on the right.
    const CPoint probes[] = {{226, 334}, {590, 360}};
    const auto pixels = [&](std::string_view name) {
        const GameRunner::Picture picture = Look(name);
        std::vector<uint32_t> colors;
        for (const CPoint probe : probes)
            colors.push_back(picture.At(Puzzle().GetOrigin().x + probe.x, Puzzle().GetOrigin().y + probe.y));
        return colors;
    };
    Open(setup);
    const std::vector<uint32_t> shown = pixels("books-clipped");
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("clip").Box(0, 0, 0, 0); });
    Open(setup);
    const std::vector<uint32_t> hidden = pixels("books-hidden");
    for (size_t probe = 0; probe < shown.size(); ++probe)
        EXPECT_NE(hidden[probe], shown[probe]) << probe;
}

TEST_F(BooksTest, PlaysEmptyOrFlatShelvesAndBooksAndAnEmptyClip)
{
    const auto intact = package.files;
    const std::function<void(Authoring::CPlaceWriter&)> edits[] = {
        [](Authoring::CPlaceWriter& place) { place.Object("start_rect").Property("celly", 0); },
        [](Authoring::CPlaceWriter& place) { place.Object("book0").Property("cellx", -1); },
        [](Authoring::CPlaceWriter& place) { place.Object("clip").Box(0, 0, 0, 0); },
    };
    for (const auto& edit : edits)
    {
        package.files = intact;
        EditPlace(setup.placeFile, edit);
        Open(setup);
        player.Click({500, 440});
        player.Click({490, 440});
        Look("books-odd");
        ExpectCloseAndSkipToWork();
    }
}

TEST_F(BooksTest, NamesTheLayerThatIsShort)
{
    const auto intact = package.files;
    for (const char* layer : {"left", "right", "background"})
    {
        package.files = intact;
        ShortenLayer(setup.placeFile, layer, 0);
        EXPECT_THAT([&] { Open(setup); },
                    testing::ThrowsMessage<CException>(testing::HasSubstr(FormatString("'%s'", layer).c_str())));
    }
}
