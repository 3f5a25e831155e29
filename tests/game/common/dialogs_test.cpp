#include "game/common/puzzle_animated_button.h"
#include "game/common/quest_hint_dlg.h"
#include "tests/game/common/screen_fixture.h"

using namespace Engine;
using namespace Engine::Controls;
using namespace Testing;

namespace
{

constexpr int32_t kButtonID = 7;
constexpr uint32_t kYellow = 0xFF00FFFF;
constexpr uint32_t kGrey = 0xFF808080;

/// A dialog over (100, 100) to (300, 200).
class DialogTest : public ScreenTest
{
protected:
    /// Gives it a button over (120, 120) to (220, 160) whose frames are red, green, blue, grey and yellow.
    Authoring::SpriteBuilder AddButton(std::string_view className)
    {
        Paint("panel", 200, 100, kWhite);
        for (const uint32_t color : {kRed, kGreen, kBlue, kGrey, kYellow})
            Paint("button", 100, 40, color);
        const Authoring::LayerBuilder layer = place.Layer("dialog");
        layer.Sprite("panel", "art.spr", "panel")
            .Box(100, 100, 200, 100)
            .Property("class", "CPuzzleDlg")
            .Property("visible", true);
        return layer.Sprite("button", "art.spr", "button")
            .Box(120, 120, 100, 40)
            .Property("class", className)
            .Property("id", kButtonID)
            .Property("visible", true);
    }

    template <class Button>
    Button& BuildButton()
    {
        return dynamic_cast<Button&>(Build<CPuzzleDlg>().GetChildByID(kButtonID));
    }

    /// A balloon of 200 x 100 with a button, in a font whose letters are 10 x 20.
    CQuestHintDlg& BuildBalloon(TipTail tail)
    {
        for (const char* corner : {"left_top", "right_top", "left_bottom", "right_bottom"})
            Paint(FormatString("tip_%s", corner), 8, 8, kBlue);
        for (const char* edge : {"top", "bottom"})
            Paint(FormatString("tip_%s", edge), 1, 8, kBlue);
        for (const char* edge : {"left", "right"})
            Paint(FormatString("tip_%s", edge), 8, 1, kBlue);
        Paint("tip_center", 1, 1, kGrey);
        Paint("tip_left_bottom_footnote", 8, 8, kRed);
        Paint("tip_top_footnote", 20, 8, kRed);
        Paint("letters", 10, 20, kGreen);

        const Authoring::LayerBuilder layer = place.Layer("dialog");
        layer.Region("balloon").Box(0, -100, 200, 100).Property("class", "CQuestHintDlg");
        layer.Region("text").Box(0, -100, 180, 40).Property("class", "CPuzzleStatic").Property("id", 1001);
        auto& balloon = Build<CQuestHintDlg>();
        CLocaleFont letters{.id = "letters", .sprite = "letters"};
        letters.characters.push_back({.symbol = u'x', .advance = 10});
        balloon.SetupFrame(Art(), graphics->CreateFont(Art(), letters), tail);
        return balloon;
    }

    void Say(CQuestHintDlg& balloon, bool chooseSide, int32_t x, int32_t y)
    {
        balloon.SetBalloonText("xxxx");
        balloon.ResetLayout();
        balloon.FitToText();
        balloon.PlaceAt(chooseSide, x, y);
        balloon.Show(0.25f);
        Wait(0.5);
    }
};

} // namespace

TEST_F(DialogTest, ADialogFadesInShrinkingAndOutSliding)
{
    AddButton("CPuzzleButton");
    auto& dialog = Build<CPuzzleDlg>();
    dialog.Show(1);
    Wait(0.5 + 1.0 / 64);
    EXPECT_FLOAT_EQ(dialog.GetAlpha(), 0.75f);
    EXPECT_FLOAT_EQ(dialog.GetChildByID(kButtonID).GetColor().a, 0.5625f);
    EXPECT_FLOAT_EQ(dialog.GetHiddenFraction(), 0.5f);
    EXPECT_TRUE(dialog.IsDisabled());
    // 1.3 - 0.3 * 0.75 * 1.25 times its size.
    EXPECT_NEAR(BoundsOfDrawing(RenderControls()).Width(), 204, 1);

    Wait(0.6);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_FALSE(dialog.IsDisabled());
    EXPECT_EQ(BoundsOfDrawing(RenderControls()), CRect(100, 100, 300, 200));

    dialog.Hide();
    Wait(0.9);
    EXPECT_GT(BoundsOfDrawing(RenderControls()).top, 120);
    Wait(0.2);
    EXPECT_TRUE(dialog.IsHidden());
    EXPECT_TRUE(BoundsOfDrawing(RenderControls()).IsEmpty());
}

