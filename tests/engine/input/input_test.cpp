#include "engine/core/archive.h"
#include "engine/input/input.h"
#include "engine/input/key_map.h"
#include "engine/input/mouse.h"
#include "engine/input/polled_devices.h"
#include "engine/input/shown_frames.h"
#include "engine/input/touch_input.h"
#include "tests/support/captured_log.h"

#include <gmock/gmock.h>

#include <set>

using namespace Engine;
using testing::ElementsAre;

TEST(KeyMap, GivesEachKeyItsScanCode)
{
    const auto codeOf = [](int virtualKey) {
        return static_cast<int>(VirtualKeyToKeyCode(Platform::VirtualKey{virtualKey}));
    };
    // The last key of each run of consecutive codes, and keys without a code.
    const std::pair<int, int> cases[] = {{27, 1},   {48, 11},   {8, 14},    {80, 25},   {13, 28},  {76, 38},  {192, 41},
                                         {77, 50},  {161, 54},  {20, 58},   {121, 68},  {145, 70}, {107, 78}, {110, 83},
                                         {123, 88}, {126, 102}, {163, 157}, {111, 181}, {40, 208}, {46, 211}, {93, 221},
                                         {219, 26}, {222, 40},  {189, 12},  {16, -1},   {108, -1}, {255, -1}};
    for (const auto& [virtualKey, code] : cases)
        EXPECT_EQ(codeOf(virtualKey), code) << virtualKey;

    std::set<int> codes;
    for (int virtualKey = 0; virtualKey < 256; ++virtualKey)
        codes.insert(codeOf(virtualKey));
    codes.erase(-1);
    EXPECT_EQ(codes.size(), 106u);
}

TEST(Keyboard, QueuesEveryEventAndKeepsATapThatEndsBeforeThePoll)
{
    CInput keyboard;
    keyboard.SetDevice(std::make_unique<CWinKeyboard>());
    keyboard.OnKeyDown(Key::A);
    keyboard.OnKeyUp(Key::A);
    keyboard.OnKeyDown(Key::None);
    keyboard.OnKeyDown(Key::Space);
    keyboard.OnChar(u' ');
    EXPECT_FALSE(keyboard.IsKeyDown(Key::Space));

    keyboard.Poll();
    EXPECT_TRUE(keyboard.WasKeyPressed(Key::A));
    EXPECT_FALSE(keyboard.IsKeyDown(Key::None));
    EXPECT_TRUE(keyboard.WasKeyPressed(Key::Space));
    EXPECT_FALSE(keyboard.IsKeyDown(Key::B));
    using enum InputEvent::Kind;
    EXPECT_THAT(keyboard.GetEvents(),
                ElementsAre(InputEvent{KeyDown, Key::A}, InputEvent{KeyUp, Key::A}, InputEvent{KeyDown, Key::None},
                            InputEvent{KeyDown, Key::Space}, InputEvent{Character, Key::None, u' '}));

    keyboard.Poll();
    EXPECT_FALSE(keyboard.IsKeyDown(Key::A));
    EXPECT_TRUE(keyboard.IsKeyDown(Key::Space));
    EXPECT_FALSE(keyboard.WasKeyPressed(Key::Space));
}

TEST(Keyboard, StoresEventsAsTwoWords)
{
    const uint8_t bytes[] = {2, 0, 0, 0, 57, 0, 0, 0, 3, 0, 0, 0, 0x16, 0x04, 0xAA, 0xBB};
    CMemoryStream stream{std::span<const uint8_t>(bytes)};
    CArchive archive(stream, CArchive::Mode::Read);
    EXPECT_EQ(archive.Read<InputEvent>(), (InputEvent{InputEvent::Kind::KeyUp, Key::Space}));
    EXPECT_EQ(archive.Read<InputEvent>(), (InputEvent{InputEvent::Kind::Character, Key::None, u'\u0416'}));
}

TEST(Mouse, ClampsThePositionAndReportsEachMovementOnce)
{
    CMouse mouse;
    EXPECT_FALSE(mouse.SyncPosition());
    mouse.SetDevice(std::make_unique<CWinMouse>());
    mouse.SetSize(1024, 768);
    mouse.OnMove(1000, 10);
    mouse.SyncPosition();

    mouse.OnMove(2000, -5);
    mouse.OnWheel(120);
    mouse.OnWheel(120);
    mouse.OnButtonDown(MouseButton::Right);
    mouse.SyncPosition();
    EXPECT_EQ(mouse.GetPosition(), CPoint(1023, 0));
    EXPECT_EQ(mouse.GetMovement(), CPoint(23, -10));
    EXPECT_EQ(mouse.GetWheel(), 240);
    EXPECT_TRUE(mouse.WasButtonPressed(MouseButton::Right));

    mouse.OnButtonUp(MouseButton::Right);
    mouse.SyncPosition();
    EXPECT_EQ(mouse.GetMovement(), CPoint(0, 0));
    EXPECT_EQ(mouse.GetWheel(), 0);
    EXPECT_EQ(mouse.GetWheelTotal(), 240);
    EXPECT_TRUE(mouse.WasButtonReleased(MouseButton::Right));
}

