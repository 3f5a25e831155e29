#include "engine/core/format.h"
#include "game/minigames/count_plate.h"
#include "game/minigames/garden.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "sdk/place/place_sprite_node.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/garden.h"

#include <map>
#include <numbers>

using namespace Engine;
using namespace Testing;

namespace
{

class GardenTest : public MiniGameTest
{
protected:
    CMiniGameGarden& Puzzle() const { return player.Game<CMiniGameGarden>(); }

    /// Gathers what the panel asks for until it asks for butterflies; the first of those still to catch.
    const CGardenObject& GatherUntilButterfliesAreWanted()
    {
        const auto wanted = [&] {
            return std::ranges::find_if(Puzzle().GetItems(), [&](const auto& item) {
                return item->GetGroup() == Puzzle().GetWantedGroup() && !item->IsCollected();
            });
        };
        player.WaitUntil([&] {
            if (dynamic_cast<const CGardenButterfly*>(wanted()->get()))
                return true;
            player.Click(CPoint::FromVector2((*wanted())->GetPosition()));
            return false;
        });
        return **wanted();
    }

    MiniGameSetup setup{.className = "CMiniGameGarden",
                        .placeFile = "place/chapter2/puzzle-garden.place",
                        .menuPlaceFile = "place/chapter2/menu-garden.place",
                        .hintTextID = "HINT_PUZZLE_GARDEN"};
};

} // namespace

