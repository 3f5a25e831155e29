#include "engine/controls/base_control.h"
#include "engine/core/color.h"
#include "game/common/puzzle_static.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/pairs.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/pairs.h"

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGamePairs", .placeFile = "place/chapter6/puzzle-pairs.place"};
/// With the frame of the Library, which counts the pairs.
const MiniGameSetup kLibrarySetup = {.className = "CMiniGamePairs",
                                     .placeFile = "place/chapter6/puzzle-pairs.place",
                                     .menuPlaceFile = "place/chapter6/menu-pairs.place"};

constexpr uint32_t kGreen = PackRGBA(0, 255, 0, 255);
constexpr uint32_t kRed = PackRGBA(255, 0, 0, 255);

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

    /// Where the two cards of the pair lie, and one card that is not in it.
    struct Deal
    {
        CPoint pair[2];
        int other = -1;
    };
    Deal Dealt() const
    {
        const auto& pairs = player.Game<CMiniGamePairs>();
        Deal deal;
        for (int index = 0, found = 0; const auto& card : pairs.GetCards())
        {
            if (pairs.IsInPair(index))
                deal.pair[found++] = card.position;
            else if (deal.other < 0)
                deal.other = index;
            ++index;
        }
        return deal;
    }
    const CMiniGamePairs::CPairsCard& Card(int index) const { return player.Game<CMiniGamePairs>().GetCards()[index]; }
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

