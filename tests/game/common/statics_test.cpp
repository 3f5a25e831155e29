#include "game/common/puzzle_dlg.h"
#include "game/common/puzzle_static.h"
#include "game/common/stretching_statics.h"
#include "tests/game/common/screen_fixture.h"

using namespace Engine;
using namespace Testing;

namespace
{

/// A label over (100, 100) to (200, 140), in a font whose letters are green blocks of 10 x 20.
class StaticTest : public ScreenTest
{
protected:
    Authoring::SpriteBuilder AddLabel(std::string_view className, std::string_view sprite = {})
    {
        const Authoring::LayerBuilder layer = place.Layer("dialog");
        layer.Region("dialog").Box(0, 0, 640, 480).Property("class", "CPuzzleDlg").Property("visible", true);
        return (sprite.empty() ? layer.Region("label") : layer.Sprite("label", "art.spr", sprite))
            .Box(100, 100, 100, 40)
            .Property("class", className);
    }

    template <class Label>
    Label& BuildLabel(std::string_view text = {})
    {
        Paint("letters", 10, 20, kGreen);
        auto& label = dynamic_cast<Label&>(*Build<CPuzzleDlg>().GetChildAt(0));
        CLocaleFont letters{.id = "letters", .sprite = "letters"};
        letters.characters.push_back({.symbol = u'x', .advance = 10});
        label.SetFont(graphics->CreateFont(Art(), letters).Get());
        label.SetControlText(text);
        return label;
    }

    CRect Drawn() { return BoundsOfDrawing(RenderControls()); }
};

} // namespace

TEST_F(StaticTest, TextFollowsItsMarginsAndLineInterval)
{
    AddLabel("CPuzzleStatic")
        .Property("top", true)
        .Property("left", true)
        .Property("text_left_margin", 7)
        .Property("new_line_interval", 15);
    BuildLabel<CPuzzleStatic>("xx\nx");
    EXPECT_EQ(Drawn(), CRect(107, 104, 127, 159));
}

TEST_F(StaticTest, ASpriteReplacesTheTextAndIsUnscaledInPictureMode)
{
    Paint("picture", 20, 10, kRed);
    AddLabel("CPuzzleStatic", "picture");
    auto& label = BuildLabel<CPuzzleStatic>("xx");
    EXPECT_EQ(Drawn(), CRect(100, 100, 200, 140));
    EXPECT_TRUE(SameColor(RenderControls().At(150, 122), kRed));
    label.SetPictureMode(true);
    EXPECT_EQ(Drawn(), CRect(140, 115, 160, 125));
}

TEST_F(StaticTest, APlateGrowsWithItsTextFromTheSecondFrameOn)
{
    for (const int width : {8, 1, 8})
        Paint("plate", width, 40, kBlue);
    AddLabel("CPuzzleResizableStatic", "plate");
    auto& label = BuildLabel<CPuzzleResizableStatic>("xxxx");
    EXPECT_EQ(Drawn(), CRect(100, 100, 200, 140));
    EXPECT_EQ(Drawn(), CRect(80, 100, 220, 140));

    label.MeasureText("x", -10);
    Drawn();
    EXPECT_EQ(Drawn(), CRect(90, 100, 210, 140));
}

TEST_F(StaticTest, ABalloonStripHasItsTailAtTwoThirds)
{
    Paint("cap", 8, 10, kBlue);
    Paint("stretch", 1, 10, kWhite);
    Paint("tail", 12, 10, kRed);
    AddLabel("CPuzzleBaloonStatic");
    auto& strip = BuildLabel<CPuzzleBaloonStatic>();
    const auto piece = [&](const char* name) { return &Art().GetAnimSprite(name); };
    strip.SetPieces({piece("cap"), piece("cap"), piece("stretch"), nullptr, piece("tail")});
    strip.SetTail(CPuzzleBaloonStatic::Tail::Right, false);

    const Picture picture = RenderControls();
    for (const auto& [x, color] :
         {std::pair{107, kBlue}, {159, kWhite}, {160, kRed}, {171, kRed}, {191, kWhite}, {192, kBlue}})
        EXPECT_TRUE(SameColor(picture.At(x, 105), color)) << x;
}

TEST_F(StaticTest, AResultPictureStandsBeforeItsGlow)
{
    Paint("prize", 40, 40, kRed);
    Paint("prize", 40, 40, kBlue);
    AddLabel("CPuzzleHOResultStatic", "prize");
    BuildLabel<CPuzzleHOResultStatic>();
    const Picture picture = RenderControls();
    EXPECT_EQ(BoundsOfDrawing(picture), CRect(116, 93, 200, 177));
    EXPECT_TRUE(SameColor(picture.At(165, 120), kRed));
    EXPECT_TRUE(SameColor(picture.At(170, 120), kBlue));
}
