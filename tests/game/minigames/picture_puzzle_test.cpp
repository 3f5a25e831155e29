#include "game/minigames/picture_puzzle.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/picture_puzzle.h"

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGamePicturePuzzle",
                              .placeFile = "place/chapter5/puzzle-picturepuzzle.place"};

class PicturePuzzleTest : public MiniGameTest
{
};

} // namespace

TEST_F(PicturePuzzleTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        player.tick = tick;
        SolvePicturePuzzle(player);
        Look("picture_puzzle-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(PicturePuzzleTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

// A piece snaps into its own place only, from less than a hundred pixels. Let go over a picture anywhere else, in
// another piece's place too, it goes back to where it was taken from and flushes red; on the table it stays.
TEST_F(PicturePuzzleTest, APieceSnapsIntoItsOwnPlaceAndGoesBackFromAnyOtherOverAPicture)
{
    Open(kSetup);
    // The fish picture: its border, pieces 0 to 5 in rows of three, the item. Pieces 1 and 3 are fixed.
    const auto& pieces = player.Game<CMiniGamePicturePuzzle>().GetPictures().back().pieces;
    const CPicturePuzzlePiece& fixed = pieces[2];
    player.Drag(fixed.GetHome(), {400, 300});
    EXPECT_EQ(fixed.position, fixed.GetHome());

    const CPicturePuzzlePiece& bigFish = pieces[1];
    const CPicturePuzzlePiece& smallFish = pieces[3];
    const CPicturePuzzlePiece& middle = pieces[5];
    const CPicturePuzzlePiece& corner = pieces[6];
    // Below the picture, so near that the knobs above its middle reach over the frame.
    const CPoint nearTheFrame(pieces.front().GetHome().x,
                              pieces.front().GetRect().bottom + bigFish.GetSize().y / 2 - 10);
    const struct
    {
        const char* what;
        const CPicturePuzzlePiece& piece;
        CPoint to;
        bool sentBack;
    } kCases[] = {
        {"a hundred pixels below its place, out of the picture", corner, corner.GetHome() + CPoint(0, 100), false},
        {"in the empty place beside its own, 80 pixels away", middle, corner.GetHome(), true},
        {"in the other fish's place", bigFish, smallFish.GetHome(), true},
        {"in the other fish's place, the other way", smallFish, bigFish.GetHome(), true},
        {"on the table", bigFish, {440, 340}, false},
        {"on the table, its knobs over the picture's frame", bigFish, nearTheFrame, false},
    };
    for (const auto& [what, piece, to, sentBack] : kCases)
    {
        SCOPED_TRACE(what);
        const CPoint takenFrom = piece.position;
        player.Drag(takenFrom, to);
        EXPECT_EQ(piece.position, sentBack ? takenFrom : to);
        EXPECT_EQ(piece.IsShowingMiss(), sentBack);
        EXPECT_TRUE(piece.movable);
        if (sentBack)
            Look("picture_puzzle-sent_back");
        player.Wait(1);
        EXPECT_FALSE(piece.IsShowingMiss()) << "The flush passes";
    }

    player.Drag(corner.position, corner.GetHome() + CPoint(0, 99));
    EXPECT_EQ(corner.position, corner.GetHome());
    EXPECT_FALSE(corner.movable);
    EXPECT_FALSE(pieces.back().movable) << "The items wait for all pieces";
}

// A piece sent back flushes the red that every piece of every puzzle flushes for a miss, 255, 90 and 100 at its
// height, and pales to its own colours within 0.8 s; under every driver, which each tint the piece in their own way.
TEST_F(PicturePuzzleTest, ASentBackPieceFlushesTheRedOfAMissAndPalesToItsOwnColours)
{
    for (const char* driver : {"OpenGL", "D3D8", "SFTW"})
    {
        SCOPED_TRACE(driver);
        Open(kSetup, {}, FormatString("driver='%s'", driver).AsView());
        const auto& pieces = player.Game<CMiniGamePicturePuzzle>().GetPictures().back().pieces;
        const CPicturePuzzlePiece& bigFish = pieces[1];
        // Into the small fish's place, from which it goes back.
        player.Drag(bigFish.position, pieces[3].GetHome());
        ASSERT_TRUE(bigFish.IsShowingMiss());
        const GameRunner::Picture flushed = Look("picture_puzzle-flushed");
        player.Wait(0.4);
        const GameRunner::Picture paling = Look("picture_puzzle-paling");
        player.Wait(0.6);
        ASSERT_FALSE(bigFish.IsShowingMiss());
        const GameRunner::Picture plain = Look("picture_puzzle-plain");

        // Of each channel of the piece's own colours, the share that shows: the median over the middle half of the
        // piece, which its knobs leave whole, and over its lighter pixels, which tell a share within a hundredth.
        const CRect rect = bigFish.GetRect();
        const CPoint origin = player.Game().GetOrigin();
        const auto share = [&](const GameRunner::Picture& tinted, int shift) {
            std::vector<double> shares;
            for (int y = rect.top + rect.Height() / 4; y < rect.bottom - rect.Height() / 4; ++y)
                for (int x = rect.left + rect.Width() / 4; x < rect.right - rect.Width() / 4; ++x)
                    if (const int own = int(plain.At(origin.x + x, origin.y + y) >> shift & 0xFF); own >= 100)
                        shares.push_back(double(tinted.At(origin.x + x, origin.y + y) >> shift & 0xFF) / own);
            if (shares.size() < 100)
                throw CException("Only %d light pixels", int(shares.size()));
            std::ranges::nth_element(shares, shares.begin() + std::ssize(shares) / 2);
            return shares[shares.size() / 2];
        };
        // At once the red itself; half way through, half way to white.
        const struct
        {
            const char* when;
            const GameRunner::Picture& picture;
            double green;
            double blue;
        } shown[] = {{"at once", flushed, 90 / 255.0, 100 / 255.0}, {"after 0.4 s", paling, 172.5 / 255, 177.5 / 255}};
        for (const auto& [when, picture, green, blue] : shown)
        {
            EXPECT_NEAR(share(picture, 0), 1, 0.01) << when;
            EXPECT_NEAR(share(picture, 8), green, 0.01) << when;
            EXPECT_NEAR(share(picture, 16), blue, 0.01) << when;
        }
    }
}

// A piece put down over another lies on top of it, whatever picture either belongs to, and is the one taken next.
TEST_F(PicturePuzzleTest, APiecePutDownOnAnotherLiesOnTopAndIsTakenFirst)
{
    Open(kSetup);
    const auto& pictures = player.Game<CMiniGamePicturePuzzle>().GetPictures();
    const CPicturePuzzlePiece& first = pictures.front().pieces[2];
    const CPicturePuzzlePiece& last = pictures.back().pieces[5];
    const CPoint below = last.position;
    player.Drag(first.position, below);
    const CPoint putDown = first.position;
    ASSERT_TRUE(first.GetRect().Intersects(CRect(below.x, below.y, below.x + 1, below.y + 1)));
    Look("picture_puzzle-stacked");
    player.Drag(below, below - CPoint(0, 60));
    EXPECT_EQ(first.position, putDown - CPoint(0, 60));
    EXPECT_EQ(last.position, below);
}

// Carried to any corner, a piece or an item stays wholly inside the gold band of the frame, whose inner edge lies at
// 25.5 and 854.5 across and 25.5 and 526.5 down (the frame's art: a band 19 wide about 16, 16, 864, 536).
TEST_F(PicturePuzzleTest, ACarriedPieceStaysWhollyOnTheBoard)
{
    const CRect board(25, 25, 855, 527);
    Open(kSetup);
    const auto& pictures = player.Game<CMiniGamePicturePuzzle>().GetPictures();
    for (const CPicturePuzzlePiece* piece : {&pictures[0].pieces[2], &pictures[2].pieces[6]})
    {
        const CPoint start = piece->position;
        for (const CPoint corner : {CPoint(0, 0), CPoint(879, 0), CPoint(0, 599), CPoint(879, 599)})
        {
            player.Drag(piece->position, corner);
            const CRect rect = piece->GetRect();
            EXPECT_EQ(rect.ClippedTo(board), rect) << corner.x << ", " << corner.y;
        }
        // Out of the way of the others, which the pictures then take.
        player.Drag(piece->position, start);
    }
    AssemblePictures(player);
    const CPicturePuzzlePiece& item = pictures[1].pieces.back();
    ASSERT_TRUE(item.movable);
    player.MoveTo(item.position);
    player.Press();
    for (const CPoint corner : {CPoint(0, 0), CPoint(879, 599)})
    {
        player.MoveTo(corner);
        const CRect rect = item.GetRect();
        EXPECT_EQ(rect.ClippedTo(board), rect) << "the item at " << corner.x << ", " << corner.y;
    }
    player.Release();
}

TEST_F(PicturePuzzleTest, AnItemGoesOnlyIntoItsOwnPictureAndOnlyOnce)
{
    Open(kSetup);
    AssemblePictures(player);
    const auto& pictures = player.Game<CMiniGamePicturePuzzle>().GetPictures();
    const CPicturePuzzlePiece& item = pictures[0].pieces.back();
    player.Drag(item.position, pictures[1].itemPlace);
    EXPECT_EQ(item.position, item.GetHome());
    EXPECT_TRUE(item.IsShowingMiss()) << "It was given to the wrong picture";

    for (size_t attempt = 0; attempt < 3; ++attempt)
        player.Drag(item.position, pictures[0].dropArea.TopLeft() + CPoint(40, 40));
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(item.position, pictures[0].itemPlace);
    Look("picture_puzzle-items");
}

TEST_F(PicturePuzzleTest, WithoutAMovablePieceOnlyCloseAndSkipEndIt)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        for (const auto& layer : place.GetDocument().GetLayers())
            if (std::string_view(layer->GetName()).starts_with("pieces"))
                for (PlaceSDK::CPlaceObject* piece : layer->GetObjects())
                    Authoring::Detail::SetProperty(piece->GetProperties(), "enabled", false);
    });
    Open(kSetup);
    const auto& pictures = player.Game<CMiniGamePicturePuzzle>().GetPictures();
    const CPicturePuzzlePiece& piece = pictures[0].pieces[1];
    player.Drag(piece.position, piece.position + CPoint(150, 0));
    EXPECT_EQ(piece.position, piece.GetHome());
    const CPicturePuzzlePiece& item = pictures[0].pieces.back();
    player.Drag(item.position, pictures[0].dropArea.TopLeft() + CPoint(40, 40));
    EXPECT_EQ(item.position, item.GetHome()) << "The items wait for a piece that can never come";
    EXPECT_FALSE(player.Game().IsCompleted());
    Look("picture_puzzle-fixed");
    ExpectCloseAndSkipToWork();
}

