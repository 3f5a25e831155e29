#include "engine/graphics/line_break.h"
#include "engine/graphics/text_effect.h"
#include "tests/engine/graphics/drawing/drawing_fixture.h"

namespace Engine::Graphics
{
namespace
{

using namespace Testing;

TEST(LineBreakTest, FindsTheOpportunities)
{
    // One mark per character, for the position after it: '!' must break, '/' may.
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"ab  cd", ".../.!"},         {u"a-b -1", "././.!"},           {u"a\r\n\nb", "..!!!"},
        {u"( a ) b!", "...../.!"},     {u"a\u00A0b\u200Bc", ".../!"},   {u"日本、語ぁ。\u3000日", "/./..//!"},
        {u"a\u2014b\uAC00c", "....!"}, {u"$1.5% a", "...../!"},         {u"a\u000Bb\u0085c", ".!.!!"},
        {u"a\uFFFCb\u00A7", "///!"},   {u"\u00A7a\u3041\u3041", "...!"}};
    for (const auto& [text, expected] : cases)
    {
        std::vector<LineBreak> breaks;
        ClassifyLineBreaks(text, breaks);
        std::string marks;
        for (const LineBreak kind : breaks)
            marks += kind == LineBreak::Mandatory ? '!' : kind == LineBreak::Allowed ? '/' : '.';
        EXPECT_EQ(marks, expected) << FromWide(text).c_str();
    }
}

TEST(LineBreakTest, ReservedCodePointsAreUnknownAndBreakLikeLetters)
{
    // Unicode gives these the class of their neighbours: a currency sign, an ideograph.
    const std::u16string_view text = u"a\u20C1a\u20CFa\uFA6Ea\uFA6Fa\uFADAa\uFAFFa";
    std::vector<LineBreak> expected(text.size(), LineBreak::Prohibited);
    expected.back() = LineBreak::Mandatory;
    std::vector<LineBreak> breaks;
    ClassifyLineBreaks(text, breaks);
    EXPECT_EQ(breaks, expected);
}

/// A font of white 10 x 20 blocks that advance by 10; a space is empty and advances by 5; "AV" is kerned by -3.
class TextTest : public DrawingTest
{
protected:
    TextTest()
    {
        for (const char16_t symbol : std::u16string_view(u"VAab 日本語。"))
        {
            writer.AddFrame("glyphs", Picture(10, 20, symbol == u' ' ? 0 : kWhite));
            description.characters.push_back({.symbol = symbol, .advance = symbol == u' ' ? 5 : -1});
        }
        file = SaveAndLoad();
        text.SetFont(graphics->CreateFont(*file, description));
    }

    /// Where the visible glyphs land in a box of 100 pixels' height.
    std::string Place(std::u16string_view characters, float width, TextFlags flags, float scale = 1)
    {
        text.keepGlyphs = true;
        text.glyphs.clear();
        text.Layout(characters, {0, 0}, {width, 100}, {scale, scale}, flags);
        std::string places;
        for (const TextGlyph& glyph : text.glyphs)
            if (glyph.character != u' ')
                places +=
                    FormatString("%s%g,%g", places.empty() ? "" : " ", glyph.position.x, glyph.position.y).AsView();
        return places;
    }

    CLocaleFont description{.id = "blocks", .sprite = "glyphs", .kerningPairs = {{u'V', u'V', 1}, {u'A', u'V', -3}}};
    CRefPointer<CSprFile> file;
    CTextObject text{*graphics};
};

TEST_F(TextTest, PlacesGlyphsAtHandComputedPositions)
{
    using namespace TextFlag;
    EXPECT_EQ(Place(u"AVA", 100, None), "0,0 7,0 17,0");
    EXPECT_EQ(Place(u"A\tV", 100, None, 2), "0,0 52,0");
    EXPECT_EQ(Place(u"AV\n\nb", 100, Center | Bottom), "41,40 48,40 45,80");
    EXPECT_EQ(Place(u"aa bb", 44, WordWrap), "0,0 10,0 0,20 10,20");
    EXPECT_EQ(Place(u"aaa b", 15, WordWrap), "0,0 10,0 20,0 0,20");
    EXPECT_EQ(Place(u"a\r\n\nb\ta", 100, WordWrap | Right), "90,0 64,40 90,40");
    // 53 - 3 x 15 leaves 4 for each of the two gaps; the last line is not stretched.
    EXPECT_EQ(Place(u"a b a bb a", 53, WordWrap | Justify), "0,0 19,0 38,0 0,20 10,20 25,20");
    // The full stop may not begin a line, and takes the ideograph before it along.
    EXPECT_EQ(Place(u"日本語。", 35, WordWrap | Justify), "0,0 25,0 0,20 10,20");

    text.lineSpacing = 4;
    text.letterSpacing = 2;
    EXPECT_EQ(Place(u"AV\nb", 100, VCenter | Right), "81,28 90,28 90,52");
}

