#include "engine/geometry/random.h"
#include "game/minigames/fifteen.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/fifteen.h"

using namespace Engine;
using namespace Testing;

namespace
{

const MiniGameSetup kSetup = {.className = "CMiniGameFifteen", .placeFile = "place/chapter1/puzzle-fifteen.place"};

class FifteenTest : public MiniGameTest
{
};

/// Puts a spline object over the same box, which has no pictures, in the place of the layer's object at `index`.
void ReplaceWithOutline(Authoring::CPlaceWriter& place, std::string_view layer, size_t index)
{
    PlaceSDK::CPlaceObject& old = *place.Layer(layer).Get().GetObjects().at(index);
    const CRectF box = old.GetTransform().GetBounds();
    PlaceSDK::CPlaceObject& outline =
        place.Layer("spare")
            .Spline(old.GetName(),
                    Authoring::MakePolyline(
                        {box.TopLeft(), {box.right, box.top}, box.BottomRight(), {box.left, box.bottom}}, true))
            .Get();
    old.Detach();
    place.Layer(layer).Get().AddObject(outline, static_cast<int>(index));
}

} // namespace

TEST_F(FifteenTest, IsWonWithShortAndLongTicks)
{
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        Open(kSetup);
        Look("fifteen");
        player.tick = tick;
        SolveFifteen(player);
        Look("fifteen-won");
        EXPECT_EQ(Finish(), Outcome::Won);
    }
}

TEST_F(FifteenTest, CanBeClosedAndSkipped)
{
    Open(kSetup);
    ExpectCloseAndSkipToWork();
}

TEST_F(FifteenTest, ACellDroppedBeforeHalfWayGoesBack)
{
    Open(kSetup);
    player.Wait(1.1);
    const auto& fifteen = player.Game<CMiniGameFifteen>();
    const int gap = fifteen.GetOrder().FindCell(FifteenOrder::kEmptyCell);
    const int source = gap ^ 1;
    const CVector2 from = fifteen.GetPositionCenter(source);
    const CVector2 way = fifteen.GetPositionCenter(gap) - from;

    player.Drag(CPoint::FromVector2(from), CPoint::FromVector2(from + way * 0.4f));
    EXPECT_EQ(fifteen.GetOrder().GetCellAt(gap), FifteenOrder::kEmptyCell);
    player.Drag(CPoint::FromVector2(from), CPoint::FromVector2(from + way * 3.0f));
    EXPECT_EQ(fifteen.GetOrder().GetCellAt(source), FifteenOrder::kEmptyCell);
}

TEST_F(FifteenTest, RingsThatCannotTurnLeaveOnlyCloseAndSkip)
{
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        for (PlaceSDK::CPlaceObject* ring : place.Layer("circles").Get().GetObjects())
            Authoring::Detail::SetProperty(ring->GetProperties(), "Rotate", false);
    });
    Open(kSetup);
    const auto& fifteen = player.Game<CMiniGameFifteen>();
    SlideFifteenCellsHome(player);
    const CFifteenCirclePart& outer = fifteen.GetCircleParts().front();
    const float reach = outer.GetOuterRadius() - 12;
    player.Drag(CPoint::FromVector2(outer.GetCenter() + CVector2(reach, 0)),
                CPoint::FromVector2(outer.GetCenter() + CVector2(0, reach)));
    player.Wait(5);
    Look("fifteen-still-rings");
    EXPECT_TRUE(std::ranges::all_of(fifteen.GetCircleParts(), [](const CFifteenCirclePart& ring) {
        return ring.IsFixed() && ring.GetAngle() == 0;
    }));
    EXPECT_FALSE(fifteen.IsCompleted());
    ExpectCloseAndSkipToWork();
}

TEST_F(FifteenTest, PlaysCellsAndRingsOfOtherKindsAndNoRingsAtAll)
{
    const auto intact = package.files;
    EditPlace(kSetup.placeFile, [](Authoring::CPlaceWriter& place) {
        ReplaceWithOutline(place, "cells", 0);
        ReplaceWithOutline(place, "circles", place.Layer("circles").Get().GetObjects().size() - 1);
    });
    Open(kSetup);
    SlideFifteenCellsHome(player);
    player.Wait(2);
    Look("fifteen-unseen");
    EXPECT_FALSE(player.Game<CMiniGameFifteen>().IsCompleted());
    ExpectCloseAndSkipToWork();

    package.files = intact;
    ShortenLayer(kSetup.placeFile, "circles", 0);
    Open(kSetup);
    SlideFifteenCellsHome(player);
    player.Wait(2);
    EXPECT_FALSE(player.Game<CMiniGameFifteen>().IsCompleted());
    ExpectCloseAndSkipToWork();
}

TEST_F(FifteenTest, RefusesFourteenCells)
{
    ShortenLayer(kSetup.placeFile, "cells", 14);
    EXPECT_THAT([&] { Open(kSetup); }, testing::ThrowsMessage<CException>(testing::HasSubstr("'cells'")));
}

TEST(FifteenOrder, EveryShuffleCanBeSolved)
{
    // With the gap moved into the last corner, an order can be sorted exactly when an even number of exchanges does it.
    const auto canBeSorted = [](FifteenOrder order) {
        for (int gap = order.FindCell(FifteenOrder::kEmptyCell); gap != FifteenOrder::kEmptyCell;)
        {
            const int next = gap % 4 < 3 ? gap + 1 : gap + 4;
            order.Swap(std::exchange(gap, next), next);
        }
        bool even = true;
        for (int cell = 0; cell < FifteenOrder::kEmptyCell; ++cell)
            if (order.GetCellAt(cell) != cell)
            {
                order.Swap(cell, order.FindCell(cell));
                even = !even;
            }
        return even;
    };

    // The one cell without a home in the second set lies next to the gap, which gives no further freedom.
    for (const auto& [homes, needsEven] : {std::pair(0x7FFF, true), {0x3FFF, true}, {0x5FFF, false}, {0x0660, false}})
    {
        int odd = 0;
        for (uint32_t seed = 0; seed < 300; ++seed)
        {
            CRandom random(seed);
            FifteenOrder order(homes);
            order.Shuffle(random);
            odd += !canBeSorted(order);
        }
        EXPECT_EQ(odd == 0, needsEven) << homes;
    }
}