TEST_F(GardenTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveGarden(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// A click answers at once: the panel's number of its kind falls with it, and the frame's plate counts a kind as its
// last item is clicked, while the item still flies to the panel. The panel then asks for the next kind, with its
// number.
TEST_F(GardenTest, ThePanelAndTheFrameCountEachClickAtOnce)
{
    Open(setup);
    player.atOnce = true;
    const auto counter = [&] {
        return std::string(Puzzle().GetMenuDialog().GetChildByID(CountPlate::kID).GetText().c_str());
    };
    // Acorns, flowers, snails, mushrooms and two colours of butterflies.
    EXPECT_EQ(counter(), "0 of 6 kinds");
    const int first = Puzzle().GetWantedGroup();
    std::vector<const CGardenObject*> kind;
    for (const auto& item : Puzzle().GetItems())
        if (item->GetGroup() == first)
            kind.push_back(item.get());
    ASSERT_GE(kind.size(), 3u);
    EXPECT_EQ(Puzzle().GetPanelCount(), static_cast<int>(kind.size()));
    for (size_t clicked = 1; clicked <= kind.size(); ++clicked)
    {
        const CGardenObject& item = *kind[clicked - 1];
        player.Click(CPoint::FromVector2(item.GetPosition()));
        ASSERT_TRUE(item.IsCollected() && !item.IsDone()) << "item " << clicked;
        EXPECT_EQ(counter(), clicked == kind.size() ? "1 of 6 kinds" : "0 of 6 kinds") << "after click " << clicked;
        if (clicked == kind.size())
            break;
        EXPECT_EQ(Puzzle().GetPanelCount(), static_cast<int>(kind.size() - clicked)) << "after click " << clicked;
        EXPECT_EQ(Puzzle().GetWantedGroup(), first) << "after click " << clicked;
    }
    Look("garden-one-kind-counted");
    EXPECT_FALSE(kind.back()->IsDone());
    EXPECT_NE(Puzzle().GetWantedGroup(), first);
    EXPECT_GT(Puzzle().GetPanelCount(), 0);
    // The last of the kind flies in under the next kind's picture, which it does not cover as it lands.
    const CGardenObject& last = *kind.back();
    const CVector2 landing(754, 280);
    player.atOnce = false;
    player.WaitUntil([&] { return (last.GetPosition() - landing).Length() < 4 || last.IsDone(); });
    ASSERT_FALSE(last.IsDone());
    const GameRunner::Picture landingNow = Look("garden-landing");
    player.WaitUntil([&] { return last.IsDone(); });
    const GameRunner::Picture landed = Look("garden-landed");
    const CPoint origin = player.Game().GetOrigin();
    EXPECT_TRUE(SameColor(landingNow.At(origin.x + 754, origin.y + 280), landed.At(origin.x + 754, origin.y + 280), 8));
    SolveGarden(player);
    EXPECT_EQ(counter(), "6 of 6 kinds");
    EXPECT_EQ(Finish(), Outcome::Won);
}

// The last click wins the garden, while the last thing still flies to the panel: the praise comes with it, and a
// Close pressed at once, as the frame's plate reads every kind, neither loses the win nor cuts the praise short.
TEST_F(GardenTest, IsWonAtTheLastClickThoughTheFrameIsClosedAtOnce)
{
    Open(setup);
    player.atOnce = true;
    const auto left = [&] {
        return std::ranges::count_if(Puzzle().GetItems(), [](const auto& item) { return !item->IsCollected(); });
    };
    // Null while the panel asks for a kind that has none left to click.
    const auto wanted = [&]() -> const CGardenObject* {
        const auto found = std::ranges::find_if(Puzzle().GetItems(), [&](const auto& item) {
            return item->GetGroup() == Puzzle().GetWantedGroup() && !item->IsCollected();
        });
        return found == Puzzle().GetItems().end() ? nullptr : found->get();
    };
    player.WaitUntil(
        [&] {
            if (left() == 1 && wanted())
                return true;
            if (wanted())
                player.Click(CPoint::FromVector2(wanted()->GetPosition()));
            return false;
        },
        120);
    const CGardenObject& last = *wanted();
    // The hand goes on to Close as fast as it can.
    const CRect close = Puzzle().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kCloseID).GetRect();
    player.MoveTo(CPoint::FromVector2(last.GetPosition()));
    player.Press();
    player.Release();
    player.MoveTo(CPoint::FromVector2(close.ToRectF().Center()));
    player.Press();
    player.Release();
    player.EndGesture();
    ASSERT_TRUE(last.IsCollected());
    EXPECT_FALSE(last.IsDone());
    EXPECT_TRUE(Puzzle().IsCompleted());
    EXPECT_EQ(Puzzle().GetCaptionText(), game.App().GetString("MINIGAME_PUZZLE_COMPLETE"));
    // The praise comes in full over the open frame.
    player.WaitUntil([&] { return Puzzle().GetCaptionAlpha() >= 0.99f || Puzzle().GetFrameAlpha() < 1; });
    EXPECT_EQ(Puzzle().GetFrameAlpha(), 1);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(GardenTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

TEST_F(GardenTest, OnlyTheWantedKindIsGatheredAndItFliesToThePanel)
{
    Open(setup);
    const auto find = [&](bool wanted) -> const CGardenObject& {
        return **std::ranges::find_if(Puzzle().GetItems(), [&](const auto& item) {
            return (item->GetGroup() == Puzzle().GetWantedGroup()) == wanted;
        });
    };
    const CGardenObject& other = find(false);
    player.Click(CPoint::FromVector2(other.GetPosition()));
    EXPECT_FALSE(other.IsCollected());

    const CGardenObject& item = find(true);
    player.Click(CPoint::FromVector2(item.GetPosition()));
    player.Wait(0.5);
    Look("garden");
    EXPECT_TRUE(item.IsCollected() && !item.IsDone());
    player.Wait(0.6);
    EXPECT_TRUE(item.IsDone());
    // The middle of the left edge of the panel: 754, 250 + 60 / 2.
    EXPECT_LT((item.GetPosition() - CVector2(754, 280)).Length(), 0.5f);

    SolveGarden(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(GardenTest, AButterflyOfAnotherKindFleesToAPerchWithinASecond)
{
    Open(setup);
    const CMiniGameGarden::Items& items = Puzzle().GetItems();
    const bool lastIsWanted = items.back()->GetGroup() == Puzzle().GetWantedGroup();
    const CGardenObject& butterfly = *items[items.size() - (lastIsWanted ? 4 : 1)];
    player.Click(CPoint::FromVector2(butterfly.GetPosition()));
    player.Wait(1);
    EXPECT_FALSE(butterfly.IsCollected());
    EXPECT_TRUE(std::ranges::any_of(items, [&](const auto& perch) {
        return perch.get() != &butterfly && (perch->GetPosition() - butterfly.GetPosition()).Length() < 1;
    }));
}

// Butterflies settle on the very middles of the things to gather, where a player clicks them.
TEST_F(GardenTest, AWantedThingThatAButterflyOfAnotherKindSitsOnIsGatheredAndTheButterflyFlies)
{
    Open(setup);
    const CMiniGameGarden::Items& items = Puzzle().GetItems();
    const auto isButterfly = [](const auto& item) { return dynamic_cast<const CGardenButterfly*>(item.get()); };
    const CGardenObject* thing = nullptr;
    const CGardenObject* sitter = nullptr;
    player.WaitUntil(
        [&] {
            for (const auto& item : items)
            {
                if (isButterfly(item) || item->GetGroup() != Puzzle().GetWantedGroup() || item->IsCollected())
                    continue;
                for (const auto& butterfly : items)
                {
                    if (isButterfly(butterfly) && butterfly->GetGroup() != item->GetGroup() &&
                        butterfly->GetWingSpread() < 1 && butterfly->HitTest(item->GetPosition()))
                    {
                        thing = item.get();
                        sitter = butterfly.get();
                        return true;
                    }
                }
            }
            // Gather a butterfly that is wanted, so that a kind of thing comes next.
            const auto wanted = std::ranges::find_if(items, [&](const auto& item) {
                return item->GetGroup() == Puzzle().GetWantedGroup() && !item->IsCollected();
            });
            if (wanted != items.end() && isButterfly(*wanted))
                player.Click(CPoint::FromVector2((*wanted)->GetPosition()));
            return false;
        },
        120);
    ASSERT_NE(thing, nullptr);
    player.Click(CPoint::FromVector2(thing->GetPosition()));
    player.Wait(0.1);
    EXPECT_TRUE(thing->IsCollected());
    // It is on the wing, though it may come back to the same perch.
    EXPECT_EQ(sitter->GetWingSpread(), 1);
}

// Seen in a still picture, a resting butterfly differs from one on the wing: its wings are closed from a little after
// it settles until a little before it takes off.
TEST_F(GardenTest, AButterflyClosesItsWingsOnlyWhileItRests)
{
    Open(setup);
    struct Seen
    {
        CVector2 at;
        bool closed = false;
    };
    std::map<const CGardenObject*, Seen> last;
    int closedWhileMoving = 0;
    int closed = 0;
    for (int look = 0; look < 400; ++look)
    {
        player.Wait(0.05);
        for (const auto& item : Puzzle().GetItems())
        {
            if (!dynamic_cast<const CGardenButterfly*>(item.get()))
                continue;
            const Seen now{item->GetPosition(), item->GetWingSpread() < 0.35f};
            if (const auto before = last.find(item.get()); before != last.end())
                closedWhileMoving += (before->second.closed || now.closed) && before->second.at != now.at;
            closed += now.closed;
            last[item.get()] = now;
        }
    }
    EXPECT_EQ(closedWhileMoving, 0);
    EXPECT_GT(closed, 100);
}

// Drawn, a resting butterfly's wings are folded to its body. Seen against the same spot once it has flown off, its
// picture covers the middle but nothing where the open wings reach, a quarter to nearly half its size out either side.
TEST_F(GardenTest, ARestingButterflyIsDrawnWithItsWingsFolded)
{
    Open(setup);
    const auto butterflies = [&] {
        std::vector<const CGardenObject*> found;
        for (const auto& item : Puzzle().GetItems())
            if (dynamic_cast<const CGardenButterfly*>(item.get()))
                found.push_back(item.get());
        return found;
    };
    const auto isClear = [&](CVector2 spot, float size, const CGardenObject* except) {
        return std::ranges::none_of(butterflies(), [&](const CGardenObject* other) {
            return other != except && (other->GetPosition() - spot).Length() < 1.5f * size;
        });
    };

    const CGardenObject* resting = nullptr;
    player.WaitUntil([&] {
        for (const CGardenObject* butterfly : butterflies())
            if (butterfly->GetWingSpread() < 0.35f &&
                isClear(butterfly->GetPosition(), butterfly->GetObject().GetBounds().Height(), butterfly))
                resting = butterfly;
        return resting != nullptr;
    });
    ASSERT_NE(resting, nullptr);
    const CVector2 spot = resting->GetPosition();
    const float turn = resting->GetRotation();
    const float size = resting->GetObject().GetBounds().Height();
    const GameRunner::Picture perched = Look("garden-resting-butterfly");
    player.WaitUntil([&] { return isClear(spot, size, nullptr); });
    ASSERT_TRUE(isClear(spot, size, nullptr));
    const GameRunner::Picture left = Look("garden-butterfly-flown");

    // Counts the pixels that differ in a band of the butterfly's own axes: across from `near` to `far` either side,
    // along from 0.4 of its size ahead to 0.3 behind.
    const CPoint origin = player.Game().GetOrigin();
    const auto differing = [&](float near, float far) {
        int count = 0;
        int total = 0;
        for (float across = -far; across <= far; across += 1)
            for (float along = -0.4f * size; along <= 0.3f * size; along += 1)
            {
                if (std::abs(across) < near)
                    continue;
                const CVector2 at = spot + CVector2(across * std::cos(turn) - along * std::sin(turn),
                                                    across * std::sin(turn) + along * std::cos(turn));
                const CPoint pixel = origin + CPoint::FromVector2(at);
                const uint32_t a = perched.At(pixel.x, pixel.y);
                const uint32_t b = left.At(pixel.x, pixel.y);
                bool changed = false;
                for (int channel = 0; channel < 3; ++channel)
                    changed |= std::abs(static_cast<int>((a >> (8 * channel)) & 0xff) -
                                        static_cast<int>((b >> (8 * channel)) & 0xff)) > 24;
                count += changed;
                ++total;
            }
        return static_cast<float>(count) / static_cast<float>(total);
    };
    EXPECT_GT(differing(0, 0.1f * size), 0.3f) << "The butterfly is not where it rested";
    EXPECT_LT(differing(0.22f * size, 0.45f * size), 0.02f) << "Its wings are drawn open";
}

// A butterfly is drawn turned, which the workspace's clip cannot cut: flying or perched, its wings stay inside it.
TEST_F(GardenTest, AButterflyKeepsItsWingsInsideTheWorkspace)
{
    Open(setup);
    const CRectF workspace = player.Place().FindLayer("workspace")->FindObject("rect")->GetBounds();
    int outside = 0;
    for (int look = 0; look < 600; ++look)
    {
        player.Wait(0.05);
        for (const auto& item : Puzzle().GetItems())
        {
            if (!dynamic_cast<const CGardenButterfly*>(item.get()) || item->IsCollected())
                continue;
            const CRectF bounds = item->GetObject().GetBounds();
            const float reach = std::min(bounds.Width(), bounds.Height()) * 0.707f;
            const CVector2 at = item->GetPosition();
            outside += at.x - reach < workspace.left || at.x + reach > workspace.right ||
                       at.y - reach < workspace.top || at.y + reach > workspace.bottom;
        }
    }
    EXPECT_EQ(outside, 0);
}

TEST_F(GardenTest, AButterflyWithAnOutlineIsCaughtWhereItHasFlown)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        for (const char* kind : {"moth", "moon-blue"})
        {
            for (int index = 0; index < 3; ++index)
            {
                const Authoring::PlainBuilder object = place.Object(FormatString("%s %d", kind, index));
                const CRectF bounds = object.Get().GetTransform().GetBounds();
                const CVector2 center = bounds.Center();
                // The picture keeps clear margins either side; the butterfly itself is as tall as it is wide.
                const float half = bounds.Height() / 2 + 10;
                object.Mask({center + CVector2(-half, -half), center + CVector2(half, -half),
                             center + CVector2(half, half), center + CVector2(-half, half)});
            }
        }
    });
    Open(setup);
    const CGardenObject& butterfly = GatherUntilButterfliesAreWanted();
    const CVector2 home = butterfly.GetObject().GetCenter();
    player.WaitUntil([&] { return (butterfly.GetPosition() - home).Length() > 150; });
    player.Click(CPoint::FromVector2(butterfly.GetPosition()));
    EXPECT_TRUE(butterfly.IsCollected());
}

TEST_F(GardenTest, PlaysItemsOfOtherKindsAnEmptyGroupAnEmptyWorkspaceAndNoBackground)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        place.Layer("bg").Get().SetName("unused");
        place.Object("rect").Box(0, 0, 0, 0);
        place.Layer("parts").Group("nothing");
        auto& group = static_cast<PlaceSDK::CPlaceGroupObject&>(*place.Layer("parts").Get().GetObjects().front());
        PlaceSDK::CPlaceObject& item = *group.GetChildren().front();
        const CRectF box = item.GetTransform().GetBounds();
        Authoring::GroupBuilder(group).Spline(
            item.GetName(),
            Authoring::MakePolyline({box.TopLeft(), {box.right, box.top}, box.BottomRight(), {box.left, box.bottom}},
                                    true));
        item.Detach();
    });
    Open(setup);
    Look("garden-odd");
    SolveGarden(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(GardenTest, RefusesButterfliesWithoutPartsAndAGardenWithoutItems)
{
    ShortenLayer(setup.placeFile, "parts", 0);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("butterflies need an item in layer 'parts' to fly to"));
    ShortenLayer(setup.placeFile, "butterfly", 0);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("layers 'parts' and 'butterfly' hold no item"));
}

