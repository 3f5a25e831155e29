#include "engine/controls/base_control.h"
#include "game/common/puzzle_static.h"
#include "game/minigames/count_plate.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/spiders.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/spiders.h"

#include <numbers>

using namespace Engine;
using namespace Testing;

namespace
{

class SpidersTest : public MiniGameTest
{
protected:
    CMiniGameSpiders& Puzzle() const { return player.Game<CMiniGameSpiders>(); }
    CPoint SpiderAt(int index) const { return Puzzle().GetWeb().GetSpiders()[index].center; }

    MiniGameSetup setup{.className = "CMiniGameSpiders",
                        .placeFile = "place/chapter2/puzzle-spiders.place",
                        .hintTextID = "HINT_PUZZLE_SPIDERS"};
};

} // namespace

TEST_F(SpidersTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveSpiders(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(SpidersTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

// Every web starts tangled but legible: its threads pass well clear of the spiders that they do not join, and they
// cross one another at wide angles, each crossing apart from the others and from every spider, so that the player can
// tell which threads cross and which spider to move.
TEST_F(SpidersTest, EveryWebStartsWithItsCrossingsApartAndItsThreadsClearOfOtherSpiders)
{
    Open(setup);
    constexpr float kThreadClearance = 45;
    constexpr float kCrossingSpacing = 35;
    constexpr float kCrossingClearance = 55;
    constexpr float kNarrowestDegrees = 30;
    for (int stage = 0; stage < 3; ++stage)
    {
        player.WaitUntil([&] { return !Puzzle().IsChangingStage(); });
        const SpiderWeb& web = Puzzle().GetWeb();
        const auto at = [&](int spider) { return web.GetSpiders()[spider].center.ToVector2(); };
        const std::vector<SpiderWeb::Thread>& threads = web.GetThreads();
        std::vector<CVector2> crossings;
        for (size_t one = 0; one < threads.size(); ++one)
        {
            const CVector2 from = at(threads[one].first);
            const CVector2 way = at(threads[one].second) - from;
            for (int spider = 0; spider < std::ssize(web.GetSpiders()); ++spider)
            {
                if (threads[one].EndsAt(spider))
                    continue;
                const float along = std::clamp(CVector2::Dot(at(spider) - from, way) / way.LengthSquared(), 0.0f, 1.0f);
                EXPECT_GE((at(spider) - (from + way * along)).Length(), kThreadClearance)
                    << "web " << stage << ", thread " << one << ", spider " << spider;
            }
            for (size_t other = one + 1; other < threads.size(); ++other)
            {
                const SpiderWeb::Thread& second = threads[other];
                if (threads[one].EndsAt(second.first) || threads[one].EndsAt(second.second))
                    continue;
                const CVector2 start = at(second.first);
                const CVector2 run = at(second.second) - start;
                const float across = CVector2::Cross(way, run);
                if (across == 0)
                    continue;
                const float t = CVector2::Cross(start - from, run) / across;
                const float u = CVector2::Cross(start - from, way) / across;
                if (t <= 0 || t >= 1 || u <= 0 || u >= 1)
                    continue;
                const float degrees =
                    std::asin(std::abs(across) / way.Length() / run.Length()) * 180 / std::numbers::pi_v<float>;
                EXPECT_GE(degrees, kNarrowestDegrees) << "web " << stage << ", threads " << one << " and " << other;
                crossings.push_back(from + way * t);
            }
        }
        EXPECT_GE(crossings.size(), 5u) << "web " << stage;
        for (size_t one = 0; one < crossings.size(); ++one)
        {
            for (size_t other = one + 1; other < crossings.size(); ++other)
                EXPECT_GE((crossings[one] - crossings[other]).Length(), kCrossingSpacing) << "web " << stage;
            for (int spider = 0; spider < std::ssize(web.GetSpiders()); ++spider)
                EXPECT_GE((crossings[one] - at(spider)).Length(), kCrossingClearance) << "web " << stage;
        }
        SolveOneWeb(player);
    }
    EXPECT_EQ(Finish(), Outcome::Won);
}

// A skip leaves the web tangled on the board; its caption says why until the frame has gone, and fades with it.
TEST_F(SpidersTest, TheSkipsCaptionStaysOnTheWebUntilTheFrameGoes)
{
    Open(setup);
    EXPECT_EQ(SkipAndTimeTheBoardLeftWithoutItsCaption(), 0);
}

TEST_F(SpidersTest, ASpiderStaysOnTheBoardAndClearOfTheOthers)
{
    Open(setup);
    player.Click(SpiderAt(0));
    player.Click({0, 0});
    EXPECT_EQ(SpiderAt(0), CPoint(24 + 32, 24 + 32));

    player.Click(SpiderAt(0));
    player.MoveTo({100, 450});
    player.Wait(1.5);
    Look("spiders");
    player.Click(SpiderAt(1) + CPoint(63, 0));
    EXPECT_FALSE(Puzzle().GetWeb().GetSpiders()[0].Rect().Intersects(Puzzle().GetWeb().GetSpiders()[1].Rect()));

    SolveSpiders(player);
    EXPECT_EQ(Puzzle().GetWeb().GetSpiders().size(), 9u);
    EXPECT_EQ(Finish(), Outcome::Won);
}

// The count's plate stands over the middle of the board's top edge. A spider put down under it, carried there from
// below or along the edge, stops where it touches the plate as it is drawn, as it would at another spider, on the
// smallest screen and on the largest.
TEST_F(SpidersTest, ASpiderPutDownUnderTheCountPlateStopsShortOfIt)
{
    MiniGameSetup framed = setup;
    framed.menuPlaceFile = "place/chapter2/menu-spiders.place";
    const CPoint top{440, 0};
    const std::pair<const char*, std::vector<CPoint>> ways[] = {{"from-below", {top}},
                                                                {"along-the-edge", {CPoint(0, 0), top}}};
    for (const CPoint screen : {CPoint(1024, 768), CPoint(1680, 1050)})
        for (const auto& [way, stops] : ways)
        {
            SCOPED_TRACE(testing::Message() << way << " on " << screen.x << " x " << screen.y);
            Open(framed, {}, FormatString("window_width='%d' window_height='%d'", screen.x, screen.y).AsView());
            // The plate as drawn: the screen with it, and without it.
            Controls::CBaseControl& plate = player.Game().GetMenuDialog().GetChildByID(CountPlate::kID);
            game.Draw();
            const GameRunner::Picture shown = game.Screenshot();
            plate.SetVisible(false);
            const GameRunner::Picture hidden = game.Screenshot();
            plate.SetVisible(true);
            CRect drawn = BoundsOfDifference(shown, hidden);
            drawn.Offset(-player.Game().GetOrigin());
            ASSERT_FALSE(drawn.IsEmpty());

            // The first spider stands at the top of the ring, under the middle of the plate.
            for (const CPoint stop : stops)
            {
                player.Click(SpiderAt(0));
                player.Click(stop);
            }
            Look(fmt::format("spiders-under-the-plate-{}-{}", way, screen.x));
            const CRect spider = Puzzle().GetWeb().GetSpiders()[0].Rect();
            const int gap = std::max({drawn.top - spider.bottom, spider.top - drawn.bottom, drawn.left - spider.right,
                                      spider.left - drawn.right});
            EXPECT_GE(gap, 0) << "The spider lies under the plate";
            EXPECT_LE(gap, 1) << "The spider stopped short of the plate";
        }
}

TEST_F(SpidersTest, ASpiderDraggedIsPutDownWhereTheButtonComesUpAndAClickStillOnlyTakesIt)
{
    Open(setup);
    player.Drag(SpiderAt(0), {100, 450});
    player.Click({300, 300});
    EXPECT_EQ(SpiderAt(0), CPoint(100, 450));

    // A press and a release at one place take the spider; the next click puts it down.
    player.Click(SpiderAt(0));
    player.Click({160, 450});
    EXPECT_EQ(SpiderAt(0), CPoint(160, 450));
}

// The pointer goes from the first spider to half a spider beside the second between two frames, with a third spider
// in the way or none.
TEST_F(SpidersTest, ASpiderPutDownOnAnotherComesAsNearAsItCanHoweverFarThePointerJumped)
{
    for (const bool inTheWay : {false, true})
    {
        SCOPED_TRACE(inTheWay ? "a spider in the way" : "a clear way");
        Open(setup);
        const std::vector<SpiderWeb::Spider>& spiders = Puzzle().GetWeb().GetSpiders();
        const SpiderWeb::Spider& held = spiders[0];
        const CPoint start = SpiderAt(0);
        const CPoint wanted = SpiderAt(1) + CPoint(held.size.x / 2, 0);
        if (inTheWay)
        {
            // The free spot nearest the middle of the way, which no spider but the moved one covers.
            const auto isFreeFor = [&](int moved, CPoint at) {
                for (int other = 0; other < std::ssize(spiders); ++other)
                    if (other != moved && spiders[moved].RectAt(at).Intersects(spiders[other].Rect()))
                        return false;
                return true;
            };
            std::optional<CPoint> between;
            for (int share = 50; share >= 30 && !between; share -= 5)
                for (const int side : {share, 100 - share})
                    if (const CPoint at = start + (wanted - start) * side / 100; !between && isFreeFor(2, at))
                        between = at;
            ASSERT_TRUE(between);
            player.Click(SpiderAt(2));
            player.Click(*between);
            ASSERT_EQ(SpiderAt(2), *between);
        }
        player.Click(start);
        player.Click(wanted);

        const CPoint gap = SpiderAt(0) - SpiderAt(1);
        EXPECT_NE(SpiderAt(0), start);
        EXPECT_TRUE(std::ranges::none_of(spiders, [&](const SpiderWeb::Spider& other) {
            return &other != &held && held.Rect().Intersects(other.Rect());
        }));
        EXPECT_LE(std::max(std::abs(gap.x), std::abs(gap.y)), held.size.x + 1);
    }
}

TEST_F(SpidersTest, AFaultInALaterStageIsRefusedAtTheStart)
{
    const auto shortenGroup = [&](size_t group, size_t childrenLeft) {
        EditPlace(setup.placeFile, [=](Authoring::CPlaceWriter& place) {
            auto& object = *place.Layer("stage2").Get().GetObjects()[group];
            const auto& children = static_cast<PlaceSDK::CPlaceGroupObject&>(object).GetChildren();
            while (children.size() > childrenLeft)
                children.back()->Detach();
        });
    };
    shortenGroup(1, 2);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("Нет пересечений связей в стадии stage2"));
    shortenGroup(0, 2);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("stage2 Minigame-spiders связь connection1"));
}

TEST_F(SpidersTest, AnEmptyGroupIsRefusedForWhatItLeavesOutAndAPointForWhatItIs)
{
    const auto intact = package.files;
    for (const auto& [group, fault] : {std::pair(1, "Нет пересечений связей в стадии stage0"),
                                       {0, "На стадии stage0 Minigame-spiders связь connection0"}})
    {
        package.files = intact;
        EditPlace(setup.placeFile, [group](Authoring::CPlaceWriter& place) {
            auto& object = *place.Layer("stage0").Get().GetObjects()[group];
            const auto& children = static_cast<PlaceSDK::CPlaceGroupObject&>(object).GetChildren();
            while (!children.empty())
                children.back()->Detach();
        });
        EXPECT_THAT([&] { Open(setup); }, ThrowsWith(fault));
    }

    package.files = intact;
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        place.Object("connections").Get().Detach();
        place.Layer("stage0").Point("connections", 0, 0);
    });
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("Incompatible region type in 'connections', GroupObject requested"));
}

