#include "engine/controls/edit.h"

#include "engine/input/clipboard.h"
#include "tests/engine/controls/controls_fixture.h"

namespace Engine::Controls
{
namespace
{

constexpr std::u16string_view kCopy = u"\x03";
constexpr std::u16string_view kPaste = u"\x16";
constexpr std::u16string_view kCut = u"\x18";

class EditTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        edit = Add<CEdit>(*dialog, {100, 100, 300, 130}, kTabChild, 1, "abcd");
    }

    CString Selection() const { return FromWide(edit->GetSelectedText()); }

    CRefPointer<CEdit> edit;
};

TEST_F(EditTest, TypesInOrderAtTheCaret)
{
    Tap(Key::Left);
    Type(u"Zoë#1");
    EXPECT_TRUE(graphics.GetListener().missingCharacters.empty());
    EXPECT_EQ(edit->GetText(), "abcZoë1d");
    EXPECT_EQ(edit->GetCaretRect(), CRect(56, 5, 57, 25));

    for (const Key key : {Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Delete, Key::Right})
        Tap(key);
    Type(u"!");
    EXPECT_EQ(edit->GetText(), "bcZoëd!");
}

TEST_F(EditTest, KeepsToTheLimitAndTheAllowedCharacters)
{
    edit->SetLengthLimit(5);
    manager->SetAllowedCharacters(u"xyz");
    Type(u"qxy");
    EXPECT_EQ(edit->GetText(), "abcdx");

    edit->SelectAll();
    Type(u"z");
    EXPECT_EQ(edit->GetText(), "z");
}

TEST_F(EditTest, SelectsWithShiftAndWithTheMouse)
{
    Tap(Key::Left);
    TapWithShift(Key::Left);
    TapWithShift(Key::Left);
    EXPECT_EQ(Selection(), "bc");
    TapWithShift(Key::Right);
    EXPECT_EQ(Selection(), "c");
    TapWithShift(Key::Right);
    TapWithShift(Key::Right);
    EXPECT_EQ(Selection(), "d");

    Press(120, 110); // The middle of the third character counts as behind it.
    MoveTo(0, 0);
    Release();
    EXPECT_EQ(Selection(), "abc");
    EXPECT_EQ(edit->GetCaretPosition(), 0);
    EXPECT_EQ(manager->GetCapture(), nullptr);

    edit->SetControlText("x");
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(edit->GetCaretPosition(), 1);
}

TEST_F(EditTest, CutsCopiesAndPastesThroughTheClipboard)
{
    TapWithShift(Key::Left);
    TapWithShift(Key::Left);
    Type(kCut);
    Tap(Key::Home);
    Type(kPaste);
    EXPECT_EQ(edit->GetText(), "cdab");

    edit->SelectAll();
    Type(kCopy);
    EXPECT_EQ(FromWide(GetClipboardText()), "cdab");

    // The selection still counts towards the limit.
    CopyTextToClipboard(u"é\n#12");
    edit->SetLengthLimit(6);
    Type(kPaste);
    EXPECT_EQ(edit->GetText(), "é1");

    edit->SelectAll();
    edit->SetStyleBits(Style::Disabled, true);
    Type(kCut);
    Type(kPaste);
    EXPECT_EQ(edit->GetText(), "é1");
    EXPECT_EQ(Selection(), "é1");
}

TEST_F(EditTest, ADisabledFieldKeepsItsTextAndLetsTheMouseGo)
{
    Press(100, 110);
    MoveTo(200, 110);
    edit->SetStyleBits(Style::Disabled, true);
    Release();
    EXPECT_EQ(manager->GetCapture(), nullptr);

    Type(u"x");
    EXPECT_EQ(edit->GetText(), "abcd");
}

} // namespace
} // namespace Engine::Controls