TEST(Mouse, KeepsATapThatEndsBeforeThePoll)
{
    CMouse mouse;
    mouse.SetDevice(std::make_unique<CWinMouse>());
    mouse.SetSize(1024, 768);
    mouse.OnButtonDown(MouseButton::Left);
    mouse.OnButtonUp(MouseButton::Left);
    mouse.OnButtonDown(MouseButton::Middle);
    mouse.SyncPosition();
    EXPECT_TRUE(mouse.WasButtonPressed(MouseButton::Left));
    EXPECT_FALSE(mouse.IsButtonDown(MouseButton::Right));

    mouse.SyncPosition();
    EXPECT_TRUE(mouse.WasButtonReleased(MouseButton::Left));
    mouse.SyncPosition();
    EXPECT_TRUE(mouse.WasButtonPressed(MouseButton::Middle));
    EXPECT_FALSE(mouse.IsButtonDown(MouseButton::Left));
}

// As a tool or a long frame delivers them: every event of a gesture before a single poll.
TEST(Mouse, HandsOverEachChangeWhereItHappenedHoweverManyComeBetweenTwoPolls)
{
    CMouse mouse;
    mouse.SetDevice(std::make_unique<CWinMouse>());
    mouse.SetSize(1024, 768);
    struct Reading
    {
        CPoint position;
        bool down = false;
        bool operator==(const Reading&) const = default;
    };
    const auto readAll = [&](int polls) {
        std::vector<Reading> readings;
        for (int poll = 0; poll < polls; ++poll)
        {
            mouse.SyncPosition();
            readings.push_back({mouse.GetPosition(), mouse.IsButtonDown(MouseButton::Left)});
        }
        return readings;
    };

    // A tap on a button, and the pointer on its way to the next one.
    mouse.OnMove(200, 575);
    mouse.OnButtonDown(MouseButton::Left);
    mouse.OnButtonUp(MouseButton::Left);
    mouse.OnMove(565, 444);
    EXPECT_THAT(readAll(3),
                ElementsAre(Reading{{200, 575}, true}, Reading{{200, 575}, false}, Reading{{565, 444}, false}));

    // A drag: down at one place, up at another, and a click elsewhere at once.
    mouse.OnButtonDown(MouseButton::Left);
    mouse.OnMove(600, 450);
    mouse.OnMove(700, 500);
    mouse.OnButtonUp(MouseButton::Left);
    mouse.OnMove(10, 20);
    mouse.OnButtonDown(MouseButton::Left);
    mouse.OnButtonUp(MouseButton::Left);
    EXPECT_THAT(readAll(6),
                ElementsAre(Reading{{565, 444}, true}, Reading{{700, 500}, true}, Reading{{700, 500}, false},
                            Reading{{10, 20}, true}, Reading{{10, 20}, false}, Reading{{10, 20}, false}));
    EXPECT_EQ(mouse.GetMovement(), CPoint(0, 0));

    // A drag carried away and brought back to where it began: the turn of its way is read between the press and the
    // release, with the button held. Between two readings that hand over no change, the turn comes before the end.
    mouse.OnMove(100, 100);
    mouse.OnButtonDown(MouseButton::Left);
    for (const CPoint point : {CPoint(160, 140), CPoint(190, 150), CPoint(150, 130), CPoint(100, 100)})
        mouse.OnMove(point.x, point.y);
    mouse.OnButtonUp(MouseButton::Left);
    EXPECT_THAT(readAll(4), ElementsAre(Reading{{100, 100}, true}, Reading{{190, 150}, true}, Reading{{100, 100}, true},
                                        Reading{{100, 100}, false}));
    mouse.OnButtonDown(MouseButton::Left);
    readAll(1);
    mouse.OnMove(80, 60);
    mouse.OnMove(100, 100);
    EXPECT_THAT(readAll(2), ElementsAre(Reading{{80, 60}, true}, Reading{{100, 100}, true}));
    mouse.OnButtonUp(MouseButton::Left);
    EXPECT_THAT(readAll(2), ElementsAre(Reading{{100, 100}, false}, Reading{{100, 100}, false}));

    // A button that is already down does not go down again.
    mouse.OnButtonDown(MouseButton::Right);
    mouse.OnButtonDown(MouseButton::Right);
    mouse.SyncPosition();
    EXPECT_TRUE(mouse.WasButtonPressed(MouseButton::Right));
    mouse.SyncPosition();
    EXPECT_TRUE(mouse.IsButtonDown(MouseButton::Right));
    EXPECT_FALSE(mouse.WasButtonPressed(MouseButton::Right));
}

