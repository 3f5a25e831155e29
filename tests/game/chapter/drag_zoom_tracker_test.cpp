#include "game/chapter/drag_zoom_tracker.h"

#include "engine/input/mouse.h"

#include <gmock/gmock.h>

using Engine::CVector2;

namespace
{

class DragZoomTrackerTest : public testing::Test, public IDragZoomListener
{
protected:
    void OnClick(const CVector2& point) override { clicks.push_back(point); }
    bool CanStartDrag(const CVector2&) override { return true; }

    void Feed(int x, int y, bool down, int wheelTotal = 0, double time = 0)
    {
        Engine::CMouse::State state{.x = x, .y = y, .wheelTotal = wheelTotal};
        state.previousButtons = mouse.GetState().buttons;
        state.buttons[0] = down;
        mouse.SetState(state);
        tracker.Update(time);
    }

    std::vector<CVector2> clicks;
    Engine::CMouse mouse;
    CDragZoomTracker tracker{mouse, {.content = {0, 0, 1000, 500}, .viewSize = {400, 300}, .wheelRatio = 0.5f}, this};
};

TEST_F(DragZoomTrackerTest, AShortMoveClicksAndALongOneDragsUpToTheEdges)
{
    Feed(300, 200, true);
    Feed(298, 200, true);
    Feed(298, 200, false);
    EXPECT_EQ(tracker.GetPan(), CVector2(0, 0));

    Feed(300, 250, true);
    Feed(200, 290, true);
    EXPECT_EQ(tracker.GetPan(), CVector2(-100, 0));
    Feed(200, 0, true);
    Feed(200, 0, false);
    EXPECT_EQ(tracker.GetPan(), CVector2(-100, -200));
    EXPECT_THAT(clicks, testing::ElementsAre(CVector2(298, 200)));
}

TEST_F(DragZoomTrackerTest, TheWheelZoomsAboutTheCursorWithinTheLimitsOnceAnimationsAreOver)
{
    tracker.AnimatePan({-80, 0}, 2);
    Feed(100, 100, false, 120, 10);
    Feed(100, 100, false, 120, 11);
    EXPECT_EQ(tracker.GetPan(), CVector2(-40, 0));
    EXPECT_EQ(tracker.GetZoom(), 1);

    Feed(100, 100, false, 120, 12);
    EXPECT_EQ(tracker.GetPan(), CVector2(-180, -100));
    Feed(100, 100, false, 240, 13);
    EXPECT_EQ(tracker.GetZoom(), 2);

    tracker.ZoomAbout({0, 0}, 0.01f);
    EXPECT_FLOAT_EQ(tracker.GetZoom(), 0.6f);
}

TEST_F(DragZoomTrackerTest, AZoomAnimationHoldsItsPivotStillAndEndsWhereItStood)
{
    // Halfway through the eased zoom from 1 to 2 stands at 1.5, and an update at the end keeps that value.
    tracker.AnimateZoom({100, 50}, 2, 2);
    Feed(0, 0, false, 0, 10);
    EXPECT_EQ(tracker.GetPan(), CVector2(0, 0));
    Feed(0, 0, false, 0, 11);
    EXPECT_EQ(tracker.GetZoom(), 1.5f);
    EXPECT_EQ(tracker.GetPan(), CVector2(-50, -25));
    Feed(0, 0, false, 0, 12);
    EXPECT_EQ(tracker.GetPan(), CVector2(-50, -25));

    Feed(0, 0, true, 0, 13);
    Feed(0, 10, true, 0, 14);
    EXPECT_EQ(tracker.GetPan(), CVector2(-50, -15));
}

} // namespace
