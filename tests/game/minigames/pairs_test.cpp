#include "game/minigames/pairs.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/pairs.h"

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGamePairs", .placeFile = "place/chapter6/puzzle-pairs.place"};

class PairsTest : public MiniGameTest
{
protected:
    /// Clicks the two cards of the pair, and says how many pairs have been found.
    int PickThePair()
    {
        const auto& pairs = player.Game<CMiniGamePairs>();
        for (int index = 0; const auto& card : pairs.GetCards())
            if (pairs.IsInPair(index++))
                player.Click(card.position);
        return pairs.GetFoundCount();
    }
};

} // namespace

TEST_F(PairsTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        Look("pairs");
        player.tick = tick;
        SolvePairs(player);
        Look("pairs-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(PairsTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

TEST_F(PairsTest, ADealCountsOnceAndOnlyForItsPair)
{
    Open(kSetup);
    const auto& pairs = player.Game<CMiniGamePairs>();
    std::vector<CPoint> pair, others;
    for (int index = 0; const auto& card : pairs.GetCards())
        (pairs.IsInPair(index++) ? pair : others).push_back(card.position);

    for (const CPoint card : {pair[0], pair[0], pair[1], others[0], others[1], pair[0]})
        player.Click(card);
    EXPECT_EQ(pairs.GetFoundCount(), 0);

    for (const CPoint card : {pair[0], pair[1], pair[1], pair[0], pair[1]})
        player.Click(card);
    EXPECT_EQ(pairs.GetFoundCount(), 1);
}

TEST_F(PairsTest, RefusesASingleCard)
{
    Tune("place_chapter6_puzzle-pairs_place_num_x", "1");
    Tune("place_chapter6_puzzle-pairs_place_num_y", "1");
    EXPECT_THAT([&] { Open(kSetup); }, testing::ThrowsMessage<CException>(testing::HasSubstr("num_x")));
}

TEST_F(PairsTest, NamesTheLayerThatIsShort)
{
    const auto intact = package.files;
    for (const char* layer : {"field", "sprites", "bg"})
    {
        package.files = intact;
        ShortenLayer(kSetup.placeFile, layer, 0);
        EXPECT_THAT([&] { Open(kSetup); },
                    testing::ThrowsMessage<CException>(testing::HasSubstr(FormatString("'%s'", layer).c_str())));
    }
}

TEST_F(PairsTest, ACardIsPickedByItsOutlineAloneWhateverItsKind)
{
    const auto intact = package.files;
    const struct
    {
        const char* card;
        std::function<void(PlaceSDK::CPlaceObject&)> edit;
        int found;
    } cases[] = {
        {"without an outline", [](PlaceSDK::CPlaceObject& card) { card.SetSpline(CSpline()); }, 0},
        {"without a picture",
         [](PlaceSDK::CPlaceObject& card) { static_cast<PlaceSDK::CPlaceSpriteObject&>(card).SetSprite(nullptr); }, 1},
    };
    for (const auto& [card, edit, found] : cases)
    {
        package.files = intact;
        EditPlace(kSetup.placeFile, [&](Authoring::CPlaceWriter& place) { edit(place.Object("moth").Get()); });
        Open(kSetup);
        EXPECT_EQ(PickThePair(), found) << "A card " << card;
    }
    ExpectCloseAndSkipToWork();
}