TEST_F(GardenTest, AKindThatIsNoGroupIsRefusedByName)
{
    const auto intact = package.files;
    for (const char* layer : {"parts", "butterfly"})
    {
        package.files = intact;
        EditPlace(setup.placeFile, [=](Authoring::CPlaceWriter& place) { place.Layer(layer).Point("stray", 10, 10); });
        EXPECT_THAT([&] { Open(setup); }, ThrowsWith("Incompatible region type in 'stray', GroupObject requested"));
    }
}

// Frames are long on a busy machine, and a tick is then cut into several steps in which the butterflies fly on. A
// click goes where the player saw the butterfly: where the last frame drew it, before the tick's first step.
TEST_F(GardenTest, AButterflyInFlightIsCaughtWhereTheLastFrameDrewIt)
{
    Open(setup);
    const CGardenObject& butterfly = GatherUntilButterfliesAreWanted();

    // A third of a second a frame: the application steps 0.2 s, then the rest.
    player.tick = MiniGamePlayer::kLongTick;
    player.atOnce = true;
    const CVector2 size = butterfly.GetObject().GetBounds().Size();
    CVector2 before = butterfly.GetPosition();
    // In full flight it goes farther than its own size in a frame, and so more than half of it in a step.
    player.WaitUntil(
        [&] {
            const CVector2 moved = butterfly.GetPosition() - std::exchange(before, butterfly.GetPosition());
            return std::abs(moved.x) > 0.9f * size.x || std::abs(moved.y) > 0.9f * size.y;
        },
        60);
    Look("garden-butterfly-in-flight");
    player.Click(CPoint::FromVector2(butterfly.GetPosition()));
    EXPECT_TRUE(butterfly.IsCollected());
}

