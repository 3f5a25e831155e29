#include "engine/geometry/angle.h"
#include "engine/graphics/anim_sprite.h"
#include "engine/graphics/item_pieces.h"
#include "engine/graphics/line_batch.h"
#include "engine/graphics/render_queue.h"
#include "engine/image/dirty_rect_grid.h"
#include "tests/engine/graphics/drawing/drawing_fixture.h"
#include "tests/support/captured_log.h"

#include <chrono>
#include <cstring>
#include <numeric>

namespace Engine::Graphics
{
namespace
{

using namespace Testing;

/// The expected screen, made by asking for each of its pixels where in a picture it comes from.
struct Composition
{
    using Lookup = std::function<CPoint(int x, int y)>;

    void Paint(const Picture& source, CPoint at, CPoint size, const Lookup& lookup, bool additive = false)
    {
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
            {
                const CPoint from = lookup(x, y);
                const uint32_t pixel = source.At(from.x, from.y);
                uint32_t& target = screen.At(at.x + x, at.y + y);
                if (AlphaOf(pixel) != 0)
                    target = additive ? (target + pixel) | kBlack : pixel;
            }
    }

    Picture screen{256, 256, kBackground};
    static constexpr uint32_t kBackground = 0xFF302010;
};

class DrawListTest : public DrawingTest
{
protected:
    DrawListTest()
    {
        // Pages that are small and not square, so that the large frame is cut up and some parts are stored turned.
        writer.GetProfile().pageWidth = 32;
        writer.GetProfile().pageHeight = 16;
        writer.AddFrame("whole", pictures.at("whole")).trim = false;
        writer.AddFrame("trimmed", pictures.at("trimmed"));
        writer.AddFrame("large", pictures.at("large"));
        file = SaveAndLoad();
        list.sortByTexture = false;
        graphics->SetTextureFilter(kPointFilter);
    }

