#include "engine/image/bitmap.h"
#include "tests/support/image/pictures.h"

#include <gmock/gmock.h>

namespace
{

using namespace Engine;
using namespace Engine::Graphics;
using namespace Testing;
using testing::ElementsAre;

CRefPointer<CBitmap> BitmapOf(int width, const std::vector<uint32_t>& pixels)
{
    const auto bitmap = MakeRef<CBitmap>();
    bitmap->Create(width, static_cast<int>(pixels.size()) / width);
    std::ranges::copy(pixels, bitmap->GetPixels());
    return bitmap;
}

TEST(PixelConversion, ChannelsAreMovedScaledAndFilled)
{
    const std::tuple<PixelFormat, uint32_t, PixelFormat, uint32_t> cases[] = {
        {PixelFormatRGB565, 0xFFFF, kDefaultPixelFormat, 0xFFFFFFFF},
        {PixelFormatRGB565, 0x8010, kDefaultPixelFormat, 0xFF840084},
        {kDefaultPixelFormat, 0x80FF8040, PixelFormatRGBA4444, 0x48F8},
        {kDefaultPixelFormat, 0x80FF8040, PixelFormatABGR4444, 0x8F84},
        {kDefaultPixelFormat, 0x80FF8040, PixelFormatRGBA5551, 0x443F},
        {kDefaultPixelFormat, 0x44332211, PixelFormatARGB8888, 0x44112233},
        {kDefaultPixelFormat, 0x44332211, PixelFormatRABG8888, 0x11443322},
        {kDefaultPixelFormat, 0x44332211, PixelFormatRGB888, 0x112233},
        {PixelFormatA8, 0x7B, kDefaultPixelFormat, 0x7BFFFFFF},
    };
    for (const auto& [from, pixel, to, expected] : cases)
    {
        uint32_t result = 0;
        ASSERT_TRUE(ConvertPixelFormat(1, 1, from, &pixel, 0, to, &result, 0));
        EXPECT_EQ(result, expected) << std::hex << pixel;
    }
}

TEST(PixelConversion, OrderedDitherStepsEachChannelUpAtItsOwnCells)
{
    // Half of the way from 1 to 2 in four bits; full alpha cannot rise.
    const CBitmapData source(4, 1, 0xFF181818);
    uint16_t row[4];
    ConvertPixelFormat(4, 1, source.format, source.pixels.Bytes(), 0, PixelFormatRGBA4444, row, 0, Dither::Ordered,
                       Dither::Ordered);
    // Red meets the cells 24 48 16 56, green and blue 16 56 24 48.
    EXPECT_THAT(row, ElementsAre(0x222F, 0x111F, 0x222F, 0x111F));
}

TEST(PixelConversion, NoiseDitherKeepsTheMeanEvenOfOneBitAlpha)
{
    const CBitmapData source(128, 128, 0x40000003);
    std::vector<uint16_t> result(source.PixelCount());
    ConvertPixelFormat(128, 128, source.format, source.pixels.Bytes(), 0, PixelFormatABGR1555, result.data(), 0,
                       Dither::Noise, Dither::Noise);
    EXPECT_EQ(std::ranges::count_if(result, [](int pixel) { return pixel & 1; }), 128 * 128 * 3 / 8);
    EXPECT_EQ(std::ranges::count_if(result, [](int pixel) { return pixel >> 15; }), 128 * 128 / 2);
}

TEST(Bitmap, ResizingWeighsByCoveredArea)
{
    CBitmapData result;
    CBitmap::Resize(BitmapOf(4, {1, 2, 0xFF00, 0, 3, 5, 0xFF00, 0})->GetData(), 2, 1, result);
    EXPECT_THAT(PixelsOf(result), ElementsAre(2, 0x7F00));
    CBitmap::Resize(BitmapOf(3, {0, 100, 250})->GetData(), 2, 1, result);
    EXPECT_THAT(PixelsOf(result), ElementsAre(33, 200));
}

TEST(Bitmap, BlocksAreCopiedStraightOrTransposedAndClipped)
{
    const auto source = BitmapOf(3, {1, 2, 3, 4, 5, 6});
    const auto target = BitmapOf(3, std::vector<uint32_t>(9));
    target->CopyRectTransposed({1, 0}, *source, {0, 0}, {2, 3});
    EXPECT_THAT(PixelsOf(target->GetData()), ElementsAre(0, 1, 4, 0, 2, 5, 0, 3, 6));
    target->CopyRect({-1, 2}, *source, {1, 1}, {5, 5});
    EXPECT_THAT(PixelsOf(target->GetData()), ElementsAre(0, 1, 4, 0, 2, 5, 6, 3, 6));
}

TEST(Bitmap, NarrowPixelsAreWidenedBeforeTheyAreMovedAbout)
{
    const auto bitmap = BitmapOf(1, {0x001FF800, 0});
    bitmap->SetFormat(PixelFormatRGB565);
    bitmap->FlipVertical();
    EXPECT_THAT(PixelsOf(bitmap->GetData()), ElementsAre(0xFFFF0000, 0xFF0000FF));
    bitmap->SwapRedBlue();
    EXPECT_THAT(PixelsOf(bitmap->GetData()), ElementsAre(0xFF0000FF, 0xFFFF0000));
    EXPECT_TRUE(bitmap->IsRedBlueSwapped());
}

TEST(Bitmap, ImpossibleSizesAreRefused)
{
    const auto bitmap = BitmapOf(1, {1});
    EXPECT_FALSE(bitmap->Create(65536, 65536));
    EXPECT_FALSE(bitmap->Create(-2, -2));
    EXPECT_FALSE(bitmap->HasPixels());
}

} // namespace