TEST_F(DialogTest, AMoveTakesBackTheSizeOfItsPlaceObject)
{
    AddButton("CPuzzleButton");
    auto& dialog = Build<CPuzzleDlg>();
    dialog.SetRect(0, 0, 640, 50);
    dialog.MoveTo(30, 40);
    EXPECT_EQ(dialog.GetRect(), CRect(30, 40, 230, 140));
}

TEST_F(DialogTest, RequestsDuringAFadeEndWithIt)
{
    AddButton("CPuzzleButton");
    auto& dialog = Build<CPuzzleDlg>();
    dialog.Show(0);
    dialog.Hide();
    Wait(0.7);
    EXPECT_TRUE(dialog.IsFading());
    Wait(0.1);
    EXPECT_TRUE(dialog.IsShown() && dialog.IsHidden());
    EXPECT_EQ(dialog.GetAlpha(), 1);

    dialog.Show(1);
    Wait(0.5 + 1.0 / 64);
    dialog.Abort();
    Wait(0.25);
    EXPECT_FLOAT_EQ(dialog.GetAlpha(), 0.75f);
    EXPECT_FALSE(dialog.IsDisabled());
}

TEST_F(DialogTest, AButtonsFacesFollowTheMouseInsideItsOutline)
{
    AddButton("CPuzzleButton").Mask({{120, 120}, {220, 120}, {120, 160}});
    auto& button = BuildButton<CPuzzleButton>();
    const auto face = [&] { return RenderControls().At(130, 130); };

    MoveTo(210, 155);
    Wait(1);
    EXPECT_TRUE(SameColor(face(), kRed));
    MoveTo(130, 130);
    Wait(0.25);
    EXPECT_NEAR(button.GetGlow(), 0.625f, 1e-4);
    Wait(0.25);
    EXPECT_TRUE(SameColor(face(), kGreen));
    Press();
    Wait(0.25);
    EXPECT_TRUE(SameColor(face(), kBlue));
    button.SetStyleBits(Style::Disabled, true);
    EXPECT_TRUE(SameColor(face(), kGrey));
}

TEST_F(DialogTest, AHintButtonFillsFromTheLeft)
{
    AddButton("CPuzzleHintButton");
    auto& button = BuildButton<CPuzzleHintButton>();
    button.SetChargeMargin(20);
    button.SetCharge(0.25f);
    const Picture charging = RenderControls();
    EXPECT_TRUE(SameColor(charging.At(147, 140), kYellow));
    // The front, at 150, is marked by four columns of the lit face's rim.
    for (const int x : {148, 151})
        EXPECT_TRUE(SameColor(charging.At(x, 140), kRed)) << x;
    EXPECT_TRUE(SameColor(charging.At(152, 140), kGrey));
    button.SetCharge(1);
    EXPECT_TRUE(SameColor(RenderControls().At(150, 140), kRed));

    // Spent, it shows the disabled face whatever its charge.
    button.SetSpent(true);
    for (const float charge : {0.25f, 1.0f})
    {
        button.SetCharge(charge);
        const Picture spent = RenderControls();
        for (const int x : {130, 150, 210})
            EXPECT_TRUE(SameColor(spent.At(x, 140), kGrey)) << charge << " " << x;
    }
}

// A charging hint button takes no click, and its caption says so: bright, it read as ready. It is darker, and solid,
// so that neither face nor the front of the charge shows through its letters.
TEST_F(DialogTest, AHintButtonsCaptionIsDarkAndSolidUntilItHasCharged)
{
    Paint("letters", 10, 20, kGreen);
    AddButton("CPuzzleHintButton");
    auto& button = BuildButton<CPuzzleHintButton>();
    button.SetChargeMargin(20);
    CLocaleFont letters{.id = "letters", .sprite = "letters"};
    letters.characters.push_back({.symbol = u'x', .advance = 10});
    const auto font = graphics->CreateFont(Art(), letters);
    button.SetFont(font.Get());
    button.SetControlText("xxxx");
    // The caption's middle, with the uncharged grey, the front's red or the charged yellow behind it.
    const auto caption = [&](float charge) {
        button.SetCharge(charge);
        return RenderControls().At(175, 140);
    };
    EXPECT_TRUE(SameColor(caption(1), kGreen));
    constexpr uint32_t kDarkGreen = 0xFF009900;
    for (const float charge : {0.0f, 0.25f, 0.5625f, 0.99f})
        EXPECT_TRUE(SameColor(caption(charge), kDarkGreen, 2)) << charge;
}