TEST_F(PicturePuzzleTest, NamesTheLayerThatIsShort)
{
    const auto intact = package.files;
    for (const char* layer : {"borders", "rect"})
    {
        package.files = intact;
        ShortenLayer(kSetup.placeFile, layer, 0);
        EXPECT_THAT([&] { Open(kSetup); },
                    testing::ThrowsMessage<CException>(testing::HasSubstr(FormatString("'%s'", layer).c_str())));
    }
}

TEST_F(PicturePuzzleTest, RefusesASpareTargetWithoutAPointAndAPlaceWithoutBorders)
{
    using Edit = std::function<void(Authoring::CPlaceWriter&)>;
    const std::pair<Edit, const char*> cases[] = {
        {[](Authoring::CPlaceWriter& place) { place.Layer("pictures").Region("spare").Box(0, 0, 50, 50); }, "'spare'"},
        {[](Authoring::CPlaceWriter& place) {
             for (const auto& layer : place.GetDocument().GetLayers())
                 if (std::string_view(layer->GetName()).starts_with("pieces"))
                     layer->SetName(FormatString("%s_unused", layer->GetName()));
             place.Layer("borders").Get().SetName("unused");
             place.Layer("inventory").Get().SetName("items");
             place.Layer("inventory");
         },
         "'borders'"},
    };
    const auto intact = package.files;
    for (const auto& [edit, message] : cases)
    {
        SCOPED_TRACE(message);
        package.files = intact;
        EditPlace(kSetup.placeFile, edit);
        EXPECT_THAT([&] { Open(kSetup); }, testing::ThrowsMessage<CException>(testing::HasSubstr(message)));
    }
}