// A screen that has just come drops what was clicked before it: the next poll reads the mouse as it is, and one let go
// of after its press was read comes up. A button still held down was pressed over the screen before, as the next press
// after a drop that a release ended: it is no press on this one, but is held, and comes up once.
TEST(Mouse, DropsTheChangesNotReadYet)
{
    CMouse mouse;
    mouse.SetDevice(std::make_unique<CWinMouse>());
    mouse.SetSize(1024, 768);
    mouse.OnMove(100, 100);
    mouse.OnButtonDown(MouseButton::Left);
    mouse.OnButtonUp(MouseButton::Left);
    mouse.OnButtonDown(MouseButton::Left);
    mouse.OnButtonUp(MouseButton::Left);
    mouse.OnButtonDown(MouseButton::Right);
    mouse.SyncPosition();
    ASSERT_TRUE(mouse.WasButtonPressed(MouseButton::Left));

    mouse.OnMove(300, 200);
    mouse.DropQueuedChanges();
    mouse.SyncPosition();
    EXPECT_TRUE(mouse.WasButtonReleased(MouseButton::Left));
    EXPECT_TRUE(mouse.IsButtonDown(MouseButton::Right));
    EXPECT_FALSE(mouse.WasButtonPressed(MouseButton::Right));
    EXPECT_EQ(mouse.GetPosition(), CPoint(300, 200));
    mouse.SyncPosition();
    EXPECT_FALSE(mouse.WasButtonPressed(MouseButton::Left));
    EXPECT_FALSE(mouse.WasButtonPressed(MouseButton::Right));

    // Let go of and pressed again after the drop, in one long frame: a release and a press, each read once.
    mouse.OnButtonUp(MouseButton::Right);
    mouse.OnButtonDown(MouseButton::Right);
    mouse.DropQueuedChanges();
    mouse.OnButtonUp(MouseButton::Right);
    mouse.OnButtonDown(MouseButton::Right);
    std::vector<std::pair<bool, bool>> edges;
    for (int poll = 0; poll < 3; ++poll)
    {
        mouse.SyncPosition();
        edges.emplace_back(mouse.WasButtonReleased(MouseButton::Right), mouse.WasButtonPressed(MouseButton::Right));
    }
    EXPECT_THAT(edges, ElementsAre(std::pair(true, false), std::pair(false, true), std::pair(false, false)));

    // Where the held button's way turned before the drop is no reading of the screen after it.
    mouse.OnMove(500, 400);
    mouse.OnMove(300, 200);
    mouse.DropQueuedChanges();
    mouse.SyncPosition();
    EXPECT_EQ(mouse.GetPosition(), CPoint(300, 200));
    mouse.SyncPosition();
    EXPECT_EQ(mouse.GetPosition(), CPoint(300, 200));
}

// Where the cursor is polled, the window's moves are not where the pointer is read: a drag's way between two polls is
// the cursor's alone.
TEST(Mouse, ReadsNoTurnOfADragFromTheWindowsMovesWhereTheCursorIsPolled)
{
    CPoint cursor(100, 100);
    CMouse mouse;
    mouse.SetDevice(std::make_unique<CWinMouse>([&] { return cursor; }));
    mouse.SetSize(1024, 768);
    mouse.SyncPosition();
    mouse.OnButtonDown(MouseButton::Left);
    mouse.SyncPosition();
    mouse.OnMove(400, 300);
    mouse.OnMove(100, 100);
    std::vector<CPoint> positions;
    for (int poll = 0; poll < 2; ++poll)
    {
        mouse.SyncPosition();
        positions.push_back(mouse.GetPosition());
    }
    EXPECT_THAT(positions, ElementsAre(CPoint(100, 100), CPoint(100, 100)));
}

