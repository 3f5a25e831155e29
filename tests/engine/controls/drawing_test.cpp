#include "engine/controls/button.h"
#include "engine/controls/draw_context.h"
#include "engine/controls/edit.h"
#include "engine/controls/list.h"
#include "engine/controls/static.h"
#include "tests/engine/controls/controls_fixture.h"

namespace Engine::Controls
{
namespace
{

using DrawingTest = ControlsTest;
using namespace Palette;

constexpr uint32_t kRed = 0xFF0000FF;

/// Paints far beyond itself.
struct CSpill : CBaseControl
{
    void Draw(CControlsDrawContext& context) override
    {
        context.Fill(-5, -5, 100, 100, kRed);
        CBaseControl::Draw(context);
    }
};

TEST_F(DrawingTest, NestedClipsNarrowAndAreRestored)
{
    CControlsDrawContext& context = manager->GetDrawContext();
    context.ApplyClip({{}, {0, 0, 100, 100}, true});
    CControlsDrawing::PushClipRect(context, 10, 20, {0, 0, 50, 50});
    CControlsDrawing::PushClipRect(context, 5, 5, {0, 0, 100, 100});
    EXPECT_THAT(context.GetClip(), testing::FieldsAre(CPoint(15, 25), CRect(0, 0, 45, 45), true));
    EXPECT_TRUE(CControlsDrawing::PopClipRect(context));
    EXPECT_THAT(context.GetClip(), testing::FieldsAre(CPoint(10, 20), CRect(0, 0, 50, 50), true));
    EXPECT_TRUE(CControlsDrawing::PopClipRect(context));
    EXPECT_FALSE(CControlsDrawing::PopClipRect(context));
}

TEST_F(DrawingTest, AChildIsClippedToItselfAndItsParentUnlessItAsksNotToBe)
{
    const auto panel = Add<CBaseControl>(*dialog, {100, 100, 150, 150}, kChild | Style::Border);
    const auto spill = Add<CSpill>(*panel, {10, 10, 20, 90}, kChild);
    Render();
    EXPECT_THAT(Row(109, 111, 4), testing::ElementsAre(kBackdrop, kBackdrop, kRed, kRed));
    EXPECT_THAT(Row(120, 111, 2), testing::ElementsAre(kRed, kBackdrop));
    EXPECT_EQ(Pixel(115, 149), Black);
    EXPECT_EQ(Pixel(115, 150), kBackdrop);

    spill->SetNoClip(true);
    Render();
    EXPECT_EQ(Pixel(106, 106), kRed);
    EXPECT_EQ(Pixel(200, 200), kRed);
}

TEST_F(DrawingTest, RendersOneSubtreeAndLeavesOutWhatIsExcluded)
{
    const auto panel = Add<CBaseControl>(*dialog, {0, 0, 20, 10}, kChild);
    Add<CSpill>(*panel, {0, 0, 10, 10}, kChild);
    const auto second = Add<CSpill>(*panel, {10, 0, 20, 10}, kChild);
    Add<CSpill>(*dialog, {20, 0, 30, 10}, kChild);
    const auto painted = [&] { return std::array{Pixel(5, 5) == kRed, Pixel(15, 5) == kRed, Pixel(25, 5) == kRed}; };

    Render(panel.Get(), second.Get());
    EXPECT_THAT(painted(), testing::ElementsAre(true, false, false));
    Render(second.Get());
    EXPECT_THAT(painted(), testing::ElementsAre(false, true, false));
    Render();
    EXPECT_THAT(painted(), testing::ElementsAre(true, true, true));
}

TEST_F(DrawingTest, FramesAreDrawnFromTheOutsideIn)
{
    const uint32_t edges = Style::Border | Style::ClientEdge | Style::DialogFrame | Style::ThickFrame;
    Add<CBaseControl>(*dialog, {0, 0, 100, 100}, kChild | edges | Style::Caption | Style::CaptionButtons);
    Render();
    EXPECT_THAT(Row(0, 50, 7), testing::ElementsAre(Black, Shadow, Black, Face, White, Face, kBackdrop));
    EXPECT_THAT(Row(93, 50, 7), testing::ElementsAre(kBackdrop, Face, Shadow, Black, Face, White, Black));

    // The close button, raised, on the caption.
    EXPECT_THAT(Row(75, 14, 4), testing::ElementsAre(Navy, Face, White, Face));
    EXPECT_THAT(Row(89, 14, 4), testing::ElementsAre(Face, Shadow, 0xFF404040, Navy));
}

TEST_F(DrawingTest, AButtonSinksWithItsTextWhilePressed)
{
    Add<CButton>(*dialog, {0, 0, 40, 30}, kChild, 0, "A");
    Render();
    EXPECT_THAT(Row(0, 15, 2), testing::ElementsAre(Face, White));
    EXPECT_THAT(Row(15, 15, 2), testing::ElementsAre(Face, Black));

    Press(5, 5);
    Render();
    EXPECT_THAT(Row(0, 15, 2), testing::ElementsAre(Black, Shadow));
    EXPECT_THAT(Row(16, 15, 2), testing::ElementsAre(Face, Black));
}

TEST_F(DrawingTest, ACheckBoxNeedsNoFontsAndUsesThemWhenThereAre)
{
    const auto box = Add<CButton>(*dialog, {0, 0, 100, 30}, kChild | ButtonStyle::Check | Style::Checked, 0, "A");
    dialog->SetFont(nullptr);
    Render();
    EXPECT_EQ(Pixel(15, 15), Face);

    box->SetFont(font.Get());
    Render();
    EXPECT_THAT(Row(14, 15, 2), testing::ElementsAre(Face, Black));

    manager->SetSymbolFont(font.Get());
    Render();
    EXPECT_EQ(Pixel(2, 15), Black);
    EXPECT_THAT(Row(11, 15, 2), testing::ElementsAre(Face, Black));
}

TEST_F(DrawingTest, ALabelAlignsItsTextByItsStyle)
{
    const auto label = Add<CStatic>(*dialog, {0, 0, 100, 60}, kChild, 0, "A");
    label->SetColor(CColor::FromRGBA(kRed));
    using namespace StaticStyle;
    const std::pair<uint32_t, CPoint> cases[] = {
        {0, {46, 20}}, {Right | Bottom, {92, 40}}, {Left | Right | Top | Bottom, {0, 0}}};
    for (const auto& [style, corner] : cases)
    {
        label->SetStyle(kChild | style);
        Render();
        EXPECT_EQ(Pixel(corner.x, corner.y), kRed) << style;
        EXPECT_EQ(Pixel(corner.x + 5, corner.y + 19), kRed) << style;
    }
}

TEST_F(DrawingTest, AnEditShowsItsSelectionBehindTheTextAndItsCaret)
{
    Add<CEdit>(*dialog, {0, 0, 100, 30}, kTabChild, 0, "abc");
    Tap(Key::Left);
    TapWithShift(Key::Left);
    Render();
    EXPECT_EQ(Pixel(7, 15), White);
    EXPECT_THAT(Row(13, 15, 2), testing::ElementsAre(Black, 0xFFC56A31));

    Tap(Key::End);
    Render();
    EXPECT_THAT(Row(23, 15, 3), testing::ElementsAre(White, Black, White));
}

TEST_F(DrawingTest, AListShowsItsTreeGridAndSelection)
{
    const auto list = Add<CList>(*dialog, {0, 0, 200, 100}, kChild | ListStyle::Tree | ListStyle::Grid);
    list->GetColumn(0).width = 50;
    CListRowItem& parent = list->AddItem("P", 0, RowFlag::Parent);
    CListRowItem& nested = list->AddItem("A very long text");
    nested.SetParentRow(&parent);
    list->AddCell(nested, "");
    list->SetSelectedItem(&nested);
    Render();

    EXPECT_THAT(Row(11, 10, 2), testing::ElementsAre(White, Black));
    EXPECT_THAT(Row(0, 8, 5), testing::Contains(Black));
    EXPECT_EQ(Pixel(100, 20), Face);
    EXPECT_THAT(Row(11, 30, 2), testing::ElementsAre(Face, White));
    EXPECT_EQ(Pixel(18, 30), Navy);
    EXPECT_THAT(Row(50, 30, 2), testing::ElementsAre(Face, White));
}

} // namespace
} // namespace Engine::Controls
