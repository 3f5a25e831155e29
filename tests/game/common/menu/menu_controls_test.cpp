#include "game/common/menu/menu_button_kinds.h"
#include "game/common/menu/menu_classes.h"
#include "game/common/menu/menu_dialog.h"
#include "game/common/menu/menu_extras_static.h"
#include "game/common/menu/menu_slider.h"
#include "game/common/menu/menu_static.h"
#include "tests/game/common/screen_fixture.h"

using namespace Engine;
using namespace Engine::Controls;
using namespace Testing;

namespace
{

constexpr int32_t kID = 7;
constexpr uint32_t kGrey = 0xFF808080;
constexpr CRect kControlRect(120, 120, 220, 160);

/// A dialog over (100, 100) to (300, 200) with one control, which shows the sprite "art".
class MenuControlTest : public ScreenTest
{
protected:
    MenuControlTest() { RegisterMenuControls(); }

    Authoring::LayerBuilder AddDialog(std::string_view className = "CMenuDialog")
    {
        const Authoring::LayerBuilder layer = place.Layer("dialog");
        layer.Region("dialog")
            .Box(100, 100, 200, 100)
            .Property("class", className)
            .Property("visible", true)
            .Property("matrix_center", CVector2(0.25f, 1.0f));
        return layer;
    }
    Authoring::SpriteBuilder AddSprite(std::string_view className)
    {
        return AddDialog()
            .Sprite("control", "art.spr", "art")
            .Box(120, 120, 100, 40)
            .Property("class", className)
            .Property("id", kID);
    }
    /// Its text is two green letters of 10 x 20.
    template <class Control>
    Control& BuildLabel(std::string_view className)
    {
        Paint("letters", 10, 20, kGreen);
        AddDialog()
            .Region("label")
            .Box(120, 120, 100, 40)
            .Property("class", className)
            .Property("id", kID)
            .Property("text", "aa")
            .Property("effect_delay", 1.5f)
            .Property("no_clip", true);
        Control& label = BuildControl<Control>();
        CLocaleFont description{.id = "letters", .sprite = "letters"};
        description.characters.push_back({.symbol = u'a', .advance = 10});
        label.SetFont(graphics->CreateFont(Art(), description).Get());
        return label;
    }
    void PaintFrames(std::initializer_list<uint32_t> colors, int width = 100, int height = 40)
    {
        for (const uint32_t color : colors)
            Paint("art", width, height, color);
    }
    template <class Control>
    Control& BuildControl()
    {
        dialog = &Build<CMenuDialog>();
        return dialog->GetChildAs<Control>(kID);
    }
    uint32_t ColorAt(int x, int y) { return RenderControls().At(x, y); }