    const std::map<std::string, Picture> pictures{
        {"whole", Pattern(12, 8)}, {"trimmed", Pattern(16, 12, 5)}, {"large", Pattern(34, 30)}};
    CRefPointer<CSprFile> file;
    Composition expected;
};

TEST_F(DrawListTest, EveryKindOfDrawMatchesAPixelByPixelComposition)
{
    ASSERT_TRUE(file->FindAnimSprite("trimmed").FindPart(0)->turned);
    ASSERT_GT(file->FindAnimSprite("large").frames.at(0).parts.size(), 3u);

    graphics.BeginFrame(Composition::kBackground);
    int top = 0;
    for (const auto& [name, picture] : pictures)
    {
        const CDrawParams& sprite = file->GetAnimSprite(name);
        const int w = picture.width;
        const int h = picture.height;
        const auto same = [](int x, int y) { return CPoint(x, y); };

        list.DrawAt(sprite, {0, top});
        expected.Paint(picture, {0, top}, {w, h}, same);
        list.DrawAtXYEx(sprite, 40, top, DrawFlag::MirrorX | DrawFlag::MirrorY);
        expected.Paint(picture, {40, top}, {w, h}, [&](int x, int y) { return CPoint(w - 1 - x, h - 1 - y); });
        list.Draw(sprite.At(100, top + 20).Centered().Rotated(Geometry::kHalfPi));
        expected.Paint(picture, {100 - h / 2, top + 20 - w / 2}, {h, w},
                       [&](int x, int y) { return CPoint(y, h - 1 - x); });
        list.Draw(sprite.At(120, top).Cropped(6, 2, 5, 6).Scaled(2, 3));
        expected.Paint(picture, {120, top}, {10, 18}, [](int x, int y) { return CPoint(6 + x / 2, 2 + y / 3); });
        list.Draw(sprite.At(135, top).Cropped(7, -3, 70, 33).WithFlags(DrawFlag::TileX | DrawFlag::TileY));
        expected.Paint(picture, {135, top}, {70, 33},
                       [&](int x, int y) { return CPoint((x + 7) % w, (y + h - 3) % h); });
        list.DrawAtXYEx(sprite, 210, top, DrawFlag::AddAlpha);
        expected.Paint(picture, {210, top}, {w, h}, same, true);
        list.Flush();

        sprite.DrawNowTransformed({-1, 0, 20, 0, 1, static_cast<float>(top + 56)}, kWhite, DrawFlag::None);
        expected.Paint(picture, {20 - w / 2, top + 56 - h / 2}, {w, h},
                       [&](int x, int y) { return CPoint(w - 1 - x, y); });
        list.Draw(sprite.At(60, top + 56).Centered().Pivoted({4, 0}).Rotated(Geometry::kPi));
        expected.Paint(picture, {68 - w / 2, top + 56 - h / 2}, {w, h},
                       [&](int x, int y) { return CPoint(w - 1 - x, h - 1 - y); });
        list.Flush();

        CDrawList clipped = list;
        clipped.offset = ToVector(100, top + 45);
        clipped.clip = {3, 2, 8, 5};
        clipped.clipEnabled = true;
        clipped.DrawAt(sprite, {0, 0});
        clipped.Flush();
        expected.Paint(picture, {103, top + 47}, {8, 5}, [](int x, int y) { return CPoint(x + 3, y + 2); });
        top += 75;
    }

    // More than the queue holds, with immediate draws eating into the vertex buffer while items wait.
    for (int i = 0; i < 2500; ++i)
    {
        const CPoint at(i % 250, 230 + i / 250);
        const uint32_t color = PackPixel(i % 256, i / 10, 200);
        if (i % 3 == 0 || (i > 1500 && i < 2400))
            solid.DrawNowAtColored(at, color);
        else
            list.DrawAtXYColored(solid, at.x, at.y, color);
        expected.screen.At(at.x, at.y) = color;
    }
    EXPECT_TRUE(SamePicture(graphics.EndFrame(), expected.screen));
}

TEST_F(DrawListTest, AWindowBeyondTheFrameIsLeftEmptyOrFilled)
{
    const CDrawParams& sprite = file->GetAnimSprite("whole");
    const Picture picture = graphics.Render(
        [&] {
            list.Draw(sprite.At(0, 0).Cropped(-4, 0, 12, 8).WithFlags(DrawFlag::HomeTileOnly));
            list.Draw(sprite.At(0, 10).Cropped(4, 0, 12, 8).WithFlags(DrawFlag::FillOtherTiles));
        },
        Composition::kBackground);
    expected.Paint(pictures.at("whole"), {4, 0}, {8, 8}, [](int x, int y) { return CPoint(x, y); });
    expected.Paint(pictures.at("whole"), {0, 10}, {8, 8}, [](int x, int y) { return CPoint(x + 4, y); });
    FillRect(expected.screen, {8, 10, 12, 18}, kWhite);
    EXPECT_TRUE(SamePicture(picture, expected.screen));
}

TEST_F(DrawListTest, ATurnedFrameOfTwoPartsIsPlacedByItsCentreAsOnePartWouldBe)
{
    // "whole" cut into its left and right halves.
    SprSDK::CSpriteFrame& frame = file->FindAnimSprite("whole").frames.at(0);
    ASSERT_FALSE(frame.parts.at(0).turned);
    frame.parts.push_back(frame.parts[0]);
    frame.parts[0].right -= 6;
    frame.parts[1].left += 6;
    frame.parts[1].x = 6;

    // Not centred, turned a quarter clockwise about a point 2 right of the frame's centre: the centre lands at
    // (102, 48), the left half above the right one.
    const DrawItem item = file->GetAnimSprite("whole").At(100, 50).Pivoted({2, 0}).Rotated(Geometry::kHalfPi);
    std::vector<DrawItem> pieces;
    ExpandParts(item, {}, [&](const DrawItem& piece) { pieces.push_back(piece); });
    ASSERT_EQ(pieces.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(pieces[i].part, i);
        EXPECT_NEAR(pieces[i].position.x, 102, 1e-4f);
        EXPECT_NEAR(pieces[i].position.y, i == 0 ? 45 : 51, 1e-4f);
        EXPECT_EQ(pieces[i].pivot, CVector2());
        EXPECT_FALSE(pieces[i].placeInFrame);
    }

    const Picture picture = graphics.Render([&] { list.Draw(item); }, Composition::kBackground);
    const Picture& whole = pictures.at("whole");
    expected.Paint(whole, {98, 42}, {8, 12}, [&](int x, int y) { return CPoint(y, whole.height - 1 - x); });
    EXPECT_TRUE(SamePicture(picture, expected.screen));
}

/// The quads that a flush would draw of the items.
std::vector<Quad> QuadsShown(const CGraphics& graphics, const QuadBuilder& builder, const std::vector<DrawItem>& items)
{
    std::vector<Quad> quads;
    for (const DrawItem& item : items)
    {
        ImageDraw draw(item);
        Quad quad;
        if (draw.Resolve(graphics) && builder.Build(draw, quad))
            quads.push_back(quad);
    }
    return quads;
}

TEST_F(DrawListTest, ALargeWindowIsCutOnlyWhereItsTilesCanShowAndThoseAreDrawnAsBefore)
{
    const CDrawParams& whole = file->GetAnimSprite("whole");
    const CDrawParams& large = file->GetAnimSprite("large");
    const DrawFlags tiled = DrawFlag::TileX | DrawFlag::TileY;
    const DrawItem items[] = {
        whole.At(-500, -400).Cropped(0, 0, 1200, 960).WithFlags(tiled),
        whole.At(128, 128)
            .Centered()
            .Pivoted({7, -3})
            .Scaled(-1.5f, 0.75f)
            .Cropped(5, -3, 1200, 960)
            .WithFlags(tiled | DrawFlag::MirrorX | DrawFlag::MirrorY),
        whole.At(-300, 20).Cropped(-600, -300, 1200, 960).WithFlags(DrawFlag::FillOtherTiles),
        large.At(-900, -700).Cropped(3, 0, 1000, 900).WithFlags(DrawFlag::TileX),
    };
    struct Limits
    {
        Geometry::CMatrix23 view;
        CVector2 offset;
        std::optional<DrawRect> clip;
    };
    const Limits limits[] = {
        {{}, {}, {}},
        {{}, {30, -20}, DrawRect{40, 50, 100, 80}},
        {{2, 0, -50, 0, 2, -30}, {}, {}},
    };
    const auto sameBytes = [](const Quad& a, const Quad& b) { return std::memcmp(&a, &b, sizeof(Quad)) == 0; };
    for (const Limits& limit : limits)
    {
        graphics->SetTransform2D(limit.view);
        const QuadBuilder builder(*graphics, limit.offset, limit.clip);
        for (const DrawItem& item : items)
        {
            std::vector<DrawItem> everyPiece;
            ExpandParts(item, {}, [&](const DrawItem& piece) { everyPiece.push_back(piece); });
            std::vector<DrawItem> cut;
            ExpandParts(item, builder.GetUprightLimits(), [&](const DrawItem& piece) { cut.push_back(piece); });

            const std::vector<Quad> before = QuadsShown(*graphics, builder, everyPiece);
            const std::vector<Quad> after = QuadsShown(*graphics, builder, cut);
            EXPECT_FALSE(before.empty());
            EXPECT_TRUE(std::ranges::equal(before, after, sameBytes))
                << before.size() << " quads shown before, " << after.size() << " after";
            EXPECT_LT(cut.size() * 10, everyPiece.size());
        }
    }
}

TEST_F(DrawListTest, AWindowOfMillionsOfTilesDrawsWhatShowsOrIsRefused)
{
    const CDrawParams& whole = file->GetAnimSprite("whole");
    const CapturedLog log;
    const Picture picture = graphics.Render(
        [&] {
            list.Draw(whole.At(-1'000'000, 0).Cropped(0, 0, 4'000'000, 8).WithFlags(DrawFlag::TileX));
            whole.DrawNow(whole.At(-1'000'000, 20).Cropped(0, 0, 4'000'000, 8).WithFlags(DrawFlag::TileX));
            // Tiles far smaller than a pixel, which all lie on the screen, and turned tiles, which are never culled.
            list.Draw(whole.At(0, 40).Cropped({0, 0, 1e30f, 8}).Scaled(1e-28f, 1).WithFlags(DrawFlag::TileX));
            list.Draw(whole.At(128, 128).Rotated(0.1f).Cropped(0, 0, 4'000'000, 8).WithFlags(DrawFlag::TileX));
        },
        Composition::kBackground);

    // The window starts a million pixels left of the screen, and 1,000,000 = 12 x 83,333 + 4.
    for (const int top : {0, 20})
        expected.Paint(pictures.at("whole"), {0, top}, {256, 8}, [](int x, int y) { return CPoint((x + 4) % 12, y); });
    EXPECT_TRUE(SamePicture(picture, expected.screen));
    const std::string text = log.Text();
    const std::string_view refusal = "Graphics::CDrawList::ExpandParts(...) : FAILED : Too many pieces";
    int refusals = 0;
    for (auto at = text.find(refusal); at != std::string::npos; at = text.find(refusal, at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 2) << text;
    EXPECT_THAT(text, testing::HasSubstr("sprite name = 'whole'"));
}

TEST_F(DrawListTest, AWindowOfBillionsOfRowsAndNoColumnEndsAtOnce)
{
    const CDrawParams& large = file->GetAnimSprite("large");
    const auto start = std::chrono::steady_clock::now();
    const Picture picture = graphics.Render([&] {
        for (int i = 0; i < 8; ++i)
        {
            list.Draw(large.At(0, 0).Cropped({0, 0, 0, 1e30f}).WithFlags(DrawFlag::TileY));
            list.Draw(large.At(0, 0).Cropped({0, 0, 1e30f, 0}).WithFlags(DrawFlag::TileX));
        }
    });
    // Visiting every row would take seconds an item.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(BoundsOfDrawing(picture).IsEmpty());
}

TEST_F(DrawListTest, ItemsWithNothingToShowDrawNothing)
{
    const CDrawParams& large = file->GetAnimSprite("large");
    file->FindAnimSprite("whole").frames.at(0).parts.clear();
    const Picture picture = graphics.Render([&] {
        list.Draw(large.At(0, 0).WithFrame(1));
        list.Draw(large.At(0, 0).Scaled(0, 1));
        list.DrawAt(file->GetAnimSprite("whole"), {0, 0});
        list.Flush();
        list.clipEnabled = true;
        list.DrawAt(large, {-5, -5});
        list.Flush();
    });
    EXPECT_TRUE(BoundsOfDrawing(picture).IsEmpty());
}

TEST_F(DrawListTest, SortingPutsPlainRectanglesBelowSpritesAndKeepsTheirOrder)
{
    for (const bool sort : {false, true})
    {
        const Picture picture = graphics.Render([&] {
            list.DrawScaledIAtXYColored(solid, 0, 0, 50, 50, kGreen);
            list.DrawAt(file->GetAnimSprite("whole"), {0, 0});
            list.DrawScaledIAtXYColored(solid, 0, 0, 50, 50, kRed);
            list.Flush(sort);
        });
        EXPECT_EQ(picture.At(1, 1), sort ? pictures.at("whole").At(1, 1) : kRed);
        EXPECT_EQ(picture.At(30, 30), kRed);
    }
}

TEST_F(DrawListTest, ViewTransformAndDrawAlphaApplyAtTheFlush)
{
    const Picture picture = graphics.Render([&] {
        list.DrawScaledIAtXYColored(solid, 1000, 10, 5, 5, kRed);
        graphics->SetTransform2D({2, 0, -1990, 0, 2, 0});
        graphics->SetDrawAlpha(0.5f);
    });
    EXPECT_EQ(BoundsOfDrawing(picture), CRect(10, 20, 20, 30));
    EXPECT_TRUE(SameColor(picture.At(15, 25), PackPixel(127, 0, 0), 1));
}

TEST_F(DrawListTest, LinesAreClippedMovedAndNeverDropped)
{
    CLineList lines(*graphics);
    lines.offset = {0.5f, 0.5f, 0};
    const Picture picture = graphics.Render([&] {
        list.DrawAt(file->GetAnimSprite("whole"), {200, 200});
        list.Flush();
        for (int i = 0; i < 200; ++i)
            lines.AddRectOutline(i == 0 ? kGreen : kBlue, i == 0 ? 10 : 60, 10, i == 0 ? 20 : 70, 20);
        lines.Flush();
        lines.clip = {100, 0, 20, 100};
        lines.clipEnabled = true;
        lines.BeginStrip(LineMode::Pairs);
        for (const CVector2 point : {CVector2(0, 50), CVector2(250, 50), CVector2(110, 90)})
            lines.AddPoint(kRed, point.x, point.y);
        lines.EndStrip();
        lines.Flush();
    });
    EXPECT_THAT((std::array{picture.At(10, 15), picture.At(15, 15), picture.At(65, 20), picture.At(110, 50),
                            picture.At(95, 50), picture.At(115, 70)}),
                testing::ElementsAre(kGreen, kBlack, kBlue, kRed, kBlack, kBlack));
}

TEST_F(DrawListTest, DirtyRegionModeRedrawsOnlyWhatChangedAndShowsTheSame)
{
    const auto scene = [&](int x) {
        return graphics.Render(
            [&] {
                list.Draw(file->GetAnimSprite("large").At(0, 0).Scaled(7, 7));
                list.Draw(solid.At(120, 100).Centered().Rotated(0.5f).Scaled(150, 40).Colored(0x80FF0000));
                list.DrawAt(file->GetAnimSprite("whole"), {x, 60});
            },
            0x00102030);
    };
    const auto takeDirtyRects = [&] {
        std::vector<UpdateRect> rects;
        CDirtyRectGrid& grid = *graphics->GetDirtyGrid();
        grid.MergeRects(grid.GetAllCells(), rects);
        grid.Clear();
        return rects;
    };
    const Picture direct = scene(30);
    graphics.Render([] {}, kWhite);

    graphics->EnableDirtyRegions();
    scene(10);
    EXPECT_THAT(takeDirtyRects(), testing::ElementsAre(UpdateRect{0, 256, 0, 288}));
    scene(10);
    EXPECT_THAT(takeDirtyRects(), testing::IsEmpty());
    const Picture redrawn = scene(30);
    EXPECT_THAT(takeDirtyRects(), testing::ElementsAre(UpdateRect{0, 128, 48, 144}));
    const auto different = std::inner_product(direct.Pixels().begin(), direct.Pixels().end(), redrawn.Pixels().begin(),
                                              0, std::plus(), std::not_equal_to());
    EXPECT_LE(different, 2) << "but for rounding on the cut edge of the turned quad";
}

TEST_F(DrawListTest, ImmediateDrawsThatFillTheBufferLeaveTheWaitingItemsToBeSortedTogether)
{
    const CDrawParams& sprite = file->GetAnimSprite("whole");
    const Picture picture = graphics.Render([&] {
        graphics->GetRenderQueue().StartBufferOver();
        list.DrawAt(sprite, {0, 0});
        // The last of these takes the buffer's last quad, and the next one would start it over.
        for (int quad = 0; quad < RenderQueue::kItemCapacity; ++quad)
            solid.DrawNow(solid.At(200, 200).Scaled(4, 4).Colored(kBlue));
        list.DrawScaledIAtXYColored(solid, 0, 0, 50, 50, kRed);
        // Sorted as one queue, the untextured rectangle goes below the sprite.
        list.Flush(true);
    });
    EXPECT_EQ(picture.At(1, 1), pictures.at("whole").At(1, 1));
    EXPECT_EQ(picture.At(30, 30), kRed);
    EXPECT_EQ(picture.At(201, 201), kBlue);
}

TEST_F(DrawListTest, AnImmediateDrawIsRecordedWithItsOwnBlendingNotThePreviousOne)
{
    // Green drawn added to the red below it would come out yellow where the two meet.
    const auto scene = [&] {
        return graphics.Render([&] {
            list.Draw(solid.At(0, 0).Scaled(20, 20).Colored(kRed).WithFlags(DrawFlag::Add));
            list.Flush();
            solid.DrawNow(solid.At(10, 10).Scaled(20, 20).Colored(kGreen));
        });
    };
    const Picture direct = scene();
    ASSERT_EQ(direct.At(15, 15), kGreen);

    graphics->EnableDirtyRegions();
    EXPECT_TRUE(SamePicture(scene(), direct));
}

TEST(DirtyRectGridTest, MergesLargestFirstWithinItsLimits)
{
    CDirtyRectGrid grid;
    grid.Init(5, 3);
    grid.SetCellsDirty({-9, 3, 2, 9});
    grid.SetCellsDirty({0, 0, 1, 1});
    const auto merge = [&](int maxColumns, int maxCount) {
        std::vector<UpdateRect> rects;
        grid.MergeRects(grid.GetAllCells(), rects, maxColumns, CDirtyRectGrid::kAnySize, maxCount);
        return rects;
    };
    EXPECT_EQ(merge(9, -1), (std::vector<UpdateRect>{{0, 4, 2, 3}, {0, 1, 1, 2}}));
    EXPECT_EQ(merge(2, 2), (std::vector<UpdateRect>{{0, 2, 2, 3}, {2, 4, 2, 3}}));
}

} // namespace
} // namespace Engine::Graphics