TEST_F(PicturePuzzleTest, AnItemWithoutAPictureAlwaysGoesBack)
{
    Open(kSetup);
    const CPoint ownArea = player.Game<CMiniGamePicturePuzzle>().GetPictures()[1].dropArea.TopLeft() + CPoint(40, 40);
    // The finished pictures stay, for the closing scene, in a layer of another name.
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        place.Layer("pictures").Get().SetName("finished");
        place.Layer("pictures").Region("first").Box(0, 0, 200, 200).ControlPoint("place", {100, 100});
    });
    Open(kSetup);
    AssemblePictures(player);
    const auto& pictures = player.Game<CMiniGamePicturePuzzle>().GetPictures();
    const CPicturePuzzlePiece& item = pictures[1].pieces.back();
    ASSERT_TRUE(item.movable);
    player.Drag(item.position, ownArea);
    EXPECT_EQ(item.position, item.GetHome());
    EXPECT_FALSE(player.Game().IsCompleted());
}

TEST_F(PicturePuzzleTest, WithoutItemsOnlyCloseAndSkipEndIt)
{
    ShortenLayer(kSetup.placeFile, "inventory", 0);
    Open(kSetup);
    AssemblePictures(player);
    player.Wait(1);
    EXPECT_FALSE(player.Game().IsCompleted());
    ExpectCloseAndSkipToWork();
}