TEST_F(PairsTest, TheFrameCountsThePairsFoundAndASlipKeepsThem)
{
    Open(kLibrarySetup);
    const auto& pairs = player.Game<CMiniGamePairs>();
    const auto counter = [&] {
        return std::string(pairs.GetMenuDialog().GetChildByID(CountPlate::kID).GetText().c_str());
    };
    EXPECT_EQ(counter(), "0 of 5");
    EXPECT_EQ(PickThePair(), 1);
    EXPECT_EQ(counter(), "1 of 5");

    // A slip on the next deal drops the green moth, not the pair that was found.
    player.WaitUntil(
        [&] { return std::ranges::none_of(pairs.GetCards(), &CMiniGamePairs::CPairsCard::fadeOutRequested); });
    const Deal deal = Dealt();
    player.Click(deal.pair[0]);
    player.Click(Card(deal.other).position);
    EXPECT_EQ(pairs.GetFoundCount(), 1);
    EXPECT_EQ(counter(), "1 of 5");

    SolvePairs(player);
    EXPECT_EQ(counter(), "5 of 5");
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(PairsTest, AMothOutsideThePairShakesOffAClickAndIsNeverPicked)
{
    Open(kSetup);
    const auto& pairs = player.Game<CMiniGamePairs>();
    const Deal deal = Dealt();
    const CPoint other = Card(deal.other).position;

    // Clicked first, it darkens and shakes at once, and stays white; the two red moths then make the pair.
    player.Click(other);
    EXPECT_EQ(Card(deal.other).tint, kPackedWhite);
    EXPECT_GT(Card(deal.other).refusal, 0);
    EXPECT_NE(Card(deal.other).GetDrawnTint(), kPackedWhite);
    player.Wait(2.5);
    EXPECT_EQ(Card(deal.other).GetDrawnTint(), kPackedWhite);
    EXPECT_EQ(Card(deal.other).GetShake(), 0);

    // Clicked second, it drops the green moth as well; a second click on the green one drops it with the same shake.
    const auto tints = [&] {
        std::vector<uint32_t> tints;
        for (int index = 0; const auto& card : pairs.GetCards())
            if (pairs.IsInPair(index++))
                tints.push_back(card.tint);
        return tints;
    };
    player.Click(deal.pair[0]);
    EXPECT_EQ(tints(), (std::vector{kGreen, kRed}));
    player.Click(other);
    EXPECT_EQ(tints(), (std::vector{kRed, kRed}));
    EXPECT_GT(Card(deal.other).refusal, 0);
    player.Wait(2.5);
    player.Click(deal.pair[0]);
    player.Click(deal.pair[0]);
    EXPECT_EQ(tints(), (std::vector{kRed, kRed}));
    const auto& letGo = *std::ranges::find(pairs.GetCards(), deal.pair[0], &CMiniGamePairs::CPairsCard::position);
    EXPECT_GT(letGo.refusal, 0);
    EXPECT_NE(letGo.GetDrawnTint(), kRed);
    EXPECT_EQ(Card(deal.other).refusal, 0);
    EXPECT_EQ(pairs.GetFoundCount(), 0);
    player.Wait(2.5);

    player.Click(other);
    player.Click(deal.pair[1]);
    player.Click(deal.pair[0]);
    EXPECT_EQ(pairs.GetFoundCount(), 1);
}

namespace
{

/// Of a packed colour, red in the lowest byte, as a screen shows it: from 0 to 1.
double Luminance(uint32_t packed)
{
    const auto linear = [&](int shift) {
        const double channel = double((packed >> shift) & 0xFF) / 255;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(0) + 0.7152 * linear(8) + 0.0722 * linear(16);
}

double Contrast(uint32_t one, uint32_t other)
{
    const auto [dark, light] = std::minmax({Luminance(one), Luminance(other)});
    return (light + 0.05) / (dark + 0.05);
}

} // namespace

// A slip is still to be seen when the player looks back at the moth a second later, and the line says what it was
// until the pair is found; a right pick is answered by its green alone, and a let-go of it by a shake.
TEST_F(PairsTest, AWhiteMothClickedStaysDarkForASecondAndTheLineSaysWhy)
{
    const std::string said = "That moth is white: only the two red ones\nmake the pair. Click one, then the other.";
    enum class Move
    {
        White,
        Red,
        LetGoOfTheGreen,
        WhiteThenThePair,
        SkipThenThePair,
    };
    const struct
    {
        const char* name;
        Move move;
    } kMoves[] = {
        {"a white moth", Move::White},
        {"a red one", Move::Red},
        {"the green one let go", Move::LetGoOfTheGreen},
        {"a white one, and then the pair", Move::WhiteThenThePair},
        {"the Skip while it fills, and then the pair", Move::SkipThenThePair},
    };
    Tune("skip_charge_in_minigame_time", "20.0");
    for (const auto& row : kMoves)
    {
        SCOPED_TRACE(row.name);
        Open(kLibrarySetup);
        const auto& pairs = player.Game<CMiniGamePairs>();
        const CPuzzleStatic* line = player.Game().GetMenuDialog().FindGoalLine();
        ASSERT_NE(line, nullptr);
        const auto shown = [&] { return std::string(line->GetText().c_str()); };
        const std::string goal = shown();
        const Deal deal = Dealt();
        const bool slip = row.move == Move::White || row.move == Move::WhiteThenThePair;
        if (row.move == Move::SkipThenThePair)
        {
            // The Skip's words say how long it has to fill, which a pair found does not change.
            player.ClickMenu(CMiniGameMenuDlg::kSkipID);
            const std::string skipWords = shown();
            ASSERT_NE(skipWords, goal);
            ASSERT_EQ(PickThePair(), 1);
            EXPECT_THAT(shown(), testing::StartsWith("The Skip is still filling"));
            continue;
        }
        if (row.move == Move::LetGoOfTheGreen)
            player.Click(deal.pair[0]);
        player.Click(slip ? Card(deal.other).position : deal.pair[0]);
        EXPECT_EQ(shown(), slip ? said : goal);

        if (row.move == Move::WhiteThenThePair)
        {
            // The advice is over once it has been taken, and the new deal has no slip in it.
            ASSERT_EQ(PickThePair(), 1);
            EXPECT_EQ(shown(), goal);
            player.WaitUntil(
                [&] { return std::ranges::none_of(pairs.GetCards(), &CMiniGamePairs::CPairsCard::fadeOutRequested); });
            for (const auto& card : pairs.GetCards())
                EXPECT_EQ(card.refusal, 0);
            continue;
        }

        player.Wait(1);
        if (row.move == Move::LetGoOfTheGreen)
        {
            // A let-go only shakes: a second on, the moth is its red again, not dark like a slip.
            const auto& letGo =
                *std::ranges::find(pairs.GetCards(), deal.pair[0], &CMiniGamePairs::CPairsCard::position);
            EXPECT_EQ(letGo.GetDrawnTint(), kRed);
        }
        if (row.move == Move::White)
        {
            Look("pairs-slip");
            EXPECT_LT(Luminance(Card(deal.other).GetDrawnTint()), Luminance(kPackedWhite) / 4);
            EXPECT_EQ(shown(), said);
            player.WaitUntil([&] { return shown() == goal; }, 10);
            EXPECT_EQ(Card(deal.other).GetDrawnTint(), kPackedWhite);
        }
        EXPECT_EQ(shown(), goal);
    }
}

// The found pair is the result: once the last is found the other moths leave the page to it, and each of the two
// stands out from the velvet by three times its light at least, as a drawn sign has to.
TEST_F(PairsTest, TheLastPairStandsAloneOnThePageAtTheWinInColoursThatReadOnTheVelvet)
{
    Open(kLibrarySetup);
    const auto& pairs = player.Game<CMiniGamePairs>();
    const auto isDealt = [&] {
        return std::ranges::none_of(pairs.GetCards(), &CMiniGamePairs::CPairsCard::fadeOutRequested);
    };
    // A second after the deal the moths have faded in, and the step that finds a pair begins to fade it with the rest,
    // the last pair too. In long frames the clicks take that long, as a player's do at any frame rate.
    player.tick = MiniGamePlayer::kLongTick;
    // The last pair is picked the other way round from the others: the upper moth first, so that the step reaches the
    // lower one after it has found the pair.
    for (int found = 1; found <= 5; ++found)
    {
        const Deal deal = Dealt();
        player.Click(deal.pair[found == 5 ? 1 : 0]);
        player.Click(deal.pair[found == 5 ? 0 : 1]);
        ASSERT_EQ(pairs.GetFoundCount(), found);
        if (found < 5)
            player.WaitUntil(isDealt);
    }
    ASSERT_TRUE(pairs.IsCompleted());
    player.Wait(1.1);
    const GameRunner::Picture picture = Look("pairs-won-alone");
    ASSERT_TRUE(player.IsRunning());

    const CPoint origin = pairs.GetOrigin();
    std::vector<uint32_t> velvet;
    std::vector<int> pair;
    for (int index = 0; const auto& card : pairs.GetCards())
    {
        if (pairs.IsInPair(index))
        {
            pair.push_back(index);
            EXPECT_EQ(card.level.Get(), 1) << "card " << index;
        }
        else
        {
            EXPECT_EQ(card.level.Get(), 0) << "card " << index;
            velvet.push_back(picture.At(origin.x + card.position.x, origin.y + card.position.y));
        }
        ++index;
    }
    ASSERT_EQ(pair.size(), 2u);
    const uint32_t page = velvet[velvet.size() / 2];

    for (const int index : pair)
    {
        // Its wings, at least a few hundred pixels of them.
        const CPoint at = origin + Card(index).position;
        int reading = 0;
        for (int y = at.y - 30; y <= at.y + 30; ++y)
            for (int x = at.x - 30; x <= at.x + 30; ++x)
                reading += Contrast(picture.At(x, y), page) >= 3;
        EXPECT_GT(reading, 300) << (Card(index).tint == kGreen ? "the green moth" : "the blue moth");
    }
    EXPECT_EQ(Finish(), Outcome::Won);
}

namespace
{

/// The most that one channel of the two colours differs by.
int ChannelsApart(uint32_t one, uint32_t other)
{
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF)));
    return most;
}

} // namespace

