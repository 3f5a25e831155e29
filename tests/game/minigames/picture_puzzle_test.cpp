#include "game/minigames/picture_puzzle.h"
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

TEST_F(PicturePuzzleTest, APieceSnapsBelowAHundredPixels)
{
    Open(kSetup);
    const auto& pieces = player.Game<CMiniGamePicturePuzzle>().GetPictures().back().pieces;
    const CPicturePuzzlePiece& fixed = pieces[2];
    player.Drag(fixed.GetHome(), {400, 300});
    EXPECT_EQ(fixed.position, fixed.GetHome());

    const CPicturePuzzlePiece& piece = pieces[6];
    player.Drag(piece.position, piece.GetHome() + CPoint(0, 100));
    EXPECT_EQ(piece.position, piece.GetHome() + CPoint(0, 100));
    player.Drag(piece.position, piece.GetHome() + CPoint(0, 99));
    EXPECT_EQ(piece.position, piece.GetHome());
    EXPECT_FALSE(piece.movable);
    EXPECT_FALSE(pieces.back().movable) << "The items wait for all pieces";
    Look("picture_puzzle");
}

TEST_F(PicturePuzzleTest, AnItemGoesOnlyIntoItsOwnPictureAndOnlyOnce)
{
    Open(kSetup);
    AssemblePictures(player);
    const auto& pictures = player.Game<CMiniGamePicturePuzzle>().GetPictures();
    const CPicturePuzzlePiece& item = pictures[0].pieces.back();
    player.Drag(item.position, pictures[1].itemPlace);
    EXPECT_EQ(item.position, item.GetHome());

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