TEST_F(SpidersTest, SpidersWithoutPicturesAndALineOfOneFrameStillPlay)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) {
        auto& line = static_cast<PlaceSDK::CPlaceSpriteObject&>(place.Object("line").Get());
        line.SetSprite(static_cast<PlaceSDK::CPlaceSpriteObject&>(place.Object("spider0").Get()).GetSprite());
        for (const auto& stage : place.GetDocument().GetLayers())
            if (std::string_view(stage->GetName()).starts_with("stage"))
                for (PlaceSDK::CPlaceObject* spider :
                     static_cast<PlaceSDK::CPlaceGroupObject&>(*stage->GetObjects()[0]).GetChildren())
                    static_cast<PlaceSDK::CPlaceSpriteObject*>(spider)->SetSprite(nullptr);
    });
    Open(setup);
    SolveSpiders(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(SpidersTest, AClipOfNoSizeLeavesOnlyCloseAndSkip)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("clip").Size(0, 0); });
    Open(setup);
    ExpectCloseAndSkipToWork();
}

// The next web comes in under the pointer. A burst of clicks made as it fades in reaches the game one change a frame,
// and in slow frames most of it is read only once the web has come: none of it takes or carries a spider of it.
TEST_F(SpidersTest, ABurstOfClicksAsTheNextWebFadesInMovesNoSpiderOfIt)
{
    Open(setup);
    const SpiderWeb* first = &Puzzle().GetWeb();
    SolveOneWeb(player);
    player.WaitUntil([&] { return &Puzzle().GetWeb() != first; });
    ASSERT_TRUE(Puzzle().IsChangingStage());

    const std::vector<SpiderWeb::Spider>& spiders = Puzzle().GetWeb().GetSpiders();
    std::vector<CPoint> before;
    for (const SpiderWeb::Spider& spider : spiders)
        before.push_back(spider.center);
    const CPoint free{100, 460};
    ASSERT_TRUE(std::ranges::none_of(spiders, [&](const SpiderWeb::Spider& spider) { return spider.Contains(free); }));

    player.tick = MiniGamePlayer::kLongTick;
    player.atOnce = true;
    for (int click = 0; click < 20; ++click)
    {
        player.MoveTo(click % 2 == 0 ? before[0] : free);
        player.Press();
        player.Release();
    }
    player.atOnce = false;
    // Read one change a frame, with the pointer and the spider going to and fro.
    for (int frame = 0; frame < 50; ++frame)
    {
        player.Runner().Tick(player.tick);
        for (int index = 0; index < std::ssize(spiders); ++index)
            ASSERT_EQ(spiders[index].center, before[index]) << "spider " << index << " in frame " << frame;
    }
    ASSERT_FALSE(Puzzle().IsChangingStage());

    // The web still takes the next click.
    player.tick = MiniGamePlayer::kShortTick;
    player.Click(before[0]);
    player.Click(free);
    EXPECT_EQ(SpiderAt(0), free);
}

