#include "engine/controls/button.h"

#include "engine/controls/edit.h"
#include "engine/input/input.h"
#include "tests/engine/controls/controls_fixture.h"

namespace Engine::Controls
{
namespace
{

using testing::ElementsAre;

class ButtonTest : public ControlsTest
{
protected:
    CRefPointer<CButton> AddButton(uint32_t style, int32_t id = 7)
    {
        const int32_t top = 20 * static_cast<int32_t>(dialog->GetChildren().size());
        return Add<CButton>(*dialog, {0, top, 100, top + 20}, kTabChild | style, id);
    }

    size_t Clicks() const { return dialog->commands.size(); }

    void HitEnterWithinOneTick()
    {
        Keyboard().OnKeyDown(Key::Return);
        Keyboard().OnChar(u'\r');
        Keyboard().OnKeyUp(Key::Return);
        Tick();
    }
};

TEST_F(ButtonTest, ClicksOnceWhenReleasedOverIt)
{
    const auto button = AddButton(0);
    Press(10, 10);
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_EQ(manager->GetCursor(), Graphics::CursorId::Hand);
    Release();
    EXPECT_THAT(dialog->commands, ElementsAre(7));

    Press(10, 10);
    MoveTo(200, 200);
    Release();
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(manager->GetCursor(), Graphics::CursorId::Arrow);

    Press(10, 10);
    MoveTo(200, 200);
    MoveTo(10, 10);
    Release();
    EXPECT_EQ(Clicks(), 2u);
    EXPECT_EQ(manager->GetCapture(), nullptr);
}

// The press went down beside every button, as a drag of the screen's own does; its release is not a button's.
TEST_F(ButtonTest, AHeldPressFromBesideItLightsItNotAndDoesNotClick)
{
    const auto button = AddButton(ButtonStyle::FocusOnHover);
    Press(300, 300);
    MoveTo(10, 10);
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(manager->GetCursor(), Graphics::CursorId::Arrow);
    EXPECT_TRUE(dialog->IsFocused());
    Release();
    EXPECT_EQ(Clicks(), 0u);

    EXPECT_TRUE(button->IsHovered());
    EXPECT_EQ(manager->GetCursor(), Graphics::CursorId::Hand);
    Click(10, 10);
    EXPECT_THAT(dialog->commands, ElementsAre(7));
}

TEST_F(ButtonTest, RepeatsWhileHeldUnderTheMouse)
{
    AddButton(ButtonStyle::AutoRepeat);
    Press(10, 10);
    Wait(0.5);
    EXPECT_EQ(Clicks(), 1u);
    Wait(0.125); // One at the end of the delay, then one for every six steps.
    EXPECT_EQ(Clicks(), 4u);

    MoveTo(200, 200);
    Wait(1.0);
    EXPECT_EQ(Clicks(), 4u);
    MoveTo(10, 10);
    Release();
    Wait(1.0);
    EXPECT_EQ(Clicks(), 5u);
}

TEST_F(ButtonTest, AnInterruptedPressLeavesNoCaptureAndNoTimer)
{
    const auto button = AddButton(ButtonStyle::AutoRepeat);
    const std::function<void()> interruptions[] = {
        [&] { button->SetStyleBits(Style::Disabled, true); },
        [&] { dialog->SetStyleBits(Style::InputDisabled, true); },
        [&] { dialog->SetVisible(false); },
        [&] { manager->SetCapture(nullptr, true); },
    };
    for (const auto& interrupt : interruptions)
    {
        Press(10, 10);
        dialog->commands.clear();
        interrupt();
        Wait(0.125);
        EXPECT_FALSE(button->IsPressed());
        EXPECT_EQ(manager->GetCapture(), nullptr);

        button->SetStyleBits(Style::Disabled, false);
        dialog->SetStyle(Style::Visible);
        Wait(1.0);
        Release();
        EXPECT_EQ(Clicks(), 0u);
    }
}

// A focused button is drawn lit: one that takes no press is not lit by it, so that nothing looks pressed that does
// not act.
TEST_F(ButtonTest, APressThatTheButtonRefusesLeavesItUnfocused)
{
    const auto button = AddButton(0);
    const std::function<void(bool)> refusals[] = {
        [&](bool on) { dialog->SetStyleBits(Style::InputDisabled, on); },
        [&](bool on) { button->SetStyleBits(Style::Disabled, on); },
    };
    for (const auto& refuse : refusals)
    {
        manager->SetFocus(nullptr);
        refuse(true);
        Press(10, 10);
        EXPECT_FALSE(button->IsFocused());
        Release();
        EXPECT_EQ(Clicks(), 0u);

        refuse(false);
        Press(10, 10);
        EXPECT_TRUE(button->IsFocused());
        Release();
        EXPECT_EQ(Clicks(), 1u);
        dialog->commands.clear();
    }
}

TEST_F(ButtonTest, RadioButtonsCheckWithinTheirGroupAndCheckBoxesToggle)
{
    AddButton(ButtonStyle::Check);
    AddButton(ButtonStyle::Radio | Style::Group | Style::Checked);
    AddButton(ButtonStyle::Radio);
    AddButton(ButtonStyle::Radio | Style::Group | Style::Checked);
    const auto checked = [&] {
        std::string marks;
        for (const auto& child : dialog->GetChildren())
            marks += child->HasStyle(Style::Checked) ? 'x' : '-';
        return marks;
    };

    Click(10, 10);
    Click(10, 50);
    EXPECT_EQ(checked(), "x-xx");
    Click(10, 10);
    Click(10, 50);
    EXPECT_EQ(checked(), "--xx");
    EXPECT_EQ(Clicks(), 4u);
}

TEST_F(ButtonTest, EnterPressesTheDefaultButtonUnlessItIsHiddenOrDisabled)
{
    Add<CEdit>(*dialog, {200, 0, 300, 20}, kTabChild);
    const auto button = AddButton(ButtonStyle::Default);
    HitEnterWithinOneTick();
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(manager->GetCapture(), nullptr);

    button->SetVisible(false);
    Wait(0.125);
    HitEnterWithinOneTick();
    EXPECT_EQ(Clicks(), 1u);

    button->SetVisible(true);
    Wait(0.125);
    Tap(Key::Return);
    EXPECT_EQ(Clicks(), 2u);

    button->SetStyleBits(Style::Disabled, true);
    Tap(Key::Return);
    EXPECT_EQ(Clicks(), 2u);
    EXPECT_EQ(manager->GetCapture(), nullptr);
}

TEST_F(ButtonTest, SpaceClicksTheButtonThatTookTheFocusOnHover)
{
    AddButton(ButtonStyle::FocusOnHover, 1);
    AddButton(ButtonStyle::FocusOnHover, 2);
    MoveTo(10, 30);
    Tap(Key::Space);
    EXPECT_THAT(dialog->commands, ElementsAre(2));
}

TEST_F(ButtonTest, AClickMayDestroyTheWholeDialog)
{
    const CWeakPointer<CButton> button = AddButton(0);
    button.Get()->GetClickEvent().Add([this](CBaseControl&, const CEventArgs&) {
        std::exchange(dialog, nullptr)->Destroy();
        return true;
    });
    Click(10, 10);
    EXPECT_FALSE(button.IsAlive());
    EXPECT_TRUE(manager->GetDesktop()->IsFocused());
}

} // namespace
} // namespace Engine::Controls