// A butterfly of the wanted kind that rests on a thing of another kind is caught by a click on its folded wings, and
// is not taken for one that flees from a wrong click: the panel counts it at once, and the thing stays.
TEST_F(GardenTest, AWantedButterflyRestingOnAThingIsCaughtAndCountedAtOnce)
{
    Open(setup);
    GatherUntilButterfliesAreWanted();
    player.atOnce = true;
    const CMiniGameGarden::Items& items = Puzzle().GetItems();
    const CGardenObject* butterfly = nullptr;
    const CGardenObject* under = nullptr;
    CVector2 point;
    player.WaitUntil([&] {
        for (const auto& item : items)
        {
            if (!dynamic_cast<const CGardenButterfly*>(item.get()) || item->GetGroup() != Puzzle().GetWantedGroup() ||
                item->IsCollected() || item->GetWingSpread() > 0.31f)
                continue;
            // On its folded upper wings, a quarter of its size ahead of its middle.
            const float size = item->GetObject().GetBounds().Height();
            point = item->GetPosition() + CVector2(0, -0.25f * size).Rotated(item->GetRotation());
            const auto thing = std::ranges::find_if(items, [&](const auto& other) {
                return !dynamic_cast<const CGardenButterfly*>(other.get()) && !other->IsCollected() &&
                       other->HitTest(item->GetPosition());
            });
            const bool alone = std::ranges::none_of(items, [&](const auto& other) {
                return other != item && dynamic_cast<const CGardenButterfly*>(other.get()) && !other->IsDone() &&
                       (other->GetPosition() - item->GetPosition()).Length() < 90;
            });
            if (thing != items.end() && alone && item->HitTest(point))
            {
                butterfly = item.get();
                under = thing->get();
                return true;
            }
        }
        return false;
    });
    ASSERT_NE(butterfly, nullptr);
    const int before = Puzzle().GetPanelCount();
    player.Click(CPoint::FromVector2(point));
    EXPECT_TRUE(butterfly->IsCollected()) << "resting on " << under->GetObject().GetName().c_str();
    EXPECT_FALSE(under->IsCollected());
    EXPECT_EQ(Puzzle().GetPanelCount(), before - 1);
}