// A won web stands as it was won while it is praised, "Excellent!" between webs and "Beautifully done!" at the end, and
// so does a web skipped with a spider in the hand: a click, a drag or a spider lifted and carried over it moves none.
// A Skip pressed while a web is praised ends that praise, which would otherwise stand frozen behind the Skip's words.
TEST_F(SpidersTest, AWebWonOrSkippedTakesNoMoveUnderItsPraise)
{
    enum class End
    {
        FirstWebWon,
        LastWebWon,
        SkippedWhileHolding,
        SkippedUnderThePraise,
    };
    for (const auto& [end, what] : {std::pair(End::FirstWebWon, "the first web won"),
                                    {End::LastWebWon, "the last web won"},
                                    {End::SkippedWhileHolding, "skipped with a spider in the hand"},
                                    {End::SkippedUnderThePraise, "skipped as the first web is praised"}})
    {
        SCOPED_TRACE(what);
        Open(setup);
        const CPoint free{100, 460};
        const auto& skip = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kSkipID);
        if (end == End::SkippedWhileHolding || end == End::SkippedUnderThePraise)
        {
            ASSERT_TRUE(game.RunUntil([&] { return skip.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
        }
        if (end == End::SkippedWhileHolding)
        {
            player.Click(SpiderAt(0));
            player.MoveTo(free);
            player.Wait(0.2);
            ASSERT_TRUE(Puzzle().IsHoldingSpider());
            player.ClickMenu(CMiniGameMenuDlg::kSkipID);
            ASSERT_TRUE(player.Game().IsSkipped());
        }
        else
        {
            for (int web = 0; web < (end == End::LastWebWon ? 3 : 1); ++web)
                SolveOneWeb(player);
            ASSERT_EQ(player.Game().IsCompleted(), end == End::LastWebWon);
            ASSERT_EQ(Puzzle().IsChangingStage(), end != End::LastWebWon);
            if (end == End::SkippedUnderThePraise)
            {
                player.ClickMenu(CMiniGameMenuDlg::kSkipID);
                ASSERT_TRUE(player.Game().IsSkipped());
            }
        }
        const SpiderWeb* won = &Puzzle().GetWeb();
        std::vector<CPoint> before;
        for (const SpiderWeb::Spider& spider : won->GetSpiders())
            before.push_back(spider.center);

        player.Click(before[0]);
        player.Click(free);
        player.Drag(before[1], free + CPoint(0, -90));
        player.Click(before[2]);
        player.MoveTo(free + CPoint(90, 0));
        player.Wait(0.3);
        game.Draw();

        ASSERT_EQ(&Puzzle().GetWeb(), won);
        ASSERT_TRUE(end == End::FirstWebWon ? Puzzle().IsChangingStage() : player.Game().GetCaptionAlpha() > 0)
            << "The praise has gone before the last move";
        if (end == End::SkippedUnderThePraise)
        {
            EXPECT_FALSE(Puzzle().IsChangingStage()) << "the web's praise stands behind the Skip's words";
        }
        EXPECT_FALSE(Puzzle().IsHoldingSpider());
        for (int index = 0; index < std::ssize(before); ++index)
            EXPECT_EQ(SpiderAt(index), before[index]) << "spider " << index;
    }
}

// The Hint's balloon holds the frame's input: a spider in the hand waits where it was while the pointer reads the
// balloon, and is still in the hand once the balloon is dismissed.
TEST_F(SpidersTest, ASpiderInTheHandWaitsWhileTheHintIsRead)
{
    Open(setup);
    const auto& hint = player.Game().GetMenuDialog().GetChildByID(CMiniGameMenuDlg::kHintID);
    ASSERT_TRUE(game.RunUntil([&] { return hint.AcceptsInput(); }, 200, MiniGamePlayer::kLongTick));
    player.Click(SpiderAt(0));
    player.MoveTo({100, 460});
    player.Wait(0.2);
    ASSERT_TRUE(Puzzle().IsHoldingSpider());
    const CPoint held = SpiderAt(0);

    player.ClickMenu(CMiniGameMenuDlg::kHintID);
    player.Wait(1);
    ASSERT_TRUE(player.Game().IsInputBlocked());
    for (const CPoint over : {CPoint(300, 150), CPoint(500, 300), CPoint(200, 400)})
    {
        player.MoveTo(over);
        player.Wait(0.1);
        game.Draw();
    }
    EXPECT_EQ(SpiderAt(0), held);
    EXPECT_TRUE(Puzzle().IsHoldingSpider());
}

// Each web has more spiders than the last, and the line says how many as it comes in, with the gesture and the rule,
// until a spider of the new web is lifted, however long the player looks; then the goal again.
TEST_F(SpidersTest, TheLineSaysHowManySpidersTheNextWebHas)
{
    MiniGameSetup framed = setup;
    framed.menuPlaceFile = "place/chapter2/menu-spiders.place";
    Open(framed);
    ASSERT_NE(player.Game().GetMenuDialog().FindGoalLine(), nullptr);
    const auto& line = *player.Game().GetMenuDialog().FindGoalLine();
    const auto shown = [&] { return std::string(line.GetText().c_str()); };
    const std::string goal = shown();
    for (int web = 1; web < 3; ++web)
    {
        SCOPED_TRACE(web);
        const size_t before = Puzzle().GetWeb().GetSpiders().size();
        SolveOneWeb(player);
        player.WaitUntil([&] { return !Puzzle().IsChangingStage(); });
        const size_t spiders = Puzzle().GetWeb().GetSpiders().size();
        ASSERT_GT(spiders, before);
        EXPECT_EQ(
            shown(),
            fmt::format("Now {} spiders. Click to lift, again to drop.\nA red thread crosses another: leave none red.",
                        spiders));
        Look(fmt::format("spiders-web-{}", web + 1));
        player.Wait(10);
        EXPECT_NE(shown(), goal) << "It stands until a spider is lifted";
        player.Click(SpiderAt(0));
        EXPECT_EQ(shown(), goal);
        player.Click(SpiderAt(0));
    }
}
