#include "engine/controls/menu.h"

#include "tests/engine/controls/controls_fixture.h"

namespace Engine::Controls
{
namespace
{

using testing::ElementsAre;

class MenuTest : public ControlsTest
{
protected:
    /// At (100, 100) the items are 32 wide from x = 104, and 20 high from y = 104.
    void SetUp() override
    {
        ControlsTest::SetUp();
        menu = Add<CMenu>(*dialog, dialog->GetClientRect(), Style::Child);
        submenu = Add<CMenu>(*menu, dialog->GetClientRect(), Style::Child);
        menu->AddItem("Open", 1);
        menu->AddItem("More", 2, submenu.Get());
        submenu->AddItem("A", 21);
        submenu->AddItem("B", 22);
        menu->TrackPopup(nullptr, 100, 100);
    }

    void ExpectClosed() const
    {
        EXPECT_FALSE(menu->IsVisible());
        EXPECT_EQ(manager->GetPopup(), nullptr);
        EXPECT_EQ(manager->GetCapture(), nullptr);
    }

    CRefPointer<CMenu> menu;
    CRefPointer<CMenu> submenu;
};

TEST_F(MenuTest, TheBoxFitsItsItemsAndKeepsToTheScreen)
{
    EXPECT_EQ(menu->GetBox(), CRect(100, 100, 140, 148));
    menu->TrackPopup(nullptr, 780, 590);
    EXPECT_EQ(menu->GetBox(), CRect(740, 542, 780, 590));

    for (int id = 3; id <= 31; ++id)
        menu->AddItem("x", id);
    menu->TrackPopup(nullptr, 100, 100);
    EXPECT_EQ(menu->GetBox(), CRect(100, 0, 180, 608));
    EXPECT_EQ(menu->ItemFromPoint(144, 4)->GetID(), 31);
}

TEST_F(MenuTest, AClickOpensASubmenuAndChoosesFromIt)
{
    Click(110, 130);
    EXPECT_EQ(submenu->GetBox(), CRect(136, 120, 152, 168));
    Click(142, 150);
    EXPECT_THAT(dialog->commands, ElementsAre(22));
    ExpectClosed();
}

TEST_F(MenuTest, HoveringOpensAndClosesASubmenuAfterHalfASecond)
{
    MoveTo(110, 130);
    Wait(0.375);
    EXPECT_FALSE(submenu->IsVisible());
    Wait(0.25);
    EXPECT_TRUE(submenu->IsVisible());

    MoveTo(110, 110);
    Wait(0.625);
    EXPECT_FALSE(submenu->IsVisible());
    Tap(Key::Return);
    EXPECT_THAT(dialog->commands, ElementsAre(1));
}

TEST_F(MenuTest, IsWorkedByKeys)
{
    Tap(Key::Return);
    EXPECT_TRUE(menu->IsVisible());

    for (const Key key : {Key::Up, Key::Right, Key::Left})
        Tap(key);
    EXPECT_FALSE(submenu->IsVisible());
    for (const Key key : {Key::Right, Key::Down, Key::Down, Key::Return})
        Tap(key);
    EXPECT_THAT(dialog->commands, ElementsAre(21));
    ExpectClosed();
}

TEST_F(MenuTest, EscapeAndAClickOutsideDismissIt)
{
    MoveTo(110, 130);
    Tap(Key::Escape);
    Wait(1.0);
    ExpectClosed();
    EXPECT_EQ(manager->GetFocus(), nullptr);

    menu->TrackPopup(nullptr, 100, 100);
    Click(500, 500);
    ExpectClosed();
    EXPECT_EQ(dialog->dismissedMenus, 2);
    EXPECT_THAT(dialog->commands, testing::IsEmpty());
}

TEST_F(MenuTest, APressWhereAClosedSubmenuStoodIsOutsideTheMenu)
{
    Click(110, 130);
    Tap(Key::Escape);
    menu->TrackPopup(nullptr, 100, 100);
    Click(144, 134);
    ExpectClosed();
    EXPECT_EQ(dialog->dismissedMenus, 2);
}

} // namespace
} // namespace Engine::Controls