// A player who looks at the garden first and then moves the mouse finds the butterfly that the panel asks for still
// sitting: it rests five seconds or more, where the others rest two at most.
TEST_F(GardenTest, AWantedButterflyRestsLongerThanTheOthers)
{
    Open(setup);
    GatherUntilButterfliesAreWanted();

    // A butterfly folds its wings only while it rests: each rest is timed from the fold to the spread, for those seen
    // to spread them before and after.
    constexpr double kLook = 0.05;
    std::map<const CGardenObject*, double> foldedSince;
    std::vector<double> wantedRests;
    std::vector<double> otherRests;
    for (double waited = 0; waited < 40; waited += kLook)
    {
        player.Wait(kLook);
        for (const auto& item : Puzzle().GetItems())
        {
            const auto* butterfly = dynamic_cast<const CGardenButterfly*>(item.get());
            if (!butterfly || butterfly->IsCollected())
                continue;
            const bool folded = butterfly->GetWingSpread() < 0.35f;
            auto [seen, first] = foldedSince.try_emplace(butterfly, folded ? -1.0 : 0.0);
            double& since = seen->second;
            if (folded && since == 0 && !first)
                since = waited;
            else if (!folded && since > 0)
                (butterfly->GetGroup() == Puzzle().GetWantedGroup() ? wantedRests : otherRests)
                    .push_back(waited - since);
            if (!folded)
                since = 0;
        }
    }
    ASSERT_FALSE(wantedRests.empty());
    ASSERT_FALSE(otherRests.empty());
    // The wings fold a little after the butterfly settles and spread a little before it takes off.
    EXPECT_GE(std::ranges::min(wantedRests), 4.6);
    EXPECT_LE(std::ranges::max(otherRests), 2.0);
}