    CMenuDialog* dialog = nullptr;
};

TEST_F(MenuControlTest, ButtonFadesBetweenItsLooksAndReportsTheClickOnce)
{
    PaintFrames({kRed, kGreen, kBlue, kGrey});
    AddSprite("CMenuButton");
    CMenuButton& button = BuildControl<CMenuButton>();
    EXPECT_TRUE(SameColor(ColorAt(170, 140), kRed));

    MoveTo(170, 140);
    Wait(0.2);
    EXPECT_NEAR(button.GetHoverGlow(), 0.5f, 0.03f);
    Wait(0.25);
    EXPECT_TRUE(SameColor(ColorAt(170, 140), kGreen));

    Press();
    Wait(0.26);
    EXPECT_TRUE(SameColor(ColorAt(170, 140), kBlue));
    EXPECT_NEAR(button.GetPulse(), -0.05f, 1e-4f);
    Release();
    EXPECT_EQ(dialog->TakePendingCommand(), kID);
    EXPECT_EQ(dialog->TakePendingCommand(), CMenuDialog::kNoCommand);

    MoveTo(0, 0);
    Wait(0.6);
    EXPECT_NEAR(button.GetPulse(), 0.0f, 1e-4f);
    button.SetStyleBits(Style::Disabled, true);
    Click(170, 140);
    EXPECT_TRUE(SameColor(ColorAt(170, 140), kGrey));
    EXPECT_EQ(dialog->GetPendingCommand(), CMenuDialog::kNoCommand);
}

TEST_F(MenuControlTest, LeftAlignmentTurnsAButtonIntoACheckBox)
{
    PaintFrames({kRed});
    AddSprite("CMenuButton").Property("left", true);
    BuildControl<CMenuButton>();
    EXPECT_TRUE(SameColor(ColorAt(170, 140), kBlack));
    Click(170, 140);
    EXPECT_TRUE(SameColor(ColorAt(170, 140), kRed));
}

TEST_F(MenuControlTest, ResizableButtonOverhangsAndMakesDoWithOneRow)
{
    PaintFrames({kRed, kGreen, kBlue}, 10, 40);
    AddSprite("CMenuResizebleButton").Property("no_clip", true);
    BuildControl<CMenuButton>();
    MoveTo(170, 140);
    Wait(0.5);

    const Picture picture = RenderControls();
    EXPECT_EQ(BoundsOfDrawing(picture), CRect(102, 120, 238, 160));
    EXPECT_TRUE(SameColor(picture.At(105, 140), kRed));
    EXPECT_TRUE(SameColor(picture.At(170, 140), kGreen));
    EXPECT_TRUE(SameColor(picture.At(235, 140), kBlue));
}

TEST_F(MenuControlTest, PanelLeavesOutTheFramesThatItsSpriteLacks)
{
    PaintFrames({kRed, kGreen}, 10, 10);
    AddSprite("CMenuStaticResizable");
    BuildControl<CMenuStatic>();
    EXPECT_EQ(BoundsOfDrawing(RenderControls()), CRect(120, 120, 220, 130));
}

TEST_F(MenuControlTest, DialogWaitsOvershootsAndTakesNoInputWhileItFades)
{
    PaintFrames({kRed});
    AddSprite("CMenuButton");
    BuildControl<CMenuButton>();

    dialog->FadeIn(0.5);
    Wait(0.5);
    EXPECT_EQ(dialog->GetEffectAlpha(), 0.0f);
    EXPECT_NEAR(dialog->GetEffectTransform().TransformPoint({100, 100}).x, 130.0f, 0.01f);
    dialog->SetFadeValue(0.5f);
    EXPECT_EQ(dialog->GetEffectAlpha(), 0.75f);
    EXPECT_NEAR(dialog->GetEffectTransform().m[0], 1.055f, 0.001f);
    Click(170, 140);
    EXPECT_EQ(dialog->GetPendingCommand(), CMenuDialog::kNoCommand);

    Wait(0.25);
    EXPECT_FALSE(dialog->IsBlocked());
    dialog->FadeOut();
    Wait(0.4);
    EXPECT_TRUE(dialog->IsVisible());
    Wait(0.1);
    EXPECT_FALSE(dialog->IsVisible());
}

TEST_F(MenuControlTest, IntroDialogGrowsFromItsOwnPoint)
{
    AddDialog("CMenuIntroDialog");
    CMenuDialog& intro = Build<CMenuDialog>();
    intro.FadeIn();
    const CVector2 pivot = intro.GetEffectTransform().TransformPoint({150, 200});
    EXPECT_EQ(CPoint::FromVector2(pivot), CPoint(150, 200));
}

TEST_F(MenuControlTest, StaticFloatsAndSlides)
{
    PaintFrames({kRed});
    AddSprite("CMenuStatic").Property("floating_y", 10).Property("no_clip", true);
    CMenuStatic& label = BuildControl<CMenuStatic>();
    Wait(0.25);
    EXPECT_EQ(BoundsOfDrawing(RenderControls()), CRect(120, 130, 220, 170));

    label.StartMove(40, -8, 0.0f, 0.5f);
    Wait(0.25);
    EXPECT_EQ(label.GetScreenRect(), CRect(140, 116, 240, 156));
    Wait(0.3);
    EXPECT_EQ(label.GetScreenRect(), CRect(160, 112, 260, 152));
}

TEST_F(MenuControlTest, LettersDropIntoPlace)
{
    CMenuStatic& label = BuildLabel<CMenuStatic>("CMenuStaticCompleteText");
    label.SetMargins({1, 2, 3, 4});
    EXPECT_EQ(label.GetContentSize(true), CPoint(25, 25));
    Wait(0.25);
    EXPECT_LT(BoundsOfDrawing(RenderControls()).top, 50);
    Wait(2.0);
    EXPECT_NEAR(BoundsOfDrawing(RenderControls()).top, 130, 1);
}

TEST_F(MenuControlTest, DescriptionAppearsAfterItsDelay)
{
    BuildLabel<CMenuStatic>("CMenuStaticCompleteDescText");
    Wait(1.45);
    EXPECT_TRUE(BoundsOfDrawing(RenderControls()).IsEmpty());
    Wait(0.15);
    EXPECT_GT(BoundsOfDrawing(RenderControls()).Height(), 30);
    Wait(0.5);
    EXPECT_EQ(BoundsOfDrawing(RenderControls()), CRect(160, 130, 180, 150));
}

TEST_F(MenuControlTest, GalleryWrapsAndIgnoresStepsDuringACrossFade)
{
    PaintFrames({kRed, kGreen, kBlue});
    AddSprite("CMenuExtrasStatic");
    CMenuExtrasStatic& gallery = BuildControl<CMenuExtrasStatic>();
    gallery.SetSprite(&Art().GetAnimSprite("art"));

    gallery.Step(false);
    Wait(0.26);
    gallery.Step(false);
    EXPECT_TRUE(SameColor(ColorAt(170, 140), 0xFF800080, 12));
    Wait(0.3);
    EXPECT_TRUE(SameColor(ColorAt(170, 140), kBlue));
    EXPECT_EQ(BoundsOfDrawing(RenderControls()), CRect(132, 132, 208, 148));
    gallery.Step(true);
    EXPECT_EQ(gallery.GetFrame(), 0);
}

TEST_F(MenuControlTest, SliderFillsItsTrackUpToTheThumb)
{
    Paint("art", 100, 40, kRed);
    Paint("art", 20, 10, kGreen);
    AddSprite("CMenuSlider");
    BuildControl<CMenuSlider>().SetPosition(50);

    const Picture picture = RenderControls();
    EXPECT_TRUE(SameColor(picture.At(168, 150), kRed));
    EXPECT_TRUE(SameColor(picture.At(172, 150), kBlack));
    EXPECT_TRUE(SameColor(picture.At(178, 122), kGreen));
}

TEST_F(MenuControlTest, ImageFillsItsRectangleFromTheSecondFrameOn)
{
    PaintFrames({kRed}, 10, 10);
    AddSprite("CMenuImage");
    BuildControl<CBaseControl>();
    EXPECT_TRUE(BoundsOfDrawing(RenderControls()).IsEmpty());
    EXPECT_EQ(BoundsOfDrawing(RenderControls()), kControlRect);
}

} // namespace