TEST_F(PicturePuzzleTest, PlaysWithoutABackground)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) { place.Layer("bg").Get().SetName("unused"); });
    Open(kSetup);
    SolvePicturePuzzle(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// Before a piece is laid, every picture shows the outline of each of its slots, so that its three by two grid reads
// on the faded picture, dark as it is. Along the straight parts of the seams between slots that wait for a piece, the
// board is lighter than a little to either side.
TEST_F(PicturePuzzleTest, EveryEmptySlotShowsItsOutlineBeforeAPieceIsLaid)
{
    Open(kSetup);
    const GameRunner::Picture picture = Look("picture_puzzle-slots");
    // The pictures are 240 x 180, from (52, 56) at steps of 268, in slots of 80 x 90 whose knobs stand at the middle
    // of their edges.
    constexpr CPoint kSlot(80, 90);
    const auto lightness = [&](CPoint at) {
        at += player.Game().GetOrigin();
        return Lightness(picture.At(at.x, at.y));
    };
    std::vector<float> contrasts;
    const auto& pictures = player.Game<CMiniGamePicturePuzzle>().GetPictures();
    for (size_t index = 0; index < pictures.size(); ++index)
    {
        const CPoint origin(52 + int32_t(index) * 268, 56);
        for (const CPicturePuzzlePiece& piece : pictures[index].pieces)
        {
            if (piece.GetKind() != CPicturePuzzlePiece::Kind::Piece || !piece.movable)
                continue;
            const CPoint corner = origin + CPoint((piece.GetHome().x - origin.x) / kSlot.x * kSlot.x,
                                                  (piece.GetHome().y - origin.y) / kSlot.y * kSlot.y);
            for (const int32_t along : {8, 16, 24, 56, 64, 72})
            {
                // The top and bottom edges inside the picture, then the left and right ones.
                for (const int32_t y : {0, kSlot.y})
                {
                    if (corner.y + y > origin.y && corner.y + y < origin.y + 180)
                    {
                        const CPoint at = corner + CPoint(along, y);
                        contrasts.push_back(lightness(at) -
                                            std::max(lightness(at - CPoint(0, 5)), lightness(at + CPoint(0, 5))));
                    }
                }
                for (const int32_t x : {0, kSlot.x})
                {
                    if (corner.x + x > origin.x && corner.x + x < origin.x + 240)
                    {
                        const CPoint at = corner + CPoint(x, along * kSlot.y / kSlot.x);
                        contrasts.push_back(lightness(at) -
                                            std::max(lightness(at - CPoint(5, 0)), lightness(at + CPoint(5, 0))));
                    }
                }
            }
        }
    }
    ASSERT_FALSE(contrasts.empty());
    std::ranges::nth_element(contrasts, contrasts.begin() + std::ssize(contrasts) / 4);
    EXPECT_GT(contrasts[contrasts.size() / 4], 15) << "at a quarter of the points";
}