// A player sees the butterfly that the panel asks for folded, then moves the mouse and clicks where it sat. A hand a
// second behind what it saw nearly always finds it there, and one two seconds behind most of the time: what it misses
// had nearly rested its time out when it was seen.
TEST_F(GardenTest, AClickWhereAFoldedButterflyWasSeenCatchesItASecondOrTwoLater)
{
    Open(setup);
    GatherUntilButterfliesAreWanted();
    const struct
    {
        double late;
        double caught;
    } kHands[] = {{1, 0.95}, {2, 0.8}};

    constexpr double kLook = MiniGamePlayer::kShortTick;
    struct Click
    {
        const CGardenObject* butterfly;
        CVector2 at;
        long due;
        size_t hand;
    };
    std::vector<Click> clicks;
    std::vector<int> tried(std::size(kHands));
    std::vector<int> caught(std::size(kHands));
    for (long look = 0; look * kLook < 90; ++look)
    {
        player.Wait(kLook);
        // Nothing is clicked, so that the panel goes on asking for the same butterflies; each click is only tried.
        std::erase_if(clicks, [&](const Click& click) {
            if (click.due != look)
                return false;
            ++tried[click.hand];
            caught[click.hand] += click.butterfly->HitTest(click.at);
            return true;
        });
        for (const auto& item : Puzzle().GetItems())
        {
            if (!dynamic_cast<const CGardenButterfly*>(item.get()) || item->GetGroup() != Puzzle().GetWantedGroup() ||
                item->GetWingSpread() >= 0.35f)
                continue;
            for (size_t hand = 0; hand < std::size(kHands); ++hand)
                clicks.push_back(
                    {item.get(), item->GetPosition(), look + std::lround(kHands[hand].late / kLook), hand});
        }
    }
    for (size_t hand = 0; hand < std::size(kHands); ++hand)
        EXPECT_GE(static_cast<double>(caught[hand]) / std::max(tried[hand], 1), kHands[hand].caught)
            << "clicked " << kHands[hand].late << " s after it was seen";
}

// The butterflies that rest as the panel comes to ask for their kind were settled as butterflies of another kind: they
// rest on as the wanted ones do, so that the player who sees them folded when the panel changes still finds them there
// a second or two later, in short frames or long.
TEST_F(GardenTest, AButterflyRestingAsItsKindIsAskedForRestsOnAsAWantedOne)
{
    Open(setup);
    uint32_t seed = 1;
    for (const double tick : {MiniGamePlayer::kShortTick, MiniGamePlayer::kLongTick})
    {
        SCOPED_TRACE(tick);
        std::vector<const CGardenObject*> resting;
        // Only a game in which the butterflies are asked for after another kind, while some of them rest, shows it.
        for (int round = 0; resting.empty() && round < 20; ++round)
        {
            if (round > 0 || tick != MiniGamePlayer::kShortTick)
            {
                player.ClickMenu(CMiniGameMenuDlg::kCloseID);
                ASSERT_EQ(Finish(), Outcome::Closed);
                Reopen(++seed);
            }
            player.tick = tick;
            player.atOnce = true;
            const int before = Puzzle().GetWantedGroup();
            GatherUntilButterfliesAreWanted();
            if (Puzzle().GetWantedGroup() == before)
                continue;
            for (const auto& item : Puzzle().GetItems())
                if (dynamic_cast<const CGardenButterfly*>(item.get()) &&
                    item->GetGroup() == Puzzle().GetWantedGroup() && item->GetWingSpread() < 0.35f)
                    resting.push_back(item.get());
        }
        ASSERT_FALSE(resting.empty());
        const double asked = Puzzle().GetElapsedTime();
        std::map<const CGardenObject*, double> restedOn;
        player.WaitUntil([&] {
            for (const CGardenObject* butterfly : resting)
                if (butterfly->GetWingSpread() >= 0.35f || butterfly->IsCollected())
                    restedOn.try_emplace(butterfly, Puzzle().GetElapsedTime() - asked);
            return restedOn.size() == resting.size();
        });
        for (const auto& [butterfly, seconds] : restedOn)
            EXPECT_GE(seconds, 2.0) << butterfly->GetObject().GetName().c_str();
    }
}