// The caption of the win stands in the middle of the page for seconds; the found pair is the result, and the caption
// must not hide it. Each deal here is the last: while the caption stands, the moths of the pair look as they do once
// it has gone.
TEST_F(PairsTest, TheCaptionOfTheWinLeavesTheLastPairInSight)
{
    Tune("place_chapter6_puzzle-pairs_place_iterations", "1");
    for (uint32_t seed = 1; seed <= 8; ++seed)
    {
        SCOPED_TRACE(seed);
        MiniGameSetup setup = kLibrarySetup;
        setup.seed = seed;
        Open(setup);
        const auto& pairs = player.Game<CMiniGamePairs>();
        const Deal deal = Dealt();
        player.Click(deal.pair[0]);
        player.Click(deal.pair[1]);
        ASSERT_TRUE(pairs.IsCompleted());

        player.WaitUntil([&] { return pairs.GetCaptionAlpha() == 1; });
        const GameRunner::Picture captioned = Look(fmt::format("pairs-caption-{}", seed));
        player.WaitUntil([&] { return pairs.GetCaptionAlpha() == 0; });
        player.Wait(0.2);
        ASSERT_EQ(pairs.GetFrameAlpha(), 1);
        const GameRunner::Picture uncovered = Look(fmt::format("pairs-uncovered-{}", seed));

        for (const CPoint card : deal.pair)
        {
            const CPoint at = pairs.GetOrigin() + card;
            int changed = 0;
            for (int y = at.y - 40; y <= at.y + 40; ++y)
                for (int x = at.x - 40; x <= at.x + 40; ++x)
                    changed += ChannelsApart(captioned.At(x, y), uncovered.At(x, y)) > 24;
            EXPECT_EQ(changed, 0) << "the moth at " << card.x << ", " << card.y;
        }
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

// The next deal comes in under the pointer. A burst of clicks made as the last pair fades reaches the game one change
// a frame, and in slow frames most of it is read only once the cards have been dealt again: none of it picks or
// refuses a card of the new deal, not even its last press, held down as the cards come in.
TEST_F(PairsTest, ABurstOfClicksAsAPairFadesIsNoPickInTheNextDeal)
{
    for (const bool lastHeld : {false, true})
    {
        SCOPED_TRACE(lastHeld ? "the last press held" : "every press let go of");
        Open(kSetup);
        const auto& pairs = player.Game<CMiniGamePairs>();
        const std::vector<CMiniGamePairs::CPairsCard>& cards = pairs.GetCards();
        std::vector<CPoint> before;
        for (const auto& card : cards)
            before.push_back(card.position);
        ASSERT_EQ(PickThePair(), 1);

        player.tick = MiniGamePlayer::kLongTick;
        player.atOnce = true;
        for (const CPoint at : before)
        {
            player.MoveTo(at);
            player.Press();
            if (!lastHeld || at != before.back())
                player.Release();
        }
        player.atOnce = false;
        // Read here a change a frame, as the gesture's end would, watching the cards from the new deal on.
        const auto tints = [&] {
            std::vector<uint32_t> drawn;
            for (const auto& card : cards)
                drawn.push_back(card.GetDrawnTint());
            return drawn;
        };
        std::optional<std::vector<uint32_t>> dealt;
        for (int frame = 0; frame < 2 * std::ssize(before) + 10; ++frame)
        {
            player.Runner().Tick(player.tick);
            if (!dealt && cards.front().position != before.front())
                dealt = tints();
            if (!dealt)
                continue;
            ASSERT_TRUE(std::ranges::none_of(cards, [](const auto& card) { return card.refusal > 0; })) << frame;
            ASSERT_EQ(tints(), *dealt) << frame;
        }
        ASSERT_TRUE(dealt) << "No new deal";
        EXPECT_EQ(pairs.GetFoundCount(), 1);
        if (lastHeld)
            player.Release();
    }
}