TEST_F(DialogTest, AnAnimatedButtonRunsItsHoverAndPushRanges)
{
    AddButton("CPuzzleAnimatedButton")
        .Property("animation_type", 2)
        .Property("animation_hovered_to", 2.0)
        .Property("animation_pushed_from", 3.0)
        .Property("animation_pushed_to", 4.0);
    auto& button = BuildButton<CPuzzleAnimatedButton>();
    const auto settled = [&] {
        Wait(1);
        return button.GetFramePosition();
    };

    MoveTo(130, 130);
    EXPECT_EQ(settled(), 2);
    Press();
    EXPECT_EQ(settled(), 4);
    EXPECT_TRUE(SameColor(RenderControls().At(130, 130), kYellow));
    Release();
    EXPECT_EQ(settled(), 2);
    MoveTo(0, 0);
    EXPECT_EQ(settled(), 0);
}

TEST_F(DialogTest, AResizableButtonStartsWithTheEnginesButtonStyle)
{
    AddButton("CPuzzleResizableButton");
    EXPECT_EQ(BuildButton<CPuzzleButton>().GetStyle(), 0x68000008u);
}

TEST_F(DialogTest, ABalloonTurnsItsTailTowardsTheAnchor)
{
    CQuestHintDlg& balloon = BuildBalloon(TipTail::LeftBottom);
    const struct
    {
        CPoint anchor;
        CRect rect;
        CPoint tail;
    } cases[] = {
        {{100, 400}, {100, 319, 340, 400}, {103, 396}},
        {{500, 400}, {260, 319, 500, 400}, {496, 396}},
        {{500, 100}, {260, 100, 500, 181}, {496, 103}},
    };
    for (const auto& [anchor, rect, tail] : cases)
    {
        Say(balloon, true, anchor.x, anchor.y);
        const Picture picture = RenderControls();
        EXPECT_EQ(BoundsOfDrawing(picture), rect) << anchor.x << ' ' << anchor.y;
        EXPECT_TRUE(SameColor(picture.At(tail.x, tail.y), kRed));
        EXPECT_TRUE(SameColor(picture.At(rect.left + 120, rect.top + 40), kGreen));
    }
}

// Told which side of its anchor to take, the balloon takes it wherever on the screen the anchor lies.
TEST_F(DialogTest, ABalloonToldItsSideTakesIt)
{
    CQuestHintDlg& balloon = BuildBalloon(TipTail::LeftBottom);
    const struct
    {
        CPoint anchor;
        bool below;
        CRect rect;
        CPoint tail;
    } cases[] = {
        {{100, 300}, true, {100, 300, 340, 381}, {103, 303}},
        {{500, 100}, false, {260, 19, 500, 100}, {496, 96}},
    };
    for (const auto& [anchor, below, rect, tail] : cases)
    {
        balloon.SetBalloonText("xxxx");
        balloon.ResetLayout();
        balloon.FitToText();
        balloon.PlaceOnSide(anchor.x, anchor.y, below);
        balloon.Show(0.25f);
        Wait(0.5);
        const Picture picture = RenderControls();
        EXPECT_EQ(BoundsOfDrawing(picture), rect) << anchor.x << ' ' << anchor.y;
        EXPECT_TRUE(SameColor(picture.At(tail.x, tail.y), kRed)) << anchor.x << ' ' << anchor.y;
    }
}

TEST_F(DialogTest, AnEdgesTailSplitsIt)
{
    Say(BuildBalloon(TipTail::Top), true, 100, 400);
    const Picture picture = RenderControls();
    for (const auto& [x, color] : {std::pair{205, kBlue}, {212, kRed}, {228, kRed}, {235, kBlue}})
        EXPECT_TRUE(SameColor(picture.At(x, 323), color)) << x;
}