// A butterfly is drawn turned the way it flies, with its wings open on the wing and folded to a sliver at rest. A click
// on either wing, upper or lower, catches it, not only one on its body; one beside its folded wings does not.
TEST_F(GardenTest, AButterflyInFlightIsCaughtOnItsWingsWhereTheyAreDrawn)
{
    Open(setup);
    GatherUntilButterfliesAreWanted();
    player.atOnce = true;
    // In shares of the butterfly's size, across and along it as it faces up: the middles of its wings, worked from the
    // pictures of both kinds, and drawn at rest at under a third of their width.
    const struct
    {
        const char* click;
        bool resting;
        CVector2 at;
        bool caught;
    } kClicks[] = {
        {"beside the folded wings", true, {0.35f, -0.1f}, false},
        {"on the upper right wing", false, {0.26f, -0.18f}, true},
        {"on the folded upper left wing", true, {-0.08f, -0.18f}, true},
        {"on the lower right wing", false, {0.15f, 0.16f}, true},
    };
    for (const auto& [click, resting, at, caught] : kClicks)
    {
        const CGardenObject* butterfly = nullptr;
        CVector2 point;
        player.WaitUntil([&] {
            for (const auto& item : Puzzle().GetItems())
            {
                const float spread = item->GetWingSpread();
                const float turn = item->GetRotation();
                // Turned well off upright and upside down, so that a point across it is not one along it.
                if (item->GetGroup() != Puzzle().GetWantedGroup() || item->IsCollected() ||
                    (resting ? spread > 0.31f : spread != 1) || std::abs(std::sin(turn)) < 0.5f)
                    continue;
                const float size = item->GetObject().GetBounds().Height();
                const CVector2 local = at * size;
                point = item->GetPosition() + CVector2(local.x * std::cos(turn) - local.y * std::sin(turn),
                                                       local.x * std::sin(turn) + local.y * std::cos(turn));
                // No other butterfly of the kind that the click could take instead.
                if (std::ranges::none_of(Puzzle().GetItems(), [&](const auto& other) {
                        return other != item && other->GetGroup() == item->GetGroup() && !other->IsCollected() &&
                               other->HitTest(point);
                    }))
                {
                    butterfly = item.get();
                    return true;
                }
            }
            return false;
        });
        ASSERT_NE(butterfly, nullptr) << click;
        player.Click(CPoint::FromVector2(point));
        EXPECT_EQ(butterfly->IsCollected(), caught) << click << ", turned by " << butterfly->GetRotation();
    }
}