TEST_F(TextTest, DrawsWhatItMeasuresAndReportsMissingCharacters)
{
    const Picture picture = graphics.Render([&] {
        EXPECT_EQ(text.MeasureText("aa bbb", 40, TextFlag::WordWrap | TextFlag::Bottom), CVector2(30, 40));
        text.color = kRed;
        text.LayoutInRect("aa bbb\xC3\xA9", 100, 50, 140, 200, TextFlag::WordWrap);
    });
    EXPECT_EQ(BoundsOfDrawing(picture), CRect(100, 50, 140, 90));
    EXPECT_EQ(picture.At(135, 80), kRed);
    EXPECT_EQ(graphics.GetListener().missingCharacters, u"\u00E9");
}

TEST_F(TextTest, PaddingsShapeTheMetricsAndTheSpriteMustFit)
{
    description.texturePadding = {1, 2, 4, 3};
    description.letterPadding = {1, 2, 1, 4};
    const auto font = graphics->CreateFont(*file, description);
    font->SetTracking(1);
    EXPECT_EQ(font->GetLineHeight(), 20 - 5 + 6);
    EXPECT_EQ(font->GetTextWidth("AV", 0, 2), 2 * (9 - 3 + 1 + 9));

    file->FindAnimSprite("glyphs").frames.back().height = 21;
    EXPECT_THAT([&] { graphics->CreateFont(*file, description); }, ThrowsWith("must have same height"));
    description.height = 20;
    description.characters.emplace_back();
    EXPECT_THAT([&] { graphics->CreateFont(*file, description); },
                ThrowsWith("(9 - found, 10 - should be, sprite = glyphs)"));
}

TEST_F(TextTest, EffectsTakeTheGlyphsInTurn)
{
    struct Pop : TextEffect
    {
        Vector Scale(float progress, int) override { return PopScale(progress); }
        float Alpha(float progress, int) override { return FadingAlpha(progress); }
        float Angle(float progress, int) override { return SpinAngle(progress, 2); }
    } pop;
    pop.delay = 0.5f;
    pop.duration = 1;
    pop.Advance(1);
    Place(u"aaa", 100, TextFlag::None);
    pop.Apply(text.glyphs);
    EXPECT_FALSE(pop.finished);
    EXPECT_EQ(text.glyphs[1].color, 0x7FFFFFFFu);
    EXPECT_EQ(text.glyphs[1].scale.x, 1.375f);
    EXPECT_FLOAT_EQ(text.glyphs[1].position.y, 10 - 15);
    EXPECT_EQ(text.glyphs[2].position, CVector2(25, 10 - 100));
    EXPECT_FLOAT_EQ(text.glyphs[1].angle, 3.14159265f);
    EXPECT_FLOAT_EQ(text.glyphs[2].angle, 2 * 3.14159265f);

    pop.Advance(1.1);
    Place(u"aaa", 100, TextFlag::None);
    pop.Apply(text.glyphs);
    EXPECT_TRUE(pop.finished);
    EXPECT_EQ(BoundsOfDrawing(graphics.Render([&] { text.Draw(); })), CRect(0, 0, 30, 20));

    Place(u"aaa", 100, TextFlag::None);
    TextZoom{{-10, -10}, 2}.Apply(text.glyphs);
    EXPECT_EQ(BoundsOfDrawing(graphics.Render([&] { text.Draw(); })), CRect(10, 10, 70, 50));
}

TEST_F(TextTest, AGeneratedFontSitsOnItsBaselineAndSurvivesAModeChange)
{
    const auto font = graphics->GenerateFont("Arial", 24, u"HVAH ", *holder, "info_font");
    text.SetFont(font);
    EXPECT_EQ(font->GetGlyphHandle().GetFrameCount(), 4);
    // Each character once, in the order of its code; the space is one clear pixel with an advance of its own.
    const auto frameOf = [&](char16_t character) { return font->FindGlyph(character)->frame; };
    EXPECT_THAT((std::vector{frameOf(u' '), frameOf(u'A'), frameOf(u'H'), frameOf(u'V')}),
                testing::ElementsAre(0, 1, 2, 3));
    CBitmap space;
    font->GetGlyphHandle().GetAnimSprite()->GenerateBitmap(0, space);
    EXPECT_EQ(space.GetData().Pixels().size(), 1u);
    EXPECT_EQ(AlphaOf(space.GetPixels()[0]), 0);
    EXPECT_GT(font->FindGlyph(u' ')->advance, 0);
    EXPECT_LT(font->GetKerning(u'A', u'V'), 0);
    // Pairs with a character that was not asked for are dropped.
    EXPECT_LT(graphics->GenerateFont("Arial", 24, u"AW", *holder, "wide")->GetKerning(u'A', u'W'), 0);
    EXPECT_EQ(font->GetKerning(u'A', u'W'), 0);

    const auto draw = [&] { return graphics.Render([&] { text.LayoutInRect("H H", 0, 0, 256, 256); }); };
    const Picture before = draw();
    const CRect bounds = BoundsOfDrawing(before);
    EXPECT_EQ(bounds.bottom, font->GetAscent());
    EXPECT_NEAR(bounds.Height(), 23, 2);
    EXPECT_NEAR(bounds.Width(), 50, 3);

    ASSERT_TRUE(graphics->ChangeVideoMode(graphics->GetMode()));
    EXPECT_TRUE(SamePicture(draw(), before));
}

} // namespace
} // namespace Engine::Graphics