// A tap and a press made in one long frame are handed over in three polls, but each tells that it came after the same
// poll, and so was made over what that frame showed; a change made since the last poll, and a poll with none waiting,
// came after the poll before.
TEST(Mouse, TellsAfterWhichPollEachQueuedChangeCame)
{
    CMouse mouse;
    mouse.SetDevice(std::make_unique<CWinMouse>());
    mouse.SetSize(1024, 768);
    mouse.SyncPosition();
    mouse.SyncPosition();
    EXPECT_EQ(mouse.GetPollsBeforeChange(), 1);

    mouse.OnButtonDown(MouseButton::Left);
    mouse.OnButtonUp(MouseButton::Left);
    mouse.OnButtonDown(MouseButton::Left);
    std::vector<int64_t> before;
    for (int poll = 0; poll < 3; ++poll)
    {
        mouse.SyncPosition();
        before.push_back(mouse.GetPollsBeforeChange());
    }
    EXPECT_THAT(before, ElementsAre(2, 2, 2));
    EXPECT_TRUE(mouse.WasButtonPressed(MouseButton::Left));

    mouse.OnButtonUp(MouseButton::Left);
    mouse.SyncPosition();
    EXPECT_EQ(mouse.GetPollsBeforeChange(), 5);
    mouse.SyncPosition();
    EXPECT_EQ(mouse.GetPollsBeforeChange(), 6);
    EXPECT_EQ(mouse.GetPollCount(), 7);

    // A flood that nothing read keeps its newest changes, each after the poll before it came.
    for (size_t tap = 0; tap < CWinMouse::kMostQueued; ++tap)
    {
        mouse.OnButtonDown(MouseButton::Left);
        mouse.OnButtonUp(MouseButton::Left);
    }
    for (size_t poll = 0; poll < CWinMouse::kMostQueued; ++poll)
    {
        mouse.SyncPosition();
        ASSERT_EQ(mouse.GetPollsBeforeChange(), 7);
    }
    mouse.SyncPosition();
    EXPECT_EQ(mouse.GetPollsBeforeChange(), 7 + static_cast<int64_t>(CWinMouse::kMostQueued));

    // A demo's state stands for a poll at which nothing had waited.
    mouse.SetState(mouse.GetState());
    EXPECT_EQ(mouse.GetPollsBeforeChange(), mouse.GetPollCount() - 1);
}

TEST(ShownFrames, GiveTheFrameOnScreenWhenAChangeCame)
{
    CShownFrames<char> shown;
    EXPECT_EQ(shown.FindAt(10), nullptr);
    shown.Remember(3, 'a');
    shown.Remember(5, 'b');
    shown.Remember(9, 'c');
    // After how many polls the change came, and the frame on screen then; none for a change before every frame kept.
    const std::pair<int64_t, char> cases[] = {{2, 0}, {3, 'a'}, {4, 'a'}, {5, 'b'}, {8, 'b'}, {9, 'c'}, {40, 'c'}};
    for (const auto& [polls, frame] : cases)
    {
        const char* found = shown.FindAt(polls);
        EXPECT_EQ(found ? *found : 0, frame) << polls;
    }

    // As many frames are kept as changes can wait in the mouse's queue: with the three above, these make one too
    // many, so that 'a' goes and 'b' is the oldest left.
    for (size_t frame = 0; frame + 2 < CWinMouse::kMostQueued; ++frame)
        shown.Remember(10 + static_cast<int64_t>(frame), 'd');
    EXPECT_EQ(shown.FindAt(4), nullptr);
    ASSERT_NE(shown.FindAt(5), nullptr);
    EXPECT_EQ(*shown.FindAt(5), 'b');
}

TEST(Mouse, FollowsTheSystemCursorBeyondTheScreen)
{
    CMouse mouse;
    mouse.SetDevice(std::make_unique<CWinMouse>([] { return CPoint(-7, 900); }));
    mouse.SetMessageCoordinates(false);
    mouse.SetSize(1024, 768);
    mouse.OnMove(5, 5);
    mouse.SyncPosition();
    EXPECT_EQ(mouse.GetPosition(), CPoint(-7, 900));
}

TEST(Touch, HandsEachEventOverAtOnePoll)
{
    CTouchInput touch;
    touch.SetDevice(std::make_unique<CTouchDevice>());
    touch.OnTouch({.x = 3});
    touch.Poll();
    EXPECT_THAT(touch.GetEvents(), ElementsAre(TouchEvent{.x = 3}));
    touch.Poll();
    EXPECT_THAT(touch.GetEvents(), ElementsAre());
}

TEST(PolledKeyboard, IsRefusedWithoutAWindow)
{
    const Testing::CapturedLog log;
    CDIKeyboard keyboard;
    EXPECT_FALSE(keyboard.Create({}));
    EXPECT_THAT(log.Text(), testing::HasSubstr("SetCooperativeLevel(...) : DXERR_INVALIDPARAM"));
    KeyStates keys;
    EXPECT_FALSE(keyboard.GetState(keys));
}