// A click that gathers nothing and scares nothing leaves a plain mark where it fell, from the frame of the click on and
// for a while after: a pale ring on a dark rim, which shows on the dark bushes as on the things. Beside a butterfly,
// where it was a moment before, as on a thing of another kind.
TEST_F(GardenTest, AClickThatTakesNothingLeavesAMarkWhereItFell)
{
    Open(setup);
    player.atOnce = true;
    const CMiniGameGarden::Items& items = Puzzle().GetItems();
    const auto clearOfEverything = [&](CVector2 spot) {
        return std::ranges::none_of(items, [&](const auto& item) {
            return !item->IsDone() && (item->HitTest(spot) || (item->GetPosition() - spot).Length() < 40);
        });
    };
    // Not one that a butterfly sits on.
    const auto otherThing = [&]() -> const CGardenObject* {
        for (const auto& item : items)
            if (!dynamic_cast<const CGardenButterfly*>(item.get()) && item->GetGroup() != Puzzle().GetWantedGroup() &&
                std::ranges::none_of(items, [&](const auto& sitter) {
                    return sitter != item && !sitter->IsDone() && sitter->HitTest(item->GetPosition());
                }))
                return item.get();
        return nullptr;
    };
    // The ring is some 14 pixels out from the middle, which it leaves as it was: it is no puff or sparkle.
    const auto circle = [](CVector2 spot, float radius) {
        std::vector<CPoint> ring;
        for (int step = 0; step < 24; ++step)
        {
            const float angle = step * std::numbers::pi_v<float> / 12;
            ring.push_back(CPoint::FromVector2(spot + CVector2(std::cos(angle), std::sin(angle)) * radius));
        }
        return ring;
    };
    // The mean change of lightness over the points, either way.
    const auto change = [&](const GameRunner::Picture& before, const GameRunner::Picture& after,
                            const std::vector<CPoint>& points) {
        const CPoint origin = player.Game().GetOrigin();
        float sum = 0;
        for (const CPoint point : points)
            sum += std::abs(Lightness(after.At(origin.x + point.x, origin.y + point.y)) -
                            Lightness(before.At(origin.x + point.x, origin.y + point.y)));
        return sum / static_cast<float>(points.size());
    };
    struct Mark
    {
        float ringAtOnce, ringLater, middleAtOnce;
    };
    const auto marking = [&](CVector2 spot, std::string_view where) {
        const GameRunner::Picture before = Look(FormatString("garden-before-click-%s", where).AsView());
        player.Click(CPoint::FromVector2(spot));
        const GameRunner::Picture atOnce = Look(FormatString("garden-click-%s", where).AsView());
        player.Wait(0.4);
        const GameRunner::Picture later = Look(FormatString("garden-click-%s-later", where).AsView());
        return Mark{change(before, atOnce, circle(spot, 14)), change(before, later, circle(spot, 14)),
                    change(before, atOnce, circle(spot, 3))};
    };

    // Beside a butterfly on the wing, just below it, where nothing else is: over the bushes, or the path.
    CVector2 beside;
    player.WaitUntil([&] {
        for (const auto& item : items)
        {
            if (!dynamic_cast<const CGardenButterfly*>(item.get()) || item->GetWingSpread() != 1)
                continue;
            beside = item->GetPosition() + CVector2(0, item->GetObject().GetBounds().Height());
            if (clearOfEverything(beside))
                return true;
        }
        return false;
    });
    const CGardenObject* other = otherThing();
    ASSERT_NE(other, nullptr);
    for (const auto& [where, spot] : {std::pair{"beside a butterfly", beside}, {"on a thing", other->GetPosition()}})
    {
        const Mark mark = marking(spot, where);
        EXPECT_GT(mark.ringAtOnce, 40) << where;
        EXPECT_GT(mark.ringLater, 40) << where;
        EXPECT_LT(mark.middleAtOnce, 10) << where;
    }
    EXPECT_FALSE(other->IsCollected());

    // Once all is gathered the caption stands over the garden, and a click on the open sky takes nothing.
    SolveGarden(player);
    ASSERT_TRUE(Puzzle().IsCompleted());
    // Above the trees, left of the moon.
    const CVector2 sky(330, 70);
    EXPECT_LT(marking(sky, "after-win").ringAtOnce, 5) << "after the win";
    EXPECT_EQ(Finish(), Outcome::Won);
}

// A skip counts the game solved, as the frame's plate shows; the panel then counts nothing still to gather.
TEST_F(GardenTest, ASkipLeavesNoCountBesideThePanel)
{
    Open(setup);
    // To the right of the panel's picture, where its count stands.
    std::vector<CPoint> countArea;
    for (int x = 780; x < 834; ++x)
        for (int y = 268; y < 292; ++y)
            countArea.push_back({x, y});
    const auto lit = [&](const GameRunner::Picture& picture) {
        const CPoint origin = player.Game().GetOrigin();
        return std::ranges::count_if(countArea, [&](CPoint point) {
            return Lightness(picture.At(origin.x + point.x, origin.y + point.y)) > 180;
        });
    };
    EXPECT_GT(lit(Look("garden-count")), 10) << "no count to see before the skip";
    const auto& skip = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
    ASSERT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
    player.ClickMenu(CMiniGameMenuDlg::kSkipID);
    player.Wait(0.1);
    EXPECT_EQ(lit(Look("garden-skipped")), 0);
    EXPECT_EQ(Finish(), Outcome::Skipped);
}
