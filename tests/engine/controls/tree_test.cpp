#include "engine/controls/button.h"
#include "tests/engine/controls/controls_fixture.h"

#include <functional>

namespace Engine::Controls
{
namespace
{

using TreeTest = ControlsTest;

TEST_F(TreeTest, PlacesChildrenInsideTheFramesOfTheirAncestors)
{
    const auto outer = Add<CBaseControl>(*dialog, {100, 50, 300, 250}, kChild | Style::Border);
    const auto inner = Add<CBaseControl>(*outer, {10, 20, 110, 120}, kChild | Style::DialogFrame | Style::Caption);
    const auto leaf = Add<CBaseControl>(*inner, {5, 5, 15, 15}, kChild);
    const auto free = Add<CBaseControl>(*inner, {10, 20, 30, 40}, Style::Visible);

    EXPECT_EQ(inner->GetScreenRect(), CRect(111, 71, 211, 171));
    EXPECT_EQ(inner->GetClientRect(), CRect(0, 0, 96, 78));
    EXPECT_EQ(leaf->GetScreenRect(), CRect(118, 96, 128, 106));
    EXPECT_EQ(free->GetScreenRect(), CRect(10, 20, 30, 40));
}

TEST_F(TreeTest, FindsTheTopmostControlUnderAPoint)
{
    const auto below = Add<CBaseControl>(*dialog, {0, 0, 100, 100}, kChild);
    const auto above = Add<CBaseControl>(*dialog, {50, 0, 150, 100}, kChild);
    const auto overhang = Add<CBaseControl>(*above, {90, 0, 120, 10}, kChild);
    EXPECT_EQ(above, manager->ControlFromPoint(60, 50));
    EXPECT_EQ(dialog.Get(), manager->ControlFromPoint(160, 5));

    above->SetStyleBits(Style::ChildrenOutside | Style::HitTransparent, true);
    EXPECT_EQ(below, manager->ControlFromPoint(60, 50));
    EXPECT_EQ(overhang, manager->ControlFromPoint(160, 5));

    above->SetStyleBits(Style::HitTransparent, false);
    below->BringToFront();
    EXPECT_EQ(below, manager->ControlFromPoint(60, 50));
    below->SetVisible(false);
    EXPECT_EQ(above, manager->ControlFromPoint(60, 50));
}

TEST_F(TreeTest, FindsOnlyDirectChildrenByID)
{
    const auto child = Add<CBaseControl>(*dialog, {}, kChild, 1);
    Add<CBaseControl>(*child, {}, kChild, 2);
    EXPECT_EQ(child, &dialog->GetChildByID(1));
    EXPECT_THAT([&] { dialog->GetChildByID(2); }, Testing::ThrowsWith("Can't find child by id '2'"));
}

TEST_F(TreeTest, BlockedInputIsInheritedUpToTheFirstTopLevelControl)
{
    const auto window = Add<CBaseControl>(*dialog, {}, Style::Visible);
    const auto panel = Add<CBaseControl>(*window, {}, kChild | Style::Disabled);
    const auto leaf = Add<CBaseControl>(*panel, {}, kChild);
    dialog->SetStyleBits(Style::InputDisabled, true);
    EXPECT_FALSE(leaf->IsDisabled());
    window->SetStyleBits(Style::InputDisabled, true);
    EXPECT_TRUE(leaf->IsDisabled());
}

TEST_F(TreeTest, DestroyingFreesTheSubtreeAndHandsTheFocusToTheParent)
{
    const CWeakPointer<CBaseControl> panel = Add<CBaseControl>(*dialog, {0, 0, 100, 100}, kChild);
    const CWeakPointer<CBaseControl> button =
        Add<CButton>(*panel.Get(), {0, 0, 50, 50}, kChild | ButtonStyle::AutoRepeat);
    Press(10, 10);
    ASSERT_TRUE(button.Get()->HasCapture());

    panel.Get()->Destroy();
    EXPECT_FALSE(panel.IsAlive());
    EXPECT_FALSE(button.IsAlive());
    EXPECT_TRUE(dialog->IsFocused());
}

TEST_F(TreeTest, ControlsMayBeDestroyedFromTheirOwnHandlers)
{
    struct CFleeting : CBaseControl
    {
        void OnUpdate(double, double) override { Destroy(); }
        bool OnDestroy() override
        {
            if (takesParentAlong)
                GetParent()->Destroy();
            return true;
        }
        bool takesParentAlong = false;
    };
    Add<CFleeting>(*dialog, {}, kChild);
    Add<CFleeting>(*Add<CBaseControl>(*dialog, {}, kChild), {}, kChild)->takesParentAlong = true;
    Add<CFleeting>(*dialog, {}, kChild);

    manager->Update(1.0, 0.1);
    EXPECT_TRUE(dialog->GetChildren().empty());
}

TEST_F(TreeTest, HitTestNamesThePartsOfTheFrame)
{
    const uint32_t style = kChild | Style::ThickFrame | Style::Border | Style::Caption | Style::CaptionButtons;
    const auto window = Add<CBaseControl>(*dialog, {0, 0, 200, 100}, style);
    using enum HitCode;
    const std::tuple<int, int, HitCode> cases[] = {
        {0, 0, TopLeft},           {50, 1, Top},
        {199, 0, TopRight},        {1, 50, Left},
        {198, 50, Right},          {0, 99, BottomLeft},
        {50, 99, Bottom},          {199, 99, BottomRight},
        {50, 98, Bottom},          {1, 98, BottomLeft},
        {198, 98, BottomRight},    {50, 97, Client},
        {2, 2, Caption},           {2, 20, Client},
        {195, 4, CloseButton},     {179, 4, Caption},
        {177, 16, MaximizeButton}, {146, 4, MinimizeButton},
    };
    for (const auto& [x, y, part] : cases)
        EXPECT_EQ(window->HitTest(x, y), part) << x << ", " << y;
}

TEST_F(TreeTest, KeepsItsColourWithinZeroAndOne)
{
    const auto control = Add<CBaseControl>(*dialog, {}, kChild);
    const std::pair<CColor, CColor> cases[] = {
        {{0.25f, 0.5f, 0.75f, 1.0f}, {0.25f, 0.5f, 0.75f, 1.0f}},
        {{1.5f, -0.5f, 2.0f, -1.0f}, {1.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const auto& [given, kept] : cases)
    {
        control->SetColor(given);
        EXPECT_EQ(control->GetColor(), kept);
    }
}

TEST_F(TreeTest, DraggingTheFrameMovesAndResizes)
{
    const auto window = Add<CBaseControl>(*dialog, {100, 100, 300, 200}, kChild | Style::ThickFrame | Style::Caption);
    Press(150, 110);
    MoveTo(155, 113);
    Release();
    EXPECT_EQ(window->GetRect(), CRect(105, 103, 305, 203));

    // Past the least width, the left edge pushes the right one along.
    Press(105, 150);
    MoveTo(290, 170);
    Release();
    EXPECT_EQ(window->GetRect(), CRect(290, 103, 356, 203));
    EXPECT_EQ(manager->GetCapture(), nullptr);
}

TEST_F(TreeTest, LosingTheCaptureEndsTheDrag)
{
    const auto window = Add<CBaseControl>(*dialog, {100, 100, 300, 200}, kChild | Style::Caption);
    const auto other = Add<CBaseControl>(*dialog, {400, 100, 500, 200}, kChild);
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"cancelled", [&] { manager->SetCapture(nullptr, true); }},
        {"taken by another control", [&] { manager->CaptureMouse(*other); }},
    };
    for (const auto& [loss, loseTheCapture] : losses)
    {
        Press(150, 110);
        loseTheCapture();
        MoveTo(160, 150);
        EXPECT_EQ(window->GetRect(), CRect(100, 100, 300, 200)) << loss;
        Release();
        manager->ReleaseCapture();

        // A control that still tracked would swallow this as well.
        dialog->commands.clear();
        SendCommandMessage(*window, *window, 0);
        EXPECT_EQ(dialog->commands.size(), 1u) << loss;
    }
}

} // namespace
} // namespace Engine::Controls
