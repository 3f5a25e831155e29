#include "engine/controls/button.h"
#include "engine/controls/static.h"
#include "engine/input/input.h"
#include "engine/input/mouse.h"
#include "tests/engine/controls/controls_fixture.h"

namespace Engine::Controls
{
namespace
{

using InputTest = ControlsTest;
using testing::ElementsAre;
using enum MessageType;

struct CProbe : CBaseControl
{
    bool MessageHandler(ControlMessage& message) override
    {
        if (message.type != SetCursor)
        {
            types.push_back(message.type);
            last = message;
        }
        return CBaseControl::MessageHandler(message);
    }

    std::vector<MessageType> types;
    ControlMessage last;
};

TEST_F(InputTest, ATickDeliversTheMoveThePressesTheReleasesAndThenTheKeysInOrder)
{
    const auto probe = Add<CProbe>(*dialog, {10, 10, 110, 110}, kChild);
    Press(20, 20);
    probe->types.clear();

    Keyboard().OnKeyDown(Key::A);
    Keyboard().OnChar(u'a');
    Keyboard().OnKeyUp(Key::A);
    // The window's mouse hands its changes over one at a time; a polled one can bring them all at once.
    CMouse::State state = Mouse().GetState();
    state.previousButtons = state.buttons;
    state.buttons = {false, true, true};
    state.dx = state.dy = 10;
    state.x = state.y = 30;
    Mouse().SetState(state);
    manager->ProcessInput();
    EXPECT_THAT(probe->types, ElementsAre(MouseMove, MButtonDown, RButtonDown, LButtonUp, KeyDown, Char, KeyUp));
}

TEST_F(InputTest, KeysAfterOneThatMovedTheFocusGoWhereTheFocusWent)
{
    struct CFocusPasser : CProbe
    {
        bool MessageHandler(ControlMessage& message) override
        {
            const bool handled = CProbe::MessageHandler(message);
            if (message.type == KeyDown && heir)
                heir->SetFocus();
            return handled;
        }
        CBaseControl* heir = nullptr;
    };
    const auto passer = Add<CFocusPasser>(*dialog, {200, 200, 250, 250}, kTabChild);
    const auto heir = Add<CProbe>(*dialog, {260, 200, 310, 250}, kTabChild);
    passer->heir = heir.Get();
    passer->SetFocus();
    ASSERT_TRUE(passer->IsFocused());
    passer->types.clear();
    heir->types.clear();

    // Down and up within one tick, as a quick tap arrives.
    Keyboard().OnKeyDown(Key::Return);
    Keyboard().OnKeyUp(Key::Return);
    Tick();
    EXPECT_THAT(passer->types, ElementsAre(KeyDown, KillFocus));
    EXPECT_THAT(heir->types, ElementsAre(SetFocus, KeyUp));
}

TEST_F(InputTest, TheCaptureGetsMovesAndReleasesButNotPresses)
{
    const auto holder = Add<CProbe>(*dialog, {100, 100, 200, 200}, kChild | Style::Border);
    const auto other = Add<CProbe>(*dialog, {0, 0, 50, 50}, kChild);
    manager->CaptureMouse(*holder);
    holder->types.clear();

    Click(10, 20);
    EXPECT_THAT(holder->types, ElementsAre(MouseMove, LButtonUp));
    EXPECT_EQ(CPoint(holder->last.x, holder->last.y), CPoint(-91, -81));
    EXPECT_THAT(other->types, ElementsAre(Created, SetFocus, LButtonDown));
}

TEST_F(InputTest, MessagesForAControlThatWasDestroyedMeanwhileAreDropped)
{
    const auto probe = Add<CProbe>(*dialog, {0, 0, 50, 50}, kChild);
    probe->GetEvent(ControlEvent::MouseMove).Add([](CBaseControl& sender, const CEventArgs&) {
        sender.Destroy();
        return true;
    });
    Mouse().OnMove(10, 10);
    Mouse().OnButtonDown(MouseButton::Left);
    Tick();
    EXPECT_THAT(probe->types, ElementsAre(Created, MouseEnter, SetFocus, MouseMove, Destroyed, MouseLeave, KillFocus));
}

TEST_F(InputTest, ARefusedFocusStaysWhereItWas)
{
    const auto focused = Add<CProbe>(*dialog, {}, kTabChild);
    const auto label = Add<CStatic>(*dialog, {0, 0, 50, 50}, kChild);
    EXPECT_FALSE(label->SetFocus());
    EXPECT_TRUE(focused->IsFocused());
    EXPECT_EQ(focused.Get(), manager->GetCaretOwner());
    EXPECT_FALSE(focused->SetFocus());
}

TEST_F(InputTest, InputOutsideAPopupReachesNoControl)
{
    const auto outside = Add<CProbe>(*dialog, {0, 0, 50, 50}, kTabChild);
    manager->SetPopup(Add<CBaseControl>(*dialog, {100, 100, 200, 200}, kChild).Get());
    outside->types.clear();
    Click(10, 10);
    Tap(Key::A);
    EXPECT_THAT(outside->types, testing::IsEmpty());
}

TEST_F(InputTest, AllHandlersRunButThoseWhoseOwnerIsGone)
{
    struct COwner : CReferenced
    {
        explicit COwner(int& counter) : calls(counter) {}
        bool Count(CBaseControl&, const CEventArgs&) { return ++calls == 1; }
        int& calls;
    };
    int calls = 0;
    auto first = MakeRef<COwner>(calls);
    const auto second = MakeRef<COwner>(calls);
    CEvent event;
    event.Add(first.Get(), &COwner::Count);
    event.Add(second.Get(), &COwner::Count);

    EXPECT_TRUE(event.Fire(*dialog));
    first.Reset();
    EXPECT_FALSE(event.Fire(*dialog));
    EXPECT_EQ(calls, 3);
}

TEST_F(InputTest, TheCaretShowsForTwoThirdsOfItsPeriod)
{
    Add<CBaseControl>(*dialog, {}, kTabChild);
    for (const auto& [time, visible] : {std::pair(10.0, true), {10.26, true}, {10.28, false}, {10.41, true}})
    {
        manager->Update(time, 0.0);
        EXPECT_EQ(manager->IsCaretVisible(), visible) << time;
    }
}

TEST_F(InputTest, TabAndArrowsWalkTheTabStops)
{
    // 1 . 2
    // 3 . .
    // . . 4
    Add<CButton>(*dialog, {0, 0, 20, 20}, kTabChild, 1);
    Add<CStatic>(*dialog, {50, 0, 70, 20}, kChild, 9);
    Add<CButton>(*dialog, {100, 0, 120, 20}, kTabChild, 2);
    Add<CButton>(*dialog, {0, 50, 20, 70}, kTabChild, 3);
    Add<CButton>(*dialog, {100, 100, 120, 120}, kTabChild, 4);
    EXPECT_EQ(manager->GetFocus()->GetID(), 1);

    TapWithShift(Key::Tab);
    EXPECT_EQ(manager->GetFocus()->GetID(), 4);
    const std::pair<Key, int> steps[] = {
        {Key::Tab, 1},  {Key::Tab, 2},   {Key::Right, 2}, {Key::Down, 4}, // In line beats near.
        {Key::Left, 3}, {Key::Right, 2},                                  // Above beats below.
        {Key::Left, 1}, {Key::Down, 3},  {Key::Up, 1},
    };
    for (const auto& [key, id] : steps)
    {
        Tap(key);
        EXPECT_EQ(manager->GetFocus()->GetID(), id);
    }
}

TEST_F(InputTest, TabDoesNothingWithoutTabStops)
{
    Add<CButton>(*dialog, {}, kChild);
    dialog->SetFocus();
    Tap(Key::Tab);
    EXPECT_TRUE(dialog->IsFocused());
}

} // namespace
} // namespace Engine::Controls
